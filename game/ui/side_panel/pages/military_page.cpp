#include "game/ui/side_panel/pages/military_page.h"

#include <array>
#include <vector>

#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/figures/figure.h"
#include "game/figures/ships/trireme.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/war_footing.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/military/military_texts.h"
#include "game/ui/side_panel/pages/overseer_page.h"

namespace orvo {
namespace {

// The lists, and their headings in TextGroup::MilitaryPage.
enum UnitList { ON_DUTY, ABROAD, STOOD_DOWN, LIST_COUNT };
enum Text {
    SHIPS_SHORT_HANDED = 3,
    SHIPS_MANNED,
    SHIPS_IDLE,
    TOWERS_MANNED = 11,
    TOWERS_IDLE,
    NO_WHARVES = 83,
    NO_TOWERS
};
enum Command { COMPANIES, WARSHIPS, TOWERS, AUTO_DEFENCE };

constexpr int kMaxListEntries = 26;
constexpr int kIconsPerRow = 5;
constexpr Point kIconSize{24, 17};
// Below its one overlay button: y 230 + 20.
constexpr int kCommandsX = 70;
constexpr int kCommandsY = 250;
constexpr int kCommandWidth = 87;  // up to the advisor button
constexpr int kForceIconX = 53;
// A status line's text stands right of its icon.
constexpr int kStatusTextGap = 16;
constexpr int kStatusTextWidth = 88;

struct Unit {
    bool is_company;
    int id;  // a company, or the wharf of a ship
    Rect area{};
};
std::array<std::vector<Unit>, LIST_COUNT> military_lists;

struct StatusLine {
    int text;
    bool urgent = false;
};

UiTextButton commands[] = {
    {kCommandsX, kCommandsY, kCommandWidth, 15, ImageGroup::PanelStripButtons, 0, recall_companies},
    {kCommandsX, kCommandsY + 16, kCommandWidth, 15, ImageGroup::PanelStripButtons, 0, toggle_warships},
    {kCommandsX, kCommandsY + 32, kCommandWidth, 15, ImageGroup::PanelStripButtons, 0,
     [] { city.towers_manned = !city.towers_manned; }},
    {157, kCommandsY, 18, 26, ImageGroup::ManualDefenceButton, 0, [] { toggle_auto_war_footing(); }},
};

void add_unit(UnitList list, Unit unit) {
    if (military_lists[list].size() < kMaxListEntries) military_lists[list].push_back(unit);
}

void build_military_lists() {
    for (auto& list : military_lists) list.clear();
    for_each_company(kPlayerCompanies, [](const Company& company) {
        add_unit(company.is_lent() ? ABROAD : company.in_field ? ON_DUTY : STOOD_DOWN, {true, company_id_of(company)});
    });
    for_each_building_of_type(BUILD_WARSHIP_WHARF, [](const Building& wharf) {
        const int ship = wharf_trireme(building_id_of(wharf));
        const UnitList list = !ship || wharf.employees == 0 ? STOOD_DOWN : figure_lent_to_army(ship) ? ABROAD : ON_DUTY;
        add_unit(list, {false, building_id_of(wharf)});
    });
}

// With every building unlocked (the testing switch) all companies show the first icon.
int list_entry_icon(const Unit& unit) {
    constexpr int kTestingCompanyIcon = 0;
    if (!unit.is_company) return kTriremeIcon;
    return debug_mode_flag ? kTestingCompanyIcon : company_kind_icon(unit.id);
}

// What does not fit above the command buttons is left out.
void draw_list(PageWriter& page, int list) {
    if (military_lists[list].empty() || page.y + 2 * kIconSize.y > kCommandsY) return;
    page.line(TextGroup::MilitaryPage, list, Font::PanelHeading);
    Rect row;
    int column = 0;
    for (Unit& unit : military_lists[list]) {
        if (column == 0 && page.y + kIconSize.y > kCommandsY) return;
        if (column == 0) row = page.row(kIconSize.y);
        unit.area = {row.x + 4 + column * kIconSize.x, row.y, kIconSize.x, kIconSize.y};
        draw_image(ImageGroup::UnitTiles, list_entry_icon(unit), unit.area.x, unit.area.y);
        column = (column + 1) % kIconsPerRow;
    }
}

StatusLine warship_line() {
    if (type_count[BUILD_WARSHIP_WHARF] == 0) return {NO_WHARVES};
    if (!city.sea_alert) return {SHIPS_IDLE};
    bool manned = true;
    for_each_building_of_type(BUILD_WARSHIP_WHARF,
                              [&](const Building& wharf) { manned &= staffing_percent(wharf) >= 100; });
    return {manned ? SHIPS_MANNED : SHIPS_SHORT_HANDED, !manned};
}

StatusLine tower_line() {
    constexpr int kHalfManned = 50;
    if (type_count[BUILD_TOWER] == 0) return {NO_TOWERS};
    if (!city.towers_manned) return {TOWERS_IDLE};
    int staff = 0;
    int needed = 1;
    for_each_building_of_type(BUILD_TOWER, [&](const Building& tower) {
        staff += tower.employees;
        needed += workers_needed(tower);
    });
    return {TOWERS_MANNED, staff > 0 && staff * 100 / needed < kHalfManned};
}

void draw_commands() {
    commands[AUTO_DEFENCE].image_group = auto_defence ? ImageGroup::AutoDefenceButton : ImageGroup::ManualDefenceButton;
    draw_text_buttons(side_panel_x, 0, commands);
    const StatusLine lines[] = {{military_state()}, warship_line(), tower_line()};
    for (const Command command : {COMPANIES, WARSHIPS, TOWERS}) {
        const UiTextButton& button = commands[command];
        draw_image(ImageGroup::ForceIcons, command, side_panel_x + kForceIconX, button.y);
        draw_text_id_centered(TextGroup::MilitaryPage, lines[command].text, side_panel_x + kForceIconX + kStatusTextGap,
                              button.y + 2, kStatusTextWidth, lines[command].urgent ? Font::PanelAlert : Font::PanelGood);
    }
}

void military_list_click(int list, const Unit& unit) {
    if (list == ABROAD) return;
    const int figure = unit.is_company ? companies[unit.id].members[0] : list == ON_DUTY ? wharf_trireme(unit.id) : 0;
    if (figure) return center_view_on_tile(figures[figure].grid_index);
    center_view_on_tile(buildings[unit.is_company ? companies[unit.id].home_building : unit.id].tile_index);
}

bool awaits_call(const Company& company) {
    return !company.in_field && !company.is_lent() && !company_standard_at_fort(company.standard);
}

}  // namespace

MilitaryState military_state() {
    int count = 0;
    bool waiting = false;
    bool out = false;
    for_each_company(kPlayerCompanies, [&](const Company& company) {
        ++count;
        waiting |= awaits_call(company);
        out |= company.in_field != 0;
    });
    if (!city.palace_present || count == 0) return MILITARY_NONE;
    return waiting ? MILITARY_CAN_CALL_UP : out ? MILITARY_CALLED_UP : MILITARY_AT_HOME;
}

void recall_companies() {
    const bool calling_up = military_state() == MILITARY_CAN_CALL_UP;
    for_each_company(kPlayerCompanies, [&](const Company& company) {
        const int id = company_id_of(company);
        if (calling_up && awaits_call(company) && order_company_out(company.ordered_tile(), id))
            company_form_square(id);
        if (!calling_up && company.in_field && !company.is_lent()) order_company_return(id);
    });
}

void toggle_warships() {
    city.sea_alert = !city.sea_alert;
    for_each_building_of_type(BUILD_WARSHIP_WHARF, [](Building& wharf) {
        if (city.sea_alert) wharf.production_flags &= ~kWharfProductionOff;
        const int ship = wharf_trireme(building_id_of(wharf));
        if (!ship || !trireme_takes_orders(ship)) return;
        city.sea_alert ? ship_return_to_dock(ship) : order_trireme_stand_down(ship);
    });
}

const char* hovered_unit_name() {
    const int list = (hovered_text_button - kFirstUnitId) / kIdsPerUnitList;
    const int index = hovered_text_button % kIdsPerUnitList;
    if (hovered_text_button < kFirstUnitId || list >= LIST_COUNT || index >= std::ssize(military_lists[list]))
        return nullptr;
    const Unit& unit = military_lists[list][index];
    return unit.is_company ? text_get(TextGroup::Military, companies[unit.id].name_index)
                           : text_get(TextGroup::FigureTypes, FIG_TRIREME);
}

void draw_military_page(PageWriter page) {
    build_military_lists();
    for (int list = 0; list < LIST_COUNT; ++list) draw_list(page, list);
    draw_commands();
}

bool military_page_input() {
    process_text_buttons(side_panel_x, 0, commands);
    if (text_button_index_at_mouse(side_panel_x, 0, commands, kFirstMilitaryCommandId)) return true;
    for (int list = 0; list < LIST_COUNT; ++list) {
        for (const Unit& unit : military_lists[list]) {
            if (unit.area.width == 0 || !mouse_on_widget(unit.area)) continue;
            hovered_text_button = kFirstUnitId + kIdsPerUnitList * list + (&unit - military_lists[list].data());
            if (row_clicked(&unit)) military_list_click(list, unit);
            return true;
        }
    }
    return false;
}

}  // namespace orvo
