#include <cstdlib>
#include <optional>

#include "media/rastel/landscape/generators/coast.h"

using namespace qv;

namespace {

constexpr int kShortestCoast = 2;

struct Stretch {
    Point start;
    int length;
    CoastBrush brush;
    std::optional<int> flatness = {};  // a cliff has none
    std::optional<TextureList> outer_band = {};
};

// Of points equally near, the later one.
int nearest_index(const Path& coast, Point target) {
    const auto distance = [&](int i) { return std::abs(coast[i].x - target.x) + std::abs(coast[i].y - target.y); };
    int nearest = 0;
    for (int i = 1; i < coast.count() - 1; ++i) {
        if (distance(i) <= distance(nearest)) nearest = i;
    }
    return nearest;
}

int check(const Landscape* landscape, const Stretch& stretch) {
    if (is_bad_write_ptr(landscape) || !stretch.brush.is_usable() || stretch.length < 0 ||
        stretch.flatness.value_or(0) < 0)
        return QV_IllegalParameter;
    if (stretch.outer_band && (is_bad_read_ptr(stretch.outer_band->textures) || stretch.outer_band->count < 1))
        return QV_IllegalParameter;
    return size_of(*landscape).contains(stretch.start) ? QV_OK : QV_CoordinateOutOfRange;
}

int dress_coast(Landscape* landscape, std::uint32_t seed, const Stretch& stretch) {
    if (const int status = check(landscape, stretch)) return status;
    const WorkMask land = WorkMask::copy_of(land_of(*landscape));
    const WorkTextures unsloped(land);
    const WorkHeights old_heights(land);
    if (!land || !unsloped || !old_heights) return QV_OutOfMemory;
    Outline coast(land);
    if (const int status = trace_shape_outline(land, coast)) return status;
    // The walk goes round by the points before the last, which closes the coast.
    if (coast.points.count() < kShortestCoast) return QV_CoordinateOutOfRange;

    ShiftRegisterRandom random(seed);
    CoastPainter painter(*landscape, coast.points, random, seed);
    const auto paint = [&, start = nearest_index(coast.points, stretch.start)](const CoastBrush& brush) {
        int index = start;
        return painter.walk(index, stretch.length, brush);
    };
    if (stretch.outer_band) {
        if (const int status = paint({*stretch.outer_band, stretch.brush.min_radius, stretch.brush.max_radius, true}))
            return status;
        wash_sea(*landscape, land);
    }
    unsloped.copy_from(textures_of(*landscape));
    if (const int status = paint(stretch.brush)) return status;
    if (stretch.flatness) {
        slope_painted_land(*landscape, land, unsloped, old_heights, *stretch.flatness);
    } else {
        sink_sea(*landscape, land, land.quads());
    }
    return QV_OK;
}

}  // namespace

int LS_createKlipp(Landscape* landscape, uint32_t seed, int x, int z, int length, int minRadius, int maxRadius,
                   Texture* const* textureList, int listCount) {
    return dress_coast(landscape, seed, {{x, z}, length, {{textureList, listCount}, minRadius, maxRadius}});
}

int LS_createBeach(Landscape* landscape, uint32_t seed, int x, int z, int length, int minRadius, int maxRadius,
                   Texture* const* textureList, int listCount, int flatness) {
    return dress_coast(landscape, seed, {{x, z}, length, {{textureList, listCount}, minRadius, maxRadius}, flatness});
}

int LS_createKlippAndBeach(Landscape* landscape, uint32_t seed, int x, int z, int length, int minRadius, int maxRadius,
                           Texture* const* textureList, int listCount, Texture* const* outerList, int outerListCount,
                           int flatness) {
    const CoastBrush beach{{textureList, listCount}, minRadius, maxRadius};
    return dress_coast(landscape, seed, {{x, z}, length, beach, flatness, TextureList{outerList, outerListCount}});
}
