#pragma once

#include "game/map/grids.h"

namespace orvo {

// The span that was last looked for.
struct BridgeBuilder {
    int start_tile = 0;
    int step = 0;
    int end_tile = 0;  // 0 when no bridge can be built
    int span_length = 0;
    int direction = 0;  // in which it leaves its first shore
};

extern BridgeBuilder bridge_builder;

// The codes in `structure_piece`. A direction is the one, as seen in the view, from that end to the other.
enum BridgePiece : int {
    BRIDGE_NONE,
    BRIDGE_RAMP_EAST,
    BRIDGE_HEAD_EAST,
    BRIDGE_MIDDLE_X_ODD,
    BRIDGE_MIDDLE_X_EVEN,
    BRIDGE_HEAD_WEST,
    BRIDGE_RAMP_WEST,
    BRIDGE_RAMP_NORTH,
    BRIDGE_HEAD_NORTH,
    BRIDGE_MIDDLE_Y_EVEN,
    BRIDGE_MIDDLE_Y_ODD,
    BRIDGE_HEAD_SOUTH,
    BRIDGE_RAMP_SOUTH,
    BRIDGE_LOW_X,  // no ship passes under these two
    BRIDGE_LOW_Y,
    BRIDGE_PIECE_COUNT
};

constexpr int kShortestHighBridge = 4;

void find_bridge_span(int x, int y);
// Builds the span that was last found.
void build_bridge();
BridgePiece bridge_piece(int i, int length, int view_direction);

bool is_bridge_tile(int tile);
// Marks or removes the whole bridge through a tile. `with_effects` raises dust and drowns whoever is on it.
void walk_bridge(int tile, bool mark, bool with_effects);
// True when nobody is on the bridge here; ships beneath it do not count.
bool bridge_tile_is_clear(int tile);
// Takes the marks off the bridge through a tile and counts its tiles that are not clear.
int unmark_bridge(int tile);

// After a quarter turn of the view; `rotation_fell` when the rotation went down by 2.
void rotate_bridge_pieces(bool rotation_fell);
// Derives the piece codes of an old saved game anew.
void rebuild_bridges();

}  // namespace orvo
