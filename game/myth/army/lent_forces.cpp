#include "game/myth/army/lent_forces.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/steps.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/formations.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/world/world_city.h"

namespace orvo {

namespace {

constexpr int kTriremeStrength = 6;
constexpr int kMaxForceStrength = 100;
constexpr int kPercentPerFifth = 20;
constexpr int kMostFifthsCounted = 4;
constexpr int kHullLossPerFifth = 50;  // of each surviving trireme, for each full fifth of the army that fell

bool is_trireme(const Figure& figure) { return figure.is_alive() && figure.type == FIG_TRIREME; }

WorldCity* lending_city(const ScenarioEvent* event) {
    return event && event->has(EVENT_FLAG_TROOPS_LENT) ? get_world_city(event->lending_city) : nullptr;
}

int company_strength(const Company& company) {
    const int id = company_id_of(company);
    const bool counts_twice = kAresGuardians.holds(id) || company.soldier_type == FIG_HORSEMAN;
    return company.member_count * (counts_twice ? 2 : 1);
}

bool dispatch_companies(int army) {
    bool any = false;
    for_each_company(kFriendlyCompanies, [&](Company& company) {
        if (company.member_count == 0 || company.is_lent() || !company.available) return;
        any = true;
        company.lent_to_army = army;
        company.at_home = 0;
        for_each_member(company, [](Figure& soldier) {
            if (!is_standing(soldier)) return;
            soldier.action = SOLDIER_MARCHING_OUT;
            release_route_slot(soldier.id());
        });
    });
    return any;
}

void lend_figure(Figure& figure, int army, ActionByte leaving) {
    figure.unit_number = army;
    figure.action = leaving;
    release_route_slot(figure.id());
}

bool dispatch_triremes(int army) {
    bool any = false;
    for (Figure& ship : all_figures()) {
        if (!is_trireme(ship) || ship.is_dying() || !ship.dispatch_flag || ship.unit_number >= 0) continue;
        lend_figure(ship, army, TRIREME_LEAVING);
        any = true;
    }
    return any;
}

// A god's quest names its hero; any other call takes the heroes that the player has marked.
void dispatch_heroes(const ScenarioEvent& event, int army) {
    const bool names_hero = event_has_choice(event, ITEM_HERO);
    for (int hero = 0; hero < HERO_COUNT; ++hero) {
        const int id = hero_record_figure(hero);
        Figure& figure = figures[id];
        if (!id || figure.unit_number >= 0) continue;
        if (names_hero ? hero == myth_role_hero(event.god) : figure.dispatch_flag != 0) {
            lend_figure(figure, army, HeroAction::LeavingForArmy);
        }
    }
}

void free_company(Company& company) {
    company.lent_to_army = kNoArmy;
    company.available = 0;
}

TilePos gate_tile(const Company& company) {
    if (company.home_building <= 0) return company.home_tile();
    const TilePos road = buildings[company.home_building].road_tile();
    return company_has_fort(company) ? monument_exit_tile(company.home_building).value_or(road) : road;
}

void release_company(Company& company) {
    free_company(company);
    const TilePos gate = gate_tile(company);
    for_each_member(company, [&](Figure& soldier) {
        if (!is_standing(soldier)) return;
        head_for(soldier, gate + formation_offset(FORMATION_RANKS_NORTH, soldier.company_slot));
        soldier.action = SOLDIER_REJOINING;
    });
    company.in_field = company.is_allied_army();
    plant_standard(company, company_fort_tile(company));
}

void release_figure(Figure& figure, ActionByte returning) {
    figure.unit_number = kNoArmy;
    figure.dispatch_flag = 0;
    if (figure.is_dying()) return;
    figure.action = returning;
    release_route_slot(figure.id());
}

void release_trireme(Figure& ship) {
    release_figure(ship, TRIREME_COMING_HOME);
    if (const std::optional<TilePos> berth = wharf_berth(ship.agent_for)) ship.set_destination(*berth);
}

// True when the whole company fell.
bool kill_share_of_company(Company& company, int percent) {
    int living = 0;
    for_each_member(company, [&](const Figure& soldier) { living += is_standing(soldier); });
    int losses = percent * living / 100;
    const bool wiped_out = losses >= living;
    for_each_member(company, [&](Figure& soldier) {
        if (!is_standing(soldier) || losses-- <= 0) return;
        soldier.flags |= FIGURE_DEFEATED;
        soldier.mark_removed();
    });
    if (wiped_out) {
        free_company(company);
        company.at_home = 1;
    }
    return wiped_out;
}

void kill_share_of_fleet(int percent, int army) {
    int losses = percent * (army_strength(army).ships / kTriremeStrength) / 100;
    const int damage = kHullLossPerFifth * std::min(percent / kPercentPerFifth, kMostFifthsCounted);
    for (Figure& ship : all_figures()) {
        if (!is_trireme(ship) || ship.unit_number != army) continue;
        ship.hull = losses-- > 0 ? 0 : std::max(ship.hull - damage, 0);
        if (ship.hull > 0) continue;
        ship.start_dying();
        ship.flags |= FIGURE_DEFEATED;
        ship.unit_number = kNoArmy;
    }
}

}  // namespace

ArmyStrength army_strength(int army) {
    ArmyStrength strength;
    if (army < 0) return strength;
    for_each_company(kFriendlyCompanies, [&](const Company& company) {
        if (company.available && company.lent_to_army == army) strength.land += company_strength(company);
    });
    for (const Figure& ship : all_figures()) {
        if (is_trireme(ship) && ship.unit_number == army) strength.ships += kTriremeStrength;
    }
    const ScenarioEvent* event = get_event(army);
    strength.total = strength.land + strength.ships + (lending_city(event) ? event->lent_troops : 0);
    return strength;
}

void dispatch_forces(int army) {
    ScenarioEvent* event = get_event(army);
    if (!event) return;
    const bool sent_companies = dispatch_companies(army);
    const bool sent_ships = dispatch_triremes(army);
    dispatch_heroes(*event, army);
    event->army_strength =
        sent_companies || sent_ships ? std::clamp(army_strength(army).total, 1, kMaxForceStrength) : 0;
}

void release_companies(int army, bool any) {
    const auto is_wanted = [&](int lent_to) { return lent_to >= 0 && (any || lent_to == army); };
    for_each_company(kFriendlyCompanies, [&](Company& company) {
        if (is_wanted(company.lent_to_army)) release_company(company);
    });
    for (Figure& figure : all_figures()) {
        if (!figure.is_alive() || !is_wanted(figure.unit_number)) continue;
        if (figure.type == FIG_TRIREME) release_trireme(figure);
        if (figure.type == FIG_HERO) release_figure(figure, HeroAction::BackFromArmy);
    }
}

bool kill_share_of_army(int percent, int army, int allied_percent) {
    if (army < 0) return false;
    bool all_lost = true;
    for_each_company(kFriendlyCompanies, [&](Company& company) {
        if (company.lent_to_army == army && !kill_share_of_company(company, percent)) all_lost = false;
    });
    kill_share_of_fleet(percent, army);

    ScenarioEvent* event = get_event(army);
    if (WorldCity* lender = lending_city(event)) {
        const int losses = allied_percent * event->lent_troops / 100;
        event->lent_troops -= losses;
        lose_lent_troops(*lender, losses);
    }
    return all_lost;
}

}  // namespace orvo
