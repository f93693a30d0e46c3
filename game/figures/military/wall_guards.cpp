#include "game/figures/military/wall_guards.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/target_search.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kGuardWaitTicks = 40;  // at the post, at the end of a patrol, and between two looks for enemies
constexpr int kGuardAlertRange = 10;
constexpr int kGuardRoamLimit = 4800;
constexpr int kLongPatrol = 8;
constexpr int kShortPatrol = 3;
constexpr int kPatrolSearchRadius = 6;
constexpr int kRelocationRadius = 2;
constexpr int kWallHeight = 18;
constexpr int kTowerHeight = 98;
constexpr int kGateTicks = 24;  // a guard crosses a gatehouse indoors
constexpr int kStructureLiftTicks = 10;
constexpr int kLastDrawFrame = 4;

constexpr int kBallistaLookTicks = 20;
constexpr int kBallistaReleaseTick = 10;
constexpr int kBallistaShotTicks = 24;

// The corner of the tower that faces the viewer, by view orientation / 2.
constexpr Slots<TilePos, 4> kFrontCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

bool tower_serves(const Building& tower) {
    return tower.in_use() && tower.employees > 0 && city.palace_id > 0 &&
           tower.roadnet == buildings[city.palace_id].roadnet;
}

void set_on_structure(Figure& figure, bool raised) {
    figure.lift_ticks = raised ? kStructureLiftTicks : 0;
    figure.on_structure = raised;
}

void man_the_walls(Figure& figure) {
    figure.route_mode = ROUTE_WALLS;
    figure.draw_offset_on = 0;
    figure.ghost = 0;
    set_on_structure(figure, true);
}

int enemy_in_range(const Figure& figure) {
    return find_nearest_enemy_soldier(figure.id(), figure_property(figure.id(), PROP_RANGE));
}

// The counter rests once it has passed the reload time.
bool reloaded(Figure& figure) {
    const int ticks = figure_property(figure.id(), PROP_RELOAD);
    if (figure.reload <= ticks) ++figure.reload;
    return figure.reload > ticks;
}

void shoot_at(const Figure& figure, const Figure& enemy) {
    create_missile(figure.id(), figure.x, figure.y, enemy.x, enemy.y, FIG_PLAYER_MISSILE);
}

bool waited_long_enough(Figure& guard) {
    if (++guard.action_timer <= kGuardWaitTicks) return false;
    guard.action_timer = 0;
    return true;
}

// Each patrol goes a quarter turn further round than the last. The long look is held inside the map; the short
// ones may start beyond its edge, where the search keeps to the tiles that are on it.
std::optional<TilePos> wall_guard_find_patrol_tile(const Figure& guard) {
    Building& tower = buildings[guard.agent_for];
    for (int attempt = 0; attempt <= 4; ++attempt) {
        const TilePos step = direction_steps[tower.patrol_direction];
        TilePos from{tower.x + step.x * kShortPatrol, tower.y + step.y * kShortPatrol};
        if (attempt == 0) {
            from = {std::clamp(tower.x + step.x * kLongPatrol, 0, map_width - 1),
                    std::clamp(tower.y + step.y * kLongPatrol, 0, map_height - 1)};
        }
        const std::optional<TilePos> wall = find_wall_walk_tile_in_radius(from.x, from.y, 1, kPatrolSearchRadius);
        if (wall || attempt > 0) tower.patrol_direction = (tower.patrol_direction + 2) % kDirectionCount;
        if (wall) return wall;
    }
    return std::nullopt;
}

void wall_guard_check_enemies(Figure& guard) {
    if (military.enemy_companies == 0 || guard.is_dying() || guard.is_fighting() || guard.lift > 0) return;
    if (++guard.ship_byte < kGuardWaitTicks) return;
    guard.ship_byte = 0;
    const int enemy = enemy_in_range(guard);
    if (!enemy || tile_distance(guard.tile(), figures[enemy].tile()) > kGuardAlertRange) return;
    guard.action = WALL_GUARD_SHOOTING;
    guard.set_destination(guard.tile());
}

