#pragma once

#include "game/economy/building_types.h"
#include "game/map/grids.h"

namespace orvo {

// The player's or the editor's tool, between the press, the frames of a drag and the release.
struct ConstructionTool {
    int build_type = 0;   // a BuildingType; 0 for no tool
    int sub_kind = 0;     // the trade partner's city, the statue (1..33) or the hero (0..5)
    int orientation = 0;  // 0..3, turned with the R key
    // The side of the footprint that the last shore test found in the water: 0 north, 1 east, 2 south, 3 west.
    int shore_orientation = 0;
    int shore_view_orientation = 0;  // the same as seen in the view

    bool needs_meadow = false;
    bool road_only = false;
    bool wall_only = false;

    int cursor_tile = 0;  // 0 for none
    int cursor_x = 0;
    int cursor_y = 0;
    bool cursor_locked = false;  // the mouse moves neither the cursor nor the drag's end
    int mouse_tile = 0;          // under the mouse, whether or not the cursor follows
    int mouse_x = 0;
    int mouse_y = 0;

    bool press_active = false;
    bool dragged = false;  // the button was held for at least a frame
    int drag_start_x = 0;
    int drag_start_y = 0;
    int drag_start_tile = 0;
    int drag_end_x = 0;
    int drag_end_y = 0;
    int drag_end_tile = 0;

    bool preview_shown = false;  // the drag preview has marked a site, so no ghost is drawn
    int footprint_size = 0;
    int drag_count = 0;  // how many things the drag builds
    int preview_cost = 0;
    int build_cost = 0;

    int editor_tool = 0;
    int brush_size = 0;  // 0..4 diamonds, 5..9 squares
    // Which point each of the editor's point tools places, counted from 1.
    int invasion_point = 0;
    int entry_exit_choice = 0;
    int disaster_point = 0;
    int disembark_point = 0;
    int monster_point = 0;
    int fishing_point = 0;
    int animal_point = 0;  // predators and prey
    int urchin_point = 0;
};

extern ConstructionTool construction;

constexpr int kEditorRoadTool = 10;  // `editor_tool`
// The `brush_size` that a new game or a freshly opened map starts with: the diamond five tiles across.
constexpr int kFirstBrushSize = 2;

// The editor tools whose build types have no telling name.
constexpr int kCliffRampTool = BUILD_xxx;
constexpr int kLavaZoneTool = BUILD_UNUSED_159;
constexpr int kFloodZoneTool = BUILD_UNUSED_160;

// Nothing is built once the treasury has sunk this low.
constexpr int kDebtLimit = -2000;
bool is_too_deep_in_debt();

// Roads, road blocks and clearing, which may be used on a beach.
bool is_road_like_build_type(int type);
// The side of the square that a type needs, with the tool's current sub-kind.
int placement_side(int type);

// The cursor holds a square by its top corner on the screen. This is the step from there to the tile that lies
// `across` tiles to the lower right and `down` tiles to the lower left.
TilePos view_step(int across, int down);
// The k-th tile (across, down) of a square, in an order whose first s x s tiles are the square of side s.
TilePos footprint_tile_order(int k);
// The two together, as a difference in tile index.
inline int footprint_tile_offset(int k) {
    return tile_step(view_step(footprint_tile_order(k).x, footprint_tile_order(k).y));
}

}  // namespace orvo
