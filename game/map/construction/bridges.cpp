#include "game/map/construction/bridges.h"

#include <optional>

#include <vector>

#include "game/figures/tile_chains.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/neighbours.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

BridgeBuilder bridge_builder;

namespace {

constexpr int kLongestBridge = 16;
constexpr int kCollapseDebris = 4;  // what the dust of a falling bridge throws up

// By direction / 2.
constexpr BridgePiece kRamps[] = {BRIDGE_RAMP_NORTH, BRIDGE_RAMP_EAST, BRIDGE_RAMP_SOUTH, BRIDGE_RAMP_WEST};
constexpr BridgePiece kHeads[] = {BRIDGE_HEAD_NORTH, BRIDGE_HEAD_EAST, BRIDGE_HEAD_SOUTH, BRIDGE_HEAD_WEST};

bool is_water(int tile) { return terrain_has(tile, TERRAIN_WATER); }

bool touches_beach(int tile) { return count_edge_neighbours_with_flags(tile, TERRAIN_BEACH) > 0; }

// Away from the first dry side of a tile.
std::optional<int> direction_from_shore(int tile) {
    for (const int side : kEdgeDirections) {
        if (!is_water(tile + direction_offsets[side])) return opposite_direction(side);
    }
    return std::nullopt;
}

// Lengthens the span as far as it can go. False when something is in its way.
bool cross_water(BridgeBuilder& span) {
    int tile = span.start_tile;
    while (is_water(tile + span.step) && span.span_length < kLongestBridge) {
        tile += span.step;
        ++span.span_length;
        const int next = tile + span.step;
        if (terrain_has(next, TERRAIN_TREES) || terrain_has(tile, TERRAIN_ROAD | TERRAIN_BUILDING)) return false;
        if (!is_water(next)) break;
        if (terrain_has(next, TERRAIN_ROAD | TERRAIN_BUILDING) ||
            count_corner_neighbours_with_flags(tile, TERRAIN_WATER) < 4)
            return false;
    }
    return true;
}

bool lands_well(const BridgeBuilder& span, int end) {
    const int beside = direction_offsets[(span.direction + DIR_E) & 7];
    if (is_bridge_tile(end + beside) || is_bridge_tile(end - beside) || touches_beach(end) || is_water(end + span.step))
        return false;
    return span.span_length == 1 || count_edge_neighbours_with_flags(end, TERRAIN_WATER) == 3;
}

// From its north or west end.
std::vector<int> bridge_tiles(int tile) {
    std::vector<int> tiles;
    if (!is_bridge_tile(tile)) return tiles;
    const auto count_along = [tile](int step) {
        return is_bridge_tile(tile - 2 * step) + is_bridge_tile(tile - step) + is_bridge_tile(tile + step) +
               is_bridge_tile(tile + 2 * step);
    };
    const int step = count_along(kGridSide) >= count_along(1) ? kGridSide : 1;
    while (is_bridge_tile(tile - step)) tile -= step;
    for (; is_bridge_tile(tile); tile += step) tiles.push_back(tile);
    return tiles;
}

bool is_on_the_deck(const Figure& figure) {
    return figure.type != FIG_AMBIENT && figure.type != FIG_XGUY && figure.type != FIG_MAP_FLAG &&
           figure.type != FIG_TRIREME && !is_enemy_ship_type(figure.type);
}

void collapse(int tile) {
    spawn_effects_k0_in_square(tile_x(tile), tile_y(tile), 1, true, kCollapseDebris);
    for (Figure& figure : figures_on_tile(tile)) {
        if (is_on_the_deck(figure)) figure.mark_removed();
    }
}

BridgePiece turned_piece(int piece, int quarter_turns) {
    for (int side = 0; side < 4; ++side) {
        if (piece == kRamps[side]) return kRamps[(side + quarter_turns) & 3];
        if (piece == kHeads[side]) return kHeads[(side + quarter_turns) & 3];
    }
    switch (piece) {
        case BRIDGE_MIDDLE_X_ODD: return BRIDGE_MIDDLE_Y_EVEN;
        case BRIDGE_MIDDLE_X_EVEN: return BRIDGE_MIDDLE_Y_ODD;
        case BRIDGE_MIDDLE_Y_EVEN: return BRIDGE_MIDDLE_X_ODD;
        case BRIDGE_MIDDLE_Y_ODD: return BRIDGE_MIDDLE_X_EVEN;
        case BRIDGE_LOW_X: return BRIDGE_LOW_Y;
        case BRIDGE_LOW_Y: return BRIDGE_LOW_X;
        default: return static_cast<BridgePiece>(piece);
    }
}

void rebuild_bridges_with(BridgePiece either, BridgePiece other) {
    for_each_tile(whole_map(), [=](int, int, int tile) {
        if (!is_bridge_tile(tile) || (grids.structure_piece[tile] != either && grids.structure_piece[tile] != other))
            return;
        const TilePos first = tile_pos(bridge_tiles(tile).front());
        walk_bridge(tile, false, false);
        find_bridge_span(first.x, first.y);
        build_bridge();
    });
}

}  // namespace