void walk_back(Figure& guard) {
    guard.action = WALL_GUARD_RETURNING;
    head_for(guard, guard.origin());
}

void take_post(Figure& guard) {
    const TilePos tower = buildings[guard.agent_for].pos();
    move_figure_to_tile(guard, tower);
    guard.origin_x = tower.x;
    guard.origin_y = tower.y;
    guard.action = WALL_GUARD_AT_POST;
    release_route_slot(guard.id());
}

void stand_at_post(Figure& guard) {
    guard.anim_frame = 0;
    if (!waited_long_enough(guard)) return;
    if (const std::optional<TilePos> wall = wall_guard_find_patrol_tile(guard)) {
        guard.action = WALL_GUARD_PATROLLING;
        head_for(guard, *wall);
    }
}

void shoot_from_wall(Figure& guard) {
    figure_walk_to_centre(guard.id(), 1);
    if (!reloaded(guard)) return;
    const int enemy = enemy_in_range(guard);
    if (!enemy) return walk_back(guard);
    turn_towards(guard, figures[enemy].tile());
    guard.reload = 0;
    shoot_at(guard, figures[enemy]);
}

void step_guard(Figure& guard) {
    const int id = guard.id();
    switch (guard.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(id); break;
        case static_cast<int>(FigureAction::Fighting): figure_fight_tick(id); break;
        case WALL_GUARD_AT_POST: stand_at_post(guard); break;
        case WALL_GUARD_SHOOTING: shoot_from_wall(guard); break;
        case WALL_GUARD_PATROLLING:
            if (travel(guard, figure_speed(id)) < MOVE_ARRIVED) break;
            guard.action = guard.direction == MOVE_ARRIVED ? WALL_GUARD_LOOKING_OUT : WALL_GUARD_AT_POST;
            break;
        case WALL_GUARD_LOOKING_OUT:
            if (waited_long_enough(guard)) walk_back(guard);
            break;
        case WALL_GUARD_RETURNING:
            if (travel(guard, figure_speed(id)) == MOVE_ARRIVED) guard.action = WALL_GUARD_AT_POST;
            if (guard.direction > MOVE_ARRIVED) guard.mark_removed();
            break;
        case WALL_GUARD_GOING_TO_TOWER:
            guard.route_mode = ROUTE_OPEN_GROUND;
            guard.ghost = 0;
            set_on_structure(guard, false);
            if (travel(guard, figure_speed(id)) == MOVE_ARRIVED) take_post(guard);
            if (guard.direction > MOVE_ARRIVED) guard.mark_removed();
            break;
        default: guard.action = WALL_GUARD_AT_POST;
    }
}

int guard_image(const Figure& guard) {
    const int view = figure_view_direction(guard);
    if (guard.is_dying()) return held_frame_image(ImageGroup::WallGuardDie, guard.action_timer / 2);
    if (guard.action == WALL_GUARD_SHOOTING) {
        return directed_image(ImageGroup::WallGuardShoot, std::min(guard.reload / 2, kLastDrawFrame), view);
    }
    if (guard.action == WALL_GUARD_LOOKING_OUT)
        return directed_image(ImageGroup::WallGuardIdle, guard.anim_frame / 3, view);
    return walking_image(guard, ImageGroup::WallGuardWalk);
}

void ballista_watch(Figure& ballista) {
    if (++ballista.action_timer <= kBallistaLookTicks) return;
    ballista.action_timer = 0;
    if (!enemy_in_range(ballista)) return;
    ballista.action = BALLISTA_FIRING;
    ballista.reload = figure_property(ballista.id(), PROP_RELOAD);
}

void ballista_fire(Figure& ballista) {
    if (!reloaded(ballista)) return;
    const int enemy = enemy_in_range(ballista);
    if (!enemy) {
        ballista.action = BALLISTA_IDLE;
        return;
    }
    turn_towards(ballista, figures[enemy].tile());
    if (++ballista.action_timer == kBallistaReleaseTick) shoot_at(ballista, figures[enemy]);
    if (ballista.action_timer >= kBallistaShotTicks) ballista.action_timer = ballista.reload = 0;
}

