// The spawners draw from the game's generator, so the order and the number of their draws matter.

#include <algorithm>

#include "game/economy/building.h"
#include "game/figures/movement.h"
#include "game/map/map_geometry.h"
#include "game/render/effects/effect.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr TilePos kTileMiddle{8, 8};
constexpr int kPercent = 100;

constexpr int kBubbleHeight = 10;
constexpr int kBubbleVariants = 6;
constexpr int kSplashHeight = 4;
constexpr int kSplashVariants = 4;
constexpr int kHeadingsPerDirection = 31;
constexpr int kHeadingScatter = 8;

constexpr int kGiftSpeed = 2;
constexpr int kGiftMarkerHeight = 8;
constexpr int kHoverHeight = 15;
constexpr int kDecorationPhases = 32;
constexpr int kProjectileSpeed = 6;

constexpr int kCurseLights = 4;
constexpr int kCurseLightHeight = 10;
constexpr int kCurseRadius = 2 * kSubStepsPerTile;
constexpr int kCurseAngleStep = 16;

constexpr int kFastestScatter = 4;
constexpr int kSparkRange = 8;
constexpr int kDebrisRange = 4;
constexpr int kDebrisVariants = 5;
constexpr int kTilesPerBurst = 4;

int random_below(int count) { return random_next() % count; }

void fly_to(Figure& effect, TilePos destination, int speed) {
    figure_start_straight_move(effect, destination);
    effect.type_counter = static_cast<std::uint8_t>(speed);
    effect.direction =
        static_cast<std::int8_t>(get_direction8_by_slope(effect.x, effect.y, destination.x, destination.y));
}

TilePos centre_of(const Building& building) { return building.pos() + TilePos{building.size / 2, building.size / 2}; }

// Along one axis, a place in the part of the tile that a front moving by `step` has covered.
int covered_place(int step, int progress) {
    const int start = step < 0 ? kPercent - progress : progress / kPercent * kPercent;
    const int span = step == 0 ? kPercent : std::max(progress % kPercent, 1);
    return (start + random_below(span)) * (kSubStepsPerTile - 1) / kPercent;
}

void spawn_bubble(EffectKind kind, TilePos tile, int direction, int progress) {
    const TilePos step = direction_steps[direction];
    EffectSpawn spawn{.kind = kind, .tile = tile, .height = kBubbleHeight};
    spawn.place.x = std::min(covered_place(step.x, progress), kSubStepsPerTile - 1);
    spawn.place.y = std::min(covered_place(step.y, progress), kSubStepsPerTile - 1);
    spawn.variant = random_below(kBubbleVariants);
    spawn_effect(spawn);
}

void spawn_splash(EffectKind kind, TilePos tile, int direction, int speeds) {
    EffectSpawn spawn{.kind = kind, .tile = tile, .place = kTileMiddle, .height = kSplashHeight};
    spawn.speed_x = direction * kHeadingsPerDirection + random_below(kHeadingScatter) - kHeadingScatter / 2;
    spawn.speed_y = (random_below(speeds) + 1) / 2;
    spawn.variant = random_below(kSplashVariants);
    spawn_effect(spawn);
}

void spawn_blob(EffectKind kind, TilePos tile, int least_speed) {
    constexpr int kLeastLift = 6;
    EffectSpawn spawn{.kind = kind, .tile = tile, .place = kTileMiddle, .height = kSplashHeight};
    random_next();
    const int heading = random_next();
    spawn.speed_x = heading + heading % kHeadingScatter - kHeadingScatter / 2;
    spawn.speed_y = (least_speed + random_below(2 * least_speed)) * kEffectFineness;
    spawn.speed_z = (kLeastLift + random_below(kLeastLift)) * kEffectFineness;
    spawn.variant = random_below(kSplashVariants);
    spawn_effect(spawn);
}

void spawn_on_building(EffectKind kind, int building_id, TilePos tile, int height) {
    Figure* figure = spawn_effect({.kind = kind, .tile = tile, .place = kTileMiddle, .height = height});
    if (figure) figure->effect.param1 = static_cast<std::int16_t>(building_id);
}

void spawn_decoration(EffectKind kind, TilePos tile) {
    Figure* figure = spawn_effect({.kind = kind, .tile = tile, .place = kTileMiddle});
    if (figure) figure->anim_frame = static_cast<std::uint8_t>(random_below(kDecorationPhases));
}

void spawn_debris(TilePos tile, TilePos outward, int value) {
    Figure* debris = spawn_effect({.kind = EffectKind::Debris, .tile = tile});
    if (!debris) return;
    const int distance = random_below(kDebrisRange);
    fly_to(*debris, tile + TilePos{outward.x * distance, outward.y * distance}, random_below(kFastestScatter) + 1);
    debris->image_variant = random_below(kDebrisVariants);
    debris->effect_value = value;
}

