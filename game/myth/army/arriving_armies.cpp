#include "game/myth/army/arriving_armies.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/ring_search.h"
#include "game/figures/steps.h"
#include "game/myth/army/army_split.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/invasion/invasion_ai.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

struct Arrival {
    int army;
    int kind;
    int serial;
    TilePos tile;
};

void raise_unfailing_company(Company& company, int soldier_type, Formation formation, int kind, int home,
                             TilePos tile) {
    raise_friendly_company(company, soldier_type, formation, home, tile);
    company.arriving_army = 1;
    company.morale = kMaxMorale;
    company.arrival_value = kind;
}

void march_in(const Arrival& arrival, FigureType type, int size) {
    const int id = create_arriving_company(type, FORMATION_RANKS_NORTH, arrival.kind, arrival.tile, arrival.army);
    if (!id) return;
    Company& company = companies[id];
    company.facing = facing_from_map_edge(arrival.tile);
    company.army_serial = arrival.serial;
    if (const std::optional<TilePos> site = find_formation_site(id, arrival.tile, true, true)) {
        plant_standard(company, *site);
    }
    for (int i = 0; i < size; ++i) {
        Figure* soldier = spawn_figure(type, arrival.tile, company.facing);
        if (!soldier) break;
        soldier->action = SOLDIER_HOLDING;
        soldier->ghost = 0;
        company_enlist(company, *soldier);
        assign_figure_name(soldier->id());  // the names go by the company
    }
    company_form_square(id);
}

void march_in_all(const Arrival& arrival, FigureType type, int soldiers) {
    std::array<int, 3> sizes = split_into_companies(soldiers);
    // Among allies the last company takes the remainder, unless that makes two full ones and a short one.
    const auto used = std::ranges::find(sizes, 0);
    if (sizes[1] == sizes[2] || sizes[2] == 0) std::reverse(sizes.begin(), used);
    std::for_each(sizes.begin(), used, [&](int size) { march_in(arrival, type, size); });
}

}  // namespace

void spawn_arriving_army(int soldiers, int army) {
    ScenarioEvent* event = get_event(army);
    if (!event) return;
    event->active = 1;
    const WorldCity* ally = get_event_world_city(*event);
    const TilePos entry = scenario.entry_point.pos();
    const Arrival arrival{army, ally ? ally->picture : 0, next_army_serial(),
                          find_nearest_free_land_tile(entry).value_or(entry)};

    soldiers = std::min(soldiers, kMaxArmySoldiers);
    const UnitMix mix = army_unit_mix(arrival.kind);
    const int rabble = soldiers * mix.archers / 100;
    const int horsemen = soldiers * mix.horsemen / 100;
    march_in_all(arrival, FIG_HOPLITE, soldiers - rabble - horsemen);
    march_in_all(arrival, FIG_RABBLE, rabble);
    march_in_all(arrival, FIG_HORSEMAN, horsemen);
}

int create_arriving_company(int soldier_type, Formation formation, int city_kind, TilePos tile, int army) {
    for (int id = kAlliedCompanies.first; id <= kAlliedCompanies.last; ++id) {
        Company& company = companies[id];
        if (company.in_use) continue;
        raise_unfailing_company(company, soldier_type, formation, city_kind, -1, tile);
        company.army_event = army;
        company.at_home = 0;
        company.in_field = 1;
        return id;
    }
    return 0;
}

void init_guardian_company(int soldier_type, Formation formation, int kind, int part, int slot) {
    if (!kGuardianCompanies.holds(slot)) return;
    for_each_member(companies[slot], [](Figure& guardian) { guardian.mark_removed(); });
    disband_company(slot);
    raise_unfailing_company(companies[slot], soldier_type, formation, kind, part, buildings[part].pos());
}

void recall_arriving_army(int world_city) {
    for_each_company(kAlliedCompanies, [&](Company& company) {
        const int id = company_id_of(company);
        if (company_army_city(id) != world_city) return;
        company.dispatched = 1;
        company_selection_remove(id);
        for_each_member(company, [](Figure& soldier) {
            if (!is_standing(soldier)) return;
            (soldier.is_fighting() ? soldier.previous_action : soldier.action) = SOLDIER_GOING_TO_FORT;
            release_route_slot(soldier.id());
        });
    });
}

}  // namespace orvo
