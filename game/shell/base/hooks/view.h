#pragma once

// What the rules and the saved games need of the city view and of the build menu.

#include <cstdint>

#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

// ---- Rotation ----

// The rotation of the city view: 0, 2, 4 or 6, in eighths of a turn.
int view_orientation();

// The rotation that the screen-cell map was built for. Saved; the map orientation is a copy of it.
extern std::int32_t view_rotation;

// Whether the view's last quarter turn was a forward one.
extern bool view_turned_forward;

// Images exist for one orientation only, so rotations 2 and 6 show them flipped.
bool is_view_mirrored();
bool is_building_mirrored(int building_id);

// An eight-way (xor 6) or four-way (xor 2) direction as a flipped image needs it.
int mirror_direction_xor6_if_rotated(int direction);
int mirror_direction_xor2_if_rotated(int direction);

// ---- Position ----

// The top-left corner of a tile's diamond on the screen, without its height.
Point tile_to_screen(int x, int y);

// The tile in the view's top-left cell.
TilePos tile_at_view_origin();

void center_view_on_tile(int tile);

// Lays the view out for the screen size and the side panel's state.
void setup_viewport();

// To be called in this order for a new map: which tile lies in which screen cell, the scroll limits, and the view's
// origin clamped into them.
void build_screen_cell_map(int rotation);
void compute_minimap_extent();
void layout_city_view();

// The greatest height along the map's front edge, by rotation / 2. Scrolling stops that many rows early.
extern Slots<std::uint8_t, 4> view_edge_heights;

// Works out, for the whole map, how many rows late each tile's figures are drawn.
void compute_view_occlusion();

// Has the side panel draw the minimap again.
void request_minimap_redraw();

struct ViewBookmark {
    std::int32_t tile;  // -1 when empty
    std::int32_t reserved_4;
};
static_assert(sizeof(ViewBookmark) == 8);

extern Slots<ViewBookmark, 4> view_bookmarks;

void clear_view_bookmarks();

// ---- Build menu ----

// By the number of a commemorative monument: how many more the player may place. Saved.
constexpr int kBuildPermissionCount = 40;
extern Slots<std::uint8_t, kBuildPermissionCount> build_permission_counters;

void add_build_permission(int monument);
void remove_build_permission(int monument);

// Call both after any change to what may be built.
void refresh_build_availability();
bool refresh_overseer_buttons();

// Offers every entry, as the editor needs.
void allow_all_build_entries();

// Once a frame of the city screen: hands over the monument that a won colony has earned.
void grant_scenario_build_permission();

}  // namespace orvo
