#include "game/ui/info/info_window.h"

#include <algorithm>
#include <utility>

#include "game/economy/percent.h"
#include "game/economy/storage/goods_lists.h"
#include "game/render/city/city_view.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/ui/info/figure_strip.h"
#include "game/ui/info/info_pages.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/world/world_screens.h"

namespace orvo {
namespace {

constexpr int kUsualWidth = 29;
constexpr int kStorageWidth = 30;
constexpr int kHallWidth = 40;
constexpr int kUsualHeight = 22;
constexpr int kShortHeight = 16;
constexpr int kMonumentHeight = 31;
constexpr int kTop = 32;
constexpr int kGeneralHelp = 1;
constexpr int kCloseButtonInset = 36;  // from the window's right edge

// The page of a run of building types.
struct BuildingPage {
    BuildingType first;
    BuildingType last;
    Handler draw;
    int height = kUsualHeight;
    bool (*input)() = nullptr;
    Handler draw_buttons = nullptr;
};

constexpr BuildingPage kPages[] = {
    {BUILD_HOUSE1, BUILD_ELITE_HOUSE4, draw_house_page, kUsualHeight, house_page_input},
    {BUILD_REC_AREA, BUILD_REC_AREA_23, draw_recreation_page},
    {BUILD_WHEAT_FARM, BUILD_CARROT_FARM, draw_farm_page, 24},
    {BUILD_GRAPEVINE, BUILD_OLIVE_TREE, draw_farm_page, 24},
    {BUILD_ORCHARD, BUILD_ORCHARD, draw_orchard_page},
    {BUILD_SHEEP_FARM, BUILD_GOAT_FARM, draw_workshop_page},
    {BUILD_FISHING_WHARF, BUILD_FISHING_WHARF, draw_fishery_page, kShortHeight},
    {BUILD_URCHIN_COLLECTOR, BUILD_URCHIN_COLLECTOR, draw_urchin_quay_page, kShortHeight},
    {BUILD_HUNTING_LODGE, BUILD_HUNTING_LODGE, draw_hunting_lodge_page},
    {BUILD_MINT, BUILD_TIMBER_MILL, draw_workshop_page},
    {BUILD_WINERY, BUILD_SCULPTURE_STUDIO, draw_workshop_page},
    {BUILD_CONSTRUCTION_GUILD, BUILD_CONSTRUCTION_GUILD, draw_guild_page, kShortHeight},
    {BUILD_GRANARY, BUILD_STOREHOUSE, draw_storage_page, 0, storage_page_input, draw_storage_buttons},
    {BUILD_DOCK_HOUSE, BUILD_TRADING_POST, draw_storage_page, 25, storage_page_input, draw_storage_buttons},
    {BUILD_AGORA_SMALL, BUILD_AGORA_LARGE, draw_agora_page, 24, agora_page_input},
    {BUILD_FOUNTAIN1, BUILD_FOUNTAIN1, draw_fountain_page, 14},
    {BUILD_FOUNTAIN2, BUILD_FOUNTAIN2, draw_fountain_page, kShortHeight},
    {BUILD_INFIRMARY, BUILD_COLLEGE, draw_school_page, kShortHeight},
    {BUILD_DRAMA_SCHOOL, BUILD_GYMNASIUM, draw_school_page},
    {BUILD_STADIUM, BUILD_PODIUM, draw_venue_page, 18},
    {BUILD_THEATRE, BUILD_THEATRE, draw_venue_page, 19},
    {BUILD_LARGE_SANC_ORVO, BUILD_LARGE_SANC_HADES, draw_sanctuary_page, 31, sanctuary_page_input},
    {BUILD_ORACLE, BUILD_ORACLE, draw_oracle_page, kShortHeight},
    {BUILD_PALACE, BUILD_PALACE, draw_palace_page, 12},
    {BUILD_AVENUE, BUILD_AVENUE, draw_avenue_page},
    {BUILD_COMMEMORATIVE, BUILD_COMMEMORATIVE, draw_commemorative_page},
    {BUILD_SUPER_OFFICE, BUILD_SUPER_OFFICE, draw_patrol_page, 18},
    {BUILD_TAX_OFFICE, BUILD_TAX_OFFICE, draw_tax_office_page, kShortHeight, tax_office_input, draw_tax_office_buttons},
    {BUILD_NO_ACCESS, BUILD_NO_ACCESS, draw_roadblock_page},
    {BUILD_GUARDPOST, BUILD_GUARDPOST, draw_patrol_page, kShortHeight},
    {BUILD_HEROES_HALL, BUILD_HEROES_HALL, draw_heroes_hall_page, 29, heroes_hall_input},
    {BUILD_BOULEVARD, BUILD_BOULEVARD, draw_boulevard_page},
    {BUILD_REC_AREA1, BUILD_REC_AREA1, draw_recreation_page, kShortHeight},
    {BUILD_DORIC_COLUMN, BUILD_DORIC_COLUMN, draw_column_page},
    {BUILD_GATEHOUSE, BUILD_GATEHOUSE, draw_gatehouse_page, kShortHeight},
    {BUILD_TOWER, BUILD_TOWER, draw_tower_page, kShortHeight},
    {BUILD_HORSE_RANCH, BUILD_HORSE_RANCH, draw_workshop_page},
    {BUILD_ARMORY, BUILD_WARSHIP_WHARF, draw_workshop_page, kUsualHeight, workshop_page_input},
    {BUILD_IONIC_COLUMN, BUILD_CORIN_COLUMN, draw_column_page},
    {BUILD_RUIN, BUILD_RUIN, draw_ruin_page, kShortHeight},
};

// A building without a page of its own shows only the frame's buttons.
void draw_no_page() {}

BuildingPage current_page() {
    if (info.mode == InfoMode::Land) {
        const bool is_short = info.land_kind == LandKind::Rubble || info.land_kind == LandKind::Wall;
        return {{}, {}, draw_land_page, is_short ? kShortHeight : kUsualHeight};
    }
    const int type = info.shown().type;
    for (const BuildingPage& page : kPages) {
        if (type >= page.first && type <= page.last) return page;
    }
    // A monument without a row of its own is as tall as the sanctuaries.
    const int height = is_monument_type(type) && type != BUILD_PALACE ? kMonumentHeight : kUsualHeight;
    return {{}, {}, draw_no_page, height};
}

bool has_figure_strip() {
    if (info.mode == InfoMode::Land) return info.land_kind != LandKind::Rubble && info.land_kind != LandKind::Wall;
    const Building& building = info.shown();
    return building.type == BUILD_AVENUE || building.type == BUILD_BOULEVARD || is_vacant_plot(building);
}

// In the half of the screen that the mouse is not in, so that the thing clicked stays in sight.
Point usual_corner() {
    struct Place {
        int screen_height, left, middle_row, bottom;
    };
    constexpr Place kPlaces[] = {{768, 188, 397, 760}, {600, 68, 313, 592}};
    constexpr int kSmallScreenLeft = 8;
    const int shift = side_panel_collapsed ? 60 : 0;
    for (const Place& place : kPlaces) {
        if (screen_height < place.screen_height) continue;
        return {place.left + shift, mouse.y < place.middle_row ? place.bottom - page_height() : kTop};
    }
    return {kSmallScreenLeft + shift, kTop};
}

UiTextButton frame_buttons[] = {
    {14, 0, 27, 27, ImageGroup::HelpCloseButtons, kHelpImage, on_info_help_clicked},
    {0, 3, 24, 24, ImageGroup::HelpCloseButtons, kCloseImage, close_info_window},
};

Point place_frame_buttons() {
    frame_buttons[1].x = page_width() - kCloseButtonInset;
    return info.corner + Point{0, page_height() - 40};
}

void draw_background() {
    if (info_window_is_over_world_map()) {
        draw_world_map();
        draw_worldmap_side_panel();
        return;
    }
    if (has_figure_strip()) render_figure_thumbnails();
    scroll_view_to_current();
}

// A building sounds once, when its page first shows; a park on every full redraw.
void play_page_sounds(bool first_draw) {
    if (info.mode == InfoMode::Building) {
        if (first_draw) play_building_sound(info.shown().type);
    } else if (info.land_kind == LandKind::Park) {
        play_ui_effect(UiEffect::Recreation);
    }
}

bool handle_buttons_of_window() {
    const Point at = place_frame_buttons();
    const bool on_frame_button = text_button_index_at_mouse(at.x, at.y, frame_buttons, INFO_TIP_HELP);
    // A button that is still fading after the mouse left it is busy too, but the click belongs to the page.
    if (process_text_buttons(at.x, at.y, frame_buttons) && on_frame_button) return true;
    // Only a land page lets the player pick from its strip; a building's page shows its walkers but keeps the first.
    if (info.mode == InfoMode::Land && has_figure_strip() && figure_strip_input()) return true;
    const BuildingPage page = current_page();
    return page.input && page.input();
}

}  // namespace

void layout_info_window() {
    const int type = info_window_building_type();
    info.width = kUsualWidth;
    info.height = current_page().height;
    if (type == BUILD_GRANARY || type == BUILD_STOREHOUSE) {
        info.height = divide_up(4 * list_building_goods(info.building).count, 3) + 13;
    }
    info.height = std::min(info.height, screen_height / kPanelTile);
    info.corner = usual_corner();

    if (type == BUILD_GRANARY || is_bay_storage_type(type)) {
        info.width = kStorageWidth;
        info.corner = {0, kTop};
    } else if (type == BUILD_HEROES_HALL) {
        info.width = kHallWidth;
        info.corner = {0, 45};
    }
    info.corner.y = std::clamp(info.corner.y, 0, screen_height - page_height());
}

bool open_info_window(int tile) {
    if (editor_active) return false;
    if (std::ranges::any_of(popup_slots, &PopupSlot::used) && is_city_screen(current_screen)) {
        layout_popup_messages();
        return false;
    }
    if (!survey_info_tile(tile)) return false;
    info.saved_screen = current_screen;
    layout_info_window();
    open_screen(ScreenId::InfoWindow);
    // Walkers speak up where no building has a say: on open ground, an avenue or a boulevard.
    const int type = info.building ? info.shown().type : BUILD_NOTHING;
    const bool walkers_speak = !info.building || type == BUILD_AVENUE || type == BUILD_BOULEVARD;
    if (walkers_speak && info.figure()) speak_walker_line(info.figure());
    return true;
}

void close_info_window() { open_screen(info.saved_screen); }

namespace {

// Before anything has been looked at, the window only says so.
void draw_unopened_page() {
    constexpr int kNothingHere = 0;  // of TextGroup::Land
    constexpr int kTextRow = 8;
    draw_framed_panel(info.corner.x, info.corner.y, info.width, info.height);
    page_centred(text_get(TextGroup::Land, kNothingHere), kTextRow);
    draw_right_click_hint();
}

}  // namespace

void draw_info_window() {
    if (info.mode == InfoMode::Unopened) {
        draw_background();
        return draw_unopened_page();
    }
    // The screen may have changed its size.
    if (info.corner.y + page_height() > screen_height || info.corner.x + page_width() > screen_width) {
        layout_info_window();
    }
    draw_background();
    play_page_sounds(std::exchange(info.first_draw, false));
    draw_info_page();
}

void draw_info_page() { current_page().draw(); }

void draw_info_subpage() {
    buttons_dirty = true;
    if (const Handler draw_buttons = current_page().draw_buttons) draw_buttons();
    // The speech button answers only on a land page, so only there is it shown.
    if (info.mode == InfoMode::Land && has_figure_strip()) draw_speech_button();
    const Point at = place_frame_buttons();
    draw_text_buttons(at.x, at.y, frame_buttons);
}

void info_window_input() {
    if (mouse.right_released) return close_info_window();
    const int hovered_before = std::exchange(info.hovered, 0);
    handle_buttons_of_window();
    if (info.hovered != hovered_before) request_redraw();
}

bool info_window_is_over_world_map() {
    return info.saved_screen == ScreenId::WorldMap || info.saved_screen == ScreenId::WorldPanel;
}

int info_window_building() { return info.building; }
int info_window_building_type() { return info.mode == InfoMode::Building ? info.shown().type : BUILD_NOTHING; }

void info_window_show_building(int id) {
    info.building = id;
    compute_info_values();
    layout_info_window();
}

void on_info_help_clicked() {
    const int page = info.mode == InfoMode::Land ? land_help_page() : info.help_id;
    open_message_window(page > 0 ? page : kGeneralHelp, false, false);
    request_redraw();
}

}  // namespace orvo
