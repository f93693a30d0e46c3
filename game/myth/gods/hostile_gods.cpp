// The visit of a hostile god: it smashes, curses and attacks until it has done enough or its time is up.

#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/figures/roaming.h"
#include "game/figures/tile_chains.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/gods/wrath.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {

HostileGodBehaviour hostile_god_behaviour;

namespace {

using namespace GodAction;

constexpr int kStayDays = 96;
constexpr int kMostDeeds = 100;
constexpr int kSmashThrows = 5;
constexpr int kAttackThrows = 3;
constexpr int kAttackRange = 15;
constexpr int kRevelPace = 6;  // roaming distance a tick
constexpr int kLeastTheft = 1000;
constexpr int kTheftDivisor = 10;  // Hermes takes a tenth of the treasury, and no less than the least
constexpr std::uint32_t kThrowFlags = GodFlag::ThrowBegun | GodFlag::ThrowReleased | GodFlag::ThrowEnded;

// A god stands more than this many tiles from what it aims at.
constexpr int kSmashDistance = 1;
constexpr int kAttackDistance = 4;
constexpr int kLandExitDistance = 2;
constexpr int kSeaExitDistance = 5;

// What a god does at the end of a walk.
int action_after(int action) {
    switch (action) {
        case GoCurse: return Curse;
        case GoSmash: return Smash;
        case GoRevel: return Revel;
        case GoAttack: return Attack;
        case GoWaylay: return Waylay;
        case GoRob: return Rob;
        case LeadAway:
        case Leave: return Vanish;
        default: return None;
    }
}

void begin(const Figure& god, int action) {
    behaviour_set_action(hostile_god_behaviour, god.id(), action, action_after(action));
}

template <class Count>
void finish_deed(const Figure& god, Count& deeds_left) {
    --deeds_left;
    begin(god, Choose);
}

bool hostile_god_leaving(const Figure& god) {
    const bool deeds_left = god.smashes_left > 0 || god.curses_left > 0 || god.attacks_left > 0;
    if (!is_hostile_god_figure(god.id()) || (god.attack_timer > 0 && deeds_left)) return false;
    begin(god, Leave);
    return true;
}

// True when the god has no way to its destination. On arrival it goes on to its next action.
bool walk_is_barred(Figure& god, int speed) {
    const int action = god.action;
    hostile_god_behaviour.step(god.id(), speed, Choose, true);
    if (god.action != action || god.direction != MOVE_LOST) return false;
    drop_route(god);
    return true;
}

// Heads straight for the tile, through whatever is in the way. Poseidon never does, and no god tries it twice.
bool break_through(Figure& god, TilePos tile) {
    const bool tried = god.flags & GodFlag::BreakThrough && god.destination() == tile;
    if (god.kind == GOD_POSEIDON || tried) return false;
    god.set_destination(tile);
    god.flags |= GodFlag::BreakThrough;
    god.route_mode = ROUTE_ATTACK_ALL;
    return true;
}

void walk_on_or(Figure& god, int speed, int fallback) {
    if (walk_is_barred(god, speed) && !break_through(god, god.destination())) begin(god, fallback);
}

// The walk to a building that is to be cursed or smashed.
void walk_to_building(Figure& god, int speed, std::int16_t& deeds_left) {
    const Building& building = buildings[god.destination_building];
    if (!building.in_use()) {
        god.destination_building = 0;
        return begin(god, Choose);
    }
    if (!walk_is_barred(god, speed)) return;
    if (--deeds_left <= 0 || !break_through(god, building.pos())) begin(god, Choose);
}

void go_to_building(Figure& god, int id, int action) {
    const Building& building = buildings[id];
    god.destination_building = id;
    god.action = action;
    god.action_param = action_after(action);
    if (god.kind == GOD_POSEIDON) {
        head_for(god,
                 find_open_water_next_to_footprint(building.x, building.y, building.size).value_or(building.pos()));
    } else {
        const TilePos road = building.road_tile();
        head_for(god, action == GoSmash ? find_free_tile_in_rings(road, kSmashDistance) : road);
    }
    if (action == GoCurse) play_god_figure_sound(god.id(), FigureSound::Curse);
}

int main_building_by_road(int type) {
    return find_building(1, type, FIND_IN_USE | FIND_MAIN_PART | FIND_ROAD_ADJACENT | (type ? FIND_TYPE : 0));
}

// The first of these kinds of building that the city has on a road, BUILD_NOTHING being any; else any building at all.
int landmark(std::initializer_list<BuildingType> types) {
    for (const BuildingType type : types) {
        if (const int id = main_building_by_road(type)) return id;
    }
    return find_building(1, 0, FIND_IN_USE | FIND_MAIN_PART);
}

int grandest_house() {
    int best = 0;
    for_each_house([&](const Building& house) {
        if (house.type > buildings[best].type) best = building_id_of(house);
    });
    return best;
}

// Orvo, Apollo and Hades open their visit at the heart of the city.
int first_victim(int god) {
    if (god != GOD_ORVO && god != GOD_APOLLO && god != GOD_HADES) return 0;
    const int palace = find_building(1, BUILD_PALACE, FIND_IN_USE | FIND_MAIN_PART | FIND_TYPE);
    return palace || god == GOD_ORVO ? palace : grandest_house();
}

void hostile_god_plan(Figure& god) {
    const WrathPlan& plan = god_traits(god.kind).wrath;
    god.attack_timer = kStayDays;
    god.day_stamp = calendar.day;
    god.smashes_left = plan.smashes;
    god.curses_left = plan.curses;
    god.attacks_left = plan.attacks;
    hostile_god_arrival_effects(god);
    const int victim = first_victim(god.kind);
    victim ? go_to_building(god, victim, plan.first_action) : begin(god, plan.first_action);
}

// A god whose only counts are out of range drops them here and leaves on its next choice.
void choose_deed(Figure& god) {
    const auto drop_if_out_of_range = [](auto& deeds) {
        if (deeds < 0 || deeds > kMostDeeds) deeds = 0;
    };
    if (god.attack_timer <= 0) return begin(god, Leave);
    if (god.smashes_left <= 0 && god.curses_left <= 0 && god.attacks_left <= 0) return begin(god, Leave);
    drop_if_out_of_range(god.smashes_left);
    drop_if_out_of_range(god.curses_left);
    drop_if_out_of_range(god.attacks_left);
    if (god.smashes_left > 0) return begin(god, GoSmash);
    if (god.curses_left > 0) return begin(god, GoCurse);
    if (god.attacks_left > 0) begin(god, GoAttack);
}

// --- Curses ---

void pick_curse_target(Figure& god) {
    const int list_owner = god.kind == GOD_ORVO ? random_next() % GOD_COUNT : god.kind;
    const std::span<const BuildingType> types = god_traits(list_owner).wrath.curse_types;
    NearestTarget nearest;
    for_each_building([&](const Building& building) {
        if (!building.is_main_part() || walker_ban_days[building.type]) return;
        if (std::find(types.begin(), types.end(), building.type) == types.end()) return;
        const int distance = walking_distance(god.tile(), building.pos());
        if (distance < nearest.distance) nearest = {building_id_of(building), distance};
    });
    nearest.id ? go_to_building(god, nearest.id, GoCurse) : finish_deed(god, god.curses_left);
}

void cast_curse(Figure& god) {
    --god.effect_byte;
    if (!at_blessing_frame(god)) return;
    const Building& building = buildings[god.destination_building];
    if (building.in_use()) {
        spawn_god_action_effects(god.destination_building, god.id());
        walker_ban_days[building.type] = curse_days(god.kind);
    }
    finish_deed(god, god.curses_left);
}

// --- Smashing and attacking ---

void start_throwing(Figure& god, int throws, TilePos at) {
    god.effect_byte = throws;
    god.action_timer = god_image_frames(god.kind, GodImage::Throw);
    god.flags &= ~kThrowFlags;
    god.last_missile = 0;
    turn_towards(god, at);
}

bool throw_is_beginning(const Figure& god) { return god.anim_frame == 0 && !(god.flags & GodFlag::ThrowBegun); }

// The flags say how far the present throw has come. True when all throws have come down.
bool throw_cycle(Figure& god, TilePos at) {
    --god.action_timer;
    if (god.effect_byte == 0) return !missile_in_flight(god);
    if (throw_is_beginning(god)) {
        god.flags = (god.flags & ~kThrowFlags) | GodFlag::ThrowBegun;
        turn_towards(god, at);
    }
    if (at_release_frame(god) && !(god.flags & GodFlag::ThrowReleased)) {
        god_throw_missile(god, at, FIG_ENEMY_MISSILE);
        god.flags |= GodFlag::ThrowReleased;
    }
    if (god.anim_frame >= god_image_frames(god.kind, throw_images_of(god)) - 2 && !(god.flags & GodFlag::ThrowEnded)) {
        --god.effect_byte;
        god.flags = (god.flags & ~GodFlag::ThrowBegun) | GodFlag::ThrowEnded;
    }
    return false;
}

void pick_strike_point(Figure& god) {
    const Building& building = buildings[god.destination_building];
    const int size = std::max<int>(building.size, 1);
    const int x = building.x + random_next() % size;
    const int y = building.y + random_next() % size;
    god.set_destination({x, y});
}

void pick_smash_target(Figure& god) {
    const int building = find_nearest_target_building(god.id(), god_traits(god.kind).wrath.smash_category).id;
    building ? go_to_building(god, building, GoSmash) : finish_deed(god, god.smashes_left);
}

void smash(Figure& god) {
    const Building& building = buildings[god.destination_building];
    const int aimed_at = grids.building_id[tile_index(figures[god.last_missile].destination())];
    if (!building.in_use() || !building.size || (missile_in_flight(god) && aimed_at != god.destination_building)) {
        god.effect_byte = 0;
        return finish_deed(god, god.smashes_left);
    }
    if (god.effect_byte && throw_is_beginning(god)) pick_strike_point(god);
    if (!throw_cycle(god, god.destination())) return;
    building_destroy_at_tile(building.x, building.y, building.tile_index);
    finish_deed(god, god.smashes_left);
}

bool is_fair_game(const Figure& figure) {
    const int side = combat_class(figure);
    return side == COMBAT_CITIZEN || side == COMBAT_DEFENDER || side == COMBAT_FRIENDLY_MONSTER;
}

bool hostile_god_hits_soldier_here(const Figure& god) {
    if (god.attacks_left <= 0) return false;
    for (const Figure& figure : figures_on_tile(god.grid_index)) {
        if (&figure == &god || !is_targetable(figure) || figure.type == FIG_PIPER_FOLLOWER || !is_fair_game(figure))
            continue;
        begin(god, GoAttack);
        return true;
    }
    return false;
}

void pick_soldier_target(Figure& god) {
    for (int id = 0; (id = find_next_figure_near(god.id(), {}, kAttackRange, id));) {
        const Figure& victim = figures[id];
        if (!is_fair_game(victim) || terrain_has(victim.grid_index, TERRAIN_WATER) != (god.kind == GOD_POSEIDON))
            continue;
        set_figure_target(god.id(), id);
        return head_for(god, find_free_tile_in_rings(victim.tile(), kAttackDistance));
    }
    finish_deed(god, god.attacks_left);
}

// Poseidon gives up a barred way without counting it; another god breaks through towards its victim.
void walk_to_victim(Figure& god, int speed) {
    if (!walk_is_barred(god, speed)) return;
    if (god.kind == GOD_POSEIDON) return begin(god, Choose);
    if (!god.target || !break_through(god, figures[god.target].tile())) finish_deed(god, god.attacks_left);
}

void slay(Figure& victim) {
    if (!is_standing(victim)) return;
    victim.start_dying();
    victim.flags |= FIGURE_DEFEATED;
}

void attack(Figure& god) {
    Figure& victim = figures[god.target];
    if (!is_standing(victim) || victim.type == FIG_AMBIENT) return finish_deed(god, god.attacks_left);
    if (god.attacks_left <= 0) {
        god.target = 0;
        return begin(god, Choose);
    }
    if (!throw_cycle(god, victim.tile()) || victim.type == FIG_GOD) return;
    slay(victim);
    finish_deed(god, god.attacks_left);
}

// --- Hermes's robberies ---

void pick_prey(Figure& god) {
    const int prey = first_figure_of_type(god.prey_type);
    if (!prey) return begin(god, GoRob);
    set_figure_target(god.id(), prey);
    head_for(god, god.tile());
}

void waylay(Figure& god) {
    if (--god.action_timer > 0) return;
    slay(figures[god.target]);
    begin(god, GoRob);
}

void rob(Figure& god) {
    if (--god.action_timer > 0) return;
    if (city.treasury > 0)
        city.treasury -= std::min(city.treasury, std::max(city.treasury / kTheftDivisor, kLeastTheft));
    begin(god, Choose);
}

void head_for_landmark(Figure& god, std::initializer_list<BuildingType> types, int fallback) {
    god.destination_building = landmark(types);
    if (!god.destination_building) return begin(god, fallback);
    head_for(god, buildings[god.destination_building].road_tile());
}

// --- Revellers ---

// False once the god has roamed enough and leads its following away.
bool dance_on(Figure& god) {
    keep_walkers_indoors();
    figure_roam_move(god.id(), 1, true);
    god.roam_distance += kRevelPace;
    if (god.roam_distance < god.roam_limit) return true;
    begin(god, LeadAway);
    return false;
}

void revel(Figure& god) {
    if (!dance_on(god) || at_tile_centre(god) || god.tile_progress % 2 != 0 || !lure_bystanders(god)) return;
    god.action_timer = 0;
    god.action = Beckon;
    play_figure_attack_sound(god.id(), false);
}

void beckon(Figure& god) {
    if (!dance_on(god)) return;
    if (++god.action_timer > god_image_frames(god.kind, GodImage::Work)) god.action = Revel;
    if (god.anim_frame == 1) spawn_effects_k20(god.x, god.y, random_next() % 4 + 5);
}

// --- Leaving ---

// The palace; else any building on a road, or any building at all, whichever part of its building it is.
int parting_place() {
    if (const int palace = main_building_by_road(BUILD_PALACE)) return palace;
    if (const int by_road = find_building(1, 0, FIND_IN_USE | FIND_ROAD_ADJACENT)) return by_road;
    return find_building(1, 0, FIND_IN_USE);
}

void hostile_god_exit(Figure& god) {
    drop_route(god);
    const bool leaves_from_city =
        god.kind == GOD_ORVO || god.kind == GOD_APHRODITE || god.kind == GOD_ATHENA || god.kind == GOD_HADES;
    if (const int building = leaves_from_city ? parting_place() : 0) {
        god.set_destination(buildings[building].road_tile());
    } else if (god.kind != GOD_POSEIDON) {
        god.set_destination(find_free_tile_in_rings(scenario.entry_point.pos(), kLandExitDistance));
    } else if (scenario.river_entry.is_set()) {
        const TilePos shore = find_free_tile_in_rings(scenario.river_entry.pos(), kSeaExitDistance);
        god.set_destination(find_nearest_free_tile(shore.x, shore.y).value_or(shore));
    }
    hostile_god_leave_effects(god);
}

void enter_action(Figure& god, int action) {
    const TilePos building = buildings[god.destination_building].pos();
    switch (action) {
        case Plan: return hostile_god_plan(god);
        case GoCurse: return pick_curse_target(god);
        case Curse: god.effect_byte = god_image_frames(god.kind, GodImage::Work); return turn_towards(god, building);
        case GoSmash: return pick_smash_target(god);
        case Smash: pick_strike_point(god); return start_throwing(god, kSmashThrows, god.destination());
        case Duel:
            god.effect_byte = kDuelThrows;
            god.action_timer = god_image_frames(god.kind, GodImage::Throw);
            return;
        case GoRevel: return head_for_landmark(god, {BUILD_PALACE, BUILD_NOTHING}, Leave);
        case Revel: drop_route(god); return god_start_roaming(god);
        case LeadAway: return head_for(god, scenario.entry_point.pos());
        case GoAttack: return pick_soldier_target(god);
        case Attack: return start_throwing(god, kAttackThrows, figures[god.target].tile());
        case GoWaylay: return pick_prey(god);
        case Waylay: god.action_timer = god_image_frames(god.kind, GodImage::Throw); return;
        case GoRob: return head_for_landmark(god, {BUILD_PALACE, BUILD_TAX_OFFICE, BUILD_MINT}, Choose);
        case Rob: god.action_timer = god_image_frames(god.kind, GodImage::Work); return;
        case Leave: return hostile_god_exit(god);
    }
}

void hostile_god_on_action(Figure& god, int action) {
    if (const int next = action_after(action)) god.action_param = next;
    enter_action(god, action);
    god.anim_frame = 0;
}

}  // namespace

