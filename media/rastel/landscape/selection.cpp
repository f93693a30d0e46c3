#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr int kVerticesPerTriangle = 3;
constexpr int kFewestSegments = 3;
constexpr float kSmallestRadius = 1.0f;
constexpr bool kFloatCoordinates = false;

TriangleVertex on_ground(float x, float z, std::uint32_t shade) { return {{.f = x}, {}, {.f = z}, {}, {}, shade}; }

}  // namespace

int LS_createSelection(TriangleVertex** vertices, int* vertexCount, float radius, int segments, uint32_t centreShade,
                       uint32_t rimShade) {
    if (any_bad(vertices, vertexCount) || radius < kSmallestRadius || segments < kFewestSegments)
        return QV_IllegalParameter;
    const std::int64_t count = std::int64_t{kVerticesPerTriangle} * segments;
    *vertexCount = static_cast<int>(std::min<std::int64_t>(count, INT32_MAX));
    Owned<TriangleVertex[]> fan = allocate<TriangleVertex>(count);
    if (!fan) return QV_OutOfMemory;

    const auto step = static_cast<float>(kFullTurn / segments);
    const TriangleVertex rim_start = on_ground(radius, 0, rimShade);
    TriangleVertex rim = rim_start;
    TriangleVertex* next = fan.get();
    float radians = 0;
    for (int segment = 1; segment <= segments; ++segment) {
        *next++ = on_ground(0, 0, centreShade);
        *next++ = rim;
        const Angle angle(radians += step);
        rim = segment == segments ? rim_start : on_ground(radius * angle.cos, radius * angle.sin, rimShade);
        *next++ = rim;
    }
    *vertices = fan.release();
    return QV_OK;
}

int LS_drawSelection(Device3D* device, const TriangleVertex* vertices, int vertexCount, int alpha,
                     uint32_t drawParameter, uint8_t gouraud, uint8_t zBuffer) {
    if (any_bad(device, vertices)) return QV_IllegalParameter;
    if (!is_byte(alpha)) return QV_AlphaValueOutOfRange;
    if (vertexCount < 1 || vertexCount % kVerticesPerTriangle != 0) return QV_IllegalParameter;
    const Device3DMethodTable& table = *device->methods;
    const auto flat = zBuffer ? table.drawTriangleFlatShadeAlphaZBuffer : table.drawTriangleFlatShadeAlpha;
    const auto smooth = zBuffer ? table.drawTriangleGouraudShadeAlphaZBuffer : table.drawTriangleGouraudShadeAlpha;
    for (int first = 0; first < vertexCount; first += kVerticesPerTriangle)
        call(gouraud ? smooth : flat, device, drawParameter, alpha, vertices + first, kFloatCoordinates);
    return QV_OK;
}
