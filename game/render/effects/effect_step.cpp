// One tick of an effect: its motion, and what its kind does.

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/figures/tile_chains.h"
#include "game/figures/walkers/migrants.h"
#include "game/map/map_geometry.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_figure.h"
#include "game/render/effects/effect.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {
namespace {

constexpr int kPolarDivisor = 32;
constexpr int kGravity = 4;

// An effect is drawn from the tile in front of its own, and so this much higher.
constexpr int kViewTileLift = 30;

constexpr int kTicksPerScreenTest = 16;
constexpr int kSpiralTurn = 9;
constexpr int kSpiralShrink = 4;
constexpr int kFollowerLag = 10;
constexpr int kImpactSparks = 8;

constexpr int kBobTicks = 16;
constexpr int kBobDivisor = 32;
constexpr Point kPlagueOffset{0, -10};

// From the building's first tile to its top on the screen, by rotation / 2.
constexpr Point kGiftMarkerOffsets[] = {{0, 10}, {60, -15}, {0, -45}, {-60, -15}};

TilePos velocity(const EffectRecord& effect) {
    if (!(effect.flags & EFFECT_POLAR)) return {effect.speed_x, effect.speed_y};
    const int sine = arc_sine(effect.speed_x);
    const int cosine = arc_cosine(effect.speed_x);
    return {(sine + cosine) * effect.speed_y / kPolarDivisor, (cosine - sine) * effect.speed_y / kPolarDivisor};
}

// Moves a place within a tile, and gives the number of tiles crossed.
int advance_place(std::int8_t& place, int distance) {
    const int moved = place + distance;
    const int tiles = (moved < 0 ? moved - (kEffectUnitsPerTile - 1) : moved) / kEffectUnitsPerTile;
    place = static_cast<std::int8_t>(moved - tiles * kEffectUnitsPerTile);
    return tiles;
}

void drift(Figure& figure) {
    EffectRecord& effect = figure.effect;
    effect.height = static_cast<std::int16_t>(std::max(effect.height + effect.speed_z, 0));
    const TilePos speed = velocity(effect);
    if (speed == TilePos{}) return;
    const TilePos to =
        figure.tile() + TilePos{advance_place(effect.sub_x, speed.x), advance_place(effect.sub_y, speed.y)};
    if (to == figure.tile()) return;
    is_on_grid(to) ? move_figure_to_tile(figure, to) : remove_effect(figure);
}

// True on arrival.
bool fly(Figure& figure) { return figure_move_steps(figure.id(), figure.type_counter); }

void set_draw_offset(Figure& figure, Point offset) {
    figure.sub_x = static_cast<std::int8_t>(offset.x);
    figure.sub_y = static_cast<std::int8_t>(offset.y);
}

void hover_while(Figure& figure, bool condition, Point offset) {
    condition ? set_draw_offset(figure, offset) : remove_effect(figure);
}

void splash_on_landing(Figure& figure, EffectKind splash) {
    EffectRecord& effect = figure.effect;
    if (effect.height != 0 || effect.speed_z >= 0) return;
    effect.kind = static_cast<std::uint8_t>(splash);
    effect.flags = effect_kind_flags(splash);
    effect.speed_x = effect.speed_y = 0;
    effect.speed_z = 0;
    figure.anim_frame = 0;
}

void deliver_gift(Figure& gift) {
    if (!fly(gift)) return;
    remove_effect(gift);
    spawn_gift_marker_effect(gift.effect.param1);
}

// The first of the lights carries the curse.
void circle_in(Figure& light) {
    if (!figure_move_on_arc(light.id(), kSpiralTurn, kSpiralShrink)) return;
    if (light.effect.param3 == 0) curse_strikes_type(light.effect.param2, buildings[light.effect.param1].type);
    remove_effect(light);
}

void strike_on_arrival(Figure& projectile) {
    if (!fly(projectile)) return;
    remove_effect(projectile);
    const auto [x, y] = projectile.tile();
    play_ui_effect(UiEffect::ArcherImpact);
    spawn_effects_k0_in_square(x, y, 1, true);
    building_destroy_at_tile(x, y, tile_index(x, y));
    spawn_effects_k20(x, y, kImpactSparks);
    kill_figures_on_tile(tile_index(x, y));
}

// It is pulled along behind an immigrant, and walks the last steps into the house by itself.
void follow_leader(Figure& follower) {
    const Figure& leader = figures[follower.leader];
    if (!leader.is_alive()) return remove_effect(follower);
    if (leader.is_dying()) return;
    std::uint8_t& flags = follower.effect.flags;
    if (leader.action != ImmigrantAction::Entering) {
        flags &= ~EFFECT_OWN_POSITION;
        follower.draw_offset_on = 0;
        return oxcart_follow(follower.id(), follower.leader, kFollowerLag, false);
    }
    if (!(flags & EFFECT_OWN_POSITION)) figure_start_straight_move(follower, leader.destination());
    flags |= EFFECT_OWN_POSITION;
    follower.draw_offset_on = 1;
    if (figure_move_steps(follower.id(), 1)) remove_effect(follower);
}

void act(Figure& figure) {
    const Building& building = buildings[figure.effect.param1];
    switch (effect_kind(figure)) {
        case EffectKind::Debris: fly(figure); return;
        case EffectKind::LavaBlob: return splash_on_landing(figure, EffectKind::LavaSplash);
        case EffectKind::FloodBlob: return splash_on_landing(figure, EffectKind::FloodSplash);
        case EffectKind::GodGift: return deliver_gift(figure);
        case EffectKind::GodAction: return circle_in(figure);
        case EffectKind::Follower: return follow_leader(figure);
        case EffectKind::Projectile: return strike_on_arrival(figure);
        case EffectKind::Spark:
            if (fly(figure)) remove_effect(figure);
            return;
        case EffectKind::GiftMarker:
            return hover_while(figure, building.blessing != 0, kGiftMarkerOffsets[view_orientation() / 2]);
        case EffectKind::CurseMarker: {
            const int bob = arc_sine(kBobTicks * (figure.anim_frame % kBobTicks)) / kBobDivisor;
            return hover_while(figure, walker_ban_days[building.type] != 0, {0, bob});
        }
        case EffectKind::Plague: return hover_while(figure, building.plague != 0, kPlagueOffset);
        default: return;
    }
}

// Each effect is tested on one tick in sixteen.
bool has_left_screen(const Figure& figure) {
    if (figure.effect.flags & EFFECT_UNSEEN_TOO) return false;
    return (tick_counter - figure.serial) % kTicksPerScreenTest == 0 && !is_near_screen(figure.tile());
}

// The figure's own movement keeps its position for the kinds that use it.
bool is_placed_by_record(const Figure& figure) {
    const EffectKind kind = effect_kind(figure);
    return !(figure.effect.flags & EFFECT_OWN_POSITION) && kind != EffectKind::GodGift && kind != EffectKind::GodAction;
}

void place_figure(Figure& figure) {
    const EffectRecord& effect = figure.effect;
    if (is_placed_by_record(figure)) {
        figure.x15 = static_cast<std::int16_t>(figure.x * kSubStepsPerTile + effect.sub_x / kEffectFineness);
        figure.y15 = static_cast<std::int16_t>(figure.y * kSubStepsPerTile + effect.sub_y / kEffectFineness);
    }
    const int lift = effect_kind(figure) == EffectKind::Follower ? 0 : kViewTileLift;
    figure.launch_steps = static_cast<std::uint8_t>(effect.height / kEffectFineness + lift);
}

}  // namespace

void effect_step(int figure_id) {
    Figure& figure = figures[figure_id];
    if (figure.is_free()) return;
    drift(figure);
    if (figure.is_alive()) act(figure);
    if (figure.effect.flags & EFFECT_FALLS) figure.effect.speed_z -= kGravity;
    if (has_left_screen(figure) || !is_on_grid(figure.tile())) remove_effect(figure);
    place_figure(figure);
    update_effect_image(figure);
}

}  // namespace orvo
