#include "game/myth/army/invasion/invasion_ai.h"

#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/army_presence.h"
#include "game/scenario/events/event_list.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

constexpr int kPassesPerPresenceRebuild = 5;
constexpr int kNearTroopsRadius = 16;
constexpr int kFarTroopsRadius = 32;
constexpr int kPassesWithoutPalace = 48;  // after these the invaders give up
constexpr int kGatheringPasses = 32;      // a new army first forms up, for a month
constexpr int kFirstMarch = 4;

// Passes until the mood is decided again.
constexpr int kWaverPasses = 6;
constexpr int kFightPasses = 4;
constexpr int kChargePasses = 6;
constexpr int kEngageMoraleMargin = 20;

struct InvasionAiState {
    int pass_counter = 0;
} ai_state;

// An army advances in turns of marching, pausing and closing its ranks. The lengths are in company passes.
struct Rhythm {
    int rally;
    int march;
    int pause;
};

int army_value(const Company& company, FigureProperty property) {
    return enemy_model_value(company.enemy_kind, EnemyUnit::Archer, property);
}

template <class Visit>
void for_each_invasion(Visit visit) {
    for (ScenarioEvent& event : listed_events()) {
        if (event.kind == EVENT_INVASION) visit(event);
    }
    visit(event_list.events[kScratchEvent]);
}

void set_mood(Company& company, AttackMode mood, int passes, Formation formation) {
    company.attack_mode = mood;
    company.decision_timer = passes;
    company.formation = formation;
}

// An army that has been called home takes no new orders.
template <class Visit>
void for_each_steered_member(const Company& company, Visit visit) {
    if (company.recalled) return;
    for_each_member(company, [&](Figure& soldier) {
        if (is_free_to_act(soldier)) visit(soldier);
    });
}

void decide_mood(int id) {
    Company& company = companies[id];
    if (company.decision_timer > 0 && --company.decision_timer > 0) return;
    switch (company.attack_mode) {
        case ATTACK_MODE_HOLD:
            if (!company_try_charge(id)) company_try_engage(id);
            break;
        case ATTACK_MODE_FIGHT:
            if (!company_try_waver(id)) company_try_charge(id);
            break;
        case ATTACK_MODE_SPECIAL:
            if (!company_try_waver(id)) company_try_engage(id);
            break;
        default: company.attack_mode = ATTACK_MODE_FIGHT;
    }
}

void wipe_out(Company& company) {
    for_each_member(company, [](Figure& soldier) {
        if (!soldier.is_dying()) soldier.start_dying();
        release_route_slot(soldier.id());
        soldier.company = 0;
    });
    company = {};
}

void withdraw(const Company& company) {
    for_each_member(company, [](Figure& soldier) {
        if (!is_free_to_act(soldier) || soldier.action == INVADER_LEAVING) return;
        soldier.action = INVADER_LEAVING;
        release_route_slot(soldier.id());
    });
}

bool fights_player_soldier(const Figure& soldier) {
    const Figure& foe = figures[soldier.opponent];
    return soldier.is_fighting() && is_standing(foe) && is_player_soldier_type(foe.type);
}

// The first company of each pass chooses the target of the whole invasion. True when the player's troops are in sight.
bool lead_invasion(Company& company, ScenarioEvent& invasion) {
    const int id = company_id_of(company);
    invasion.lead_company = id;
    invasion.lead_x = company.pos_x;
    invasion.lead_y = company.pos_y;
    invasion.lead_formation = company.formation;

    can_walk_to_tile(company.pos_x, company.pos_y, kNoTarget, kNoTarget, kNoSearchLimit);
    const std::optional<TilePos> near_troops = find_strongest_presence(company.position(), kNearTroopsRadius);
    const bool troops_in_sight = near_troops || find_strongest_presence(company.position(), kFarTroopsRadius);
    if (near_troops) {
        company.set_target_tile(*near_troops);
        company.target_building = 0;
    } else if (choose_target_building(id)) {
        company.no_palace_count = 0;
    } else if (++company.no_palace_count > kPassesWithoutPalace) {
        company.withdrawing = 1;
    }
    invasion.shared_target_x = company.target_x;
    invasion.shared_target_y = company.target_y;
    invasion.shared_target_building = company.target_building;
    return troops_in_sight;
}

// A marching army keeps a beat, each later wave a little slower, and hurries where it sees the player's troops.
constexpr int kLastWave = 2;
constexpr Rhythm kMarchInSight{2, 4, 2};
constexpr Rhythm kMarchUnseen{1, 10, 1};

// Any other army keeps an uneven one, each part the least of its row and up to the spread more.
struct RandomRhythm {
    Rhythm least;
    Rhythm spread;
};
constexpr RandomRhythm kRandomInSight{{3, 6, 1}, {3, 4, 3}};
constexpr RandomRhythm kRandomUnseen{{1, 10, 1}, {2, 4, 2}};

Rhythm draw_rhythm(const Company& company, const ScenarioEvent& invasion, bool troops_in_sight) {
    if (invasion.lead_formation == FORMATION_DRUM_MARCH || invasion.lead_formation == FORMATION_HORN_MARCH) {
        const int wave = std::clamp(company.invasion_rank / 2, 0, kLastWave);
        const Rhythm& beat = troops_in_sight ? kMarchInSight : kMarchUnseen;
        return {beat.rally, beat.march + wave, beat.pause + wave};
    }
    const RandomRhythm& rhythm = troops_in_sight ? kRandomInSight : kRandomUnseen;
    const int rally = random_next() % rhythm.spread.rally + rhythm.least.rally;
    const int march = random_next() % rhythm.spread.march + rhythm.least.march;
    return {rally, march, random_next() % rhythm.spread.pause + rhythm.least.pause};
}

