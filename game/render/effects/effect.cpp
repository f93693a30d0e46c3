// The life of an effect: its creation, its place in the tile chains and its end.

#include "game/render/effects/effect.h"

#include <cmath>

#include "game/figures/tile_chains.h"
#include "game/map/grids.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"

namespace orvo {
namespace {

constexpr int kScreenMargin = 200;
constexpr int kHeadings = 256;
constexpr double kRadiansPerHeading = 0.02454369260546875;

constexpr std::uint8_t kLasting = EFFECT_UNSEEN_TOO | EFFECT_LOOPS;
constexpr std::uint8_t kThrown = EFFECT_POLAR | EFFECT_FALLS;

// By EffectKind. Nothing creates the kinds without a name, but a saved game may hold them.
constexpr Slots<std::uint8_t, 22> kKindFlags{{
    EFFECT_OWN_POSITION,             // Debris
    0,                               // LavaBubble
    EFFECT_POLAR,                    // LavaSplash
    kThrown,                         // LavaBlob
    0,                               // FloodFoam
    EFFECT_POLAR,                    // FloodSplash
    kThrown,                         // FloodBlob
    0,                               //
    EFFECT_POLAR,                    //
    kThrown,                         //
    kLasting,                        //
    kLasting,                        // GodGift
    kLasting | EFFECT_OWN_POSITION,  // GiftMarker
    kLasting,                        // Decoration
    EFFECT_UNSEEN_TOO,               // TurningSprite
    kLasting,                        // GodAction
    kLasting | EFFECT_OWN_POSITION,  // CurseMarker
    kLasting,                        // Plague
    kLasting | EFFECT_POLAR,         // Follower
    kLasting,                        // Decoration2
    kLasting | EFFECT_OWN_POSITION,  // Spark
    kLasting | EFFECT_OWN_POSITION,  // Projectile
}};

// By rotation / 2.
constexpr int kViewTileOffsets[] = {tile_step(1, 1), tile_step(-2, 1), tile_step(-2, -2), tile_step(1, -2)};

int live_effects = 0;
EffectTotals effect_totals_since_reset{};

template <class Visit>
void for_each_effect(Visit visit) {
    for (Figure& figure : all_figures()) {
        if (figure.type == FIG_AMBIENT && !figure.is_free()) visit(figure);
    }
}

bool is_chained_on(int tile, const Figure& wanted) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (&figure == &wanted) return true;
    }
    return false;
}

}  // namespace

std::uint8_t effect_kind_flags(EffectKind kind) { return kKindFlags[kind]; }

bool is_effect_mirrored(const Figure& figure) {
    return effect_kind(figure) == EffectKind::TurningSprite ? view_is_quarter_turned()
                                                            : figure.effect.flags & EFFECT_MIRRORED;
}

bool is_near_screen(TilePos tile) {
    const Point at = tile_to_screen(tile.x, tile.y);
    return at.x >= -kScreenMargin && at.y >= -kScreenMargin && at.x <= screen_width + kScreenMargin &&
           at.y <= screen_height + kScreenMargin;
}

Figure* spawn_effect(const EffectSpawn& spawn) {
    const std::uint8_t flags = effect_kind_flags(spawn.kind);
    if (live_effects >= kMaxLiveEffects) return nullptr;
    if (!(flags & EFFECT_UNSEEN_TOO) && !is_near_screen(spawn.tile)) return nullptr;
    const int id = create_figure(kPlayerRuler, FIG_AMBIENT, spawn.tile.x, spawn.tile.y, DIR_N, false);
    if (id == 0) return nullptr;
    effect_count_increment();

    Figure& figure = figures[id];
    EffectRecord& effect = figure.effect = {};
    effect.kind = static_cast<std::uint8_t>(spawn.kind);
    effect.variant = static_cast<std::uint8_t>(spawn.variant);
    effect.flags = flags;
    effect.sub_x = static_cast<std::int8_t>(spawn.place.x * kEffectFineness);
    effect.sub_y = static_cast<std::int8_t>(spawn.place.y * kEffectFineness);
    effect.height = static_cast<std::int16_t>(spawn.height * kEffectFineness);
    effect.speed_x = static_cast<std::int8_t>(spawn.speed_x);
    effect.speed_y = static_cast<std::int8_t>(spawn.speed_y);
    effect.speed_z = static_cast<std::int16_t>(spawn.speed_z);
    figure.draw_offset_on = 1;
    figure.anim_frame = 0;
    if (spawn.kind != EffectKind::Follower) link_figure_on_tile(id);
    return &figure;
}

void remove_effect(Figure& figure) {
    if (figure.state == FigureState::Remove) return;
    figure.mark_removed();
    effect_count_decrement();
}

int effect_tile_for_view(EffectKind kind, int tile) {
    if (kind == EffectKind::Follower) return tile;
    const int shifted = tile + kViewTileOffsets[view_orientation() / 2];
    return grids.first_figure.holds(shifted) ? shifted : tile;
}

void unlink_all_effects() {
    for_each_effect([](Figure& figure) { unlink_figure_from_tile(figure.id()); });
}

void relink_all_effects() {
    for_each_effect([](Figure& figure) {
        if (figure.is_alive()) link_figure_on_tile(figure.id());
    });
}

void realign_effect_tiles() {
    for_each_effect([](Figure& figure) {
        if (!is_chained_on(figure.grid_index, figure)) return;
        unlink_figure_from_raw_tile(figure.id());
        link_figure_on_tile(figure.id());
    });
}

void reset_effect_count() {
    live_effects = 0;
    effect_totals_since_reset = {};
}

void effect_count_increment() {
    ++live_effects;
    ++effect_totals_since_reset.created;
}

// The live count stays at 0 or more, so that a stray removal cannot make room for more effects than the cap.
void effect_count_decrement() {
    live_effects = std::max(live_effects - 1, 0);
    ++effect_totals_since_reset.removed;
}

int live_effect_count() { return live_effects; }

EffectTotals effect_totals() { return effect_totals_since_reset; }

bool view_is_quarter_turned() { return view_orientation() / 2 % 2 == 1; }

void kill_figures_on_tile(int tile) {
    for (Figure& figure : figures_on_tile(tile)) {
        const bool immune = figure.type == FIG_AMBIENT || figure.type == FIG_STANDARD || figure.type == FIG_XGUY;
        if (figure.is_alive() && !immune && !figure.is_dying()) figure.start_dying();
    }
}

int arc_sine(int heading) {
    return static_cast<int>(kHeadings * std::sin((heading & (kHeadings - 1)) * kRadiansPerHeading));
}

int arc_cosine(int heading) {
    return static_cast<int>(kHeadings * std::cos((heading & (kHeadings - 1)) * kRadiansPerHeading));
}

}  // namespace orvo
