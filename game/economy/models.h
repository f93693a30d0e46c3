#pragma once

#include "game/economy/building.h"

namespace orvo {

enum BuildingModelColumn {
    MODEL_COST = 0,
    MODEL_DESIRABILITY = 1,
    MODEL_DESIRABILITY_STEP_SIZE = 2,  // rings that share one value
    MODEL_DESIRABILITY_STEP = 3,
    MODEL_DESIRABILITY_RANGE = 4,
    MODEL_WORKERS = 5,
    MODEL_FIRE_RISK = 6,
    MODEL_COLLAPSE_RISK = 7,
    MODEL_FEED = 8,  // wheat that a horse eats in a month
    MODEL_SERVICE_STRENGTH = 9,
};

enum HouseModelColumn {
    HOUSE_DEVOLVE_DESIRABILITY = 0,
    HOUSE_EVOLVE_DESIRABILITY = 1,
    HOUSE_CULTURE = 2,
    HOUSE_WATER = 3,
    HOUSE_COMPETITORS = 4,
    HOUSE_RECRUIT_SHARE = 5,
    HOUSE_MAX_HORSES = 6,
    HOUSE_HORSES = 7,
    HOUSE_FOOD_KINDS = 8,
    HOUSE_FLEECE = 9,
    HOUSE_OIL = 10,
    HOUSE_WINE = 11,
    HOUSE_ARMOUR = 12,
    HOUSE_MAX_ARMOUR = 13,
    HOUSE_VALUE_RISE = 14,
    HOUSE_VALUE_FLOOR = 15,
    HOUSE_CAPACITY = 17,
    HOUSE_TAX = 18,
};

// The models of the current difficulty, with the standing favours of Hephaistos, Aphrodite and Dionysus applied.
int building_model_value(int type, int column);
int house_model_value(int level, int column);

// What a tax level, an index of the tax picker, adds to the sentiment.
int tax_sentiment_value(int level, int difficulty);

// The workers that the building asks for: none while it is an unfinished monument.
int workers_needed(const Building& building);
// Its employees in percent of those; 0 when it needs none.
int staffing_percent(const Building& building);

}  // namespace orvo
