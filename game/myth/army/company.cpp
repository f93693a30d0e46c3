#include "game/myth/army/company.h"

#include <algorithm>
#include <iterator>

#include "game/economy/building.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"

namespace orvo {

Slots<Company, kCompanyCount> companies;
std::int16_t army_serial;

namespace {

constexpr int kLastArmySerial = 32000;
constexpr int kLevyMorale = 50;
constexpr int kEnemyNameOffset = 10;

// By the soldiers left: the smaller the company, the more a death shakes it.
constexpr int kMoraleLoss[] = {30, 30, 30, 30, 25, 18, 12, 8, 5};

Formation ranks_facing(int direction) {
    switch (direction) {
        case DIR_N: return FORMATION_RANKS_NORTH;
        case DIR_E: return FORMATION_RANKS_EAST;
        case DIR_S: return FORMATION_RANKS_SOUTH;
        case DIR_W: return FORMATION_RANKS_WEST;
        default: return FORMATION_CLUSTER;
    }
}

int free_enemy_slot() {
    for (int id = kEnemyCompanies.first; id <= kEnemyCompanies.last; ++id) {
        Company& company = companies[id];
        if (company.in_use) continue;
        if (!company.is_pack()) return id;
        company.in_use = 1;  // a pack keeps its slot and its den
    }
    return 0;
}

}  // namespace

int next_army_serial() {
    army_serial = army_serial >= kLastArmySerial ? 1 : army_serial + 1;
    return army_serial;
}

void raise_friendly_company(Company& company, int soldier_type, Formation formation, int home_building, TilePos tile) {
    const int id = company_id_of(company);
    company = {};
    company.in_use = 1;
    company.friendly = 1;
    company.commandable = 1;
    company.at_home = 1;
    company.name_index = id - 1;
    company.soldier_type = soldier_type;
    company.home_building = home_building;
    company.formation = formation;
    company.army_event = kNoArmy;
    company.lent_to_army = kNoArmy;
    company.set_position(tile);
    company.set_home_tile(tile);
    if (Figure* standard = spawn_figure(FIG_STANDARD, tile)) {
        standard->agent_for = home_building;
        standard->company = id;
        company.standard = standard->id();
    }
    plant_standard(company, tile);
    if (home_building > 0) buildings[home_building].company_slot = id;
}

void plant_standard(Company& company, TilePos tile) {
    company.set_ordered_tile(tile);
    Figure& standard = figures[company.standard];
    if (standard.type != FIG_STANDARD) return;
    move_figure_to_tile(standard, tile);
    standard.x15 = tile.x * kSubStepsPerTile + kSubStepsPerTile / 2;
    standard.y15 = tile.y * kSubStepsPerTile + kSubStepsPerTile / 2;
}

int create_player_company(int home_building, int soldier_type) {
    for (int id = kPlayerCompanies.first; id <= kPlayerCompanies.last; ++id) {
        Company& company = companies[id];
        if (company.in_use) continue;
        const TilePos fort = buildings[home_building].pos();
        raise_friendly_company(company, soldier_type, FORMATION_RANKS_NORTH, home_building, fort);
        company.player_side = 1;
        company.morale = kLevyMorale;
        company.set_home_tile(find_palace_tile().value_or(fort));
        count_player_companies();
        return id;
    }
    return 0;
}

int create_enemy_company(int soldier_type, Formation formation, int direction, TilePos spawn) {
    const int id = free_enemy_slot();
    if (!id) return 0;
    Company& company = companies[id];
    company = {};
    company.in_use = 1;
    company.soldier_type = soldier_type;
    company.name_index = id - kEnemyNameOffset;
    company.formation = formation == FORMATION_FROM_FACING ? ranks_facing(direction) : formation;
    company.morale = kMaxMorale;
    company.army_event = kNoArmy;
    company.lent_to_army = kNoArmy;
    company.set_home_tile(spawn);
    company.set_position(spawn);
    company.set_target_tile(spawn);
    return id;
}

void company_enlist(Company& company, Figure& soldier) {
    soldier.company = company_id_of(company);
    ++company.member_count;
    for (int slot = 0; slot < kCompanySize; ++slot) {
        if (company_member(company, slot)) continue;
        company.members[slot] = soldier.id();
        soldier.company_slot = slot;
        return;
    }
}

void reset_companies() {
    companies.fill({});
    company_selection_clear();
    count_player_companies();
}

void disband_company(int id) {
    Company& company = companies[id];
    if (id < 1 || !company.in_use) return;
    if (company.home_building > 0 && buildings[company.home_building].company_slot == id) {
        buildings[company.home_building].company_slot = 0;
    }
    if (figures[company.standard].type == FIG_STANDARD) remove_figure(company.standard);
    company_selection_remove(id);
    company = {};
    count_player_companies();
}

int company_first_live_member(int id) {
    const Figure* member = find_member(companies[id], [](const Figure& soldier) { return !soldier.is_dying(); });
    return member ? member->id() : 0;
}

int figure_company_leader(int figure) {
    const int id = figures[figure].company;
    return id <= 0 || companies[id].is_pack() ? figure : company_first_live_member(id);
}

bool is_company_leader(int figure) { return figure_company_leader(figure) == figure; }

bool soldier_obeys_orders(int figure) {
    const Figure& soldier = figures[figure];
    return soldier.action != SOLDIER_ROUTED && companies[soldier.company].commandable;
}

bool company_has_marching_member(int id) {
    return find_member(companies[id], [](const Figure& soldier) {
        return soldier.is_alive() && soldier.action == SOLDIER_GOING_TO_PLACE;
    });
}

bool company_in_combat(int id) { return companies[id].engaged_timer != 0 || companies[id].halt_timer != 0; }

bool company_is_commandable(int id) {
    const Company& company = companies[id];
    return company.commandable && !(company.is_allied_army() && company.dispatched);
}

bool company_has_fort(const Company& company) {
    return company.home_building > 0 && is_monument_type(buildings[company.home_building].type);
}

TilePos company_fort_tile(const Company& company) {
    return company.home_building > 0 ? buildings[company.home_building].pos() : company.home_tile();
}

bool company_standard_at_fort(int standard_figure) {
    const Figure& standard = figures[standard_figure];
    return standard.tile() == company_fort_tile(companies[standard.company]);
}

bool tile_free_of_standards(int tile, int own_standard) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type == FIG_STANDARD && figure.id() != own_standard) return false;
    }
    return true;
}

int company_tile_of_group(int serial) {
    for (const Company& company : companies) {
        if (!company.in_use || !company.is_invader() || company.army_serial != serial) continue;
        return company.pos_x > 0 || company.pos_y > 0 ? tile_index(company.position()) : 0;
    }
    return 0;
}

int company_army_city(int id) {
    const ScenarioEvent* event = id > 0 && companies[id].in_use ? get_event(companies[id].army_event) : nullptr;
    const WorldCity* place = event ? get_event_world_city(*event) : nullptr;
    return place ? world_cities.id_of(*place) : -1;
}

void company_add_morale(int id, int delta) {
    Company& company = companies[id];
    if (id <= 0 || company.arriving_army) return;
    company.morale = std::clamp(company.morale + delta, 0, kMaxMorale);
}

void company_morale_loss(int id) {
    recount_companies();
    if (id <= 0) return;
    if (companies[id].in_use)
        company_add_morale(id, -kMoraleLoss[std::min<int>(companies[id].member_count, kCompanySize)]);
}

}  // namespace orvo
