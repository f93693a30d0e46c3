#include "game/myth/army/formations.h"

#include "game/figures/military/soldier_actions.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company_members.h"
#include "game/scenario/messages/advice.h"

namespace orvo {

namespace {

using FormationOffsets = Slots<Slots<TilePos, kCompanySize>, FORMATION_COUNT>;

constexpr FormationOffsets kFormationOffsets{{
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {-1, 1}, {0, -1}, {1, -1}}},        // cluster
    {{{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {0, 1}, {-1, 1}, {-2, 1}, {-3, 1}}},      // ranks north
    {{{0, 0}, {0, -1}, {0, -2}, {0, -3}, {1, 0}, {1, -1}, {1, -2}, {1, -3}}},      // ranks east
    {{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}}},        // moving cluster
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}}},            // engaged
    {},                                                                            // one tile
    {{{0, 0}, {1, -1}, {0, 1}, {0, 0}, {1, 0}, {-1, 1}, {2, 1}, {-1, -1}}},        // drum march
    {{{-2, 1}, {-2, 0}, {-1, 1}, {-1, 2}, {-1, -1}, {-2, 2}, {-1, 2}, {-2, 1}}},   // den
    {},                                                                            // from facing
    {{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {-2, 0}, {-2, 2}, {0, -2}, {2, -2}}},        // open cluster
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}}},            // horn march
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}}},            // block
    {{{0, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, 2}, {1, 2}, {-2, 2}, {2, 2}}},         // wedge east
    {{{0, 0}, {-1, 0}, {-1, -1}, {-1, 1}, {-2, -1}, {-2, 1}, {-2, -2}, {-2, 2}}},  // wedge north
    {{{0, 0}, {0, -1}, {1, -1}, {-1, -1}, {-1, -2}, {1, -2}, {-2, -2}, {2, -2}}},  // wedge west
    {{{0, 0}, {1, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}, {2, -2}, {2, 2}}},         // wedge south
    {{{0, 0}, {0, -1}, {0, -2}, {0, -3}, {-1, 0}, {-1, -1}, {-1, -2}, {-1, -3}}},  // ranks west
    {{{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {0, -1}, {-1, -1}, {-2, -1}, {-3, -1}}},  // ranks south
}};

Formation turned(Formation formation) {
    switch (formation) {
        case FORMATION_RANKS_NORTH: return FORMATION_RANKS_WEST;
        case FORMATION_RANKS_WEST: return FORMATION_RANKS_SOUTH;
        case FORMATION_RANKS_SOUTH: return FORMATION_RANKS_EAST;
        case FORMATION_RANKS_EAST: return FORMATION_RANKS_NORTH;
        case FORMATION_WEDGE_EAST: return FORMATION_WEDGE_NORTH;
        case FORMATION_WEDGE_NORTH: return FORMATION_WEDGE_WEST;
        case FORMATION_WEDGE_WEST: return FORMATION_WEDGE_SOUTH;
        case FORMATION_WEDGE_SOUTH: return FORMATION_WEDGE_EAST;
        default: return formation;
    }
}

void order_formation(Company& company, Formation formation, SoldierAction action) {
    if (company.morale <= kLowMorale) show_popup_message(ADVICE_LOW_MORALE);
    company.formation = formation;
    for_each_obedient_member(company, [&](Figure& member) {
        const bool marching = member.action == SOLDIER_GOING_TO_PLACE;
        member.formation_flag = 0;
        if (!is_player_soldier_type(member.type)) {
            if (!marching) member.formation_pos = member.action;
            member.action = SOLDIER_GOING_TO_PLACE;
        } else if (marching) {
            member.formation_pos = action;
        } else {
            member.action = action;
        }
    });
}

}  // namespace

TilePos formation_offset(int formation, int slot) { return kFormationOffsets[formation][slot]; }

int formation_facing(int formation) {
    switch (formation) {
        case FORMATION_RANKS_NORTH:
        case FORMATION_WEDGE_NORTH: return DIR_N;
        case FORMATION_RANKS_EAST:
        case FORMATION_WEDGE_EAST: return DIR_E;
        case FORMATION_RANKS_SOUTH:
        case FORMATION_WEDGE_SOUTH: return DIR_S;
        case FORMATION_RANKS_WEST:
        case FORMATION_WEDGE_WEST: return DIR_W;
        default: return -1;
    }
}

Formation ranks_formation(const Company& company) {
    if (company.line_formation) return company.formation_variant == DIR_E ? FORMATION_RANKS_EAST : FORMATION_RANKS_WEST;
    return company.formation_variant == DIR_N ? FORMATION_RANKS_NORTH : FORMATION_RANKS_SOUTH;
}

Formation wedge_formation(const Company& company) {
    if (company.line_formation) return company.formation_variant == DIR_E ? FORMATION_WEDGE_EAST : FORMATION_WEDGE_WEST;
    return company.formation_variant == DIR_N ? FORMATION_WEDGE_SOUTH : FORMATION_WEDGE_NORTH;
}

void company_form_square(int id) { order_formation(companies[id], ranks_formation(companies[id]), SOLDIER_HOLDING); }

void company_form_line(int id) { order_formation(companies[id], ranks_formation(companies[id]), SOLDIER_ATTACKING); }

void company_set_formation(int id) {
    Company& company = companies[id];
    const bool hoplites = company.soldier_type == FIG_HOPLITE;
    order_formation(company, hoplites ? wedge_formation(company) : ranks_formation(company), SOLDIER_SKIRMISHING);
}

void company_repeat_formation(int id) {
    switch (companies[id].attack_mode) {
        case ATTACK_MODE_HOLD: company_form_square(id); break;
        case ATTACK_MODE_FIGHT: company_form_line(id); break;
        case ATTACK_MODE_SPECIAL: company_set_formation(id); break;
    }
}

// Ranks and wedges turn to the next of their kind. The axis turns for every company, so one in another formation faces
// the new way once it forms up, and the page's toggle shows the change at once.
void company_turn(int id) {
    Company& company = companies[id];
    company.formation = turned(company.formation);
    company.line_formation = !company.line_formation;
}

void company_fall_back(int id) {
    for_each_obedient_member(companies[id], [](Figure& member) {
        member.formation_flag = 0;
        if (member.type == FIG_RABBLE || member.type == FIG_HORSEMAN) member.action = SOLDIER_FALLING_BACK;
    });
}

}  // namespace orvo