// It lingers at the start and the middle of its motion, and now and then turns to watch another way.
int ballista_idle_image(Figure& ballista) {
    constexpr int kTurnFrame = 5;
    const int frames = std::max(sprite_group_frame_count(ImageGroup::WallGuardIdle), 1);
    const int frame = ballista.anim_frame % frames;
    if ((frame != 0 && frame != frames / 2) || ++ballista.effect_byte > frames) {
        ballista.effect_byte = 0;
        ++ballista.anim_frame;
    }
    if (ballista.anim_frame >= frames && ballista.anim_frame % kWalkFrames == kTurnFrame) {
        ballista.direction = (ballista.facing() + 1) % kDirectionCount;
        ballista.anim_frame = 0;
    }
    return directed_image(ImageGroup::WallGuardIdle, ballista.anim_frame % frames, figure_view_direction(ballista));
}

}  // namespace

void figure_action_wall_guard() {
    Figure& guard = figures[current_figure];
    const Building& tower = buildings[guard.agent_for];
    man_the_walls(guard);
    guard.roam_limit = kGuardRoamLimit;
    if (!tower_serves(tower) || tower.agent != current_figure) guard.mark_removed();
    if (guard.lift > 0) {
        --guard.lift;
        guard.ghost = 1;
        set_on_structure(guard, false);
    }
    advance_anim_frame(guard);
    if (guard.action != WALL_GUARD_GOING_TO_TOWER) wall_guard_check_enemies(guard);
    step_guard(guard);

    if (terrain_has(guard.grid_index, TERRAIN_WALL)) {
        guard.height = kWallHeight;
    } else if (terrain_has(guard.grid_index, TERRAIN_GATE)) {
        guard.lift = kGateTicks;
    }
    guard.image = guard_image(guard);
}

void figure_action_ballista() {
    Figure& ballista = figures[current_figure];
    const Building& tower = buildings[ballista.agent_for];
    man_the_walls(ballista);
    ballista.height = kTowerHeight;
    if (!tower_serves(tower) || tower.boat_slot != current_figure || !tower.agent) ballista.mark_removed();
    const TilePos corner = tower.pos() + kFrontCorners[view_orientation() / 2];
    if (ballista.tile() != corner) move_figure_to_tile(ballista, corner);

    switch (ballista.action) {
        case static_cast<int>(FigureAction::Dying): ballista.mark_removed(); break;
        case BALLISTA_IDLE: ballista_watch(ballista); break;
        case BALLISTA_FIRING: ballista_fire(ballista); break;
        default: ballista.action = BALLISTA_IDLE;
    }
    // While it is firing it holds its aim, reloading included; only an idle ballista looks about.
    ballista.image =
        ballista.action == BALLISTA_FIRING
            ? directed_image(ImageGroup::WallGuardShoot, ballista.action_timer / 2, figure_view_direction(ballista))
            : ballista_idle_image(ballista);
}

void relocate_wall_guards() {
    for (Figure& guard : all_figures()) {
        if (!guard.is_alive() || guard.type != FIG_WALLGUY || guard.is_dying()) continue;
        if (grids.wall_walk[guard.grid_index] == WALL_WALKABLE) continue;
        const std::optional<TilePos> wall = find_wall_walk_tile_in_radius(guard.x, guard.y, 1, kRelocationRadius);
        if (!wall) {
            take_post(guard);
            continue;
        }
        move_figure_to_tile(guard, *wall);
        guard.tile_progress = 0;
        guard.previous_x = guard.x;
        guard.previous_y = guard.y;
        guard.x15 = guard.x * kSubStepsPerTile;
        guard.y15 = guard.y * kSubStepsPerTile;
        walk_back(guard);
    }
}

void remove_wall_guards_near(TilePos tile) {
    for (Figure& guard : all_figures()) {
        if (guard.is_alive() && guard.type == FIG_WALLGUY && tile_distance(guard.tile(), tile) <= 1)
            guard.mark_removed();
    }
}

}  // namespace orvo
