#include "game/ui/side_panel/overseers.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "game/economy/building_types.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/trade/partners.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/side_panel/build_buttons.h"
#include "game/ui/side_panel/side_panel.h"
#include "game/ui/world/world_screens.h"

namespace orvo {

SidePanelState side_panel;

namespace {

using enum OverlayId;

constexpr int kTradePage = 6;
constexpr int kMythologyPage = 11;
constexpr std::string_view kOverseerKeys = "1234567890-";

const Overseer kOverseers[OVERSEER_COUNT] = {
    {ImageGroup::HousingOverseer, {{{BUILD_HOUSE1, 1}, {BUILD_ELITE_VACANT, 2}}}, {HouseNeeds}, 7, 76},
    {ImageGroup::FoodOverseer,
     {{{BUILD_FARMS, 3}, {BUILD_ORCHARDS, 4}, {BUILD_HERDING, 5}, {BUILD_HUNTING_SEA, 6}}},
     {Food},
     9,
     77},
    {ImageGroup::IndustryOverseer, {{{BUILD_RAW_MATERIALS, 7}, {BUILD_WORKSHOPS, 8}}}, {Industry}, 1, 78},
    {ImageGroup::DistributionOverseer,
     {{{BUILD_GRANARY, 10}, {BUILD_STOREHOUSE, 11}, {BUILD_AGORAS, 12}, {BUILD_UNUSED_26, 13}}},
     {Distribution},
     kTradePage,
     79},
    {ImageGroup::HygieneOverseer,
     {{{BUILD_FOUNTAIN1, 15}, {BUILD_INFIRMARY, 17}, {BUILD_SUPER_OFFICE, 14}, {BUILD_GUARDPOST, 16}}},
     {Water, Health, Risk, Crime},
     8,
     80},
    {ImageGroup::AdministrationOverseer,
     {{{BUILD_PALACE, 18}, {BUILD_TAX_OFFICE, 19}, {BUILD_LARGE_BRIDGE, 20}}},
     {Taxes},
     12,
     81},
    {ImageGroup::CultureOverseer,
     {{{BUILD_TEMP_SMALL0, 22}, {BUILD_GYMNASIUM, 23}, {BUILD_UNUSED_27, 24}, {BUILD_STADIUM, 25}}},
     {Philosophy, Athletics, Drama, Competition, Culture},
     10,
     82},
    {ImageGroup::MythologyOverseer,
     {{{BUILD_LARGE_SANC, 26}, {BUILD_TEMP_LARGE1, 27}, {BUILD_CONSTRUCTION_GUILD, 9}}},
     {Mythology},
     kMythologyPage,
     83},
    {ImageGroup::MilitaryOverseer, {{{BUILD_TEMP_SMALL2, 28}, {BUILD_TEMP_SMALL3, 29}}}, {Military}, 2, 84},
    {ImageGroup::AestheticsOverseer,
     {{{BUILD_TEMP_LARGE0, 30}, {BUILD_TEMP_SMALL4, 31}, {BUILD_MONUMENTS, 32}}},
     {Desirability},
     kNoAdvisorPage,
     85},
    {ImageGroup::OverviewOverseer, {}, {Problems, BareLayout}, 13, 75},
};

// An overseer who has shown no overlay yet remembers his default.
OverlayId remembered_overlay() {
    OverlayId& remembered = side_panel.kind_overlay[side_panel.overseer_kind];
    if (remembered == None) remembered = current_overseer().overlays.front();
    return remembered;
}

void show_advisor_page(int page) {
    if (page == kTradePage) trade_table_reset();
    if (page == kMythologyPage) {
        for (int hero = 0; hero < HERO_COUNT; ++hero) check_hero_requirements(hero);
    }
    settings.last_advisor_page = page;
    refresh_city_summaries();
    side_panel.advisor_open = true;
    open_screen(ScreenId::Advisors);
}

void offer_build_entries() {
    std::array<int, kOverseerBuildEntries> types;
    std::ranges::transform(current_overseer().build_buttons, types.begin(), &OverseerBuildButton::type);
    set_overseer_build_entries(types);
    refresh_build_availability();
}

void return_to_city() {
    close_advisor_page();
    open_screen(ScreenId::City);
}

}  // namespace

const Overseer& overseer_of(int kind) { return kOverseers[kind]; }

bool overseer_kind_allowed(int kind) { return debug_mode_flag || city.overseer_enabled[kind]; }

void select_overseer(int kind) {
    side_panel.overseer_kind = static_cast<OverseerKind>(kind);
    request_redraw();
    offer_build_entries();
    if (current_overlay_id != None) current_overlay_id = remembered_overlay();
    if (current_screen == ScreenId::BuildSubMenu) return_to_city();
    const int page = current_overseer().advisor_page;
    if (current_screen == ScreenId::Advisors && page != kNoAdvisorPage) show_advisor_page(page);
}

void reselect_overseer() {
    close_advisor_page();
    select_overseer(side_panel.overseer_kind);
}

void reset_side_panel_for_new_city() {
    current_overlay_id = None;
    select_overseer(OVERSEER_HOUSING);
}

void cycle_overseer(int steps) {
    const int direction = steps > 0 ? 1 : -1;
    int chosen = side_panel.overseer_kind;
    for (int kind = chosen + direction, left = std::abs(steps); left > 0 && kind >= 0 && kind < OVERSEER_COUNT;
         kind += direction) {
        if (!overseer_kind_allowed(kind)) continue;
        chosen = kind;
        --left;
    }
    if (chosen != side_panel.overseer_kind) select_overseer(chosen);
}

void select_overseer_by_key(char key) {
    const std::size_t kind = kOverseerKeys.find(key);
    if (kind == std::string_view::npos || !city.overseer_enabled[kind]) return;
    const int page = overseer_of(kind).advisor_page;
    const bool in_advisor = current_screen == ScreenId::Advisors;
    if (in_advisor ? page == kNoAdvisorPage : current_screen != ScreenId::City) return;
    if (static_cast<int>(kind) == side_panel.overseer_kind && page != kNoAdvisorPage) {
        in_advisor ? return_to_city() : show_advisor_page(page);
    }
    select_overseer(kind);
}

void select_overlay(OverlayId overlay) {
    request_redraw();
    if (overlay == current_overlay_id) {
        current_overlay_id = None;
    } else {
        current_overlay_id = side_panel.kind_overlay[side_panel.overseer_kind] = overlay;
    }
}

void toggle_overlay() {
    const bool remembers = side_panel.kind_overlay[side_panel.overseer_kind] != None;
    current_overlay_id = remembers && current_overlay_id != None ? None : remembered_overlay();
    request_redraw();
}

void toggle_panel_tab() {
    side_panel.panel_tab = side_panel.panel_tab == PanelTab::Report ? PanelTab::Minimap : PanelTab::Report;
    request_redraw();
}

void open_advisor_page(int page) {
    side_panel.advisor_open&& current_screen == ScreenId::Advisors ? return_to_city() : show_advisor_page(page);
}

void close_advisor_page() { side_panel.advisor_open = false; }

void return_panel_to_report() {
    close_advisor_page();
    side_panel.panel_tab = PanelTab::Report;
}

// The button leads from the city to the world map and back; on the other screens it does nothing.
void toggle_world_map() {
    if (editor_active) return;
    if (!city.world_map_allowed) return show_popup_message(ADVICE_NO_WORLD_MAP);
    if (current_screen == ScreenId::WorldMap) return close_world_map();
    if (current_screen != ScreenId::City) return;
    const bool locked = world_map_lock && !settings.custom_game && play_mode != PLAY_SINGLE_MAP;
    locked ? show_popup_message(ADVICE_NO_WORLD_MAP) : open_world_map_screen();
}

}  // namespace orvo
