#include <utility>

#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/patterns.h"
#include "game/map/terrain/road_images.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

// A wall shows where it meets a gate on one of its two far sides.
enum GateSide { GATE_NONE, GATE_UPPER_LEFT, GATE_UPPER_RIGHT };

GateSide wall_gate_side(int tile) {
    const NeighbourSamples gates = sample_neighbours_with_flags(tile, TERRAIN_GATE);
    if (gates[view_orientation() + DIR_N]) return GATE_UPPER_RIGHT;
    return gates[view_orientation() + DIR_W] ? GATE_UPPER_LEFT : GATE_NONE;
}

int wall_piece_beside_gate(int piece, GateSide side) {
    struct Replacement {
        int piece, gate_left, gate_right;
    };
    static constexpr Replacement kBesideGate[] = {
        {0, 33, 33}, {20, 33, 33}, {1, 32, 1},   {15, 32, 15}, {2, 2, 29},   {9, 9, 29},   {19, 19, 29},
        {3, 30, 3},  {8, 30, 8},   {21, 30, 21}, {4, 4, 31},   {16, 16, 31}, {22, 35, 34},
    };
    if (side == GATE_NONE) return piece;
    for (const Replacement& row : kBesideGate) {
        if (row.piece == piece) return side == GATE_UPPER_LEFT ? row.gate_left : row.gate_right;
    }
    return piece;
}

// The piece that looks like this one when it is drawn flipped.
int mirror_wall_piece(int piece) {
    static constexpr std::pair<int, int> kMirrorPairs[] = {{1, 4},   {2, 3},   {5, 10},  {8, 9},   {13, 14}, {15, 16},
                                                           {19, 21}, {24, 25}, {27, 28}, {29, 30}, {31, 32}, {34, 35}};
    for (const auto& [left, right] : kMirrorPairs) {
        if (piece == left) return right;
        if (piece == right) return left;
    }
    return piece;
}

bool shows_wall(int tile) { return terrain_has(tile, TERRAIN_WALL) && !terrain_has(tile, TERRAIN_BUILDING); }

void choose_wall_image(int tile) {
    const NeighbourSamples open = invert_samples(sample_neighbours_with_flags(tile, TERRAIN_WALL | TERRAIN_GATE));
    int piece = match_or_first(PatternTable::Wall, open, kCycleVariants).piece();
    piece = wall_piece_beside_gate(piece, wall_gate_side(tile));
    if (is_view_mirrored()) piece = mirror_wall_piece(piece);
    set_tile_image(tile, first_image(ImageGroup::Wall) + piece);
}

}  // namespace

bool set_wall_tile(int x, int y, bool on) {
    if (!is_playable(x, y)) return false;
    const int tile = tile_index(x, y);
    const bool is_new = on && !terrain_has(tile, TERRAIN_WALL);
    set_terrain(tile, TERRAIN_WALL, on);
    grids.tile_marks[tile] &= ~MARK_PREVIEW;
    refresh_wall_images_around(x, y, 3);
    return is_new;
}

void refresh_wall_images_around(int x, int y, int size) {
    for_each_tile(TileRect::square(x - 1, y - 1, size), [](int wall_x, int wall_y, int tile) {
        if (!shows_wall(tile)) return;
        choose_wall_image(tile);
        refresh_images_around_footprint(wall_x, wall_y, 1);
    });
}

void refresh_all_wall_images() {
    for_each_tile(whole_map(), [](int, int, int tile) {
        if (shows_wall(tile)) choose_wall_image(tile);
    });
}

}  // namespace orvo
