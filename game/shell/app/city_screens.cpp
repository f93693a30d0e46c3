#include "game/shell/app/city_screens.h"

#include "game/map/construction/tool.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_selection.h"
#include "game/render/city/city_view.h"
#include "game/render/construction/ghost.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/app/frame.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/city/game_menus.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/debug/debug_panels.h"
#include "game/ui/editor/editor_panel.h"
#include "game/ui/editor/model_editor.h"
#include "game/ui/info/info_window.h"
#include "game/ui/military/military_input.h"
#include "game/ui/side_panel/message_ticker.h"
#include "game/ui/side_panel/side_panel.h"

namespace orvo {
namespace {

void scroll_view() { scroll_view_by_direction(edge_scroll_direction()); }

// What all city screens begin with. True when a menu opened.
bool handle_menu_bar_and_scrolling() {
    if (handle_menu_bar(menu_bar_of(current_screen))) return true;
    if (!editor_active) grant_scenario_build_permission();
    scroll_view();
    return false;
}

bool handle_tool_panel() {
    if (editor_active) return side_panel_frame_input() || editor_side_panel_input();
    return !side_panel_collapsed && side_panel_input();
}

bool select_at_mouse() { return !editor_active && (select_company_at_mouse() || select_unit_at_mouse()); }

// With a company or a figure selected, a press on the map belongs to the selection.
bool map_takes_press() {
    return current_screen != ScreenId::CityFigureSelected && current_screen != ScreenId::CityCompanySelected;
}

void handle_map_click() {
    update_construction_cursor();
    const bool over_map = construction.mouse_tile != 0;
    if (mouse.left_released) {
        release_construction();
    } else if (over_map && mouse.left_pressed) {
        if (map_takes_press() && !select_at_mouse()) apply_construction_click();
    } else if (over_map && mouse.left_held) {
        drag_construction();
    } else if (over_map && mouse.right_released && !cancel_construction()) {
        open_info_window(construction.mouse_tile);
    }
}

// A drag selects the companies in its rectangle; a plain click sends the selection there.
void handle_company_drag() {
    if (mouse.left_pressed) {
        if (construction.mouse_tile != 0 && !select_at_mouse()) begin_drag_selection();
    } else if (is_drag_selecting() && mouse.left_held) {
        update_drag_selection();
    } else if (is_drag_selecting() && is_selection_rect_valid()) {
        finish_drag_selection();
    } else if (is_drag_selecting()) {
        cancel_drag_selection();
        order_selected_companies_to_tile();
    }
}

void handle_company_input() {
    scroll_view();
    if (mouse.right_released) return military_panel_back();
    update_construction_cursor();
    if (!is_drag_selecting() && (side_panel_frame_input() || company_panel_input())) return;
    handle_company_drag();
    scroll_view();
    handle_map_click();
}

// The ship page closes back to the city page.
void ship_panel_close() {
    clear_selected_ship();
    layout_popup_messages();
    open_screen(ScreenId::City);
}

// Each developer panel that is switched on, in the editor as in the game.
void draw_debug_panels() {
    draw_general_debug_info();
    draw_evolve_debug_info();
    draw_building_debug_info();
    draw_figure_debug_info();
    draw_network_debug_info();
}

}  // namespace

void draw_city_screen() {
    scroll_view_to_current();
    if (editor_active) {
        redraw_city_minimap_if_needed(false);
        draw_editor_side_panel_info();
        draw_debug_panels();
        return;
    }
    draw_side_panel_variable();
    if (current_screen == ScreenId::CityCompanySelected) redraw_city_minimap_if_needed(false);
    draw_city_notices();
    draw_construction_cost();
    draw_debug_panels();
    open_queued_messages();
    update_frame_clock();
}

void handle_city_input() {
    if (handle_menu_bar_and_scrolling()) return;
    if (!editor_active && current_screen == ScreenId::CityCompanySelected) return handle_company_input();
    // A drag that ends over the panel is still the map's, or it would never be released.
    const bool panel_has_mouse =
        !construction.press_active &&
        (handle_tool_panel() || (!editor_active && !side_panel_collapsed && message_ticker_input()));
    if (!panel_has_mouse) handle_map_click();
}

void handle_figure_screen_input() {
    if (handle_menu_bar_and_scrolling()) return;
    if (editor_active) handle_tool_panel();
    scroll_view();
    // The right click closes the page, but not while the game is paused; a ship that is gone closes it always.
    if (selected_ship_figure() == 0 || (mouse.right_released && !settings.game_paused)) return ship_panel_close();
    update_construction_cursor();
    if (side_panel_frame_input() || ship_panel_input()) return;
    scroll_view();
    update_construction_cursor();
    if (mouse.left_released && !select_at_mouse()) order_selected_unit();
}

void handle_build_submenu_input() {
    if (mouse.right_released) return open_screen(ScreenId::City);
    if (!build_submenu_input()) handle_tool_panel();
}

void handle_city_popup_input() {
    if (!editor_active && !side_panel_collapsed) side_panel_frame_input();
}

void handle_model_editor_input() {
    scroll_view();
    if (!side_panel_frame_input()) model_editor_mouse();
}

}  // namespace orvo
