#include "game/economy/people/evolution.h"

#include <algorithm>
#include <optional>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/storage/goods_lists.h"
#include "game/shell/base/game_flags.h"

namespace orvo {
namespace {

// A house drops a level only after failing several days running, so one late peddler does no harm.
constexpr int kCommonGraceDays = 2;
constexpr int kEliteGraceDays = 9;
constexpr int kAbandonedCycleDays = 12;
constexpr int kSecondConsumptionDay = 7;

int count_food_kinds(const Building& house) {
    return static_cast<int>(std::count_if(city_food_list.begin(), city_food_list.end(),
                                          [&](GoodType food) { return house.store[stock_slot_of_good(food)] != 0; }));
}

template <StockSlot slot>
int stock_in(const Building& house) {
    return house.store[slot];
}

struct Need {
    HouseModelColumn column;
    int (*supply)(const Building& house);
    EvolveStatus when_lost;    // at the house's own level
    EvolveStatus when_needed;  // for the next
};

using enum EvolveStatus;

// In the order in which they are explained to the player.
constexpr Need kNeeds[] = {
    {HOUSE_WATER, [](const Building& house) { return house.has_water ? INT32_MAX : 0; }, LosesWater, NeedsWater},
    {HOUSE_CULTURE, [](const Building& house) -> int { return house.culture; }, LosesCulture, NeedsCulture},
    {HOUSE_FOOD_KINDS, count_food_kinds, LosesFood, NeedsFood},
    {HOUSE_COMPETITORS, [](const Building& house) -> int { return house.coverage[COVERAGE_COMPETITOR]; },
     LosesCompetitors, NeedsCompetitors},
    {HOUSE_WINE, stock_in<SLOT_WINE>, LosesWine, NeedsWine},
    {HOUSE_FLEECE, stock_in<SLOT_FLEECE>, LosesFleece, NeedsFleece},
    {HOUSE_OIL, stock_in<SLOT_OIL>, LosesOil, NeedsOil},
    {HOUSE_HORSES, stock_in<SLOT_HORSES>, LosesArmourOrHorses, NeedsArmourOrHorses},
    {HOUSE_ARMOUR, stock_in<SLOT_ARMOUR>, LosesArmourOrHorses, NeedsArmourOrHorses},
};

const Need* first_unmet_need(const Building& house, int level) {
    for (const Need& need : kNeeds) {
        if (need.supply(house) < house_model_value(level, need.column)) return &need;
    }
    return nullptr;
}

bool is_top_level(int type) { return type == BUILD_HOUSE7 || type == BUILD_ELITE_HOUSE4; }

void record_failed_day(Building& house) {
    const int grace = is_elite_house(house.type) ? kEliteGraceDays : kCommonGraceDays;
    if (house.devolve_days++ < grace) return;
    house.devolve_days = 0;
    house_set_type(building_id_of(house), house.type - 1);
}

// The lowest elite level asks for no desirability, and there is nothing below it.
void judge_abandoned_house(Building& house) {
    const int id = building_id_of(house);
    if (!house_needs_met(id, 0)) {
        house.devolve_days = static_cast<std::uint8_t>((house.devolve_days + 1) % kAbandonedCycleDays);
        return;
    }
    house.devolve_days = 0;
    if (house_needs_met(id, 1)) house_set_type(id, house.type + 1);
}

void judge_house(Building& house) {
    const int id = building_id_of(house);
    if (house.type == BUILD_ELITE_VACANT || (house.type <= BUILD_HOUSE2 && house.pop <= 0)) return;
    if (house_freeze_check(id)) return;
    if (house.type == BUILD_ELITE_HOUSE0) return judge_abandoned_house(house);

    const int trend = house_needs_met(id, 0) ? house_desirability_trend(id) : -1;
    if (trend < 0) {
        if (house.type != BUILD_HOUSE1) record_failed_day(house);
        return;
    }
    // A settler's plot, which cannot sink, keeps no count of failing days.
    if (house.type != BUILD_HOUSE1) house.devolve_days = 0;
    if (trend > 0 && !is_top_level(house.type) && house_needs_met(id, 1)) house_set_type(id, house.type + 1);
}

EvolveStatus explain(const Building& house) {
    const int trend = house_desirability_trend(building_id_of(house));
    if (trend < 0) return LosesDesirability;
    if (const Need* need = first_unmet_need(house, house.sub_type)) return need->when_lost;
    if (is_top_level(house.type)) return TopLevel;
    if (trend == 0) return city.info_variant ? NeedsNuisanceGone : NeedsDesirability;

    // The first settlers of an elite lot skip the abandoned level.
    const bool is_lot = house.type == BUILD_ELITE_VACANT;
    if (const Need* need = first_unmet_need(house, house.sub_type + (is_lot ? 2 : 1))) return need->when_needed;
    return is_lot ? EliteLotReady : AboutToEvolve;
}

}  // namespace

void houses_evolve_pass() {
    const bool consumption_day = calendar.day == 0 || calendar.day == kSecondConsumptionDay;
    // Every record, not only those up to the highest id: a house is judged even before the recount has seen it.
    for (int id = 1; id < kBuildingCount; ++id) {
        Building& house = buildings[id];
        if (!house.in_use() || !is_house_type(house.type)) continue;
        building_fix_position(id);
        if (!house.in_use()) continue;
        judge_house(house);
        if (consumption_day) house_consume_goods(id);
    }
}

int house_desirability_trend(int id) {
    const Building& house = buildings[id];
    if (desirability_override_flag) return 1;
    if (house.desirability <= house_model_value(house.sub_type, HOUSE_DEVOLVE_DESIRABILITY)) return -1;
    return house.desirability >= house_model_value(house.sub_type, HOUSE_EVOLVE_DESIRABILITY) ? 1 : 0;
}

bool house_needs_met(int id, int step) {
    const Building& house = buildings[id];
    return std::all_of(std::begin(kNeeds), std::end(kNeeds), [&](const Need& need) {
        const int wanted = house_model_value(house.sub_type + step, need.column);
        // Any visit of a competitor will do here, however long ago.
        return need.supply(house) >= (need.column == HOUSE_COMPETITORS ? wanted != 0 : wanted);
    });
}

void house_consume_goods(int id) {
    Building& house = buildings[id];
    if (house.pop <= 0) return;
    const auto consume = [&](StockSlot slot, HouseModelColumn column) {
        const int used = std::max(house_model_value(house.sub_type, column), 0);
        house.store[slot] = static_cast<std::int16_t>(std::max(house.store[slot] - used, 0));
    };
    consume(SLOT_WINE, HOUSE_WINE);
    consume(SLOT_FLEECE, HOUSE_FLEECE);
    consume(SLOT_OIL, HOUSE_OIL);
}

int house_evolve_status(int id) {
    const EvolveStatus status = explain(buildings[id]);
    buildings[id].evolve_status = static_cast<std::uint8_t>(status);
    if (status < TopLevel) return -1;
    return status >= AboutToEvolve ? 1 : 0;
}

bool house_freeze_check(int id) {
    if (freeze_flag && !buildings[id].keeps_frozen_image) house_set_type(id, buildings[id].type);
    return freeze_flag;
}

}  // namespace orvo
