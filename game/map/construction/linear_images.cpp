#include "game/map/construction/linear_structure.h"
#include "game/map/terrain/patterns.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kPlainPaving = 15;  // and the three images after it

// Among the verge's images: four straight runs of nine, then the corners.
constexpr int kRunLength = 9;
constexpr int kFirstCorner = 4 * kRunLength;
constexpr int kNoVerge = -1;

// The images of one straight run.
constexpr int kLonePieces[] = {0, 1, 2, 8};
constexpr int kBedEnds[] = {3, 5};
constexpr int kBedMiddles[] = {4, 6, 7};

int paving_piece(int tile) {
    const NeighbourSamples paved = sample_neighbours(
        tile, [](int other) { return terrain_has(other, TERRAIN_ROAD) || is_linear_structure_tile(other); });
    return match_or_first(PatternTable::Avenue, paved, kCycleVariants).offset;
}

bool is_crossed_by_road(int tile) {
    const NeighbourSamples roads = sample_neighbours_with_flags(tile, TERRAIN_ROAD);
    return (roads[DIR_N] && roads[DIR_S]) || (roads[DIR_E] && roads[DIR_W]);
}

// The first image of the run, or the corner, that a side tile shows.
int verge_base(int tile) {
    struct Verge {
        int paving, base;
    };
    static constexpr Verge kVerges[] = {{11, 36}, {12, 37}, {13, 38}, {14, 39}, {19, 27}, {23, 9},
                                        {27, 18}, {31, 0},  {35, 40}, {37, 41}, {39, 42}, {41, 43}};
    if (!(grids.draw_bits[tile] & DRAW_SIDE) || is_crossed_by_road(tile)) return kNoVerge;
    const int piece = paving_piece(tile);
    for (const Verge& verge : kVerges) {
        if (verge.paving == piece) return verge.base;
    }
    return kNoVerge;
}

// Buildings are drawn flipped in two of the rotations. These give the image that then looks like the one asked for.
int paving_in_view(int piece) {
    static constexpr Slots<int, 49> kMirrored = {{0,  3,  2,  1,  4,  6,  5,  8,  7,  9,  10, 11, 13, 12, 14, 15, 16,
                                                  17, 18, 23, 25, 24, 26, 19, 21, 20, 22, 31, 33, 32, 34, 27, 29, 28,
                                                  30, 39, 40, 37, 38, 35, 36, 41, 42, 44, 43, 48, 47, 46, 45}};
    return is_view_mirrored() ? kMirrored[piece] : piece;
}

int verge_in_view(int piece) {
    static constexpr Slots<int, 8> kMirroredCorners = {{36, 38, 37, 39, 42, 41, 40, 43}};
    if (!is_view_mirrored() || piece < 0 || piece >= kFirstCorner + kMirroredCorners.size()) return piece;
    return piece < kFirstCorner ? (piece + kFirstCorner / 2) % kFirstCorner : kMirroredCorners[piece - kFirstCorner];
}

// A straight verge is a row of lone plants and of flower beds that run over several tiles.
int straight_verge_piece(int tile, int base) {
    static constexpr bool kRunsBackwards[4][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 0}};
    const bool flip = kRunsBackwards[(view_orientation() / 2) & 3][base / kRunLength];
    const int opening = kBedEnds[!flip];
    const int closing = kBedEnds[flip];

    const auto continues = [base](int other) {
        return is_linear_structure_tile(other) && !terrain_has(other, TERRAIN_ROAD) && verge_base(other) == base;
    };
    const int along = linear_step_along(tile);
    const bool has_before = continues(tile - along);
    const bool has_after = continues(tile + along);
    const int before = verge_in_view(grids.terrain_image[tile - along] - first_image(ImageGroup::AvenueSides)) - base;
    const int random = grids.random_byte[tile];

    const bool bed_is_open =
        has_before && (before == opening || std::count(std::begin(kBedMiddles), std::end(kBedMiddles), before) > 0);
    if (bed_is_open) {
        const int choices[] = {kBedMiddles[0], kBedMiddles[1], kBedMiddles[2], closing,
                               closing,        closing,        closing,        kBedMiddles[1]};
        return has_after ? choices[random & 7] : closing;
    }
    const bool starts_bed = !has_before || (random % kRunLength >= 3 && random % kRunLength <= 7);
    return starts_bed && has_after ? opening : kLonePieces[random & 3];
}

void choose_image(int tile) {
    const int base = verge_base(tile);
    if (base == kNoVerge) {
        const int piece = paving_piece(tile);
        grids.terrain[tile] |= TERRAIN_ROAD;
        grids.terrain_image[tile] = first_image(ImageGroup::AvenueRoad) +
                                    paving_in_view(piece + (piece == kPlainPaving ? grids.random_byte[tile] & 3 : 0));
    } else {
        const int piece = base < kFirstCorner ? base + straight_verge_piece(tile, base) : base;
        grids.terrain_image[tile] = first_image(ImageGroup::AvenueSides) + verge_in_view(piece);
    }
}

}  // namespace

void LinearStructure::update_images() {
    for_each_playable_tile([this](int, int, int tile) {
        if (owns(tile)) choose_image(tile);
    });
}

}  // namespace orvo
