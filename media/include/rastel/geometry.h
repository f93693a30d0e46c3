#ifndef RASTEL_GEOMETRY_H
#define RASTEL_GEOMETRY_H

#include "bitmap.h"

/* These cut a request down, in place, to what lies inside clip rectangles, whose four edges are inclusive. When they
   answer false nothing is left, and the values are not to be used. */
QV_API bool QV_clipTwoRects(int dstLeft, int dstTop, int dstRight, int dstBottom, int* dx, int* dy, int* width,
                            int* height, int srcLeft, int srcTop, int srcRight, int srcBottom, int* sx, int* sy);
QV_API bool QV_clipStretchRect(int dstLeft, int dstTop, int dstRight, int dstBottom, int* dx, int* dy, int* dw, int* dh,
                               int srcLeft, int srcTop, int srcRight, int srcBottom, int* sx, int* sy, int* sw,
                               int* sh);
QV_API bool QV_clipLine(int left, int top, int right, int bottom, int* x0, int* y0, int* x1, int* y1);

/* The smallest rectangle around all pixels that differ from the key. Its height is 0 when there are none. */
QV_API int QV_findEnclosingRect(Bitmap* bitmap, uint32_t key, int* x, int* y, int* width, int* height);

/* Named after the axis of reflection: X exchanges top and bottom, Y left and right. */
QV_API int QV_mirrorBitmapX(Bitmap* bitmap);
QV_API int QV_mirrorBitmapY(Bitmap* bitmap);

#endif
