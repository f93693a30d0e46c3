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

/* Between a pixel of a format and its 8-bit components. A paletted pixel counts as grey. Short components are widened
   with ones, so that a 5-bit 0 reads as 7. */
QV_API uint32_t QV_toRGB(uint32_t format, int red, int green, int blue);
QV_API int QV_toRed(uint32_t format, uint32_t value);
QV_API int QV_toGreen(uint32_t format, uint32_t value);
QV_API int QV_toBlue(uint32_t format, uint32_t value);

/* The index of the palette entry nearest to a colour of this format. */
QV_API int QV_findNearestColor(uint32_t format, uint32_t value, const uint8_t* palette);

/* A palette that stands for the colours of a bitmap. One of fewer than 256 pixels fills only as many entries. */
QV_API int QV_calculatePalette(uint8_t* palette, Bitmap* bitmap);

/* Split rows of blue, green, red, alpha into rows of colour and rows of alpha, and join them again. */
QV_API int QV_convert32RGBA(uint8_t* dst24, int dst24Pitch, uint8_t* dstAlpha, int dstAlphaPitch, const uint8_t* src32,
                            int width, int height, int src32Pitch);
QV_API int QV_convertTo32RGBA(uint8_t* dst32, int dst32Pitch, const uint8_t* src24, int src24Pitch,
                              const uint8_t* srcAlpha, int srcAlphaPitch, int width, int height);

/* Make the listed values transparent, or the pixels whose alpha reaches the threshold. Other pixels that were 0 get
   the nearest value that is not. */
QV_API int QV_convertToTransparent(Bitmap* bitmap, const uint32_t* keys, int count);
QV_API int QV_convertAlphamapToTransparent(Bitmap* bitmap, Bitmap* alphaMap, int threshold);

/* Both work on the palette of a paletted bitmap. The luminance is 0 to 255, or -1 on failure. */
QV_API int QV_invertBitmap(Bitmap* bitmap);
QV_API int QV_getAverageLuminance(Bitmap* bitmap);

#endif
