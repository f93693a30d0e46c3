#include "game/ui/construction/editor_palette.h"

#include <utility>

#include "game/economy/building_types.h"
#include "game/map/construction/tool.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/heights.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/construction/construction_cursor.h"

namespace orvo {
namespace {

constexpr std::pair<EditorTool, BuildGroup> kFamilies[] = {
    {TOOL_WATER, BuildGroup::EditorWater},
    {TOOL_EARTHQUAKE, BuildGroup::EditorDisasters},
    {TOOL_ROCKS, BuildGroup::EditorRocks},
    {TOOL_ELEVATION, BuildGroup::EditorHeights},
    {TOOL_INVASION_POINT, BuildGroup::EditorInvasion},
    {TOOL_ENTRY_AND_EXIT, BuildGroup::EditorEntryExit},
    {TOOL_RIVER, BuildGroup::EditorRiver},
    {TOOL_FISHING_POINT, BuildGroup::EditorAnimals},
};

constexpr std::pair<EditorTool, BuildingType> kPlainTools[] = {
    {TOOL_DIRT, BUILD_MAP_DIRT},
    {TOOL_TREES, BUILD_MAP_TREES},
    {TOOL_SCRUB, BUILD_MAP_SCRUB},
    {TOOL_MEADOW, BUILD_MAP_MEADOW},
    {TOOL_ROAD, BUILD_ROAD},
    {TOOL_BEACH, BUILD_MAP_BEACH},
    {TOOL_DISASTER_POINT, BUILD_MAP_DISASTER_POINT},
};

// A run of a sub-menu's entries. When it has a setting, its first entry sets that to `first_value`, the next to one
// more.
struct EditorEntries {
    BuildGroup group;
    int count;
    EditorTool tool;
    BuildingType type;
    int* setting = nullptr;
    int first_value = 1;
};

using enum BuildGroup;

// In the order of the sub-menus.
constexpr EditorEntries kEditorEntries[] = {
    {EditorDisasters, 1, TOOL_EARTHQUAKE, BUILD_MAP_EARTHQUAKE},
    {EditorDisasters, 1, TOOL_LAVA_ZONE, BUILD_UNUSED_159},
    {EditorDisasters, 1, TOOL_FLOOD_ZONE, BUILD_UNUSED_160},
    {EditorDisasters, 8, TOOL_DISASTER_POINT, BUILD_MAP_DISASTER_POINT, &construction.disaster_point},
    {EditorHeights, 1, TOOL_RAISE, BUILD_MAP_PLATEAU, &height_tools.height_step, 1},
    {EditorHeights, 1, TOOL_LOWER, BUILD_MAP_ANTI_PLATEAU, &height_tools.height_step, 1},
    {EditorHeights, 1, TOOL_RAISE, BUILD_MAP_PLATEAU, &height_tools.height_step, 2},
    {EditorHeights, 1, TOOL_LOWER, BUILD_MAP_ANTI_PLATEAU, &height_tools.height_step, 2},
    {EditorHeights, 1, TOOL_RAMP, BUILD_MAP_RAMP},
    {EditorHeights, 1, TOOL_ELEVATION, BUILD_MAP_ELEVATION},
    {EditorHeights, 1, TOOL_CLIFF_RAMP, BUILD_xxx},
    {EditorEntryExit, 1, TOOL_ENTRY_POINT, BUILD_MAP_ENTRY_POINT, &construction.entry_exit_choice, 1},
    {EditorEntryExit, 1, TOOL_EXIT_POINT, BUILD_MAP_EXIT_POINT, &construction.entry_exit_choice, 2},
    {EditorInvasion, 16, TOOL_INVASION_POINT, BUILD_MAP_INVASION_POINT, &construction.invasion_point},
    {EditorInvasion, 3, TOOL_DISEMBARK_POINT, BUILD_MAP_DISEMBARK_POINT, &construction.disembark_point},
    {EditorInvasion, 3, TOOL_MONSTER_POINT, BUILD_MAP_MONSTER_POINT, &construction.monster_point},
    {EditorRiver, 1, TOOL_RIVER_IN, BUILD_MAP_RIVER_IN},
    {EditorRiver, 1, TOOL_RIVER_OUT, BUILD_MAP_RIVER_OUT},
    {EditorAnimals, 8, TOOL_FISHING_POINT, BUILD_MAP_FISHING_POINT, &construction.fishing_point},
    {EditorAnimals, 4, TOOL_KILLER_POINT, BUILD_MAP_KILLER_POINT, &construction.animal_point},
    {EditorAnimals, 4, TOOL_PREY_POINT, BUILD_MAP_PREY_POINT, &construction.animal_point},
    {EditorAnimals, 8, TOOL_URCHIN_POINT, BUILD_MAP_URCHIN_POINT, &construction.urchin_point},
    {EditorWater, 1, TOOL_WATER, BUILD_MAP_WATER},
    {EditorWater, 1, TOOL_BEACH, BUILD_MAP_BEACH},
    {EditorWater, 1, TOOL_MARSH, BUILD_MAP_MARSHLAND},
};

void take_up_editor_tool(EditorTool tool, int type) {
    construction.editor_tool = tool;
    construction.build_type = type;
}

}  // namespace

void open_editor_tool(EditorTool button) {
    if (button == TOOL_BRUSH_SIZE) return open_build_submenu(EditorBrushSizes);
    cancel_construction();
    if (button == TOOL_NOTHING) return;
    for (const auto& [family, group] : kFamilies) {
        if (family == button) return open_build_submenu(group);
    }
    construction.editor_tool = button;
    for (const auto& [tool, type] : kPlainTools) {
        if (tool == button) construction.build_type = type;
    }
    if (button == TOOL_ROAD) recompute_movement_grid();
}

void choose_editor_entry(BuildGroup group, int position) {
    int index = position - 1;
    if (group == EditorBrushSizes) construction.brush_size = index;
    if (group == EditorRocks) take_up_editor_tool(TOOL_ROCKS, build_entry(group, position));
    for (const EditorEntries& entries : kEditorEntries) {
        if (entries.group != group) continue;
        if (index < entries.count) {
            if (entries.setting) *entries.setting = entries.first_value + index;
            return take_up_editor_tool(entries.tool, entries.type);
        }
        index -= entries.count;
    }
}

}  // namespace orvo
