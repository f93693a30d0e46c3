/* The software 3D device, which draws triangles into a 5-5-5 or 5-6-5 bitmap, with its textures and cameras. */
#ifndef RASTEL_DEVICE_H
#define RASTEL_DEVICE_H

#include <fenv.h>

#include "methods.h"
#include "screen.h"

/* Bits in the format words of the bitmaps that a device makes. They are for drivers; Rastel only stores them. */
enum { QV_TEXTURE_BITMAP = 0x200, QV_ZBUFFER_BITMAP = 0x800 };

enum { QV_MOST_TEXTURE_LEVELS = 9 };

typedef struct Device3DMethodTable Device3DMethodTable;

typedef struct Device3D {
    const Device3DMethodTable* methods;
    uint32_t version;
    int32_t clipLeft; /* all four edges are inclusive */
    int32_t clipRight;
    int32_t clipTop;
    int32_t clipBottom;
    Bitmap* targetBitmap; /* one of the two targets is null, and neither is owned */
    Screen* targetScreen;
    Bitmap* zBufferBitmap;
    uint32_t optionWord1; /* for drivers */
    uint32_t optionWord2;
    uint32_t renderingDepth; /* open rendering brackets */
    fenv_t savedControlWord; /* the floating-point environment outside them */
} Device3D;

/* Each level is half as wide and high as the one before. The caller fills them; Rastel's triangles read the first. */
typedef struct Texture {
    Device3D* ownerDevice;
    Bitmap* levelBitmaps[QV_MOST_TEXTURE_LEVELS];
    int32_t levelRowShift[QV_MOST_TEXTURE_LEVELS]; /* log2 of a row's bytes */
    int32_t levelCount;
} Texture;

/* A position, a scale or three angles. Functions take it as six floats, of which the last three are only kept. */
typedef struct QV_Vector {
    float x;
    float y;
    float z;
    float spare[3];
} QV_Vector;

typedef struct Camera {
    Device3D* ownerDevice;
    QV_Vector cameraPosition;
    QV_Vector cameraRotation; /* radians about each axis; at 0 it looks along z, and a negative x looks down */
    float projectionDistance; /* from the eye to the view window */
    float viewWidth;
    float viewHeight;
    float screenWidth;
    float screenHeight;
    float rotationMatrix[3][3]; /* derived by cameraSetRotation alone */
    float projectionScaleX;     /* these four by cameraSetParameter alone */
    float projectionScaleY;
    float projectionCentreX;
    float projectionCentreY;
} Camera;

/* The argument `integerCoordinates` says which member holds. Floats are truncated. */
typedef union QV_Coordinate {
    int32_t i;
    float f;
} QV_Coordinate;

typedef struct TriangleVertex {
    QV_Coordinate x; /* pixels */
    QV_Coordinate y;
    QV_Coordinate z;
    QV_Coordinate u; /* texels of the first level */
    QV_Coordinate v;
    uint32_t shade; /* signed bytes added to the texel: blue lowest, then green and red */
} TriangleVertex;

/* Rows as in methods.h. */
/* clang-format off */
/* Clearing also sets the z-buffer to 0xFF, and forgets open brackets. A texture has the format of its device's target
   and a width that is a power of two up to 1024; no side of a level is below 2. Delete it before its device. */
#define QV_DEVICE_LIFECYCLE(X) \
    X(getDriverTechnology, 0, (void)) \
    X(create3DDevice, 24, (Device3D** out, Bitmap* target, uint32_t optionWord1, uint32_t optionWord2, \
        bool withZBuffer, const Device3DMethodTable* methods)) \
    X(create3DDevice_Screen, 24, (Device3D** out, Screen* screen, uint32_t optionWord1, uint32_t optionWord2, \
        bool withZBuffer, const Device3DMethodTable* methods)) \
    X(delete3DDevice, 4, (Device3D* device)) \
    X(clear3DDevice, 8, (Device3D* device, uint32_t colour)) \
    X(beginRendering, 4, (Device3D* device)) \
    X(endRendering, 4, (Device3D* device)) \
    X(setClipRect, 20, (Device3D* device, int left, int top, int right, int bottom)) \
    X(createTexture, 24, (Texture** out, Device3D* device, int width, int height, uint32_t format, int levelCount)) \
    X(deleteTexture, 4, (Texture* texture))

/* Three consecutive vertices make a triangle. Alpha, 0 to 255, is the weight of what is already there. */
#define QV_UNTEXTURED (Device3D* device, uint32_t drawParameter, const TriangleVertex* vertices, \
    bool integerCoordinates)
#define QV_UNTEXTURED_ALPHA (Device3D* device, uint32_t drawParameter, int alpha, const TriangleVertex* vertices, \
    bool integerCoordinates)
