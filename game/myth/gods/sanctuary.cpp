#include "game/myth/gods/sanctuary.h"

#include "game/economy/models.h"
#include "game/map/searches/road_access.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/gods/priest.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/monuments/part_model.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

// Offering levels; a level is a month.
constexpr int kLevelAtCompletion = 22;
constexpr int kLevelWithoutNeed = 20;

constexpr int kDaysBetweenWalks = 16;

void rest_guardian(Building& sanctuary) {
    if (!(sanctuary.kind_flags & kGuardianResting)) return;
    sanctuary.kind_timer = std::max(sanctuary.kind_timer, 1) - 1;
    if (sanctuary.kind_timer == 0) sanctuary.kind_flags &= ~kGuardianResting;
}

bool god_is_out(int id) {
    const Figure& god = figures[buildings[id].agent];
    return !god.is_free() && (god.type == FIG_GOD || god.type == FIG_NULL) && god.agent_for == id;
}

// Ares takes his dragon along.
void send_dragon_after(const Figure& ares) {
    if (buildings[ares.agent_for].kind_flags & kGuardianResting || monster_validate(MONSTER_DRAGON)) return;
    if (!spawn_monster(MONSTER_DRAGON, -1, ares.agent_for)) return;
    Figure& dragon = figures[monster_validate(MONSTER_DRAGON)];
    behaviour_set_action(monster_behaviour, dragon.id(), MonsterAction::Escort, 0);
    dragon.leader = ares.id();
    dragon.flags |= MonsterFlag::Companion;
}

void send_god_walking(int id) {
    const Building& sanctuary = buildings[id];
    const int god = large_sanctuary_god(id);
    const std::optional<TilePos> road = find_road_in_radius(sanctuary.x, sanctuary.y, sanctuary.size, kHomeRoadRadius);
    if (!road || !spawn_god_figure(god, road->x, road->y)) return;

    Figure& figure = figures[god_figure(god)];
    god_appear(figure, GodAction::Roam);
    god_start_roaming(figure);
    if (god == GOD_HERMES) {
        if (scenario.entry_point.is_set()) teleport(figure, scenario.entry_point.pos());
        head_for(figure, *road);
    }
    if (god == GOD_ARES) send_dragon_after(figure);
}

void count_down_to_walk(int id) {
    Building& sanctuary = buildings[id];
    std::uint8_t& days = sanctuary.god_walk_countdown;
    if (god_is_out(id)) {
        days = kDaysBetweenWalks;
        return;
    }
    sanctuary.agent = 0;
    if (sanctuary.offering_level == 0) {
        days = 1;
    } else if (days > 0) {
        days = std::min<int>(days, kDaysBetweenWalks) - 1;
    } else {
        send_god_walking(id);
    }
}

}  // namespace

void sanctuary_update(int id) {
    Building& sanctuary = buildings[id];
    if (!is_large_sanctuary(id) || sanctuary.sub_type != 0 || monument_progress(id) < 100) return;
    rest_guardian(sanctuary);
    if (sanctuary.completion_announced && sanctuary.offering_level > kLevelAfterOffering)
        sanctuary_set_offering_level(id);
    if (sanctuary.employees <= 0) return;
    sanctuary_spawn_priest(id);
    count_down_to_walk(id);
}

bool sanctuary_spawn_priest(int id) {
    Building& sanctuary = buildings[id];
    if (calendar.day == 0 && sanctuary.offering_level > 0) --sanctuary.offering_level;
    const bool some_out = sanctuary.priests_out > 0;
    if (sanctuary.offering_level >= kLevelWithoutNeed) return some_out;

    const int altar_id = monument_offering_part(id);
    const int temple_id = monument_priest_exit_part(id);
    Building& altar = buildings[altar_id];
    const int wanted = sanctuary_priest_count(id);
    if (!altar_id || !temple_id || altar.offering_made || sanctuary.priests_out >= wanted) return some_out;
    if (!sanctuary_fully_staffed(id) || !create_priest(id, buildings[temple_id].road_tile())) return some_out;

    ++altar.priests_coming;
    if (++sanctuary.priests_out == wanted) altar.offering_fire = OFFERING_NONE;
    return true;
}

bool sanctuary_fully_staffed(int id) {
    const Building& sanctuary = buildings[id];
    return monument_progress(id) < 100 || sanctuary.employees >= building_model_value(sanctuary.type, MODEL_WORKERS);
}

void sanctuary_set_offering_level(int id) { buildings[id].offering_level = kLevelAtCompletion; }

bool sanctuary_offering_present(int id) {
    return buildings[id].offering_made && buildings[monument_offering_part(id)].offering_fire != OFFERING_NONE;
}

int sanctuary_priest_count(int building) { return god_traits(monument_god_index(building)).priests; }

int monument_offering_part(int building) {
    return find_monument_part(building, [](const MonumentModel& part) { return part.takes_offerings(); });
}

int monument_priest_exit_part(int building) {
    return find_monument_part(building, [](const MonumentModel& part) { return part.is_main_block(); });
}

std::optional<TilePos> monument_offering_tile(int building) {
    const int altar = monument_offering_part(building);
    if (!altar) return std::nullopt;
    return buildings[altar].road_tile();
}

}  // namespace orvo
