// Walkers who step out of their building, make their round and go back in.

#include <climits>
#include <vector>

#include "game/economy/buildings/fire.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/figures/walkers/street_steps.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

using enum PatrolAction;

constexpr int kFireLookTicks = 20;
constexpr int kFireAlarmRange = 25;
constexpr int kFireFightingTicks = 50;
constexpr int kBucketReach = 5;
constexpr int kLastSavableDay = 16;  // a building that has burnt for longer is lost
constexpr int kBurntDownDay = 32;

constexpr int kEnemyLookTurns = 10;
constexpr int kWatchRange = 30;
constexpr std::size_t kMaxEnemiesConsidered = 100;
constexpr int kWatchmanWindUpTicks = 12;

constexpr int kPlagueSpeedClass = 1;

// True when the wait is over.
bool wait_inside(Figure& walker) {
    walker.ghost = 1;
    walker.anim_frame = 0;
    return --walker.action_timer <= 0;
}

// The same step leads out to the road and back into the building.
void pass_door(Figure& walker) {
    if (!step_door_walk(walker)) return;
    if (figure_tile_building(walker.id()) == walker.agent_for) return walker.mark_removed();
    walker.action = Roaming;
    roamer_start_from_building(walker.id());
    walker.roam_distance = 0;
}

void walk_back(Figure& walker) {
    if (walk(walker) == MOVE_ARRIVED) {
        start_door_walk(walker, AtDoor, home_of(walker).pos());
    } else if (walker.direction > MOVE_ARRIVED) {
        walker.mark_removed();
    }
}

// The round of a clerk or a superintendent; `round_done` sends a roaming one home.
void step_official(Figure& walker, bool round_done) {
    switch (walker.action.as<PatrolAction>()) {
        case Inside:
            if (wait_inside(walker)) start_door_walk(walker, AtDoor, home_of(walker).road_tile());
            break;
        case AtDoor: pass_door(walker); break;
        case Roaming:
            walker.ghost = 0;
            if (round_done) return_home(walker, Returning);
            roam(walker);
            break;
        case Returning: walk_back(walker); break;
        default: die_fight_or_start(walker, Inside);
    }
}

bool is_on_call(const Figure& walker) {
    return !walker.action.is_any(FigureAction::Dying, FigureAction::Fighting, Inside, AtDoor, ToFire, FightingFire,
                                 Chasing, AtEnemy);
}

int nearest_on_call(FigureType type, TilePos to) {
    int nearest = 0;
    int least = INT_MAX;
    for (const Figure& walker : all_figures()) {
        if (walker.type != type || !walker.is_alive() || !is_on_call(walker)) continue;
        if (const int distance = tile_distance(walker.tile(), to); distance < least) {
            nearest = walker.id();
            least = distance;
        }
    }
    return nearest;
}

void run_to_fire(Figure& superintendent) {
    superintendent.route_mode = ROUTE_OPEN_GROUND;
    if (walk(superintendent) == MOVE_ARRIVED) {
        superintendent.action = FightingFire;
        release_route_slot(superintendent.id());
        superintendent.action_timer = kFireFightingTicks;
        superintendent.roam_distance = superintendent.amount = 0;
    } else if (superintendent.direction > MOVE_ARRIVED) {
        superintendent.mark_removed();
    }
}

void fight_fire(Figure& superintendent) {
    Building& fire = destination_of(superintendent);
    if (!fire.in_use() || fire.burning == 0 || tile_distance(superintendent.tile(), fire.pos()) > kBucketReach) {
        superintendent.action_timer = 1;
    } else if (fire.burning > kLastSavableDay) {
        fire.burning = kBurntDownDay;
    } else {
        for_each_part(get_building_root_part(superintendent.destination_building),
                      [](Building& part) { part.burning = 0; });
    }
    superintendent.attack_direction =
        get_direction_to_tile(superintendent.x, superintendent.y, fire.x, fire.y) % kDirectionCount;

    const int ticks_here = ++superintendent.amount;
    if (--superintendent.action_timer > 0 || ticks_here < sprite_group_frame_count(ImageGroup::SuperintendentDouse))
        return;
    superintendent.reload = kFireLookTicks;  // he looks for the next fire as soon as he is on his way
    return_home(superintendent, Returning);
}

void show_superintendent(Figure& superintendent) {
    const int towards_foe = view_direction(superintendent.attack_direction);
    if (superintendent.action == FightingFire) {
        superintendent.image = sprite_group_frame_image(
            ImageGroup::SuperintendentDouse,
            superintendent.amount % std::max(sprite_group_frame_count(ImageGroup::SuperintendentDouse), 1),
            towards_foe);
    } else if (superintendent.is_fighting()) {
        superintendent.image = directed_image(ImageGroup::SuperintendentWalk, superintendent.anim_frame, towards_foe);
    } else {
        show_walker(superintendent, Fall::Slow);
    }
}

// Watchmen and plague carriers use any road near their home's own.
std::optional<TilePos> road_by_home(Figure& walker) {
    const auto road = road_near(home_of(walker), home_of(walker).road_tile());
    if (!road) walker.mark_removed();
    return road;
}

void step_outside(Figure& walker) {
    if (const auto road = road_by_home(walker)) start_door_walk(walker, AtDoor, *road);
}

void end_watch(Figure& watchman) {
    if (const auto road = road_by_home(watchman)) change_course(watchman, Returning, *road);
}

void chase(Figure& watchman) {
    watchman.route_mode = ROUTE_OPEN_GROUND;
    if (!figure_target_valid(watchman.id())) {
        end_watch(watchman);
        watchman.roam_distance = 0;
    }
    if (walk(watchman) > MOVE_ARRIVED) return watchman.mark_removed();
    if (watchman.direction == MOVE_ARRIVED && watchman.action == Chasing) {
        change_course(watchman, Chasing, figures[watchman.target].tile());
    }
}

