#include "game/ui/side_panel/side_panel.h"

#include <algorithm>
#include <array>

#include "game/economy/models.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/render/city/geometry.h"
#include "game/render/city/minimap.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"
#include "game/ui/side_panel/bottom_row.h"
#include "game/ui/side_panel/build_buttons.h"
#include "game/ui/side_panel/message_ticker.h"
#include "game/ui/side_panel/overseers.h"
#include "game/ui/side_panel/pages/overseer_page.h"

namespace orvo {
namespace {

constexpr int kPanelHelp = 86;
constexpr int kMarked = 1;  // the pressed byte of a chosen radio button

// The main buttons are placed from kPanelButtonsY, those of an overseer from here.
constexpr int kOverseerButtonsY = 30;
constexpr int kOverseerPitch = 41;
constexpr int kTitleY = 30;
constexpr int kTitleWidth = 130;  // the title and the status line are centred in it
constexpr int kMaxOverlayButtons = 5;
constexpr int kWideStripImage = 4;
constexpr int kImagesPerBuildIcon = 3;
constexpr int kStatusLineY = 302;
// Centred in its line: lower, as at y 308, our letters run out of the line's frame.
constexpr int kStatusTextY = kStatusLineY + 3;
constexpr Point kTabMinimap{kPageX, 165};
constexpr Point kOverviewMinimap{kPageX, 318};
constexpr int kMinimapCells = 64;
constexpr int kMinimapRows = 110;

// Values of `hover_code`.
constexpr int kFirstMainCode = 25;
constexpr int kFirstBuildCode = 50;
constexpr int kAdvisorCode = 200;

// In TextGroup::MilitaryPage.
constexpr int kOpenAdvisorText = 79;
constexpr int kCloseAdvisorText = 80;

enum MainButton { ROAD = OVERSEER_COUNT, ROADBLOCK, CLEAR, UNDO, REPORT_TAB, MINIMAP_TAB, MAIN_BUTTON_COUNT };

void show_panel_help() { open_message_window(kPanelHelp, false, false); }
void show_overseer_help() { open_message_window(overseer_of(widget_param).help_message, false, false); }
void show_overlay_help() { open_message_window(current_overseer().help_message, true, false); }

void choose_road_tool() { choose_build_entry(BuildGroup::Roads, widget_param); }
void choose_clear_tool() { open_build_submenu(BuildGroup::Clear); }
void choose_overseer_build_entry() { choose_build_entry(BuildGroup::Overseer, widget_param); }
void select_panel_tab() { side_panel.panel_tab = static_cast<PanelTab>(widget_param); }

void undo_construction_button() {
    perform_undo();
    request_redraw();
}

UiTextButton radio(Rect area, ImageGroup images, Handler on_click, int param = 0, Handler on_help = show_panel_help) {
    return {area.x, area.y, area.width, area.height, images, 0, on_click, param, 0, TextButtonKind::Radio, on_help};
}

std::array<UiTextButton, MAIN_BUTTON_COUNT> make_main_buttons() {
    std::array<UiTextButton, MAIN_BUTTON_COUNT> buttons;
    for (int kind = 0; kind < OVERSEER_COUNT; ++kind) {
        buttons[kind] = radio(
            {6, kOverseerPitch * kind, 44, 40}, ImageGroup::None, [] { select_overseer(widget_param); }, kind,
            show_overseer_help);
    }
    buttons[ROAD] = radio({49, 413, 35, 37}, ImageGroup::RoadButton, choose_road_tool, 1);
    buttons[ROADBLOCK] = radio({84, 413, 32, 37}, ImageGroup::RoadblockButton, choose_road_tool, 2);
    buttons[CLEAR] = radio({116, 413, 32, 37}, ImageGroup::ClearButton, choose_clear_tool);
    buttons[UNDO] = {148, 413, 35, 37, ImageGroup::UndoButton, 0, undo_construction_button};
    buttons[REPORT_TAB] = radio({51, -22, 61, 25}, ImageGroup::ReportTab, select_panel_tab, 0);
    buttons[MINIMAP_TAB] = radio({113, -22, 61, 25}, ImageGroup::MinimapTab, select_panel_tab, 1);
    return buttons;
}

std::array<UiTextButton, kMaxOverlayButtons> make_overlay_buttons() {
    std::array<UiTextButton, kMaxOverlayButtons> buttons;
    for (int i = 0; i < kMaxOverlayButtons; ++i) {
        buttons[i] = {kPageX, kOverlayPitch * (i + 1), 130, 18, ImageGroup::PanelStripButtons, kWideStripImage, [] {
                          select_overlay(static_cast<OverlayId>(widget_param));
                      }};
        buttons[i].on_right_click = show_overlay_help;
    }
    return buttons;
}

auto main_buttons = make_main_buttons();
auto overlay_buttons = make_overlay_buttons();
UiTextButton build_buttons[kOverseerBuildEntries] = {
    radio({50, 294, 58, 42}, ImageGroup::BuildButtons, choose_overseer_build_entry, 1),
    radio({120, 294, 58, 42}, ImageGroup::BuildButtons, choose_overseer_build_entry, 2),
    radio({50, 349, 58, 42}, ImageGroup::BuildButtons, choose_overseer_build_entry, 3),
    radio({120, 349, 58, 42}, ImageGroup::BuildButtons, choose_overseer_build_entry, 4),
};
UiTextButton advisor_button[] = {
    {157, 250, 18, 18, ImageGroup::AdvisorButton, 0, [] { open_advisor_page(current_overseer().advisor_page); }, 0, 0,
     TextButtonKind::Push, show_panel_help},
};

// Of the main buttons only the chosen overseer and the shown tab are marked.
void update_main_buttons() {
    refresh_overseer_buttons();
    for (UiTextButton& button : main_buttons) button.pressed = 0;
    for (int kind = 0; kind < OVERSEER_COUNT; ++kind) main_buttons[kind].image_group = overseer_of(kind).button;
    main_buttons[side_panel.overseer_kind].pressed = kMarked;
    main_buttons[UNDO].state = enabled_if(can_undo());
    main_buttons[side_panel.panel_tab == PanelTab::Report ? REPORT_TAB : MINIMAP_TAB].pressed = kMarked;
}

void update_overseer_buttons() {
    const Overseer& overseer = current_overseer();
    for (int i = 0; i < kOverseerBuildEntries; ++i) {
        const auto [type, icon] = overseer.build_buttons[i];
        build_buttons[i].image_offset = kImagesPerBuildIcon * icon;
        build_buttons[i].state = shown_if(type != 0 && is_build_entry_allowed(BuildGroup::Overseer, i + 1));
    }
    for (int i = 0; i < kMaxOverlayButtons; ++i) {
        const bool used = i < std::ssize(overseer.overlays);
        overlay_buttons[i].state = shown_if(used);
        overlay_buttons[i].param = used ? static_cast<int>(overseer.overlays[i]) : 0;
        overlay_buttons[i].pressed = used && overseer.overlays[i] == current_overlay_id;
    }
    advisor_button[0].state = shown_if(overseer.advisor_page != kNoAdvisorPage);
}

bool shows_report() {
    return side_panel.panel_tab == PanelTab::Report || side_panel.overseer_kind == OVERSEER_OVERVIEW;
}
bool shows_minimap() {
    return side_panel.panel_tab == PanelTab::Minimap || side_panel.overseer_kind == OVERSEER_OVERVIEW;
}

void draw_panel_minimap(Point at) { draw_minimap(side_panel_x + at.x, at.y, kMinimapCells, kMinimapRows); }

void draw_overlay_buttons() {
    draw_text_buttons(side_panel_x, kOverseerButtonsY, overlay_buttons);
    for (const UiTextButton& button : overlay_buttons) {
        if (button.state == ButtonState::Hidden) continue;
        draw_text_id_centered(TextGroup::Overlays, button.param, side_panel_x + button.x,
                              kOverseerButtonsY + button.y + 3, button.width, Font::Panel);
    }
}

void draw_build_cost(const UiTextButton& button, int cost) {
    const std::string text = format_int(cost);
    constexpr int kCoinWidth = 22;
    const int x = side_panel_x + button.x + (button.width - kCoinWidth - text_width(text, Font::Panel)) / 2;
    const int y = kOverseerButtonsY + button.y + button.height;
    draw_image(ImageGroup::MoneyIcon, 0, x, y - 4);
    draw_text(text, x + kCoinWidth, y + 1, Font::Panel);
}

void draw_status_line() {
    const auto say = [](TextGroup group, int index) {
        draw_text_id_centered(group, index, side_panel_x + kPageX, kStatusTextY, kTitleWidth, Font::PanelHeading);
    };
    draw_inset_panel(side_panel_x + kPageX, kStatusLineY, kPageColumns, 1);
    const int code = side_panel.hover_code;
    if (code == kAdvisorCode) {
        say(TextGroup::MilitaryPage, current_screen == ScreenId::Advisors ? kCloseAdvisorText : kOpenAdvisorText);
    } else if (code >= kFirstBuildCode && code < kFirstBuildCode + kOverseerBuildEntries) {
        const int index = code - kFirstBuildCode;
        if (build_buttons[index].state != ButtonState::Enabled) return;
        const int type = current_overseer().build_buttons[index].type;
        say(TextGroup::Buildings, type);
        const int cost = build_header_group(type) ? 0 : building_model_value(type, MODEL_COST);
        if (cost != 0) draw_build_cost(build_buttons[index], cost);
    } else if (code >= kFirstMainCode && code < kFirstMainCode + MAIN_BUTTON_COUNT) {
        say(TextGroup::Overseers, code - kFirstMainCode);
    }
}

// True when the mouse is on one of the buttons.
bool buttons_input(int y, std::span<UiTextButton> buttons, int first_code) {
    const bool clicked = mouse.left_released || mouse.right_released;
    const auto shown = [&](const UiTextButton& button) {
        return button.state != ButtonState::Hidden &&
               mouse_in_rect(side_panel_x + button.x, y + button.y, button.width, button.height);
    };
    const auto hovered = std::ranges::find_if(buttons, shown);
    if (hovered != buttons.end() && first_code != 0) side_panel.hover_code = first_code + (hovered - buttons.begin());
    if (process_text_buttons(side_panel_x, y, buttons) && clicked) request_redraw();
    return hovered != buttons.end();
}

void hover_minimap() { side_panel.minimap_hovered = mouse_on_widget(minimap_area()); }

bool click_minimap() {
    if (!side_panel.minimap_hovered || !(mouse.left_pressed || mouse.left_held)) return false;
    const Rect area = minimap_area();
    const int tile = minimap_tile_at_mouse(area.x, area.y, area.width / 2, area.height);
    if (tile <= 0) return false;
    center_view_on_tile(tile);
    request_redraw();
    return true;
}

bool minimap_input() {
    hover_minimap();
    return click_minimap();
}

}  // namespace

bool refresh_overseer_buttons() {
    bool allowed = false;
    for (int kind = 0; kind < OVERSEER_COUNT; ++kind) {
        allowed = overseer_kind_allowed(kind);
        main_buttons[kind].state = enabled_if(allowed);
    }
    return allowed;  // that of the last kind, the overview
}

void flash_aesthetics_button() { main_buttons[OVERSEER_AESTHETICS].blink = 1; }

void draw_side_panel_background() { draw_image(ImageGroup::CitySidePanel, 0, current_panel_x(), 0); }

void draw_panel_frame() { draw_side_panel_contents(); }

// Letters have soft edges, so the stone under them is laid afresh every time.
void draw_side_panel_contents() {
    draw_side_panel_background();
    if (side_panel_collapsed) return;
    buttons_dirty = true;
    update_main_buttons();
    update_overseer_buttons();
    draw_text_id_centered(TextGroup::Overseers, side_panel.overseer_kind, side_panel_x + kPageX, kTitleY, kTitleWidth,
                          Font::Menu);
    draw_overlay_buttons();
    shows_report() ? draw_overseer_page() : draw_panel_minimap(kTabMinimap);
    if (side_panel.overseer_kind == OVERSEER_OVERVIEW) draw_panel_minimap(kOverviewMinimap);
    draw_text_buttons(side_panel_x, kOverseerButtonsY, build_buttons);
    draw_text_buttons(side_panel_x, kOverseerButtonsY, advisor_button);
    draw_status_line();
    draw_text_buttons(side_panel_x, kPanelButtonsY, main_buttons);
    draw_message_ticker();
    draw_bottom_row();
}

void clear_side_panel_hovers() {
    side_panel.hover_code = side_panel.top_bar_zone = side_panel.rotation_third = side_panel.alert_hovered = 0;
    side_panel.minimap_hovered = false;
}

bool side_panel_frame_input() {
    side_panel.top_bar_zone = hover_top_bar();
    return minimap_input();
}

bool side_panel_input() {
    if (side_panel_collapsed) return false;
    // Only the city screen draws the panel every frame.
    if (current_screen != ScreenId::City && mouse.changed) request_redraw();
    if (!shows_minimap()) {
        side_panel.minimap_hovered = false;
    } else if (minimap_input()) {
        return true;
    }
    // Every table sees the mouse, so that a button which it has left goes dark: first the rotation and the top bar,
    // then the overseer's own buttons and page, then the fixed buttons.
    bool used = rotation_button_input();
    side_panel.top_bar_zone = hover_top_bar();
    update_main_buttons();
    update_overseer_buttons();
    used |= buttons_input(kOverseerButtonsY, build_buttons, kFirstBuildCode);
    used |= buttons_input(kOverseerButtonsY, overlay_buttons, 0);
    used |= buttons_input(kOverseerButtonsY, advisor_button, kAdvisorCode);
    if (shows_report()) used |= page_buttons_input();
    used |= buttons_input(kPanelButtonsY, main_buttons, kFirstMainCode);
    used |= bottom_row_input();
    return used;
}

}  // namespace orvo
