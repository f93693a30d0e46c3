#pragma once

#include <span>

#include "game/economy/building_types.h"
#include "game/figures/figure_types.h"

namespace orvo {

// What a god or a monster is out to harm. Events store these numbers.
enum TargetCategory : int {
    TARGET_FOOD,
    TARGET_SEA,
    TARGET_INDUSTRY,
    TARGET_MILITARY,
    TARGET_MONEY,
    TARGET_TROOPS,
    TARGET_COMMON_FOLK,
    TARGET_BEAUTY,
    TARGET_MYTHOLOGY,
    TARGET_PRIDE,
    TARGET_RANDOM,  // drawn anew for each search
    TARGET_CATEGORY_COUNT
};

// The place of a building type on the list of a category, the most wanted first; -1 when it is not on it.
int target_building_rank(int category, int building_type);

// Any building but a part of a monument that is unbuilt, flat or already in ruins.
bool can_be_attacked(int building);

constexpr int kNoTargetDistance = 1000;

struct NearestTarget {
    int id = 0;                        // 0 when nothing was found
    int distance = kNoTargetDistance;  // |dx| + |dy|
};

// Building types under a walker ban are passed over, and a sea monster finds only what touches water.
NearestTarget find_nearest_target_building(int figure, int category);
NearestTarget find_nearest_target_figure(int figure, int category);

// The nearest building of any type that can be attacked, or 0.
int find_nearest_building_within(int figure, int max_distance);

// The first figure with an id above `after` that is nearer than `range`, or 0. No `types` means any type.
int find_next_figure_near(int figure, std::span<const FigureType> types, int range, int after);

// Lists a building once for each of its tiles in the square around the figure; returns the number of entries written.
int collect_buildings_in_square(int figure, std::span<const BuildingType> types, int radius, std::span<int> found);

// The nearest enemy ship, or the nearest enemy soldier on open ground; 0 when there is none.
int find_nearest_enemy_unit(int figure, bool ships);

bool invasion_in_progress(bool ships_only);

}  // namespace orvo
