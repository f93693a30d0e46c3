#pragma once

#include <cstdint>

#include "game/figures/figure.h"

namespace orvo {

enum HerdAction : std::uint8_t {
    HERD_CHOOSING = 6,
    HERD_GOING_TO_GRAZE = 7,
    HERD_STROLLING = 8,
    HERD_HELD = 9,  // by the herder who shears or milks it
    HERD_SLAIN = 10,
    HERD_GRAZING = 16,
    HERD_IDLING = 17,
    HERD_DRIVEN = 20,
    HERD_DRIVEN_BACK = 21,
};

enum HerderAction : std::uint8_t {
    HERDER_SETTING_OUT_TO_TEND = 6,
    HERDER_GOING_TO_TEND = 7,
    HERDER_WATCHING = 8,
    HERDER_GOING_HOME = 9,
    HERDER_FOLLOWING = 10,
    HERDER_SETTING_OUT_TO_PICK = 11,
    HERDER_GOING_TO_PICK = 12,
    HERDER_PICKING = 13,
    HERDER_CARRYING = 14,
    HERDER_CHASING_WOLF = 15,
};

constexpr int kFullFill = 100;  // the fleece or milk in an animal's `effect_byte`
constexpr int kMaxFarmStock = 500;

constexpr bool is_herd_animal_type(int type) { return type == FIG_SHEEP || type == FIG_GOAT; }
constexpr bool is_herder_type(int type) { return type == FIG_SHEARER || type == FIG_MILKER; }
constexpr FigureType herder_type_of(int animal_type) { return animal_type == FIG_SHEEP ? FIG_SHEARER : FIG_MILKER; }
constexpr FigureType animal_type_of(int herder_type) { return herder_type == FIG_SHEARER ? FIG_SHEEP : FIG_GOAT; }

// Sends the animal to lush meadow within `radius`. False when it does not stand on a meadow itself.
bool animal_pick_grazing_tile(Figure& animal, HerdAction action, int radius);

}  // namespace orvo