void HostileGodBehaviour::on_action(int figure, int action) { hostile_god_on_action(figures[figure], action); }

void hostile_god_step(Figure& god, int speed) {
    if (god.action.is_any(GoCurse, Curse, GoSmash, GoAttack, GoWaylay, Waylay) && hostile_god_leaving(god)) return;
    switch (god.action) {
        case Plan: return hostile_god_plan(god);
        case Choose: return choose_deed(god);
        case GoCurse: return walk_to_building(god, speed, god.curses_left);
        case Curse: return cast_curse(god);
        case GoSmash:
            if (!hostile_god_hits_soldier_here(god)) walk_to_building(god, speed, god.smashes_left);
            return;
        case Smash: return smash(god);
        case GoRevel: return walk_on_or(god, speed, Leave);
        case Revel: return revel(god);
        case Beckon: return beckon(god);
        case LeadAway: return walk_on_or(god, speed, Vanish);
        case GoAttack:
        case GoWaylay: return walk_to_victim(god, speed);
        case Attack: return attack(god);
        case Waylay: return waylay(god);
        case GoRob: return walk_on_or(god, speed, Choose);
        case Rob: return rob(god);
        default:
            return hostile_god_behaviour.step(god.id(), god.kind == GOD_HERMES ? kHermesSpeedFactor * speed : speed,
                                              Vanish, false);
    }
}

}  // namespace orvo