void find_bridge_span(int x, int y) {
    const int start = tile_index(x, y);
    BridgeBuilder& span = bridge_builder = {.start_tile = start};
    if (!is_water(start) || terrain_has(start, TERRAIN_ROAD | TERRAIN_BUILDING | TERRAIN_OUTSIDE_MAP) ||
        touches_beach(start))
        return;
    const std::optional<int> direction = direction_from_shore(start);
    if (!direction) return;
    span.direction = *direction;
    span.step = direction_offsets[*direction];
    span.span_length = 1;
    if (!cross_water(span)) return;
    const int end = start + (span.span_length - 1) * span.step;
    if (lands_well(span, end)) span.end_tile = end;
}

BridgePiece bridge_piece(int i, int length, int view_direction) {
    const int ahead = (view_direction / 2) & 3;
    const int back = (ahead + 2) & 3;
    const bool along_y = ahead % 2 == 0;
    if (length < kShortestHighBridge) return along_y ? BRIDGE_LOW_Y : BRIDGE_LOW_X;
    if (i == length - 1) return kRamps[back];
    if (i == 0) return kRamps[ahead];
    if (i == length - 2) return kHeads[back];
    if (i == 1) return kHeads[ahead];
    if (along_y) return i % 2 ? BRIDGE_MIDDLE_Y_ODD : BRIDGE_MIDDLE_Y_EVEN;
    return i % 2 ? BRIDGE_MIDDLE_X_ODD : BRIDGE_MIDDLE_X_EVEN;
}

void build_bridge() {
    BridgeBuilder& span = bridge_builder;
    if (span.end_tile <= 0) {
        span.span_length = 0;
        return;
    }
    span.direction = (span.direction - view_orientation()) & 7;  // from now on as seen in the view
    for (int i = 0; i < span.span_length; ++i) {
        const int tile = span.start_tile + i * span.step;
        grids.terrain[tile] |= TERRAIN_ROAD;
        grids.structure_piece[tile] = static_cast<std::uint8_t>(bridge_piece(i, span.span_length, span.direction));
    }
    recompute_ship_water_grid();
    recompute_land_routes();
}

// On a building in the water the same byte is an animation frame.
bool is_bridge_tile(int tile) {
    return is_water(tile) && grids.structure_piece[tile] != BRIDGE_NONE && grids.building_id[tile] == 0;
}

void walk_bridge(int tile, bool mark, bool with_effects) {
    const std::vector<int> tiles = bridge_tiles(tile);
    for (const int part : tiles) {
        if (mark) {
            grids.tile_marks[part] |= MARK_BRIDGE;
            continue;
        }
        if (with_effects && part != tiles.front()) collapse(part);
        grids.structure_piece[part] = BRIDGE_NONE;
        grids.terrain[part] &= ~TERRAIN_ROAD;
    }
}

bool bridge_tile_is_clear(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (is_on_the_deck(figure)) return false;
    }
    return true;
}

int unmark_bridge(int tile) {
    int occupied = 0;
    for (const int part : bridge_tiles(tile)) {
        grids.tile_marks[part] &= ~MARK_BRIDGE;
        occupied += !bridge_tile_is_clear(part);
    }
    return occupied;
}

void rotate_bridge_pieces(bool rotation_fell) {
    for_each_playable_tile([rotation_fell](int, int, int tile) {
        if (is_bridge_tile(tile))
            grids.structure_piece[tile] =
                static_cast<std::uint8_t>(turned_piece(grids.structure_piece[tile], rotation_fell ? 1 : -1));
    });
}

void rebuild_bridges() {
    rebuild_bridges_with(BRIDGE_HEAD_WEST, BRIDGE_HEAD_NORTH);
    rebuild_bridges_with(BRIDGE_RAMP_EAST, BRIDGE_MIDDLE_X_EVEN);
}

}  // namespace orvo
