#pragma once

#include "game/map/grids.h"
#include "game/render/construction/ghost.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// The ghosts that draw_construction_preview chooses among. Each is drawn at the construction cursor.
void draw_generic_ghost(int type);
void draw_point_tool_ghost(int type);
void draw_road_ghost();
void draw_elite_house_ghost();
void draw_horse_ranch_ghost();
void draw_commemorative_ghost();
void draw_dock_ghost();
void draw_wharf_ghost(int type);
void draw_warship_wharf_ghost(ImageGroup group);
void draw_gatehouse_ghost();
void draw_stadium_ghost();
void draw_linear_structure_ghost(int type);
void draw_bridge_preview();

void draw_brush_preview(int x, int y);
void draw_ramp_cursor(bool usable);

TilePos cursor_pos();
// A storage building's office and its empty bays, held at `held`.
void draw_storage_yard_ghost(int type, TilePos held, int side);

// What a ghost needs of the square that it is held over.
struct GhostSquare {
    TilePos held;
    int side;
    TerrainFlags obstacles = BLOCKS_BUILDING_OR_BEACH;
    bool minds_figures = true;

    bool is_blocked(int k) const;  // the k-th tile
    bool is_free() const;
    // Red on the blocked tiles, and with `all_red` on the others too.
    void draw_markers(bool all_red) const;
};

}  // namespace orvo
