#include "game/figures/tile_chains.h"
#include "game/map/construction/tool.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/war_footing.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/military/military_input.h"
#include "game/ui/military/military_panel.h"

namespace orvo {

namespace {

constexpr int kCompanyGroups = 5;
constexpr int kEdgeMargin = 3;  // no company is sent this close to the map's edge

Slots<CompanySelection, kCompanyGroups> company_groups{};

template <class Visit>
void for_each_commanded_company(Visit visit) {
    for (const int id : selected_companies) {
        if (company_is_commandable(id)) visit(id);
    }
}

ScreenId company_page_opened_from = ScreenId::City;

void show_company_page() {
    clear_selected_ship();
    company_list_top = 0;
    if (current_screen != ScreenId::CityCompanySelected) company_page_opened_from = current_screen;
    open_screen(selected_companies.count > 0 ? ScreenId::CityCompanySelected : ScreenId::City);
}

void select_all_of(const CompanySelection selection) {
    company_selection_clear();
    for (const int id : selection) {
        if (companies[id].in_use) company_selection_add(id);
    }
}

// The button calls all out or sends all home, whichever changes more of them. Allies have no home here.
void muster_or_dismiss() {
    const SelectionSplit split = count_selected_companies();
    const TilePos rally_point = companies[selected_companies.current()].ordered_tile();
    const bool standard_at_fort = company_standard_at_fort(companies[selected_companies.current()].standard);
    for_each_commanded_company([&](int id) {
        const Company& company = companies[id];
        const bool call_out = split.in_fort >= split.in_field;
        if (company.is_allied_army() || (call_out && !company.in_field)) {
            const TilePos tile = standard_at_fort ? company.ordered_tile() : rally_point;
            if (order_company_out(tile, id)) company_repeat_formation(id);
        } else if (!call_out && company.in_field) {
            order_company_return(id);
        }
    });
}

void choose_formation(AttackMode mode) {
    for_each_commanded_company([&](int id) {
        companies[id].attack_mode = mode;
        // A company in its fort takes it up when it is called out.
        if (companies[id].in_field) company_repeat_formation(id);
    });
}

}  // namespace

// A click on a standard takes its company alone; with Ctrl, on the company page, it adds it to the selection or
// takes it out.
bool select_company_at_mouse() {
    const bool building = current_screen == ScreenId::City && construction.build_type != 0;
    if (is_drag_selecting() || building || !construction.mouse_tile) return false;
    const int id = tile_standard_company(construction.mouse_tile);
    if (!id) return false;
    if (!keyboard.ctrl_held) {
        company_selection_clear();
        company_selection_add(id);
        show_company_page();
    } else if (current_screen == ScreenId::CityCompanySelected && selected_companies.count < kMaxSelectedCompanies) {
        companies[id].selected ? company_selection_remove(id) : company_selection_add(id);
    }
    request_redraw();
    return true;
}

void order_selected_companies_to_tile() {
    const int tile = construction.mouse_tile;
    if (settings.game_paused || keyboard.ctrl_held || !tile) return;
    const TilePos place = tile_pos(tile);
    if (is_near_playable_edge(place.x, place.y, kEdgeMargin)) return;
    const int enemy = tile_first_enemy(tile);
    for_each_commanded_company([&](int id) {
        Company& company = companies[id];
        if (company.move_lock || company.is_lent()) return;
        company.target_company = enemy ? figures[enemy].company : -1;
        if (enemy) company.attack_mode = ATTACK_MODE_FIGHT;
        order_company_move(place, id);
    });
}

void company_command_button() {
    if (settings.game_paused || selected_companies.count == 0 || auto_defence) return;
    for_each_commanded_company([](int id) { companies[id].target_company = -1; });
    switch (widget_param) {
        case COMPANY_LOCATE:
            if (selected_companies.count == 1) {
                center_view_on_tile(figures[companies[selected_companies.current()].standard].grid_index);
            }
            break;
        case COMPANY_TURN: for_each_commanded_company(company_turn); break;
        case COMPANY_MUSTER: muster_or_dismiss(); break;
        case COMPANY_HOLD: choose_formation(ATTACK_MODE_HOLD); break;
        case COMPANY_ATTACK: choose_formation(ATTACK_MODE_FIGHT); break;
        case COMPANY_SPECIAL: choose_formation(ATTACK_MODE_SPECIAL); break;
        default: break;
    }
}

// Back to the page from which the company page was opened; the selection stays.
void military_panel_back() {
    cancel_drag_selection();
    open_screen(company_page_opened_from);
}

void store_company_group(int group) {
    if (current_screen == ScreenId::CityCompanySelected) company_groups[group] = selected_companies;
}

void recall_company_group(int group) {
    if (!company_groups.holds(group)) return;
    if (current_screen != ScreenId::City && current_screen != ScreenId::CityCompanySelected) return;
    const CompanySelection before = selected_companies;
    select_all_of(company_groups[group]);
    if (selected_companies.count == 0) select_all_of(before);
    show_company_page();
}

}  // namespace orvo
