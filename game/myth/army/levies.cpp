#include <algorithm>
#include <vector>

#include "game/economy/building.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/myth/army/arriving_armies.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/recruits.h"
#include "game/myth/gods/god.h"
#include "game/myth/monuments/monument.h"

namespace orvo {

namespace {

constexpr int kGuardianDay = 2;

struct Levy {
    FigureType type;
    int soldiers;
    int companies;
};

struct GuardianOrder {
    God god;
    CompanyRange slots;
    FigureType type;
    int kind;
};

constexpr GuardianOrder kGuardianOrders[] = {{GOD_ARTEMIS, kArtemisGuardians, FIG_RABBLE, 4},
                                             {GOD_ARES, kAresGuardians, FIG_HOPLITE, 0}};

// The parts of a monument at which companies muster, in the order of its layout.
std::vector<int> barracks_of(int monument) {
    std::vector<int> parts;
    const int root = monument_root(monument);
    for (int i = 0; i < monument_layout_part_count(buildings[root].type); ++i) {
        if (monument_part_is_kind_5_or_109(root + i)) parts.push_back(root + i);
    }
    return parts;
}

Company* company_at(int barracks) {
    Company& company = companies[buildings[barracks].company_slot];
    return company.in_use && company.home_building == barracks ? &company : nullptr;
}

void remove_members(Company& company) {
    for_each_member(company, [](Figure& soldier) { soldier.mark_removed(); });
}

// The soldiers go too, or a company raised in the same slot would take them over.
void dismiss(Company& company) {
    remove_members(company);
    disband_company(company_id_of(company));
}

void dismiss_smallest(FigureType type) {
    Company* smallest = nullptr;
    for_each_company(kPlayerCompanies, [&](Company& company) {
        if (company.soldier_type == type && (!smallest || company.member_count <= smallest->member_count)) {
            smallest = &company;
        }
    });
    if (smallest) dismiss(*smallest);
}

// Gives the number of soldiers added.
int fill_company(Company& company, int wanted, TilePos gate) {
    int added = 0;
    for (; added < wanted && company.member_count < kCompanySize; ++added) {
        Figure* soldier = spawn_figure(static_cast<FigureType>(company.soldier_type), gate);
        if (!soldier) break;
        soldier->direction = MOVE_ARRIVED;
        soldier->action = company.in_field ? SOLDIER_GOING_TO_PLACE : SOLDIER_AT_REST;
        soldier->company_byte = soldier->ghost = !company.in_field;
        company_enlist(company, *soldier);
    }
    if (added > 0 && company.in_field) company_repeat_formation(company_id_of(company));
    return added;
}

void call_up(FigureType type, int wanted, const std::vector<int>& barracks, TilePos gate) {
    for (const int part : barracks) {
        Company* company = company_at(part);
        if (company && company->soldier_type == type && !company->is_lent())
            wanted -= fill_company(*company, wanted, gate);
    }
    for (const int part : barracks) {
        if (wanted <= 0) return;
        if (company_at(part)) continue;
        const int id = create_player_company(part, type);
        if (!id) return;
        wanted -= fill_company(companies[id], wanted, gate);
    }
}

// A soldier in the field first walks back to the palace; at rest there, the next levy finds him.
void send_home(FigureType type, int excess, const std::vector<int>& barracks) {
    for (auto part = barracks.rbegin(); part != barracks.rend(); ++part) {
        Company* company = company_at(*part);
        if (!company || company->soldier_type != type || company->is_lent()) continue;
        for (int slot = kCompanySize - 1; slot >= 0 && excess > 0; --slot) {
            Figure* soldier = company_member(*company, slot);
            if (!soldier) continue;
            --excess;
            if (soldier->action == SOLDIER_AT_REST) {
                soldier->mark_removed();
            } else if (is_free_to_act(*soldier) && soldier->action != SOLDIER_ROUTED) {
                soldier->action = SOLDIER_ROUTED;
                release_route_slot(soldier->id());
            }
        }
    }
}

void levy_companies() {
    const Levy levies[] = {{FIG_HORSEMAN, city.recruits_horsemen, city.companies_horsemen},
                           {FIG_HOPLITE, city.recruits_hoplites, city.companies_hoplites},
                           {FIG_RABBLE, city.recruits_rabble, city.companies_rabble}};
    for (const Levy& levy : levies) {
        for (int surplus = military.of_type(levy.type).companies - levy.companies; surplus > 0; --surplus) {
            dismiss_smallest(levy.type);
        }
    }
    recount_companies();

    const std::vector<int> barracks = barracks_of(city.palace_id);
    const std::optional<TilePos> gate = monument_exit_tile(city.palace_id);
    for (const Levy& levy : levies) {
        const int missing = levy.soldiers - military.of_type(levy.type).soldiers;
        if (missing > 0 && gate) call_up(levy.type, missing, barracks, *gate);
        if (missing < 0) send_home(levy.type, -missing, barracks);
    }
}

// Raises the order's missing companies, and gives each up to `recruits` new guardians.
void muster_guardians(const GuardianOrder& order, int sanctuary, int recruits) {
    const std::vector<int> barracks = barracks_of(sanctuary);
    const std::optional<TilePos> gate = monument_exit_tile(sanctuary);
    for (int i = 0; gate && i < std::min<int>(order.slots.size(), std::ssize(barracks)); ++i) {
        const int slot = order.slots.first + i;
        if (company_at(barracks[i]) != &companies[slot]) {
            init_guardian_company(order.type, FORMATION_RANKS_NORTH, order.kind, barracks[i], slot);
        }
        if (!companies[slot].is_lent()) fill_company(companies[slot], recruits, *gate);
    }
}

void keep_up_guardians() {
    for (const GuardianOrder& order : kGuardianOrders) {
        if (god_sanctuary_complete(order.god)) {
            muster_guardians(order, god_sanctuary_building(order.god), 1);
        } else {
            for_each_company(order.slots, remove_members);
        }
    }
}

}  // namespace

void levies_update() {
    count_player_companies();
    if (city.palace_present && city.palace_id > 0) {
        levy_companies();
    } else {
        for_each_company(kPlayerCompanies, dismiss);
    }
    if (calendar.day == kGuardianDay) keep_up_guardians();
    recount_companies();
}

void sanctuary_guardians_create(int sanctuary) {
    for (const GuardianOrder& order : kGuardianOrders) {
        if (monument_god_index(sanctuary) == order.god) muster_guardians(order, sanctuary, kCompanySize);
    }
}

}  // namespace orvo
