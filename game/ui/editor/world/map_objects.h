#pragma once

#include "game/scenario/world/world_map.h"

// Placing, choosing and moving the cities and labels of the world map.
namespace orvo {

enum class WorldMode { Objects, View, Routes, Picture };
enum class WorldTool { None, Placing, Selected, Routes };

struct WorldEditorState {
    WorldMode mode = WorldMode::Objects;
    WorldTool tool = WorldTool::None;
    WorldSlotKind placing = SLOT_CITY;
    int slot = 0;  // the current one
    int route = 0;
    int dragged_node = -1;
    bool player_trade_shown = false;  // the player's city shows lists of trade goods, as the others do
};

extern WorldEditorState world_editor;

constexpr int kWorldEditorPanelWidth = 216;

// Where the side panel's fields are counted from.
Point world_editor_panel_origin();
// Whether the mouse is on the picture and not on the panel.
bool mouse_on_world_picture();
Point mouse_in_world_picture();

// Null when the current slot is free or shows no city.
WorldCity* edited_city();
void mark_world_slot_edited();

void start_placing_object(WorldSlotKind kind);
// Moves the slot's object to the mouse; a free slot becomes an object of the kind being placed. False when refused.
bool place_world_map_object(int slot);
// Counted from 1; 0 for none.
int find_worldmap_slot_at_mouse();
void select_world_map_slot(int slot);
void delete_selected_map_object();
void clear_world_map();

// Loads the chosen picture, and asks what to do with objects that lie outside it.
void apply_world_picture();

}  // namespace orvo
