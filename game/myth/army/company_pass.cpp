#include "game/myth/army/company_pass.h"

#include <cstdlib>

#include "game/figures/animals/animal_packs.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/invasion_ai.h"
#include "game/shell/base/game_flags.h"

namespace orvo {

namespace {

constexpr int kMoraleShock = 3;
constexpr int kAlarmRange = 6;
constexpr int kAlarmPasses = 50;

int direction_of_move(TilePos move, int unchanged) {
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? DIR_E : DIR_W;
    if (move.y == 0) return unchanged;
    return move.y > 0 ? DIR_S : DIR_N;
}

void update_company_facing(Company& company) {
    if (company.is_pack()) return;
    if (company.facing_hold > 0) {
        --company.facing_hold;
    } else if (company.halt_timer) {
        const Figure* first = find_member(company, [](const Figure&) { return true; });
        if (first) company.formation_variant = first->direction;
    } else if (company.formation == FORMATION_MOVING_CLUSTER) {
        const TilePos move = company.position() - TilePos{company.last_x, company.last_y};
        company.formation_variant = direction_of_move(move, company.formation_variant);
    } else if (const int facing = formation_facing(company.formation); facing >= 0) {
        company.formation_variant = facing;
    }
    company.last_x = company.pos_x;
    company.last_y = company.pos_y;
}

void heal_resting_soldiers() {
    for (Figure& soldier : all_figures()) {
        if (!soldier.is_alive() || !is_player_soldier_type(soldier.type)) continue;
        if (soldier.action == SOLDIER_AT_REST && soldier.damage > 0) --soldier.damage;
    }
}

void shift_morale_towards_player(int amount) {
    for_each_company(kAllCompanies, [&](const Company& company) {
        if (!company.is_pack()) company_add_morale(company_id_of(company), company.player_side ? amount : -amount);
    });
}

// The counters must not wrap back to 0, which means "in good heart".
void count_pass(std::uint8_t& counter) { counter += counter < UINT8_MAX; }

// A company that first loses heart shakes its whole side and cheers the other.
void morale_shock(Company& company) {
    const bool exposed = company.player_side ? !company.at_home && !company.is_lent() : company.is_invader();
    if (!exposed || company.morale > kLowMorale) return;
    if (!company.withdrawing && !company.recalled) {
        shift_morale_towards_player(company.player_side ? -kMoraleShock : kMoraleShock);
    }
    count_pass(company.morale <= kVeryLowMorale ? company.recalled : company.withdrawing);
}

void keep_engaged(Company& company) {
    if (military.enemy_companies == 0) {
        company.formation = company.saved_formation;
        return;
    }
    for_each_member(company, [](Figure& soldier) {
        if (is_free_to_act(soldier)) soldier.action = SOLDIER_ENGAGING;
    });
}

// One soldier runs, and the company stops taking orders.
void start_rout(Company& company) {
    Figure* coward = find_member(company, [](const Figure& soldier) {
        return is_free_to_act(soldier) && soldier.action != SOLDIER_ROUTED && !soldier.company_byte;
    });
    if (!coward || !company.commandable) return;
    coward->action = SOLDIER_ROUTED;
    release_route_slot(coward->id());
    company.commandable = 0;
}

void update_company_timers(Company& company) {
    if (company.move_lock > 0) --company.move_lock;
    company.count_down_combat_timers(military.enemy_figures > 0);
    if (find_member(company, [](const Figure& soldier) { return soldier.is_fighting(); })) {
        company.engaged_timer = kCombatPasses;
    }
    if (company.withdrawing || company.recalled) {
        start_rout(company);
    } else if (company.formation == FORMATION_ENGAGED) {
        keep_engaged(company);
    }
}

}  // namespace

void update_companies(bool second_pass) {
    if (!second_pass) {
        count_player_companies();
        recount_companies();
    }
    for_each_company(kAllCompanies, update_company_facing);
    heal_resting_soldiers();
    if (!second_pass) for_each_company(kAllCompanies, morale_shock);
    for_each_company(kPlayerCompanies, [](Company& company) { company.target_size = kCompanySize; });
    for_each_company(kPlayerCompanies, update_company_timers);
    // Allies and guardians never rout, but their soldiers too keep their ground while these timers run.
    for_each_company({kAlliedCompanies.first, kGuardianCompanies.last},
                     [](Company& company) { company.count_down_combat_timers(military.enemy_figures > 0); });
    invasion_tick();
    if (!editor_active) refill_animal_packs();
}

void alarm_companies_near(TilePos tile) {
    for_each_company(kAllCompanies, [&](Company& pack) {
        if (!pack.is_pack() || pack.member_count == 0 || tile_distance(pack.position(), tile) > kAlarmRange) return;
        pack.pass_count = kAlarmPasses;
        pack.direction = get_direction_to_tile(tile.x, tile.y, pack.pos_x, pack.pos_y);
    });
}

}  // namespace orvo
