#include "content/art/terrain/pieces.h"

#include "content/art/kit/noise.h"
#include "game/shell/base/hooks/view.h"

namespace art {
namespace {

constexpr int kStepX[] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kStepY[] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

NeighbourSamples piece_neighbours(PatternTable table, int piece) {
    const auto rows = orvo::pattern_rows(table);
    for (const orvo::PatternRow& row : rows) {
        if (piece == row.offsets[0]) return {row.set};
    }
    // Otherwise it is a variant of the nearest piece before it.
    const orvo::PatternRow* nearest = nullptr;
    for (const orvo::PatternRow& row : rows) {
        if (row.offsets[0] < piece && (!nearest || row.offsets[0] > nearest->offsets[0])) nearest = &row;
    }
    return {nearest ? nearest->set : std::uint8_t{0}};
}

float distance_to(int direction, float x, float y) {
    constexpr float kCornerRoundness = 1.3f;
    const auto along = [](int step, float at) { return step == 0 ? 0 : clamp01(step > 0 ? 1 - at : at); };
    const float dx = along(kStepX[direction & 7], x), dy = along(kStepY[direction & 7], y);
    return clamp01(std::pow(std::pow(dx, kCornerRoundness) + std::pow(dy, kCornerRoundness), 1 / kCornerRoundness));
}

float distance_to_neighbours(NeighbourSamples neighbours, float x, float y) {
    float nearest = 1;
    for (int direction = 0; direction < 8; ++direction) {
        if (!neighbours[direction]) continue;
        nearest = std::min(nearest, distance_to(direction, x, y));
        const bool fills_corner =
            direction % 2 == 0 && neighbours[direction + 2] && !neighbours[direction + 4] && !neighbours[direction + 6];
        if (fills_corner) nearest = std::min(nearest, 1 - distance_to(direction + 5, x, y));
    }
    return nearest;
}

float distance_to_road_line(NeighbourSamples roads, float x, float y) {
    const float u = x - 0.5f, v = y - 0.5f;
    for (int side = kNorth; side <= kWest; side += 2) {
        const bool bend = orvo::count_samples(roads) == 2 && roads[side] && roads[side + 2];
        if (bend) return std::abs(std::hypot(u - 0.5f * kStepX[side + 1], v - 0.5f * kStepY[side + 1]) - 0.5f);
    }
    // A road to a side is a line from the middle, and one to a corner a filled quarter.
    float nearest = std::hypot(u, v);
    for (int direction = 0; direction < 8; ++direction) {
        if (!roads[direction]) continue;
        const auto beyond = [](int step, float at) { return step == 0 ? at : std::min(at * step, 0.f); };
        nearest = std::min(nearest, std::hypot(beyond(kStepX[direction], u), beyond(kStepY[direction], v)));
    }
    return nearest;
}

float wobble(float x, float y, int seed) {
    return 0.7f * tile_grain(x, y, 3, seed) + 0.5f * tile_grain(x, y, 8, seed + 7);
}

Ground scrub_land(float scrub, int seed) {
    return [=, bare = open_land(seed)](float x, float y) {
        const float tufts = speckle(x, y, seed + 3);
        const Colour grass = mix(rgb(0x789444), rgb(0x98AC52), 0.5f + 0.6f * tile_grain(x, y, 5, seed + 9) + tufts);
        const float patches = 0.9f * tile_grain(x, y, 6, seed + 20) + 0.8f * speckle(x, y, seed + 4);
        return mix(bare(x, y), grass, scrub + patches * 2.4f * scrub * (1.05f - scrub));
    };
}

Ground sand(int seed) {
    return [=](float x, float y) {
        return rgb(0xE2CE98) * (1 + 0.05f * tile_grain(x, y, 4, seed) + 0.06f * speckle(x, y, seed));
    };
}

Ground shallow_water(float phase) {
    return [=](float x, float y) { return mix(rgb(0x2E96B8), rgb(0x8FD6E0), 0.12f + 0.55f * ripples(x, y, phase)); };
}

}  // namespace art

// The game's pattern matcher, which is linked in for its tables, asks how the view is turned. Painters never turn it.
int orvo::view_orientation() { return 0; }
