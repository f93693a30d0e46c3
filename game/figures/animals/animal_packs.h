#pragma once

#include "game/figures/animals/wild_animals.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// Puts a pack at each of the scenario's dens. Nothing in the editor.
void spawn_animal_packs();

// Part of the company pass: now and then a pack below its size gains an animal.
void refill_animal_packs();

constexpr int kDenOffsetCount = 16;

// The places around a den; the index wraps.
TilePos den_offset(WildKind kind, int index);

}  // namespace orvo
