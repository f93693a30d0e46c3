#ifndef RASTEL_COLOUR_H
#define RASTEL_COLOUR_H

#include "bitmap.h"

/* [a][c] holds a x c, and in the inverse tables (255 - a) x c. A blend of s into d is
   Alpha8BPP_DivTable[Inverse[a][s] + Color[a][d]]. Read only. */
QV_API uint16_t Alpha8BPP_Color8BPP[256][256];
QV_API uint16_t Alpha8BPP_Color8BPP_Inverse[256][256];
QV_API uint16_t Alpha8BPP_Color15BPP[256][32];
QV_API uint16_t Alpha8BPP_Color15BPP_Inverse[256][32];
QV_API uint16_t Alpha8BPP_Color16BPP[256][64];
QV_API uint16_t Alpha8BPP_Color16BPP_Inverse[256][64];
QV_API uint8_t Alpha8BPP_DivTable[65536];

/* The index of the palette entry nearest to a colour of this format. */
QV_API int QV_findNearestColor(uint32_t format, uint32_t value, const uint8_t* palette);

#endif
