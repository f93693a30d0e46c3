#pragma once

// The map editor's tools, which are chosen through the build menu.

#include "game/ui/construction/build_groups.h"

namespace orvo {

// The values of `construction.editor_tool`, and what the palette's buttons stand for.
enum EditorTool : int {
    TOOL_DIRT = 0,
    TOOL_TREES = 1,
    TOOL_WATER = 2,
    TOOL_EARTHQUAKE = 3,
    TOOL_SCRUB = 4,
    TOOL_ROCKS = 5,
    TOOL_MEADOW = 6,
    TOOL_ELEVATION = 7,
    TOOL_BRUSH_SIZE = 8,
    TOOL_RAMP = 9,
    TOOL_ROAD = 10,
    TOOL_RAISE = 11,
    TOOL_LOWER = 12,
    TOOL_INVASION_POINT = 13,
    TOOL_ENTRY_AND_EXIT = 14,
    TOOL_ENTRY_POINT = 15,
    TOOL_EXIT_POINT = 16,
    TOOL_RIVER = 17,
    TOOL_RIVER_IN = 18,
    TOOL_RIVER_OUT = 19,
    TOOL_NOTHING = 20,
    TOOL_FISHING_POINT = 24,
    TOOL_KILLER_POINT = 25,
    TOOL_BEACH = 26,
    TOOL_CLIFF_RAMP = 27,
    TOOL_DISEMBARK_POINT = 28,
    TOOL_PREY_POINT = 29,
    TOOL_MARSH = 30,
    TOOL_URCHIN_POINT = 32,
    TOOL_LAVA_ZONE = 33,
    TOOL_FLOOD_ZONE = 34,
    TOOL_DISASTER_POINT = 35,
    TOOL_MONSTER_POINT = 36,
};

// The palette's buttons, in rows of three.
constexpr EditorTool kPaletteButtons[] = {
    TOOL_DIRT,       TOOL_TREES, TOOL_WATER,          TOOL_MEADOW,         TOOL_ROAD,
    TOOL_ROCKS,      TOOL_RIVER, TOOL_INVASION_POINT, TOOL_ENTRY_AND_EXIT, TOOL_FISHING_POINT,
    TOOL_BRUSH_SIZE, TOOL_SCRUB, TOOL_ELEVATION,      TOOL_EARTHQUAKE,
};

// A palette button: takes up its tool, or opens the sub-menu of its family.
void open_editor_tool(EditorTool button);

// For choose_build_entry.
void choose_editor_entry(BuildGroup group, int position);

}  // namespace orvo
