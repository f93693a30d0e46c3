// What a god's figure does once its power has been granted.

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/movement.h"
#include "game/figures/ring_search.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/gifts.h"
#include "game/myth/gods/god_routine.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/screen.h"

namespace orvo {
namespace {

constexpr int kWorkTicks = 100;
constexpr int kTicksBetweenChecks = 30;
constexpr int kHadesGold = 3200;

constexpr int kOrvoDistance = 10;
constexpr int kOrvoThrows = 5;
constexpr int kHaltNearlyThere = 15;  // route steps
constexpr int kHaltAll = 1000;
constexpr int kHaltedAction = 7;  // an enemy soldier stands and waits
constexpr int kHaltTicks = 50;

constexpr int kHuntRange = 1000;
constexpr int kAimTicks = 12;
constexpr int kNextHuntTicks = 20;

// True when the walk has ended, whether or not the god got there.
bool walk(Figure& god, int speed) {
    figure_move_at_speed(god.id(), speed);
    return has_stopped(god);
}

// The god's `company` counts its ticks of work.
bool work(Figure& god) { return ++god.company >= kWorkTicks; }

void begin_work(Figure& god, int action) {
    god.action = action;
    turn_towards(god, god.target_tile());
    god.company = 0;
}

void go_to_building(Figure& god, int building, int action) {
    god.roam_distance = 0;
    god.action = building ? action : GodAction::Return;
    if (!building) return;
    god.destination_building = building;
    head_for(god, buildings[building].road_tile());
}

void leave_gift(const Figure& god, int first, int second) {
    GodState& state = gods[god.kind];
    state.gift_left_1 = first;
    state.gift_left_2 = second;
    state.gift_pending = 1;
}

void return_home(Figure& god) {
    const TilePos home = buildings[god.agent_for].pos();
    head_for(god, find_nearest_free_land_tile(home).value_or(home));
    god.action = GodAction::WalkHome;
    god.on_road = 0;
}

void lead_porters(Figure& god, int speed) {
    gods[god.kind].gift_pending = 1;
    if (!walk(god, speed)) return;
    god.direction == MOVE_ARRIVED ? god_vanish(god) : god.mark_removed();
}

void halt_city_companies(int world_city, int steps) {
    for (int id = kAllCompanies.first; id <= kAllCompanies.last; ++id) {
        Company& company = companies[id];
        if (!company.in_use || company.player_side || company.is_pack() || !company.member_count) continue;
        if (company_army_city(id) != world_city) continue;
        for (const int member : company.members) {
            Figure& soldier = figures[member];
            if (!is_standing(soldier) || soldier.route_length - soldier.route_step > steps) continue;
            head_for(soldier, soldier.tile());
            soldier.action = kHaltedAction;
            soldier.action_timer = kHaltTicks;
        }
        company.pass_count = 0;
    }
}

void smite_invaders(int company) {
    if (const int leader = company_first_live_member(company)) {
        figures[leader].start_dying();
        play_figure_death_sound(leader);
        company_morale_loss(company);
    }
    for (Figure& figure : all_figures()) {
        if (is_standing(figure) && is_invader_type(figure.type)) figure.start_dying();
    }
}

void orvo_throw(Figure& god, const Figure& leader) {
    if (god.effect_byte == 0) {
        if (missile_in_flight(leader)) return;
        god.action = GodAction::OrvoSmite;
        god.anim_frame = 0;
        return;
    }
    turn_towards(god, god.destination());
    if (at_release_frame(god)) god_throw_missile(god, god.destination(), FIG_PLAYER_MISSILE);
    if (!at_last_frame(god, GodImage::Throw)) return;
    god.anim_frame = 0;
    --god.effect_byte;
}

// Orvo keeps the company that he strikes in `target_serial`.
void orvo_step(Figure& god) {
    const int company = god.target_serial;
    const Figure& leader = figures[company_first_live_member(company)];
    const int action = god.action;
    if (action == GodAction::OrvoDepart && !at_last_frame(god, GodImage::Vanish)) return;
    halt_city_companies(company_army_city(company), action == GodAction::OrvoThrow ? kHaltAll : kHaltNearlyThere);

    if (action == GodAction::OrvoDepart) {
        if (leader.is_alive()) teleport(god, god_free_tile_near(god, leader, kOrvoDistance));
        god.anim_frame = god.work_flag = 0;
        god.action = GodAction::OrvoReappear;
    } else if (action == GodAction::OrvoReappear && at_last_frame(god, GodImage::Appear)) {
        god.action = GodAction::OrvoThrow;
        turn_towards(god, leader.tile());
        god.effect_byte = kOrvoThrows;
        god.set_destination(leader.tile());
    } else if (action == GodAction::OrvoThrow) {
        orvo_throw(god, leader);
    } else if (action == GodAction::OrvoSmite && at_last_frame(god, GodImage::Work)) {
        smite_invaders(company);
        god.action = GodAction::Dying;
        god.anim_frame = 0;
    }
}

// With no boar to be had, the game simply turns up in the granaries.
void give_up_hunt(Figure& god) {
    drop_route(god);
    god.action = GodAction::Return;
    leave_gift(god, kGameGift, 0);
}

void seek_boar(Figure& god) {
    god.direction = god.heading;
    if (--god.action_timer > 0) return;
    const int prey = hunter_find_prey(god.tile(), kHuntRange);
    if (!prey) return give_up_hunt(god);
    Figure& boar = figures[prey];
    set_figure_target(god.id(), prey);
    head_for(god, boar.tile());
    god.action_timer = 0;
    if (boar.action == BOAR_KILLED) return;
    boar.hunting_lodge = god.agent_for;
    god.action = GodAction::ArtemisChase;
}

void chase_boar(Figure& god, int speed) {
    Figure& boar = figures[god.target];
    if (!walk(god, speed)) return;
    if (god.direction == MOVE_LOST) return give_up_hunt(god);
    if (!is_standing(boar) || boar.action == BOAR_KILLED) {
        god.action = GodAction::ArtemisSeek;
    } else if (god.direction == MOVE_REPLAN || reach(god, boar) > 1) {
        head_for(god, boar.tile());
    } else {
        god.action = GodAction::ArtemisStrike;
        god.action_timer = kAimTicks;
        turn_towards(god, boar.tile());
        hold_boar(boar, god);
    }
}

void strike_boar(Figure& god) {
    if (--god.action_timer > 0) return;
    god.action = GodAction::ArtemisFetch;
    if (!god.target) return;
    figures[god.target].action = BOAR_KILLED;
    head_for(god, figures[god.target].tile());
}

void fetch_boar(Figure& god, int speed) {
    Figure& boar = figures[god.target];
    if (!walk(god, speed)) return;
    if (god.direction == MOVE_REPLAN) return drop_route(god);
    if (god.direction == MOVE_LOST) return give_up_hunt(god);
    if (boar.is_alive() && boar.action == BOAR_KILLED && boar.tile() == god.tile()) {
        boar.mark_removed();
        god_gift_artemis(god);
    } else {
        god.action = GodAction::ArtemisSeek;
        god.action_timer = kNextHuntTicks;
    }
}

void deliver_game(Figure& god, int speed) {
    if (!walk(god, speed)) return;
    drop_route(god);
    if (god.direction == MOVE_REPLAN) return;
    god.action = GodAction::Return;
    gods[god.kind].gift_pending = 1;
}

void walk_to_rite(Figure& god, int speed) {
    if (!walk(god, speed)) return;
    begin_work(god, GodAction::Rite);
    play_god_figure_sound(god.id(), FigureSound::Sanctify);
}

void hold_rite(Figure& god) {
    if (!work(god)) return;
    god.action = GodAction::Return;
    if (god.kind == GOD_APOLLO) god_plague_cure();
    if (god.kind == GOD_APHRODITE) god_fill_houses();
}

// A god who cannot reach the spot leaves the work to the crew.
void walk_to_crew(Figure& god, int speed, int work_action, int wait_action) {
    if (!walk(god, speed)) return;
    if (god.direction == MOVE_ARRIVED) return begin_work(god, work_action);
    god.action = wait_action;
}

bool time_to_check_crew(Figure& god) {
    if (++god.action_timer <= kTicksBetweenChecks) return false;
    god.action_timer = 0;
    return true;
}

int store_in(int building, int good, int amount) {
    const bool granary = buildings[building].type == BUILD_GRANARY;
    return granary ? granary_store_food(building, good, amount) : storage_store_good(building, good, amount);
}

void deliver_olives(Figure& god, int speed) {
    if (!walk(god, speed)) return;
    const int oil = store_in(god.destination_building, GOOD_OIL, kOliveGift);
    const int olives = store_in(god.destination_building, GOOD_OLIVES, kOliveGift);
    leave_gift(god, kOliveGift - oil, kOliveGift - olives);
    god.action = GodAction::Return;
}

void deliver_gold(Figure& god, int speed) {
    if (!walk(god, speed)) return;
    city.treasury += kHadesGold;
    top_bar_dirty = buttons_dirty = true;
    god.action = GodAction::Return;
}

}  // namespace

void god_power_step(Figure& god, int speed) {
    using namespace GodAction;
    switch (god.action) {
        case OrvoDepart:
        case OrvoReappear:
        case OrvoThrow:
        case OrvoSmite: return orvo_step(god);
        case OrvoPause: god.action = OrvoSmite; return;
        case Return: return return_home(god);

        case PoseidonGift: return god_gift_poseidon(god);
        case DemeterGift: return god_gift_demeter(god);
        case DionysusGift: return god_gift_dionysus(god);
        case PoseidonDeliver:
        case DemeterDeliver:
        case DionysusDeliver: return lead_porters(god, speed);

        case WalkToRite: return walk_to_rite(god, speed);
        case Rite: return hold_rite(god);

        case ArtemisSeek: return seek_boar(god);
        case ArtemisChase: return chase_boar(god, speed);
        case ArtemisStrike: return strike_boar(god);
        case ArtemisFetch: return fetch_boar(god, speed);
        case ArtemisWait:
            if (work(god)) god.action = ArtemisDeliver;
            return;
        case ArtemisDeliver: return deliver_game(god, speed);

        case AresDepart:
            if (!at_last_frame(god, GodImage::Vanish)) return;
            god.action = AresAway;
            [[fallthrough]];
        case AresAway: god.ghost = 1; return;

        case AthenaPlant: return god_start_planting(god);
        case AthenaWalk: return walk_to_crew(god, speed, AthenaWork, AthenaWait);
        case AthenaWork:
            if (work(god)) god.action = AthenaWait;
            return;
        case AthenaWait:
            if (!time_to_check_crew(god) || !growers_done()) return;
            return go_to_building(god,
                                  god_best_storehouse_for_two(GOOD_OLIVES, kOliveGift, GOOD_OIL, kOliveGift).building,
                                  AthenaDeliver);
        case AthenaDeliver: return deliver_olives(god, speed);

        case HadesDig: return god_start_digging(god);
        case HadesWalk: return walk_to_crew(god, speed, HadesWork, HadesWait);
        case HadesWork:
            if (work(god)) god.action = HadesWait;
            return;
        case HadesWait:
            if (!time_to_check_crew(god) || !miners_done()) return;
            return go_to_building(god, find_building(1, BUILD_PALACE, FIND_IN_USE | FIND_TYPE), HadesDeliver);
        case HadesDeliver: return deliver_gold(god, speed);

        default: return god_vanish(god);
    }
}

}  // namespace orvo