void rally_on_leader(Company& company, const ScenarioEvent& invasion) {
    const TilePos wanted = TilePos{invasion.lead_x, invasion.lead_y} + formation_offset(invasion.lead_formation, 0);
    const bool gathering = company.pass_count < kGatheringPasses;
    if (const std::optional<TilePos> site = find_formation_site(company_id_of(company), wanted, true, gathering)) {
        company.set_target_tile(*site);
    }
}

void stand_still(Company& company) { company.set_target_tile(company.position()); }

void advance_phase(Company& company, const ScenarioEvent& invasion, Rhythm rhythm) {
    const int id = company_id_of(company);
    if (company.pause_timer > 0) {
        company.march_timer = company.rally_timer = 0;
        stand_still(company);
        if (--company.pause_timer > 0) return;
        company.rally_timer = rhythm.rally;
    } else if (company.rally_timer > 0) {
        company.march_timer = 0;
        if (--company.rally_timer > 0) return rally_on_leader(company, invasion);
        company.march_timer = rhythm.march;
    } else {
        if (--company.march_timer > 0) return;
        company.march_timer = 0;
        company.pause_timer = rhythm.pause;
        stand_still(company);
    }
    company_regroup_members(id);
}

}  // namespace

void invasion_tick() {
    if (military.enemy_companies == 0) return;
    if (++ai_state.pass_counter >= kPassesPerPresenceRebuild) {
        ai_state.pass_counter = 0;
        rebuild_army_presence_grid();
    }
    for_each_invasion([](ScenarioEvent& invasion) { invasion.lead_company = invasion.companies_seen = 0; });
    for_each_company(kAllCompanies, [](const Company& company) {
        if (company.is_invader()) enemy_company_step(company_id_of(company));
    });
}

void reset_invasion_ai() {
    for_each_invasion(clear_event_runtime);
    ai_state = {};
    army_presence.fill(0);
    military.enemy_companies = military.enemy_soldiers = 0;
    military.friendly_companies = military.friendly_soldiers = 0;
}

void enemy_company_step(int id) {
    Company& company = companies[id];
    ScenarioEvent* invasion = get_invasion_event(company.army_event);
    if (!invasion) return wipe_out(company);

    decide_mood(id);
    company.count_down_combat_timers(military.player_figures > 0);
    if (company.recalled || company.withdrawing) return withdraw(company);
    if (company.attack_mode != ATTACK_MODE_HOLD && find_member(company, fights_player_soldier)) {
        company.engaged_timer = kCombatPasses;
    }
    if (const Figure* first = company_member(company, 0); first && first->is_alive())
        company.set_position(first->tile());

    const bool troops_in_sight = invasion->lead_company == 0 && lead_invasion(company, *invasion);
    company.invasion_rank = invasion->companies_seen++;
    company.pass_count += company.pass_count < INT16_MAX;
    company.set_target_tile({invasion->shared_target_x, invasion->shared_target_y});
    company.target_building = invasion->shared_target_building;

    if (company.halt_timer) {
        stand_still(company);
    } else if (company.follow_timer) {
        const Company& foe = companies[company.follow_company];
        if (company.follow_company > 0 && foe.member_count > 0) company.set_target_tile(foe.position());
    } else if (company.pass_count < kGatheringPasses) {
        company.march_timer = kFirstMarch;
        rally_on_leader(company, *invasion);
    } else {
        advance_phase(company, *invasion, draw_rhythm(company, *invasion, troops_in_sight));
    }
}

bool company_try_waver(int id) {
    Company& company = companies[id];
    if (company.morale >= army_value(company, PROP_RETREAT_MORALE)) return false;
    set_mood(company, ATTACK_MODE_HOLD, kWaverPasses, ranks_formation(company));
    company.engaged_timer = 0;
    for_each_steered_member(company, [](Figure& soldier) {
        soldier.formation_flag = 0;
        if (is_enemy_soldier_type(soldier.type)) soldier.action = INVADER_REGROUPING;
    });
    return true;
}

bool company_try_engage(int id) {
    Company& company = companies[id];
    if (company.morale < army_value(company, PROP_RETREAT_MORALE) - kEngageMoraleMargin) return false;
    set_mood(company, ATTACK_MODE_FIGHT, kFightPasses, ranks_formation(company));
    for_each_steered_member(company, [](Figure& soldier) {
        // Those who have yet to come onto the map wait for their turn.
        if (soldier.action == INVADER_SHOOTING || soldier.ghost) return;
        soldier.formation_flag = 0;
        if (is_enemy_soldier_type(soldier.type)) soldier.action = INVADER_ENGAGING;
    });
    return true;
}

bool company_try_charge(int id) {
    Company& company = companies[id];
    if (random_next() % 100 >= army_value(company, PROP_CHARGE_CHANCE)) return false;
    const bool infantry = company.soldier_type == FIG_ENEMY_INFANTRY;
    set_mood(company, ATTACK_MODE_SPECIAL, kChargePasses,
             infantry ? wedge_formation(company) : ranks_formation(company));
    // A charge reaches the ranks of an army that has been called home too.
    for_each_member(company, [](Figure& soldier) {
        if (is_free_to_act(soldier)) soldier.formation_flag = 0;
    });
    return true;
}

void company_regroup_members(int id) {
    for_each_member(companies[id], [](Figure& soldier) {
        if (!is_free_to_act(soldier)) return;
        soldier.action = INVADER_REGROUPING;
        soldier.action_timer = 0;
    });
}

}  // namespace orvo