// Three pieces fly outward from each corner of the square.
void spawn_burst(TilePos tile, int side, bool sound, int value) {
    for (const TilePos corner : {TilePos{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        const TilePos from = tile + TilePos{corner.x * side, corner.y * side};
        const TilePos out{2 * corner.x - 1, 2 * corner.y - 1};
        for (const TilePos way : {TilePos{0, out.y}, {out.x, 0}, out}) spawn_debris(from, way, value);
    }
    if (sound) play_ui_effect(UiEffect::Collapse);
}

}  // namespace

void spawn_effects_k0_in_square(int x, int y, int side, bool sound, int value) {
    if (side < 2) return spawn_burst({x, y}, side, sound, value);
    for (int row = y; row < y + side; ++row) {
        for (int column = x; column < x + side; ++column) {
            if (random_below(kTilesPerBurst) == 0) spawn_burst({column, row}, 1, sound, value);
        }
    }
}

void spawn_tile_object_effect_k1(int x, int y, int direction, int progress) {
    spawn_bubble(EffectKind::LavaBubble, {x, y}, direction, progress);
}

void spawn_tile_object_effect_k2(int x, int y, int direction) {
    constexpr int kLavaSpeeds = 3;
    spawn_splash(EffectKind::LavaSplash, {x, y}, direction, kLavaSpeeds);
}

void spawn_tile_object_effect_k3(int x, int y) {
    constexpr int kLeastLavaSpeed = 2;
    spawn_blob(EffectKind::LavaBlob, {x, y}, kLeastLavaSpeed);
}

void spawn_tile_object_effect_k4(int x, int y, int direction, int progress) {
    spawn_bubble(EffectKind::FloodFoam, {x, y}, direction, progress);
}

void spawn_tile_object_effect_k5(int x, int y, int direction) {
    constexpr int kWaterSpeeds = 4;
    spawn_splash(EffectKind::FloodSplash, {x, y}, direction, kWaterSpeeds);
}

void spawn_tile_object_effect_k6(int x, int y) {
    constexpr int kLeastWaterSpeed = 4;
    spawn_blob(EffectKind::FloodBlob, {x, y}, kLeastWaterSpeed);
}

void spawn_god_gift_effect(int god_figure_id, int building_id) {
    Figure* gift = spawn_effect({.kind = EffectKind::GodGift, .tile = figures[god_figure_id].tile()});
    if (!gift) return;
    fly_to(*gift, buildings[building_id].pos(), kGiftSpeed);
    gift->effect.param1 = static_cast<std::int16_t>(building_id);
}

void spawn_gift_marker_effect(int building_id) {
    spawn_on_building(EffectKind::GiftMarker, building_id, buildings[building_id].pos(), kGiftMarkerHeight);
}

void spawn_god_action_effects(int building_id, int god_figure_id) {
    const Figure& god = figures[god_figure_id];
    const TilePos centre = centre_of(buildings[building_id]);
    const int direction = get_direction8_by_slope(god.x, god.y, centre.x, centre.y);
    for (int i = 0; i < kCurseLights; ++i) {
        Figure* light = spawn_effect(
            {.kind = EffectKind::GodAction, .tile = god.tile(), .place = kTileMiddle, .height = kCurseLightHeight});
        if (!light) continue;
        light->set_destination(centre);
        light->action_timer = god.tile() == centre ? 0 : kCurseRadius;
        light->effect_byte = static_cast<std::uint8_t>(kCurseAngleStep * (direction + i));
        light->effect.param1 = static_cast<std::int16_t>(building_id);
        light->effect.param2 = god.kind;
        light->effect.param3 = static_cast<std::int16_t>(i);
    }
}

void spawn_effect_k16_on_building(int building_id) {
    spawn_on_building(EffectKind::CurseMarker, building_id, centre_of(buildings[building_id]), kHoverHeight);
}

void spawn_plague_effect(int building_id) {
    spawn_on_building(EffectKind::Plague, building_id, centre_of(buildings[building_id]), kHoverHeight);
}

void spawn_decoration_effect(int x, int y) { spawn_decoration(EffectKind::Decoration, {x, y}); }

void spawn_decoration_effect2(int x, int y) { spawn_decoration(EffectKind::Decoration2, {x, y}); }

int spawn_follower_effect(int x, int y, bool flag, int value) {
    Figure* follower = spawn_effect({.kind = EffectKind::Follower, .tile = {x, y}, .place = kTileMiddle});
    if (!follower) return 0;
    follower->effect.param1 = !flag;
    follower->effect.param2 = static_cast<std::int16_t>(value);
    return follower->id();
}

void spawn_effects_k20(int x, int y, int count) {
    for (int i = 0; i < count; ++i) {
        Figure* spark = spawn_effect({.kind = EffectKind::Spark, .tile = {x, y}});
        if (!spark) continue;
        const int to_x = x - random_below(kSparkRange) + kSparkRange / 2;
        const int to_y = y - random_below(kSparkRange) + kSparkRange / 2;
        fly_to(*spark, {to_x, to_y}, random_below(kFastestScatter) + 1);
    }
}

void spawn_projectile_effect(TilePos from, TilePos to) {
    Figure* projectile = spawn_effect({.kind = EffectKind::Projectile, .tile = from});
    if (projectile) fly_to(*projectile, to, kProjectileSpeed);
}

}  // namespace orvo
