/* Rippling water. Both functions work on the caller's memory, whose size they cannot check; pitches are in bytes. */
#ifndef RASTEL_WATER_H
#define RASTEL_WATER_H

#include "bitmap.h"

enum { QV_WATER_FOUR_NEIGHBOURS = 0, QV_WATER_EIGHT_NEIGHBOURS = 1 };

/* One step of the waves, written over the state before the previous one; exchange the maps afterwards. The border stays
   as it is. Each step takes 1 / 2^damping of a wave away. */
QV_API int QV_calculateWaterMap(int16_t* waterMap, int waterMapPitch, const int16_t* previousMap, int previousMapPitch,
                                int width, int height, uint8_t neighbourhood, int damping);

/* Copies a 5-5-5 or 5-6-5 picture in blocks of `cellSize`, each displaced by the slope of its map cell. The map is read
   one cell beyond the drawn ones. A `shadeShift` from 1 (strong) to 16 also shades by the slope and adds the three
   `lightOffsets`: blue, green, red. */
QV_API int QV_drawWaterBitmap(void* target, int targetX, int targetY, int targetPitch, const int16_t* waterMap,
                              int waterMapPitch, int cellSize, int mapX, int mapY, int columns, int rows,
                              const void* source, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                              int sourcePitch, uint8_t pixelFormat, int shadeShift, const int8_t* lightOffsets);

#endif
