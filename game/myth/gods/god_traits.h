#pragma once

#include <span>

#include "game/economy/building_types.h"
#include "game/myth/behaviour/target_search.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"

namespace orvo {

// How a god harms a city that it visits in anger.
struct WrathPlan {
    int first_action = 0;
    int smashes = 0;
    int curses = 0;
    int attacks = 0;
    TargetCategory smash_category = TARGET_RANDOM;
    std::span<const BuildingType> curse_types = {};
    Slots<int, 5> curse_days = {};  // by difficulty
};

// All that sets one god apart from the others.
struct GodTraits {
    int portrait = -1;
    int fight_rank = 0;  // the higher wins
    MonsterKind monster = MONSTER_NONE;
    bool lends_monster = false;  // to a city that it favours

    int sanctuary_marble = 0;  // paid when the sanctuary is placed
    int priests = 0;
    int visit_weight = 0;  // how often it comes to ask for a sanctuary

    int power_threshold = 0;  // it helps while `power_months` is at most this
    int power_cost = 0;       // half as much again when it is asked
    int bless_chance = 0;     // percent, for a building of one tile
    std::span<const BuildingType> blessed_types = {};

    int release_frame = 0;  // of its throw
    int blessing_frame = 0;
    bool has_work_images = false;

    WrathPlan wrath = {};
};

// A blank row for a number that is no god.
const GodTraits& god_traits(int god);

}  // namespace orvo
