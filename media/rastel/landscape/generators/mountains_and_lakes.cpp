#include "media/rastel/landscape/shapes/fraying.h"
#include "media/rastel/landscape/shapes/round_area.h"
#include "media/rastel/landscape/shapes/span_fill.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr int kOuterToInnerRadius = 4;
constexpr int kLowestWaterLevel = 1;

// A stack of ever smaller round areas, upwards or downwards.
struct Terraces {
    std::uint32_t seed;
    Point centre;
    int radius, total_height, steps, roughness;

    int check(const Landscape* landscape) const {
        if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
        if (!size_of(*landscape).has_room_for(centre, radius)) return QV_CoordinateOutOfRange;
        // A step of less than one unit would never reach the total.
        return radius < 1 || steps < 1 || total_height < steps || roughness < 1 ? QV_IllegalParameter : QV_OK;
    }

    // Calls `shift(point, height)` for each point of each terrace. There is one more terrace than there are steps.
    template <class Shift>
    int stack(const Mask& terrace, Shift shift) const {
        const int height = truncated(static_cast<float>(total_height) / steps);
        const float shrink = static_cast<float>(radius) / steps;
        auto current_radius = static_cast<float>(radius);
        for (std::int64_t level = 0; level <= total_height; level += height, current_radius -= shrink) {
            const int outer = std::max(truncated(current_radius), 1), inner = std::max(outer / kOuterToInnerRadius, 1);
            terrace.clear();
            if (const int status = mark_round_area(terrace, seed, {centre, inner, outer, roughness})) return status;
            for (const Point point : by_rows(terrace.quads())) {
                if (terrace[point]) shift(point, height);
            }
        }
        return QV_OK;
    }
};

// A point that would leave the range of heights stays where it is.
bool move_height(std::uint8_t& height, std::int64_t change) {
    const std::int64_t moved = height + change;
    if (moved < 0 || moved > UINT8_MAX) return false;
    height = static_cast<std::uint8_t>(moved);
    return true;
}

// Textures the quads of the basin, from its centre, that have a corner at or below the level.
int fill_lake_level(Landscape& land, const Mask& basin, const Mask& filled, std::uint8_t level, Point centre,
                    bool& moreRings, TextureRange textures) {
    const HeightMap heights = heights_of(land);
    const auto in_basin = [&](Point quad) { return basin[quad] != 0; };
    const auto is_flooded = [&](Point quad) {
        return in_basin(quad) && std::any_of(kQuadCorners.begin(), kQuadCorners.end(),
                                             [&](Point corner) { return heights[quad + corner] <= level; });
    };
    filled.clear();
    return fill_spans(filled, centre, AtEdge::GoOn, in_basin, is_flooded, [&](Point first, Point last) {
        ShiftRegisterRandom random(kClockSeed);
        for (const Point quad : by_rows(rect_between(first, last))) textures_of(land)[quad] = textures.any(random);
        if (level > kLowestWaterLevel) moreRings = true;
    });
}

// Reports the lake in both masks, and brings its outermost quads to the height of the water.
void level_shore(Landscape& land, const Mask& filled, int water_height, const Mask& lake, const Mask& all_water) {
    for (const Point quad : by_rows(filled.inner_quads())) {
        if (!filled[quad]) continue;
        lake[quad] = all_water[quad] = 1;
        if (any_side(quad, [&](Point beside) { return !filled[beside]; }))
            heights_of(land).set_quad(quad, water_height);
    }
}

}  // namespace

int LS_createMountain(Landscape* landscape, uint16_t* mountainMask, uint32_t seed, int centreX, int centreY, int radius,
                      int mountainHeight, int steps, int roughness) {
    const Terraces terraces{seed, {centreX, centreY}, radius, mountainHeight, steps, roughness};
    if (const int status = terraces.check(landscape)) return status;
    if (is_bad_write_ptr(mountainMask)) return QV_IllegalParameter;
    const Mask mountain = mask_over(*landscape, mountainMask);
    const WorkMask terrace(size_of(*landscape));
    if (!terrace) return QV_OutOfMemory;

    mountain.clear();
    const int status = terraces.stack(terrace, [&](Point point, int height) {
        if (move_height(heights_of(*landscape)[point], height)) mountain[point] = 1;
    });
    if (status == QV_OK) sink_sea(*landscape, land_of(*landscape), mountain.quads());
    return status;
}

int LS_createLake(Landscape* landscape, uint16_t* lakeMask, uint32_t seed, int centreX, int centreY, int radius,
                  int depth, int steps, int roughness, int waterHeight, Material* material, uint8_t shallowAlpha,
                  uint8_t deepAlpha, uint16_t* waterMask) {
    const Terraces terraces{seed, {centreX, centreY}, radius, depth, steps, roughness};
    if (const int status = terraces.check(landscape)) return status;
    if (waterHeight < 1 || shallowAlpha > deepAlpha || any_bad(material, waterMask, lakeMask) ||
        material->textureCount < 1)
        return QV_IllegalParameter;
    Landscape& land = *landscape;
    const WorkMask basin(size_of(land)), filled(size_of(land));
    if (!basin || !filled) return QV_OutOfMemory;

    const Mask lake = mask_over(land, lakeMask);
    lake.clear();
    const int carved = terraces.stack(filled, [&](Point point, int height) {
        move_height(heights_of(land)[point], -height);
        basin[point] = 1;
    });
    if (carved != QV_OK) return carved;

    // Each ring paints over the part of the one before that lies deeper.
    const int texture_count = material->textureCount, alpha_step = std::max((deepAlpha - shallowAlpha) / steps, 1);
    const float level_step = static_cast<float>(waterHeight) / steps;
    bool moreRings = true;
    for (int ring = 0, level = waterHeight; moreRings && level >= kLowestWaterLevel; ++ring) {
        moreRings = false;
        const int alpha = std::min<int>(shallowAlpha + ring * alpha_step, deepAlpha);
        TextureRange textures;
        if (const int status = append_water_ring(land, *material, texture_count, alpha, textures)) return status;
        if (const int status = fill_lake_level(land, basin, filled, level, terraces.centre, moreRings, textures))
            return status;
        if (ring == 0) {
            fray_shoreline(land, seed, filled, waterHeight, textures);
            level_shore(land, filled, waterHeight, lake, mask_over(land, waterMask));
        }
        level = truncated(level - level_step);
    }
    return QV_OK;
}
