#include "game/ui/editor/editor_panel.h"

#include <algorithm>
#include <array>

#include "game/map/construction/tool.h"
#include "game/map/terrain/heights.h"
#include "game/render/draw/shapes.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/construction/editor_palette.h"
#include "game/ui/editor/forms.h"
#include "game/ui/kit/panels.h"
#include "game/ui/side_panel/build_buttons.h"

namespace orvo {
namespace {

enum EditorText {
    kNoEntry = 58,
    kNoExit = 60,
    kNoInvasionPoints = 62,
    kOneInvasionPoint = 63,
    kInvasionPoints = 64,
    kNoRiver = 65,
    kRiverSet = 66,
    kEntrySet = 227,
    kExitSet = 228,
    kHalfARiver = 229,
};

// In TextGroup::EditorTools.
constexpr int kRaiseTwoSteps = 14;
constexpr int kLowerTwoSteps = 15;

constexpr Pixel kDone = 0x07E0;
constexpr Pixel kDimmed = 0x4208;
constexpr Rect kInfoBox{8, 175, 145, 111};
constexpr int kLineX = 10;  // from the panel's edge
constexpr int kToolRow = 177;
constexpr int kBrushRow = 193;

// The tools whose brush size line is lit.
constexpr EditorTool kBrushTools[] = {TOOL_DIRT,   TOOL_TREES,     TOOL_WATER, TOOL_SCRUB, TOOL_ROCKS,
                                      TOOL_MEADOW, TOOL_ELEVATION, TOOL_RAISE, TOOL_LOWER, TOOL_BEACH};

// Three columns of buttons from the panel's left edge. They begin under the info box, not at its last line (y 267).
auto palette = [] {
    constexpr int kColumns = 3, kImagesPerButton = 4;
    constexpr Point kFirst{13, 296};
    constexpr int kColumnPitch = 50, kRowPitch = 36;
    constexpr int kWidth = 39, kHeight = 26;
    std::array<UiTextButton, std::size(kPaletteButtons)> buttons;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i] = {kFirst.x + kColumnPitch * (i % kColumns),
                      kFirst.y + kRowPitch * (i / kColumns),
                      kWidth,
                      kHeight,
                      ImageGroup::EditorPalette,
                      kImagesPerButton * i,
                      [] { open_editor_tool(static_cast<EditorTool>(widget_param)); },
                      kPaletteButtons[i]};
    }
    return buttons;
}();

void draw_line_of(std::string_view text, int y, int colour) {
    draw_text(text, current_panel_x() + kLineX, y, Font::Plain, colour);
}

std::string tool_name() {
    const int tool = construction.editor_tool;
    if ((tool == TOOL_RAISE || tool == TOOL_LOWER) && height_tools.height_step != 1)
        return text_get(TextGroup::EditorTools, tool == TOOL_RAISE ? kRaiseTwoSteps : kLowerTwoSteps);
    const std::string name = text_get(TextGroup::EditorToolNames, construction.build_type ? tool : TOOL_NOTHING);
    // The elevation tool is followed by the height it sets; its brush size has the next line.
    return tool == TOOL_ELEVATION ? name + ' ' + std::to_string(height_tools.brush_height) : name;
}

std::string invasion_points_line(int count) {
    if (count > 1) return std::to_string(count) + ' ' + editor_text(kInvasionPoints);
    return editor_text(count == 1 ? kOneInvasionPoint : kNoInvasionPoints);
}

void draw_point_states() {
    const auto line = [](std::string_view text, int y, bool done) { draw_line_of(text, y, done ? kDone : kRedColour); };
    const bool entry = scenario.entry_point.is_set();
    const bool exit = scenario.exit_point.is_set();
    int invasions = 0;
    for (int i = 0; i < scenario.invasion_points.size(); ++i) invasions += scenario.invasion_points.is_set(i);
    const int river_ends = scenario.river_entry.is_set() + scenario.river_exit.is_set();
    line(editor_text(entry ? kEntrySet : kNoEntry), 225, entry);
    line(editor_text(exit ? kExitSet : kNoExit), 239, exit);
    line(invasion_points_line(invasions), 253, invasions > 0);
    line(editor_text(river_ends == 2 ? kRiverSet : river_ends == 1 ? kHalfARiver : kNoRiver), 267, river_ends == 2);
}

}  // namespace

void draw_editor_side_panel() {
    buttons_dirty = true;
    draw_editor_side_panel_info();
}

void draw_editor_side_panel_info() {
    fill_rect(current_panel_x() + kInfoBox.x, kInfoBox.y, kInfoBox.width, kInfoBox.height, kBlack);
    draw_line_of(tool_name(), kToolRow, kHighlightColour);
    const bool uses_brush = std::ranges::count(kBrushTools, construction.editor_tool) > 0;
    draw_line_of(text_get(TextGroup::EditorTools, construction.brush_size), kBrushRow,
                 uses_brush ? kHighlightColour : kDimmed);
    draw_point_states();
    draw_text_buttons(current_panel_x(), 0, palette);
}

bool editor_side_panel_input() {
    if (!process_text_buttons(current_panel_x(), 0, palette)) return false;
    buttons_dirty = true;
    return mouse.x >= current_panel_x();  // a button that is only losing its light must not swallow a click on the map
}

}  // namespace orvo
