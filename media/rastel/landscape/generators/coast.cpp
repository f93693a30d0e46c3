#include "media/rastel/landscape/generators/coast.h"

#include <optional>

#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr int kLeastFlatness = 2;

// Visits a square ring: its top and bottom rows, then its left and right columns. A side beyond the map moves onto it.
template <class Visit>
void visit_ring(MapSize size, Point centre, int radius, Visit visit) {
    const int left = std::max(centre.x - radius, 0), right = std::min(centre.x + radius, size.width - 1);
    const int top = std::max(centre.y - radius, 0), bottom = std::min(centre.y + radius, size.height - 1);
    for (const int y : {top, bottom}) {
        for (int x = left; x <= right; ++x) visit(Point{x, y});
    }
    for (const int x : {left, right}) {
        for (int y = top; y <= bottom; ++y) visit(Point{x, y});
    }
}

// The two rings nearest to the water are flattened further.
int slope_height(std::int64_t to_sea, std::int64_t to_land, int land_height, int flatness) {
    const auto height = static_cast<int>(to_sea * land_height / (to_land * flatness / 2 + to_sea));
    return to_sea == 1 ? 0 : to_sea == 2 ? height / 2 : height;
}

struct SlopeSurvey {
    const Mask& land;
    TextureMap numbers;
    const TextureMap& unsloped;
    const HeightMap& old_heights;
    int flatness;

    bool is_painted(Point point) const { return numbers[point] != unsloped[point]; }

    // Nothing when there is no sea, or no unpainted land, in reach.
    std::optional<int> height_at(Point quad) const {
        int to_sea = 0, to_land = 0, land_height = 0;
        for (int radius = 1; radius <= std::min(land.width, land.height); ++radius) {
            visit_ring(land, quad, radius, [&](Point sample) {
                if (!land[sample] && to_sea == 0) to_sea = radius;
                if (!land[sample] || to_land != 0 || is_painted(sample)) return;
                to_land = radius;
                land_height = old_heights[sample];
            });
            if (to_sea != 0 && to_land != 0) return slope_height(to_sea, to_land, land_height, flatness);
        }
        return {};
    }
};

}  // namespace

// The last point and the first count as one place, so after the last comes the second.
int CoastPainter::ahead_of(int index, std::int64_t steps) const {
    const std::int64_t last = coast_.count() - 1, ahead = index + steps;
    return static_cast<int>(ahead > last ? (ahead - 1) % last + 1 : ahead);
}

int CoastPainter::walk(int& index, double length, const CoastBrush& brush) {
    const int middle = brush.min_radius + (brush.max_radius - brush.min_radius) / 2;
    for (std::int64_t walked = 0; walked <= length;) {
        const Point centre = coast_[index];
        // A point on the map's outermost ring ends the walk there.
        if (!contains(size_of(land_).interior(), centre)) break;
        const int inner = random_.between(brush.min_radius, middle), outer = random_.between(middle, brush.max_radius);
        const int status = LS_texturateRoundArea(
            &land_, seed_, centre.x, centre.y, brush.wide ? truncated(inner * kWideInnerScale) : inner,
            brush.wide ? truncated(outer * kWideOuterScale) : outer, 0, brush.textures.textures, brush.textures.count);
        if (status != QV_OK) return status;
        index = ahead_of(index, inner);
        walked += inner;
    }
    return QV_OK;
}

void qv::wash_sea(Landscape& landscape, const Mask& land) {
    for (const Point quad : by_rows(land.quads())) {
        if (!land[quad]) textures_of(landscape)[quad] = 0;
    }
}

void qv::slope_painted_land(Landscape& landscape, const Mask& land, const TextureMap& unsloped,
                            const HeightMap& old_heights, int flatness) {
    wash_sea(landscape, land);
    old_heights.copy_from(heights_of(landscape));
    const SlopeSurvey survey{land, textures_of(landscape), unsloped, old_heights, std::max(flatness, kLeastFlatness)};
    for (const Point quad : by_columns(land.quads())) {
        if (!land[quad] || !survey.is_painted(quad)) continue;
        if (const std::optional<int> height = survey.height_at(quad)) heights_of(landscape).set_quad(quad, *height);
    }
}
