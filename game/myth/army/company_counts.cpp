#include <algorithm>
#include <bitset>

#include "game/economy/building.h"
#include "game/figures/animals/wild_animals.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/recruits.h"
#include "game/scenario/events/event_list.h"

namespace orvo {

MilitaryCounts military;

namespace {

using ArmySet = std::bitset<kEventSlots>;

void step_count(int& count, bool added) { count = std::max(count + (added ? 1 : -1), 0); }

int strength_of(int type) {
    switch (type) {
        case FIG_HORSEMAN:
        case FIG_ENEMY_HORSEMAN: return 3;
        case FIG_HOPLITE:
        case FIG_ENEMY_INFANTRY: return 2;
        default: return 1;
    }
}

// The player's soldiers keep their slots during a battle, so that the ranks do not shuffle.
bool rebuilds_members(int company) { return !kPlayerCompanies.holds(company) || military.enemy_figures == 0; }

void reset_company_tallies() {
    for_each_company(kAllCompanies, [](Company& company) {
        if (rebuilds_members(company_id_of(company))) company.members.fill(0);
        company.member_count = 0;
        company.at_home = 1;
        company.damage_sum = 0;
        company.health_sum = 0;
    });
    for (SoldierCounts* kind : {&military.rabble, &military.hoplites, &military.horsemen}) {
        kind->soldiers = kind->soldiers_away = 0;
    }
    military.player_strength = military.enemy_strength = 0;
    military.enemy_companies = military.enemy_soldiers = 0;
    military.friendly_companies = military.friendly_soldiers = 0;
}

void tally_figure(Figure& figure) {
    if (is_player_soldier_type(figure.type)) {
        military.player_strength += strength_of(figure.type);
    } else if (is_enemy_soldier_type(figure.type)) {
        military.enemy_strength += strength_of(figure.type);
    } else if (!is_boar_or_wolf(figure.type)) {
        return;
    }
    Company& company = companies[figure.company];
    if (!company.in_use) return;
    if (rebuilds_members(figure.company)) {
        company_enlist(company, figure);
    } else {
        ++company.member_count;
    }
    company.damage_sum += figure.damage;
    company.health_sum += figure_property(figure.id(), PROP_HIT_POINTS);
    if (figure.company_byte != 1) company.at_home = 0;
}

void tally_friendly_company(Company& company) {
    company.all_arrived =
        !find_member(company, [](const Figure& soldier) { return soldier.direction != MOVE_ARRIVED; });
    if (company.all_arrived) company.arrived = 1;
    if (!company.arriving_army) {
        SoldierCounts& kind = military.of_type(company.soldier_type);
        kind.soldiers += company.member_count;
        if (!company.at_home) kind.soldiers_away += company.member_count;
    }
    ++military.friendly_companies;
    military.friendly_soldiers += company.member_count;
    if (company.soldier_type == FIG_HORSEMAN) military.friendly_soldiers += company.member_count / 2;
}

// Clears the invading companies that have no soldier left. An army whose last company that was is off the map.
void tally_companies() {
    ArmySet lost_a_company;
    ArmySet still_fighting;
    for_each_company(kAllCompanies, [&](Company& company) {
        if (company.is_pack()) return;
        if (!company.is_invader()) {
            if (company.member_count > 0) tally_friendly_company(company);
            return;
        }
        if (event_list.events.holds(company.army_event)) {
            (company.member_count > 0 ? still_fighting : lost_a_company).set(company.army_event);
        }
        military.enemy_companies += company.member_count > 0;
        military.enemy_soldiers += company.member_count;
        if (company.member_count == 0) company = {};
    });
    const ArmySet gone = lost_a_company & ~still_fighting;
    for (int army = 0; gone.any() && army < kEventSlots; ++army) {
        ScenarioEvent* event = gone[army] ? get_event(army) : nullptr;
        if (event) event->active = 0;
    }
}

void charge_deployed_soldiers_to_houses() {
    int away = military.hoplites.soldiers_away + military.horsemen.soldiers_away;
    for_each_building([&](Building& house) {
        if (house.type < BUILD_ELITE_VACANT || house.type > BUILD_ELITE_HOUSE4) return;
        const int id = building_id_of(house);
        house.soldiers_deployed = std::min(away, house_hoplite_recruits(id) + house_horseman_recruits(id));
        away -= house.soldiers_deployed;
    });
}

void tally_player_companies() {
    military.player_companies = military.available_companies = military.player_soldiers = 0;
    for_each_company(kPlayerCompanies, [](const Company& company) {
        ++military.player_companies;
        military.available_companies += company.available && company.member_count > 0;
        military.player_soldiers += company.member_count;
    });
}

}  // namespace

SoldierCounts& MilitaryCounts::of_type(int soldier_type) {
    return soldier_type == FIG_RABBLE ? rabble : soldier_type == FIG_HOPLITE ? hoplites : horsemen;
}

void count_player_companies() {
    for (SoldierCounts* kind : {&military.rabble, &military.hoplites, &military.horsemen}) {
        kind->companies = kind->companies_in_field = 0;
    }
    military.player_companies = military.companies_at_disposal = military.companies_ready = 0;
    for_each_company(kPlayerCompanies, [](Company& company) {
        SoldierCounts& kind = military.of_type(company.soldier_type);
        ++kind.companies;
        kind.companies_in_field += company.in_field != 0;
        ++military.player_companies;
        military.companies_at_disposal += !company.is_lent();
        military.companies_ready += !company.is_lent() && company.soldier_type != FIG_RABBLE;
        const int leader = company_first_live_member(company_id_of(company));
        if (company.in_field && !company.halt_timer && leader) company.set_position(figures[leader].tile());
    });
    for_each_company(kGuardianCompanies, [](const Company& company) {
        military.companies_ready += company.member_count > 0 && !company.is_lent();
    });
}

void recount_companies() {
    reset_company_tallies();
    for (Figure& figure : all_figures()) {
        if (figure.is_alive() && figure.company > 0) tally_figure(figure);
    }
    tally_companies();
    charge_deployed_soldiers_to_houses();
    tally_player_companies();
}

void count_triremes() {
    military.triremes = military.triremes_at_disposal = 0;
    for (const Figure& ship : all_figures()) {
        if (!ship.is_alive() || ship.type != FIG_TRIREME || ship.ruler != kPlayerRuler) continue;
        ++military.triremes;
        military.triremes_at_disposal += ship.unit_number < 0;
    }
}

void count_enemy_ships() {
    military.enemy_warships = military.enemy_transports = 0;
    for (const Figure& ship : all_figures()) {
        military.enemy_warships += ship.is_alive() && ship.type == FIG_ENEMY_WARSHIP;
        military.enemy_transports += ship.is_alive() && ship.type == FIG_ENEMY_TRANSPORT;
    }
}

void reset_soldier_counts() {
    military.player_figures = military.enemy_figures = 0;
    military.enemy_warships = military.enemy_transports = 0;
}

void count_soldier_change(int figure, bool added) {
    const int type = figures[figure].type;
    if (is_player_soldier_type(type) || type == FIG_TRIREME) step_count(military.player_figures, added);
    if (is_invader_type(type)) step_count(military.enemy_figures, added);
    if (type == FIG_ENEMY_WARSHIP) step_count(military.enemy_warships, added);
    if (type == FIG_ENEMY_TRANSPORT) step_count(military.enemy_transports, added);
}

int soldier_count_of_type(int figure_type) {
    switch (figure_type) {
        case FIG_RABBLE: return military.rabble.soldiers + soldier_count_of_type(FIG_HOPLITE);
        case FIG_HOPLITE: return military.hoplites.soldiers + military.horsemen.soldiers;
        case FIG_HORSEMAN: return military.horsemen.soldiers;
        case FIG_TRIREME: return military.triremes;
        default: return 0;
    }
}

}  // namespace orvo
