#include "game/economy/models.h"

#include "game/economy/percent.h"
#include "game/myth/gods/god.h"
#include "game/shell/base/model_files.h"

namespace orvo {
namespace {

constexpr int kAphroditeDesirability = 10;

}  // namespace

int building_model_value(int type, int column) {
    if (column == MODEL_FIRE_RISK && god_sanctuary_active(GOD_HEPHAISTOS)) return 0;
    return building_model[type][column];
}

int house_model_value(int level, int column) {
    if (column == HOUSE_VALUE_RISE && god_sanctuary_active(GOD_DIONYSUS)) return 0;
    const bool is_threshold = column == HOUSE_DEVOLVE_DESIRABILITY || column == HOUSE_EVOLVE_DESIRABILITY;
    const bool charmed = is_threshold && god_sanctuary_active(GOD_APHRODITE);
    return house_model[level][column] - (charmed ? kAphroditeDesirability : 0);
}

int tax_sentiment_value(int level, int difficulty) { return tax_sentiment_model[level][1 + difficulty]; }

int workers_needed(const Building& building) {
    return building.unfinished_monument ? 0 : building_model_value(building.type, MODEL_WORKERS);
}

int staffing_percent(const Building& building) { return percent_share(building.employees, workers_needed(building)); }

}  // namespace orvo
