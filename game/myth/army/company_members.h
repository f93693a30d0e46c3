#pragma once

#include "game/figures/figure.h"
#include "game/myth/army/company.h"

namespace orvo {

inline int company_id_of(const Company& company) { return companies.id_of(company); }

// The figure in a member slot. Slots are not rebuilt during a battle, so one may name an id that has been given out
// again; that counts as empty.
inline Figure* company_member(const Company& company, int slot) {
    const int id = company.members[slot];
    if (id <= 0) return nullptr;
    Figure& member = figures[id];
    return !member.is_free() && member.company == company_id_of(company) ? &member : nullptr;
}

// Calls visit(Figure&) for each member, in slot order.
template <class Visit>
void for_each_member(const Company& company, Visit visit) {
    for (int slot = 0; slot < kCompanySize; ++slot) {
        if (Figure* member = company_member(company, slot)) visit(*member);
    }
}

// The first member that passes test(const Figure&), or null.
template <class Test>
Figure* find_member(const Company& company, Test test) {
    for (int slot = 0; slot < kCompanySize; ++slot) {
        Figure* member = company_member(company, slot);
        if (member && test(*member)) return member;
    }
    return nullptr;
}

// Neither dying nor locked in a fight.
inline bool is_free_to_act(const Figure& soldier) { return !soldier.is_dying() && !soldier.is_fighting(); }

// The members that an order reaches.
template <class Visit>
void for_each_obedient_member(const Company& company, Visit visit) {
    for_each_member(company, [&](Figure& member) {
        if (is_free_to_act(member) && soldier_obeys_orders(member.id())) visit(member);
    });
}

// Calls visit(Company&) for each company of the range that is in use.
template <class Visit>
void for_each_company(CompanyRange range, Visit visit) {
    for (int id = range.first; id <= range.last; ++id) {
        if (companies[id].in_use) visit(companies[id]);
    }
}

// Counts the figure in and gives it the first empty slot, if there is one.
void company_enlist(Company& company, Figure& soldier);

// Makes a cleared record a friendly company under a new standard, resting at `tile`.
void raise_friendly_company(Company& company, int soldier_type, Formation formation, int home_building, TilePos tile);

// Moves the company's ordered tile, and its standard with it.
void plant_standard(Company& company, TilePos tile);

// Whether the company musters at a part of a monument.
bool company_has_fort(const Company& company);

}  // namespace orvo
