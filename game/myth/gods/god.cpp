#include "game/myth/gods/god.h"

#include "game/economy/building.h"
#include "game/figures/ring_search.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/gods/god_traits.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_list.h"

namespace orvo {

Slots<GodState, GOD_COUNT> gods;
std::int32_t chosen_god = GOD_NONE;
Slots<std::uint8_t, 199> walker_ban_days;
bool god_sound_pending;

namespace {

constexpr int kBaseMood = 50;

// In months: an oracle answers while its counter is below the limit, and each answer adds to it.
struct Oracle {
    int limit;
    int asked_cost;
    int unasked_cost;
};

constexpr Oracle kOrvoOracle{14, 18, 10};
constexpr Oracle kApolloOracle{12, 16, 8};

bool has_oracle(int god) { return god == GOD_ORVO || god == GOD_APOLLO; }

template <class Test>
int count_gods(Test test) {
    int count = 0;
    for (int god = 0; god < GOD_COUNT; ++god) count += test(god) ? 1 : 0;
    return count;
}

}  // namespace

void god_records_construct() {
    for (GodState& god : gods) {
        god = {};
        god.god = gods.id_of(god);
        god.mood_base = kBaseMood;
        god.may_woo = 1;
    }
}

void god_records_reset() {
    for (GodState& god : gods) {
        god.mood_base = kBaseMood;
        god.sanctuary = god.power_months = god.oracle_months = god.figure = god.leave_days = 0;
        god.gift_left_1 = god.gift_left_2 = 0;
        god.power_pending = god.gift_pending = 0;
    }
}

int god_sanctuary_type(int god) { return gods.holds(god) ? BUILD_LARGE_SANC_ORVO + god : -1; }
bool is_large_sanctuary(int building) { return is_large_sanctuary_type(buildings[building].type); }
int large_sanctuary_god(int building) { return std::max(monument_god_index(building), 0); }

void god_link_sanctuary(int building) {
    if (is_large_sanctuary(building)) gods[monument_god_index(building)].sanctuary = monument_root(building);
}

int god_sanctuary_building(int god) {
    const int id = gods[god].sanctuary;
    return buildings[id].in_use() && buildings[id].type == god_sanctuary_type(god) ? id : 0;
}

bool god_sanctuary_complete(int god) {
    const int sanctuary = god_sanctuary_building(god);
    return sanctuary && monument_progress(sanctuary) >= 100;
}

bool god_sanctuary_active(int god) {
    const int sanctuary = god_sanctuary_building(god);
    return sanctuary && buildings[sanctuary].offering_level != 0;
}

int count_standing_sanctuaries() { return count_gods(god_sanctuary_building); }

bool sanctuary_limit_reached() {
    return count_standing_sanctuaries() >= std::min<int>(myth_table.sanctuary_limit, kMaxSanctuaries);
}

bool god_wants_sanctuary(int god) {
    const GodState& state = gods[god];
    return state.active == GOD_ACTIVE && !state.hostile && state.may_woo && !god_sanctuary_building(god);
}

bool any_god_wants_sanctuary() { return count_gods(god_wants_sanctuary) > 0; }

int god_figure(int god) {
    GodState& state = gods[god];
    const Figure& figure = figures[state.figure];
    if (figure.is_alive() && figure.type == FIG_GOD && figure.kind == god) return state.figure;
    state.image_slot = -1;
    return state.figure = 0;
}

bool spawn_god_figure(int god, int x, int y) {
    if (!gods.holds(god)) return false;
    const int sanctuary = god_sanctuary_building(god);
    TilePos tile{x, y};
    if (sanctuary) tile = god_standing_place(sanctuary).value_or(tile);

    int id = god_figure(god);
    if (id) {
        teleport(figures[id], tile);
    } else {
        id = create_figure(kPlayerRuler, FIG_GOD, tile.x, tile.y, DIR_N, true);
        if (!id) return false;
    }
    figures[id].kind = god;
    figures[id].agent_for = sanctuary;
    if (sanctuary) buildings[sanctuary].agent = id;
    gods[god].figure = id;
    return true;
}

TilePos choose_god_arrival_tile(int god) {
    TilePos start{map_width / 2, map_height / 2};
    for_each_building([&](const Building& building) {
        if (is_monument_type(building.type)) start = building.pos();
    });
    const auto tile = god == GOD_POSEIDON ? find_nearest_free_tile(start.x, start.y) : find_nearest_road_tile(start);
    return tile.value_or(start);
}

bool god_can_intervene(int god) {
    const int action = figures[god_figure(god)].action;
    const bool guarding = action >= GodAction::GuardApproach && action <= GodAction::GuardWithdraw;
    return !guarding && action != GodAction::Dying && action != GodAction::Appear && action != GodAction::Vanish;
}

int count_god_figures(int hostile_filter, int active_filter) {
    return count_gods([=](int god) {
        return (hostile_filter == kAnyGod || gods[god].hostile == hostile_filter) &&
               (active_filter == kAnyGod || gods[god].active == active_filter) && god_figure(god);
    });
}

int god_power_threshold(int god) { return god_traits(god).power_threshold; }

int god_power_cost(int god, bool forced) {
    const int cost = god_traits(god).power_cost;
    return forced ? cost + cost / 2 : cost;
}

bool god_figure_busy(int god) {
    const int action = figures[god_figure(god)].action;
    return action >= GodAction::FirstPower && action <= GodAction::LastPower;
}

bool god_power_ready(int god) { return gods[god].power_months <= god_power_threshold(god) && !god_figure_busy(god); }

bool god_oracle_available(int god) { return has_oracle(god) && god_sanctuary_complete(god); }

bool god_oracle_consult(int god, bool by_player, bool test_only) {
    if (!has_oracle(god)) return false;
    const Oracle& oracle = god == GOD_ORVO ? kOrvoOracle : kApolloOracle;
    if (gods[god].oracle_months >= oracle.limit) return false;
    if (test_only) return true;
    const bool revealed = reveal_next_event(by_player) != nullptr;
    if (by_player || revealed) gods[god].oracle_months += by_player ? oracle.asked_cost : oracle.unasked_cost;
    return true;
}

bool hermes_covers_request(int event_index) {
    const ScenarioEvent* event = get_event(event_index);
    const bool willing = chosen_god == GOD_HERMES || gods[GOD_HERMES].power_pending;
    return willing && event && event->kind == EVENT_REQUEST && event->type != REQUEST_PLAYER_ACTION;
}

void hermes_request_done() {
    gods[GOD_HERMES].power_pending = 0;
    if (chosen_god == GOD_HERMES) chosen_god = GOD_NONE;
}

}  // namespace orvo
