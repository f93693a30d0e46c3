#include <cstdlib>
#include <optional>

#include "media/rastel/landscape/generators/coast.h"
#include "media/rastel/landscape/generators/island_shape.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr int kWholeCoast = 100;

// One family of textures: a band over a share of the coast, and runs at random places.
struct CoastCover {
    CoastBrush brush;
    int percent;
    int run_count = 0, run_length = 0;

    bool is_usable() const {
        return brush.is_usable() && percent >= 0 && percent <= kWholeCoast && run_count >= 0 &&
               run_length >= (run_count > 0 ? 1 : 0);
    }
};

struct IslandCovers {
    CoastCover coast, fringe, slope;
};

// The three bands follow one another along the coast, with random gaps between them.
class IslandPainter {
public:
    IslandPainter(Landscape& land, const Outline& outline, std::uint32_t seed, const IslandCovers& covers)
        : outline_(outline),
          covers_(covers),
          random_(seed),
          painter_(land, outline.points, random_, seed),
          free_length_(outline.outlineLength - share(covers.coast) - share(covers.slope) - share(covers.fringe)) {}

    // The coast and fringe textures, which leave the heights as they are.
    int paint_level_ground() {
        const auto& [coast, fringe, slope] = covers_;
        if (coast.percent > 0) {
            band_end_ = any_index();
            if (const int status = paint_band(*band_end_, coast, coast.brush)) return status;
        }
        if (const int status = paint_runs(coast)) return status;
        if (fringe.percent == 0) return QV_OK;
        band_end_ = fringe_start_ = band_start(&IslandPainter::gap_before_fringe);
        return paint_band(*band_end_, fringe, fringe.brush);
    }

    // The slope textures, which begin with a narrower band inside the fringe.
    int paint_slopes() {
        const auto& [coast, fringe, slope] = covers_;
        if (fringe.percent > 0) {
            if (const int status = paint_band(fringe_start_, fringe, slope.brush)) return status;
        }
        if (slope.percent > 0) {
            int index = band_start(&IslandPainter::gap_before_slope);
            if (const int status = paint_band(index, slope, slope.brush)) return status;
        }
        return paint_runs(slope);
    }

private:
    std::int64_t share(const CoastCover& cover) const {
        return std::int64_t{outline_.outlineLength} * cover.percent / kWholeCoast;
    }

    int any_index() { return random_.below(outline_.points.count()); }
    int draw_gap(std::int64_t room) { return room == 0 ? 0 : random_.below(std::abs(room)); }

    std::int64_t gap_before_fringe() {
        const std::int64_t radius = covers_.coast.brush.min_radius;
        free_length_ -= 2 * radius;
        const std::int64_t gap = draw_gap(free_length_ / 2 - radius + 1) + radius;
        free_length_ -= gap;
        return gap;
    }

    std::int64_t gap_before_slope() {
        const double fringe_width = 2.0 * covers_.slope.brush.min_radius * kWideInnerScale;
        const std::int64_t least = truncated(fringe_width);
        return draw_gap(truncated(free_length_ - fringe_width) - least + 1) + least;
    }

    int band_start(std::int64_t (IslandPainter::*gap)()) {
        if (!band_end_) return any_index();
        return painter_.ahead_of(*band_end_, free_length_ < 0 ? 0 : (this->*gap)());
    }

    // It stops early by the reach of its smallest disc.
    int paint_band(int& index, const CoastCover& cover, const CoastBrush& brush) {
        return painter_.walk(index, share(cover) - brush.min_radius * (brush.wide ? kWideInnerScale : 1), brush);
    }

    int paint_runs(const CoastCover& cover) {
        for (int run = 0; run < cover.run_count; ++run) {
            int index = any_index();
            if (const int status = painter_.walk(index, random_.between(1, cover.run_length), cover.brush))
                return status;
        }
        return QV_OK;
    }

    const Outline& outline_;
    const IslandCovers& covers_;
    ShiftRegisterRandom random_;
    CoastPainter painter_;
    std::int64_t free_length_;
    std::optional<int> band_end_;
    int fringe_start_ = 0;
};

}  // namespace

int LS_createIsland(const uint16_t* presetMask, Landscape* landscape, uint32_t shapeSeed, int centreX, int centreY,
                    int minRadius, int maxRadius, int roughness, Texture* const* slopeTextures, int slopeTextureCount,
                    uint32_t textureSeed, int slopeMinRadius, int slopeMaxRadius, int slopeRunCount, int slopeRunLength,
                    int slopePercent, int slopeFlatness, Texture* const* coastTextures, int coastTextureCount,
                    int coastMinRadius, int coastMaxRadius, int coastRunCount, int coastRunLength, int coastPercent,
                    int fringePercent, Texture* const* fringeTextures, int fringeTextureCount) {
    const RoundArea area{{centreX, centreY}, minRadius, maxRadius, roughness};
    const CoastBrush coast_brush{{coastTextures, coastTextureCount}, coastMinRadius, coastMaxRadius};
    const CoastBrush fringe_brush{{fringeTextures, fringeTextureCount}, slopeMinRadius, slopeMaxRadius, true};
    const CoastBrush slope_brush{{slopeTextures, slopeTextureCount}, slopeMinRadius, slopeMaxRadius};
    const IslandCovers covers{.coast{coast_brush, coastPercent, coastRunCount, coastRunLength},
                              .fringe{fringe_brush, fringePercent},
                              .slope{slope_brush, slopePercent, slopeRunCount, slopeRunLength}};
    if (is_bad_write_ptr(landscape) || any_given_but_bad(presetMask)) return QV_IllegalParameter;
    if (minRadius < 1 || minRadius > maxRadius || roughness < 0 || slopeFlatness < 0) return QV_IllegalParameter;
    if (!covers.coast.is_usable() || !covers.fringe.is_usable() || !covers.slope.is_usable())
        return QV_IllegalParameter;
    const MapSize size = size_of(*landscape);
    if (!size.has_room_for(area.centre, maxRadius)) return QV_CoordinateOutOfRange;

    const WorkMask land(size);
    const WorkTextures unsloped(size);
    const WorkHeights old_heights(size);
    if (!land || !unsloped || !old_heights) return QV_OutOfMemory;
    Outline outline(size);
    if (const int status = shape_island(*landscape, land, outline, presetMask, shapeSeed, area)) return status;

    IslandPainter painter(*landscape, outline, textureSeed, covers);
    if (const int status = painter.paint_level_ground()) return status;
    wash_sea(*landscape, land);
    unsloped.copy_from(textures_of(*landscape));
    if (const int status = painter.paint_slopes()) return status;
    slope_painted_land(*landscape, land, unsloped, old_heights, slopeFlatness);
    return QV_OK;
}