void show_watchman(Figure& watchman) {
    if (!watchman.is_fighting()) return show_walker(watchman, Fall::Slow);
    const int frame = std::max(watchman.fight_timer - kWatchmanWindUpTicks, 0) / 2;
    watchman.image =
        sprite_group_frame_image(ImageGroup::WatchmanFight, frame, view_direction(watchman.attack_direction));
}

}  // namespace

int nearest_free_superintendent(int x, int y) { return nearest_on_call(FIG_SUPERINTENDENT, {x, y}); }

bool superintendent_look_for_fire(int id) {
    Figure& lookout = figures[id];
    if (burning_list.count <= 0 || !is_on_call(lookout)) return false;
    // A one-byte count: while every fire is out of his reach he looks each tick, and when it comes round past 255
    // he waits his twenty ticks again.
    if (++lookout.reload < kFireLookTicks) return false;
    const int fire_id = nearest_fire(lookout.x, lookout.y);
    Building& fire = buildings[fire_id];
    if (fire_id == 0 || tile_distance(lookout.tile(), fire.pos()) > kFireAlarmRange) return false;

    const int nearest = nearest_free_superintendent(fire.road_x, fire.road_y);
    Figure& responder = nearest != 0 ? figures[nearest] : lookout;
    lookout.reload = responder.reload = 0;
    responder.destination_building = fire_id;
    change_course(responder, ToFire, fire.road_tile());
    fire.burn_figure = responder.id();
    return true;
}

int find_enemy_for_watchman(int x, int y, int range) {
    std::vector<int> enemies;
    std::vector<int> tiles;
    for (const Figure& figure : all_figures()) {
        if (!is_enemy_soldier_type(figure.type) && figure.type != FIG_WOLF) continue;
        if (!figure.is_alive() || figure.ghost || figure.targeted_by != 0) continue;
        if (tile_distance(figure.tile(), {x, y}) >= range) continue;
        enemies.push_back(figure.id());
        tiles.push_back(figure.grid_index);
        if (enemies.size() == kMaxEnemiesConsidered) break;
    }
    const int nearest = tiles.empty() ? 0 : can_reach_any_11d(x, y, tiles);
    return nearest > 0 ? enemies[nearest - 1] : 0;
}

bool watchman_look_for_enemy(int id) {
    Figure& lookout = figures[id];
    if (military.enemy_companies == 0 || !is_on_call(lookout) || ++lookout.ship_byte < kEnemyLookTurns) return false;
    lookout.ship_byte = 0;
    const int enemy_id = find_enemy_for_watchman(lookout.x, lookout.y, kWatchRange);
    if (enemy_id == 0) return false;

    Figure& enemy = figures[enemy_id];
    const int nearest = nearest_on_call(FIG_WATCHMAN, enemy.tile());
    Figure& responder = nearest != 0 ? figures[nearest] : lookout;
    responder.ship_byte = 0;
    change_course(responder, Chasing, enemy.tile());
    set_figure_target(responder.id(), enemy_id);
    responder.target_serial = enemy.serial;
    enemy.targeted_by = responder.id();
    return true;
}

void clerk_action() {
    Figure& clerk = acting_figure();
    begin_street_tick(clerk, kMiddlingWalk, is_main_walker(clerk));
    step_official(clerk, has_roamed_enough(clerk) || roam_back_at_start());
    show_walker(clerk, Fall::Quick);
}

void superintendent_action() {
    Figure& superintendent = acting_figure();
    begin_street_tick(superintendent, kLongWalk, is_main_walker(superintendent));
    superintendent_look_for_fire(current_figure);
    switch (superintendent.action.as<PatrolAction>()) {
        case ToFire: run_to_fire(superintendent); break;
        case FightingFire: fight_fire(superintendent); break;
        default: step_official(superintendent, has_roamed_enough(superintendent));
    }
    show_superintendent(superintendent);
}

void figure_action_watchman() {
    Figure& watchman = acting_figure();
    begin_street_tick(watchman, kLongWalk, is_main_walker(watchman));
    if (watchman.anim_frame == 0) watchman_look_for_enemy(current_figure);
    switch (watchman.action.as<PatrolAction>()) {
        case Inside:
            if (wait_inside(watchman)) step_outside(watchman);
            break;
        case AtDoor: pass_door(watchman); break;
        case Roaming:
            watchman.ghost = 0;
            if (has_roamed_enough(watchman)) end_watch(watchman);
            roam(watchman);
            break;
        case Returning: walk_back(watchman); break;
        case Chasing: chase(watchman); break;
        default: die_fight_or_start(watchman, Inside);
    }
    show_watchman(watchman);
}

void figure_action_plague_carrier() {
    Figure& carrier = acting_figure();
    begin_street_tick(carrier, carrier.action_timer, true);  // the outbreak leaves his walk's length in the timer
    carrier.extra_image = carrier.ghost = 0;
    switch (carrier.action.as<PatrolAction>()) {
        case Inside:
            play_figure_work_sound(current_figure);
            carrier.ghost = 1;
            carrier.anim_frame = 0;
            step_outside(carrier);
            break;
        case AtDoor: pass_door(carrier); break;
        case Roaming:
            if (has_roamed_enough(carrier)) carrier.mark_removed();
            figure_roam_at_speed(current_figure, kPlagueSpeedClass);
            break;
        default: step_dying_or_fighting(carrier);
    }
    show_walker(carrier, Fall::Slow);
}

}  // namespace orvo
