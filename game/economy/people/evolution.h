#pragma once

#include <cstdint>

namespace orvo {

// What holds a house back, as kept in its `evolve_status`.
enum class EvolveStatus : std::uint8_t {
    // It fails its own level.
    LosesDesirability = 0,
    LosesWater = 1,
    LosesCulture = 2,
    LosesFood = 3,
    LosesCompetitors = 4,
    LosesWine = 5,
    LosesFleece = 6,
    LosesOil = 7,
    LosesArmourOrHorses = 9,
    TopLevel = 10,
    // It fails the next level.
    NeedsNuisanceGone = 11,
    NeedsDesirability = 12,
    NeedsWater = 13,
    NeedsCulture = 14,
    NeedsFood = 15,
    NeedsCompetitors = 16,
    NeedsWine = 17,
    NeedsFleece = 18,
    NeedsOil = 19,
    NeedsArmourOrHorses = 21,
    // It fails nothing.
    AboutToEvolve = 22,
    EliteLotReady = 23,
};

// A trend is -1 for a house going down, 0 for one that stays and 1 for one going up.

void houses_evolve_pass();
int house_desirability_trend(int id);
// Whether the house has all that the level `step` above its own asks for.
bool house_needs_met(int id, int step);
void house_consume_goods(int id);
// The full check that explains a house to the player: stores `evolve_status` and returns the trend.
int house_evolve_status(int id);
// True while evolution is frozen.
bool house_freeze_check(int id);

}  // namespace orvo
