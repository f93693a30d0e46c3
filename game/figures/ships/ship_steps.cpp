#include "game/figures/ships/ship_steps.h"

#include <algorithm>

#include "game/figures/combat.h"
#include "game/figures/figure_images.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/steps.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/army/figure_properties.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kSlowestShip = 3;
constexpr int kFastestShip = 18;
constexpr int kStandOff = 2;  // tiles
constexpr int kLongestRammingPause = 15;
constexpr int kPauseTicks = 75;
constexpr int kLookoutSquare = 18;
constexpr int kSinkingTicks = 33;
constexpr int kShotPhaseTicks = 100;
constexpr int kTicksPerSinkingFrame = 3;

// By the direction in which the threat pushes the ship.
constexpr std::array<TilePos, 3> kRetreats[kDirectionCount] = {
    {{{0, -10}, {10, -10}, {-10, -10}}}, {{{0, -10}, {10, -10}, {10, 0}}},   {{{10, -10}, {10, 0}, {10, 10}}},
    {{{10, 0}, {10, 10}, {0, 10}}},      {{{10, 10}, {0, 10}, {-10, 10}}},   {{{0, 10}, {-10, 0}, {-10, 10}}},
    {{{-10, 0}, {-10, 10}, {-10, -10}}}, {{{-10, 0}, {-10, -10}, {0, -10}}},
};

int chasing_speed(Figure& ship) {
    if (ship.heading != ship.direction) ship.straight_moves = 0;
    if (ship.tile() != ship.target_tile()) {
        ship.target_x = ship.x;
        ship.target_y = ship.y;
        ++ship.straight_moves;
    }
    const int speed = figure_speed(ship.id());
    return ship.straight_moves < figure_property(ship.id(), PROP_SPRINT) ? std::min(2 * speed, kFastestShip) : speed;
}

void ram_ship_ahead(Figure& ship) {
    if (ship.ramming_pause > 0) {
        ship.ramming_pause = std::min(ship.ramming_pause - 1, kLongestRammingPause);
        return;
    }
    const int victim = ship.type == FIG_TRIREME ? enemy_ship_ahead(ship.id()) : player_ship_ahead(ship.id());
    if (!victim || !is_targetable(figures[victim])) return;
    resolve_hit(ship.id(), victim, false);
    ship.ramming_pause = figure_property(ship.id(), PROP_RAM_RELOAD);
}

}  // namespace

int ship_hull_percent(int id) {
    const Figure& ship = figures[id];
    return ship.full_hull > 0 ? static_cast<int>(std::int64_t{100} * ship.hull / ship.full_hull) : 0;
}

TilePos free_water_near(TilePos tile) { return find_nearest_free_tile(tile.x, tile.y).value_or(tile); }

int trireme_move(Figure& ship, bool chase) {
    if (ship.direction == MOVE_ARRIVED && ship.tile() == ship.destination()) return MOVE_ARRIVED;
    ship.stop_byte = 0;
    const int speed = chase ? chasing_speed(ship) : std::clamp(figure_speed(ship.id()), kSlowestShip, kFastestShip);
    if (travel(ship, speed) == MOVE_LOST) release_route_slot(ship.id());
    return ship.direction;
}

void heave_to(Figure& ship) { head_for(ship, ship.tile()); }

void note_origin(Figure& ship) {
    ship.origin_x = ship.x;
    ship.origin_y = ship.y;
}

void start_sinking(Figure& ship) {
    if (ship.is_dying()) return;
    ship.start_dying();
    ship.anim_frame = 0;
}

bool is_in_range(const Figure& ship, const Figure& target) {
    return tile_distance(ship.tile(), target.tile()) <= figure_property(ship.id(), PROP_RANGE);
}

bool shot_is_due(Figure& ship) {
    ship.fight_timer = 0;
    if (++ship.reload <= figure_property(ship.id(), PROP_RELOAD)) return false;
    ship.reload = 0;
    return true;
}

bool shot_is_due_in_phase(Figure& ship) {
    if (ship.fight_timer > 0 && ++ship.fight_timer > kShotPhaseTicks) ship.fight_timer = 0;
    if (++ship.reload <= figure_property(ship.id(), PROP_RELOAD)) return false;
    ship.reload = 0;
    ship.fight_timer = 0;
    return true;
}

void fire_at(Figure& ship, TilePos at) {
    ship.fight_timer = 1;
    const FigureType missile = ship.type == FIG_TRIREME ? FIG_PLAYER_MISSILE : FIG_ENEMY_MISSILE;
    create_missile(ship.id(), ship.x, ship.y, at.x, at.y, missile);
}

void fire_at(Figure& ship, const Figure& target) { fire_at(ship, target.tile()); }

void shoot_if_in_range(Figure& ship, const Figure& target) {
    if (is_targetable(target) && is_in_range(ship, target) && shot_is_due(ship)) fire_at(ship, target);
}

bool ship_close_in(Figure& ship) {
    const bool under_way = trireme_move(ship, true) != MOVE_ARRIVED;
    const bool alongside = ship.target && tile_distance(ship.tile(), figures[ship.target].tile()) <= kStandOff;
    ram_ship_ahead(ship);
    if (alongside) heave_to(ship);
    return under_way && !alongside;
}

bool pause_is_over(Figure& ship) {
    if (++ship.action_timer < kPauseTicks) return false;
    ship.action_timer = 0;
    return true;
}

bool ship_retreat_from(Figure& ship, ShipSide side) {
    const int threat = ship_find_nearest_in_square(ship.id(), kLookoutSquare, side);
    if (!threat) return false;
    head_for(ship,
             ship_pick_open_water_point(ship.id(), kRetreats[slope_direction(figures[threat].tile(), ship.tile())]));
    return true;
}

int sinking_image(const Figure& ship, ImageGroup group) {
    if (ship.action_timer >= kSinkingTicks)
        return held_frame_image(ImageGroup::ShipSplash, ship.action_timer - kSinkingTicks);
    const int frame = std::max<int>(ship.action_timer, 0) / kTicksPerSinkingFrame;
    return sprite_group_frame_image(group, frame, figure_view_direction(ship));
}

int fleet_rowing_image(Figure& ship, ImageGroup group) {
    constexpr int kOarFrames = 4;
    constexpr int kHeadings = 16;
    advance_anim_frame(ship, kOarFrames);
    return first_image(group) + ship.anim_frame * kHeadings + figure_view_direction(ship) * 2 + 1;
}

}  // namespace orvo
