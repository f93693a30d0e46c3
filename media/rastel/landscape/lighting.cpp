#include <span>

#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/vector3.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

static_assert(sizeof(Light) == sizeof(TriangleVertex));

namespace {

constexpr double kBlueWeight = 0.144, kGreenWeight = 0.557, kRedWeight = 0.299;

constexpr Point kLightDirections[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

using Shade = std::array<float, kShadeChannels>;

Shade shade_of(std::uint32_t colour) {
    Shade shade;
    for (int channel = 0; channel < kShadeChannels; ++channel) shade[channel] = shade_channel(colour, channel);
    return shade;
}

std::ptrdiff_t offset_of(const Landscape& land, Point point) {
    return (std::ptrdiff_t{point.y} * land.width + point.x) * shades_per_point(land.colourMode);
}

void store_shade(Landscape& land, Point point, Shade shade) {
    for (float& level : shade) level = std::clamp<float>(level, INT8_MIN, INT8_MAX);
    std::uint8_t* bytes = land.colourMap + offset_of(land, point);
    if (land.colourMode == LS_COLOURED_LIGHT) {
        for (const float level : shade) *bytes++ = static_cast<std::uint8_t>(truncated(level));
    } else {
        const double grey = (shade[kGreen] * kGreenWeight + shade[kRed] * kRedWeight) + shade[kBlue] * kBlueWeight;
        *bytes = static_cast<std::uint8_t>(truncated(grey));
    }
}

// The outermost ring keeps its shades, and without memory all do.
void smooth_light_map(Landscape& land) {
    const int shades = shades_per_point(land.colourMode);
    Owned<std::uint8_t[]> smooth = allocate_copy(land.colourMap, size_of(land).point_count() * shades);
    if (!smooth) return;
    for (const Point point : by_rows(size_of(land).interior())) {
        for (int channel = 0; channel < shades; ++channel) {
            const auto level = [&](Point at) {
                return static_cast<std::int8_t>(land.colourMap[offset_of(land, at) + channel]);
            };
            smooth[offset_of(land, point) + channel] = static_cast<std::uint8_t>(softened(point, level));
        }
    }
    heap_delete(land.colourMap);
    land.colourMap = smooth.release();
}

// The neighbours' own heights serve for their differences from the point's, which cancels out except at the border.
Vector3 normal_at(const Landscape& land, Point point) {
    const HeightMap heights = heights_of(land);
    const auto towards = [&](Point side) {
        if (!heights.contains(point + side)) return Vector3{};
        return Vector3{side.x * land.scale.x, heights[point + side] * land.scale.y, side.y * land.scale.z};
    };
    const Vector3 down = towards(kDown), right = towards(kRight), up = towards(kUp), left = towards(kLeft);
    return normalised(cross(down, right) + cross(right, up) + cross(up, left) + cross(left, down));
}

// A light behind the surface darkens it.
Shade lit(Shade shade, Vector3 position, Vector3 normal, std::span<const Light> lights) {
    for (const Light& light : lights) {
        const float facing = dot(normal, normalised(Vector3{light.x, light.y, light.z} - position));
        for (int channel = 0; channel < kShadeChannels; ++channel)
            shade[channel] += shade_channel(light.colour, channel) * facing;
    }
    return shade;
}

}  // namespace

int LS_calculateLights(Landscape* landscape, uint32_t ambient, const Light* lights, int lightCount, int x, int y, int w,
                       int h) {
    if (any_bad(landscape, lights) || lightCount < 1) return QV_IllegalParameter;
    Landscape& land = *landscape;
    const Rect area = size_of(land).moved_area(x, y, w, h);
    Vector3 position{0, 0, land.position.z + area.y * land.scale.z};
    for (int row = area.y; row < area.y + area.height; ++row, position.z += land.scale.z) {
        position.x = land.position.x + area.x * land.scale.x;
        for (Point point{area.x, row}; point.x < area.x + area.width; ++point.x, position.x += land.scale.x) {
            position.y = land.position.y + heights_of(land)[point] * land.scale.y;
            store_shade(land, point,
                        lit(shade_of(ambient), position, normal_at(land, point), {lights, lights + lightCount}));
        }
    }
    if (x <= 0 && y <= 0) smooth_light_map(land);
    return QV_OK;
}

int LS_calculateFakeLights(Landscape* landscape, float factor, uint32_t ambient, uint8_t direction) {
    if (is_bad_write_ptr(landscape) || direction >= std::size(kLightDirections)) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    for (const Point point : by_rows(heights.all())) {
        const Point neighbour = point + kLightDirections[direction];
        const int slope = heights.contains(neighbour) ? heights[neighbour] - heights[point] : 0;
        Shade shade = shade_of(ambient);
        for (float& level : shade) level += static_cast<float>(truncated(slope * double{factor}));
        store_shade(*landscape, point, shade);
    }
    smooth_light_map(*landscape);
    return QV_OK;
}
