#include "game/myth/army/company_orders.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/recruits.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/settings.h"

namespace orvo {

namespace {

// Where companies go that are all ordered to one tile.
constexpr TilePos kCompanyPlaces[] = {{0, 0},   {0, -3},  {3, -3}, {3, 0},  {3, 3}, {0, 3},  {-3, 3},
                                      {-3, 0},  {-3, -3}, {6, -3}, {6, 0},  {6, 3}, {-6, 3}, {-6, 0},
                                      {-6, -3}, {-3, -6}, {0, -6}, {3, -6}, {3, 6}, {-3, 6}};

// By the direction of a charge, in quarters.
constexpr Formation kChargeFormations[] = {FORMATION_RANKS_NORTH, FORMATION_RANKS_EAST, FORMATION_RANKS_SOUTH,
                                           FORMATION_RANKS_WEST};

// Routes start at the standard, or at the fort's gate while the standard stands inside.
TilePos march_start(const Company& company) {
    const TilePos standard = company.ordered_tile();
    if (standard != company_fort_tile(company) || !company_has_fort(company)) return standard;
    return monument_exit_tile(company.home_building).value_or(standard);
}

bool route_exists(TilePos from, TilePos to) { return can_reach_tile_11d(from.x, from.y, to.x, to.y); }

// Whether the soldiers could get there from where the company stands, which they may not although their standard can.
bool soldiers_can_reach(const Company& company, TilePos tile) {
    const TilePos from = company.position();
    return from == tile || can_reach_tile_17c(from.x, from.y, tile.x, tile.y);
}

bool is_own_fort(const Company& company, TilePos tile) {
    if (company.in_field || !company_has_fort(company) || !is_on_map(tile.x, tile.y)) return false;
    const int building = grids.building_id[tile_index(tile)];
    return building > 0 && is_monument_type(buildings[building].type) &&
           monument_root(building) == monument_root(company.home_building);
}

TilePos free_place_near(const Company& company, TilePos start, TilePos tile, int first_offset) {
    can_reach_tile_11d(start.x, start.y, kNoTarget, kNoTarget);
    for (int i = std::max(first_offset, 0); i < std::ssize(kCompanyPlaces); ++i) {
        const TilePos place = tile + kCompanyPlaces[i];
        if (!is_on_map(place.x, place.y)) continue;
        const int index = tile_index(place);
        if (grids.route_distance[index] > 0 && tile_free_of_standards(index, company.standard)) return place;
    }
    return tile;
}

// The city's own soldiers are called up from their houses.
void leave_house(Figure& soldier) {
    if (const int house = find_recruit_house(soldier.id())) move_figure_to_tile(soldier, buildings[house].road_tile());
}

void start_march(Company& company) {
    if (company.morale <= kLowMorale) show_popup_message(ADVICE_LOW_MORALE);
    for_each_obedient_member(company, [&](Figure& soldier) {
        if (soldier.company_byte && !company.arriving_army && company.at_home) leave_house(soldier);
        if (soldier.action == SOLDIER_GOING_TO_FORT) soldier.action = SOLDIER_AT_REST;
        if (soldier.action != SOLDIER_GOING_TO_PLACE) soldier.formation_pos = soldier.action;
        soldier.formation_flag = 0;
        soldier.action = SOLDIER_GOING_TO_PLACE;
        release_route_slot(soldier.id());
    });
    company.at_home = 0;
}

TilePos return_tile(const Company& company) {
    if (!company.arriving_army || company.is_lent() || !company_has_fort(company)) return company.home_tile();
    return monument_exit_tile(company.home_building).value_or(company.home_tile());
}

}  // namespace

bool order_company_move(TilePos tile, int id, int first_offset, bool silent) {
    Company& company = companies[id];
    if (settings.game_paused || company.move_lock || !is_on_map(tile.x, tile.y)) return false;
    const TilePos start = march_start(company);
    const bool to_fort = is_own_fort(company, tile);
    if (!to_fort && !route_exists(start, tile)) return false;

    // The standard moves at once, so that the next company given the same order finds the place taken.
    const bool stays_in = to_fort && company.at_home && first_offset < std::ssize(kCompanyPlaces);
    plant_standard(company,
                   stays_in ? company_fort_tile(company) : free_place_near(company, start, tile, first_offset));
    if (company.in_field && !silent) start_march(company);
    return true;
}

bool order_company_out(TilePos tile, int id) {
    Company& company = companies[id];
    const auto was_in_field = company.in_field;
    company.in_field = 1;
    // A standard that still stands in the fort gathers its company at the gate.
    if (order_company_move(tile == company_fort_tile(company) ? march_start(company) : tile, id)) return true;
    company.in_field = was_in_field;
    return false;
}

bool order_company_attack_tile(TilePos tile, int id) {
    Company& company = companies[id];
    if (settings.game_paused || !company.in_field || company.move_lock || tile == company.position()) return false;
    if (!route_exists(march_start(company), tile) || !soldiers_can_reach(company, tile)) return false;

    company.formation = kChargeFormations[slope_direction(company.position(), tile) / 2];
    plant_standard(company, tile);
    company.attack_counter = 0;
    company.at_home = 0;
    for_each_obedient_member(company, [](Figure& soldier) {
        soldier.formation_flag = 0;
        soldier.fallback_count = 0;
        if (soldier.action != SOLDIER_CHARGING) soldier.type_value32 = soldier.action;
        soldier.action = SOLDIER_CHARGING;
        release_route_slot(soldier.id());
    });
    return true;
}

void order_company_return(int id) {
    Company& company = companies[id];
    company.in_field = 0;
    const TilePos home = return_tile(company);
    if (!route_exists(march_start(company), home)) {
        show_popup_message(ADVICE_COMPANY_CANNOT_REACH);
        return;
    }
    if (company.move_lock || !soldiers_can_reach(company, home)) return;
    for_each_member(company, [](Figure& soldier) {
        if (soldier.is_fighting()) {
            soldier.previous_action = SOLDIER_GOING_TO_FORT;
        } else if (!soldier.is_dying() && soldier_obeys_orders(soldier.id())) {
            soldier.action = SOLDIER_GOING_TO_FORT;
            release_route_slot(soldier.id());
        }
    });
}

}  // namespace orvo