#define QV_TEXTURED (Device3D* device, Texture* texture, const TriangleVertex* vertices, bool integerCoordinates)
#define QV_TEXTURED_ALPHA (Device3D* device, Texture* texture, int alpha, const TriangleVertex* vertices, \
    bool integerCoordinates)

/* Rastel draws the rows X. The rows D are for driver libraries: Rastel's own answer QV_FunctionNotSupported. */
#define QV_DEVICE_TRIANGLES(X, D) \
    D(drawTriangleFlatShade, 16, QV_UNTEXTURED) \
    D(drawTriangleGouraudShade, 16, QV_UNTEXTURED) \
    D(drawTriangleFlatShadeAlpha, 20, QV_UNTEXTURED_ALPHA) \
    D(drawTriangleGouraudShadeAlpha, 20, QV_UNTEXTURED_ALPHA) \
    D(drawTriangleFlatShadeAlphaZBuffer, 20, QV_UNTEXTURED_ALPHA) \
    D(drawTriangleGouraudShadeAlphaZBuffer, 20, QV_UNTEXTURED_ALPHA) \
    D(drawTriangleFlatShadeZBuffer, 16, QV_UNTEXTURED) \
    D(drawTriangleGouraudShadeZBuffer, 16, QV_UNTEXTURED) \
    D(drawTexturedTriangleFlatShade, 16, QV_TEXTURED) \
    X(drawTexturedTriangleGouraudShade, 16, QV_TEXTURED) \
    D(drawTexturedTriangleFlatShadeAlpha, 20, QV_TEXTURED_ALPHA) \
    X(drawTexturedTriangleGouraudShadeAlpha, 20, QV_TEXTURED_ALPHA) \
    D(drawTexturedTriangleFlatShadeTransparent, 16, QV_TEXTURED) \
    D(drawTexturedTriangleGouraudShadeTransparent, 16, QV_TEXTURED) \
    D(drawTexturedTriangleFlatShadeTransparentAlpha, 20, QV_TEXTURED_ALPHA) \
    D(drawTexturedTriangleGouraudShadeTransparentAlpha, 20, QV_TEXTURED_ALPHA) \
    D(drawTexturedTriangleFlatShadeZBuffer, 16, QV_TEXTURED) \
    D(drawTexturedTriangleGouraudShadeZBuffer, 16, QV_TEXTURED) \
    D(drawTexturedTriangleFlatShadeAlphaZBuffer, 20, QV_TEXTURED_ALPHA) \
    D(drawTexturedTriangleGouraudShadeAlphaZBuffer, 20, QV_TEXTURED_ALPHA) \
    D(drawTexturedTriangleFlatShadeTransparentZBuffer, 16, QV_TEXTURED) \
    D(drawTexturedTriangleGouraudShadeTransparentZBuffer, 16, QV_TEXTURED) \
    D(drawTexturedTriangleFlatShadeTransparentAlphaZBuffer, 20, QV_TEXTURED_ALPHA) \
    D(drawTexturedTriangleGouraudShadeTransparentAlphaZBuffer, 20, QV_TEXTURED_ALPHA)

/* No parameter is below 1. Zooming and rotating change the stored values, and not what is derived from them. Points
   are rewritten in place. */
#define QV_DEVICE_CAMERAS(X) \
    X(createCamera, 8, (Camera** out, Device3D* device)) \
    X(deleteCamera, 4, (Camera* camera)) \
    X(cameraSetPosition, 8, (Camera* camera, const float position[6])) \
    X(cameraSetRotation, 8, (Camera* camera, const float rotation[6])) \
    X(cameraSetParameter, 24, (Camera* camera, float projectionDistance, float viewWidth, float viewHeight, \
        float screenWidth, float screenHeight)) \
    X(cameraMove, 8, (Camera* camera, const float vector[3])) \
    X(cameraZoom, 8, (Camera* camera, float factor)) \
    X(cameraRotate, 8, (Camera* camera, const float vector[3])) \
    X(cameraTransform, 8, (Camera* camera, float point[3])) \
    X(cameraProject, 8, (Camera* camera, float point[3])) \
    X(cameraTransformAndProject, 8, (Camera* camera, float point[3]))

#define QV_DEVICE_METHODS(X) QV_DEVICE_LIFECYCLE(X) QV_DEVICE_TRIANGLES(X, X) QV_DEVICE_CAMERAS(X)

struct Device3DMethodTable {
    uint32_t version;
    QV_DEVICE_METHODS(QV_TABLE_ENTRY)
};

QV_DEVICE_METHODS(QV_EXPORT_OF)
/* clang-format on */

/* Fills a table in the way of QV_getBitmapInterface. It must outlive the devices made with it. */
QV_API bool QV_get3DDeviceInterface(Device3DMethodTable* table, const char* libraryName, const char* entryPrefix,
                                    bool noFallback);

#endif
