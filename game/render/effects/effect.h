#pragma once

// The renderer's own view of an effect figure.

#include <cstdint>

#include "game/figures/figure.h"
#include "game/shell/base/hooks/effects.h"

namespace orvo {

constexpr int kMaxLiveEffects = 750;

// An effect's place in its tile, and its height, are kept eight times finer than a figure's.
constexpr int kEffectFineness = 8;
constexpr int kEffectUnitsPerTile = kSubStepsPerTile * kEffectFineness;

enum EffectFlag : std::uint8_t {
    EFFECT_POLAR = 1,         // moves by a heading and a speed
    EFFECT_OWN_POSITION = 2,  // is moved as a figure, not by its record
    EFFECT_UNSEEN_TOO = 4,    // lives off the screen as well
    EFFECT_FALLS = 8,
    EFFECT_MIRRORED = 16,
    EFFECT_LOOPS = 32,
};

std::uint8_t effect_kind_flags(EffectKind kind);

inline EffectKind effect_kind(const Figure& figure) { return static_cast<EffectKind>(figure.effect.kind); }

bool is_effect_mirrored(const Figure& figure);

// Rotations 2 and 6, a quarter turn either way from the map's own: there images that have one orientation only are
// drawn flipped.
bool view_is_quarter_turned();

// Whether the tile is on the screen or close to it.
bool is_near_screen(TilePos tile);

struct EffectSpawn {
    EffectKind kind;
    TilePos tile;
    TilePos place{};  // in the tile, in fifteenths
    int height = 0;   // pixels
    int speed_x = 0;  // or the heading, in 256ths of a turn
    int speed_y = 0;  // or the speed
    int speed_z = 0;
    int variant = 0;
};

// Null when there is no room for it, or when it would not be seen.
Figure* spawn_effect(const EffectSpawn& spawn);

void remove_effect(Figure& figure);

// Sets the figure's image for this tick, or removes the effect at the end of its animation.
void update_effect_image(Figure& figure);

}  // namespace orvo
