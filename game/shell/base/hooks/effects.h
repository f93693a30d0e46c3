#pragma once

// Visual effects are figures of type FIG_AMBIENT that move by themselves and remove themselves. Tiles are map
// coordinates; buildings and figures are ids. A spawner that gives a result gives the new figure's id, or 0.

#include <cstdint>

#include "game/shell/base/geometry.h"

namespace orvo {

enum class EffectKind : std::uint8_t {
    Debris = 0,
    LavaBubble = 1,
    LavaSplash = 2,
    LavaBlob = 3,
    FloodFoam = 4,
    FloodSplash = 5,
    FloodBlob = 6,
    GodGift = 11,
    GiftMarker = 12,
    Decoration = 13,
    TurningSprite = 14,
    GodAction = 15,
    CurseMarker = 16,
    Plague = 17,
    Follower = 18,
    Decoration2 = 19,
    Spark = 20,
    Projectile = 21,
};

// Dust and debris over a tile. For a side of 2 or more, over one in four of the square's tiles.
void spawn_effects_k0_in_square(int x, int y, int side, bool sound, int value = 0);

// Lava (k1 to k3) and flood (k4 to k6). `direction` is the way that the front moves, `progress` the percentage of the
// tile that it has covered.
void spawn_tile_object_effect_k1(int x, int y, int direction, int progress);
void spawn_tile_object_effect_k2(int x, int y, int direction);
void spawn_tile_object_effect_k3(int x, int y);
void spawn_tile_object_effect_k4(int x, int y, int direction, int progress);
void spawn_tile_object_effect_k5(int x, int y, int direction);
void spawn_tile_object_effect_k6(int x, int y);

// A blessing flies from a god to a building and leaves its marker there.
void spawn_god_gift_effect(int god_figure_id, int building_id);
void spawn_gift_marker_effect(int building_id);

// Four lights circle in on a building; the god's curse strikes when they meet.
void spawn_god_action_effects(int building_id, int god_figure_id);

// Hovers over a building for as long as its type is cursed.
void spawn_effect_k16_on_building(int building_id);
void spawn_plague_effect(int building_id);
void spawn_decoration_effect(int x, int y);
void spawn_decoration_effect2(int x, int y);

// A companion that walks behind an immigrant; the caller stores the figure to follow in the new figure.
int spawn_follower_effect(int x, int y, bool flag, int value);

// Sparks that fly from a tile.
void spawn_effects_k20(int x, int y, int count);

// A missile that destroys whatever stands on the tile where it lands.
void spawn_projectile_effect(TilePos from, TilePos to);

// One tick of an effect figure.
void effect_step(int figure_id);

// An effect is chained on a tile nearer to the viewer than its own, so that it is drawn over its surroundings.
int effect_tile_for_view(EffectKind kind, int tile);

// The tiles of the effects depend on the rotation: take them off before the view turns, and put them back after.
void unlink_all_effects();
void relink_all_effects();

// Old files chain every effect on its own tile.
void realign_effect_tiles();

// The effects alive now, and how many were created and removed since the count was last reset.
struct EffectTotals {
    int created = 0;
    int removed = 0;
};
void reset_effect_count();
void effect_count_increment();
void effect_count_decrement();
int live_effect_count();
EffectTotals effect_totals();

// Every living figure on the tile dies, but for effects, standards and markers.
void kill_figures_on_tile(int tile);

// 256 x the sine and the cosine of a heading given in 256ths of a turn, truncated.
int arc_sine(int heading);
int arc_cosine(int heading);

}  // namespace orvo
