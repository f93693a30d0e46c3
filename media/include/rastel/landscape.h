/* A landscape is a grid of points, each with a height, a shade and a texture number, that is drawn through a 3D device.
   x runs along the columns, z along the rows, and y is up. Every map is stored row by row. The quad between the points
   (x, z) and (x + 1, z + 1) takes the texture of (x, z). terrain.h and materials.h shape and paint it. */
#ifndef RASTEL_LANDSCAPE_H
#define RASTEL_LANDSCAPE_H

#include "device.h"

/* Colour modes: one signed shade a point, or three (blue, green, red). 0 leaves a texture as it is. */
enum { LS_GREY_LIGHT = 0, LS_COLOURED_LIGHT = 1 };

/* The flags of a texture entry. */
enum { LS_TEXTURE_TRANSPARENT = 1, LS_TEXTURE_ALPHA = 2 };

enum { LS_MOST_TEXTURES = 32767, LS_HEIGHT_VALUES = 256 };

typedef struct LandscapeRect {
    int32_t visibleX;
    int32_t visibleZ;
    int32_t visibleWidth;
    int32_t visibleHeight;
} LandscapeRect;

/* It owns its maps and the arrays of its texture table, which any operation may replace, but no device or texture. */
typedef struct Landscape {
    Device3D* device;
    QV_Vector position; /* of point (0, 0) at height 0 */
    QV_Vector scale;    /* world units for a column, a height step and a row */
    int32_t width;
    int32_t height; /* rows */
    uint8_t* heightMap;
    uint8_t* colourMap;
    int16_t* textureMap; /* 0 is not drawn, and is sea to the generators; n is entry n - 1, or untextured beyond them */
    int32_t colourMode;
    int32_t textureCount;
    Texture** textures;
    uint32_t* textureFlags;
    uint8_t* textureAlpha;
    int32_t triangleCount;                    /* left by LS_drawLandscape */
    LandscapeRect visibleRect;                /* left by LS_prepareDraw */
    int32_t heightRowShift[LS_HEIGHT_VALUES]; /* from how many rows below the view a point of each height shows */
} Landscape;

QV_API int LS_createLandscape(Landscape** out, Device3D* device, int width, int height, int colourMode);
QV_API int LS_cloneLandscape(Landscape** out, const Landscape* source);
QV_API int LS_deleteLandscape(Landscape* landscape);
QV_API int LS_setPosition(Landscape* landscape, const float position[6]);
QV_API int LS_setScale(Landscape* landscape, const float scale[6]);

/* Resizing keeps the entries that there are; new ones are null. */
QV_API int LS_setTextureCount(Landscape* landscape, int count);
QV_API int LS_setTextures(Landscape* landscape, int first, Texture* const* textures, int count, uint32_t flags,
                          uint8_t alpha);

/* Cut to the textured quads, or add empty points on every side. */
QV_API int LS_minimizeLandscape(Landscape* landscape);
QV_API int LS_expandLandscape(Landscape* landscape, int margin);

/* A data block holds a landscape. In place of a texture it keeps what the caller says of it in such a record. */
typedef struct LandscapeTextureEntry {
    Texture* texture;
    uint8_t info[64];
    uint32_t tag;
} LandscapeTextureEntry;

/* To restore a block, get its list, put a texture into each record, and create the landscape from both. The caller
   frees blocks and lists with memba_free. A damaged block gives QV_FileHeaderDestroyed. */
QV_API int LS_convertToData(const Landscape* landscape, void** blockOut, uint32_t* sizeOut,
                            const LandscapeTextureEntry* list, int listCount);
QV_API int LS_getTextureListFromData(const void* block, uint32_t size, LandscapeTextureEntry** listOut, int* countOut);
QV_API int LS_createFromData(Landscape** out, Device3D* device, const void* block, uint32_t size,
                             const LandscapeTextureEntry* list, int listCount);

/* Call before drawing, and again when the camera's tilt or projection or the landscape's scale has changed. */
QV_API int LS_precalculateTransformation(Landscape* landscape, const Camera* camera);

/* Finds `visibleRect`, with `margin` cells more on every side. Drawing does not need it. */
QV_API int LS_prepareDraw(Landscape* landscape, const Camera* camera, int margin);

/* Submits, from far to near, the quads in a screen rectangle that have a corner in a band of heights. A negative w or h
   is the target's. The camera counts as turned about x only, and the quads are sought between the ground points of the
   rectangle's top left and bottom right corners, so a wide lens loses the far right. Rastel's own device draws only
   with `gouraud`, and neither transparent nor untextured quads. */
QV_API int LS_drawLandscape(Landscape* landscape, const Camera* camera, bool gouraud, uint32_t fallbackColour,
                            int minHeight, int maxHeight, int x, int y, int w, int h);

/* Its colour, like an ambient term, is three signed bytes: blue lowest, then green and red. */
typedef struct Light {
    float x;
    float y;
    float z;
    uint32_t unused[2];
    uint32_t colour;
} Light;

/* Diffuse light for an area. When that begins at (0, 0), the whole colour map is smoothed afterwards. */
QV_API int LS_calculateLights(Landscape* landscape, uint32_t ambient, const Light* lights, int lightCount, int x, int y,
                              int w, int h);

/* Shades by `factor` times the rise to one neighbour: 0 is (x - 1, z), 1 (x - 1, z - 1), and so on round to 7. */
QV_API int LS_calculateFakeLights(Landscape* landscape, float factor, uint32_t ambient, uint8_t direction);

/* A disc about the origin in the x-z plane, as triangles with float coordinates. The caller projects the vertices
   before drawing them, which needs a driver library, and frees them with memba_free. */
QV_API int LS_createSelection(TriangleVertex** vertices, int* vertexCount, float radius, int segments,
                              uint32_t centreShade, uint32_t rimShade);
QV_API int LS_drawSelection(Device3D* device, const TriangleVertex* vertices, int vertexCount, int alpha,
                            uint32_t drawParameter, uint8_t gouraud, uint8_t zBuffer);

#endif
