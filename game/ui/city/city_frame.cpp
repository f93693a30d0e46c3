#include "game/ui/city/city_frame.h"

#include <algorithm>

#include "game/map/construction/tool.h"
#include "game/render/city/city_view.h"
#include "game/render/city/geometry.h"
#include "game/render/city/minimap.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/game_flags.h"
#include "game/ui/editor/adventure_editor.h"
#include "game/ui/editor/editor_panel.h"
#include "game/ui/messages/message_window.h"
#include "game/ui/military/military_panel.h"
#include "game/ui/side_panel/build_buttons.h"
#include "game/ui/side_panel/side_panel.h"

namespace orvo {
namespace {

struct PanelPlace {
    int screen_width;
    int open_x;
    int collapsed_x;
    int bottom_strip;
};
constexpr PanelPlace kPanelPlaces[] = {{640, 478, 598, 6}, {800, 598, 718, 6}, {1024, 838, 958, 9}};
PanelPlace place = kPanelPlaces[1];

constexpr int kEdgeStripWidth = 16;
// From the panel's left edge; the width counts cells of two pixels.
constexpr Rect kGameMinimap{25, 28, 71, 109};
constexpr Rect kEditorMinimap{8, 29, 73, 110};

bool is_military_page(ScreenId screen) {
    return screen == ScreenId::CityFigureSelected || screen == ScreenId::CityCompanySelected;
}

// Our panel's picture leaves the last 16 pixels of the screen uncovered at every width, not only at 1024.
void draw_side_panel_edge_strip() { draw_image(ImageGroup::PanelEdgeStrip, 0, screen_width - kEdgeStripWidth, 0); }

void draw_game_panel(PanelPart part) {
    const ScreenId screen = current_screen == ScreenId::DropDownMenu ? screen_under_menu : current_screen;
    if (screen == ScreenId::MessageWindow) {
        redraw_panel_under_message_window(part);
    } else if (is_military_page(screen)) {
        draw_military_sidebar(screen);
    } else {
        draw_panel_frame();
    }
}

void draw_editor_panel() {
    constexpr Point kBlackenedFrom{6, 24};  // from the panel's corner
    if (is_model_editor_screen()) return get_adventure_editor_window().redraw();
    const int left = side_panel_x + kBlackenedFrom.x;
    fill_rect_and_mask(left, kBlackenedFrom.y, screen_width - left, screen_height - kBlackenedFrom.y, kBlack);
    scroll_view_to_current();
    draw_side_panel_background();
    draw_editor_side_panel();
    redraw_city_minimap_if_needed(true);
}

}  // namespace

int side_panel_x = kPanelPlaces[1].open_x;

void set_side_panel_x() {
    for (const PanelPlace& row : kPanelPlaces) {
        if (row.screen_width == screen_width) place = row;
    }
    side_panel_x = place.open_x;
}

int current_panel_x() { return side_panel_collapsed && !editor_active ? place.collapsed_x : place.open_x; }

bool is_model_editor_screen() {
    return (current_screen == ScreenId::DropDownMenu ? screen_under_menu : current_screen) == ScreenId::AdventureWindow;
}

void draw_panel_surround() {
    // The view runs to the bottom of the screen and covers as much of the strip as it reaches; a window drawn over
    // the view without redrawing it would otherwise leave a black band under the city.
    const int top = std::max(screen_height - place.bottom_strip, city_view.view_bottom);
    fill_rect(0, top, screen_width, screen_height - top, kBlack);
    draw_side_panel_edge_strip();
}

void draw_side_panel() {
    draw_panel_surround();
    buttons_dirty = true;
    editor_active ? draw_editor_panel() : draw_game_panel(PanelPart::Whole);
    draw_top_bar(true);
}

void draw_side_panel_variable() {
    if (!editor_active) draw_game_panel(PanelPart::Contents);
}

void redraw_city_minimap_if_needed(bool force) {
    const bool asked = take_minimap_redraw_request();
    if (side_panel_collapsed || !(force || asked || (editor_active && construction.press_active))) return;
    const Rect& area = editor_active ? kEditorMinimap : kGameMinimap;
    draw_minimap(side_panel_x + area.x, area.y, area.width, area.height);
}

}  // namespace orvo
