#include "game/economy/storage/food.h"

#include <algorithm>

#include "game/economy/buildings/statistics.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/farms/farms.h"
#include "game/economy/models.h"
#include "game/economy/percent.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/figures/animals/herding.h"
#include "game/figures/figure_types.h"
#include "game/map/searches/road_access.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"

namespace orvo {
namespace {

constexpr int kFreeAgoraFood = 200;  // in a scenario that needs no food
constexpr int kAssumedYield = 250;   // of a gatherer, until a month has been counted
constexpr int kGoatsPerFarm = 8;
// Food is short once the stock has fallen below this share of last month's meals.
constexpr int kShortStockPercent = 50;

int monthly_need(int people) { return apply_percent(people, kFoodPerHundredPeople); }
int people_fed_by(int units) { return units * 100 / kFoodPerHundredPeople; }

void count_granary(Building& granary) {
    granary.road_adjacent = find_road_next_to_size4(granary.x, granary.y).has_value();
    if (!granary.road_adjacent) return;
    for (int food = kFirstFood; food <= kLastFood; ++food) {
        city.food_in_granaries[food] += granary.stock[food];
        city.food_total += granary.stock[food];
    }
}

// Horses go when there is nothing to feed them.
void feed_horses(Building& house) {
    for (const GoodType food : city_food_list) {
        std::int16_t& stock = house.store[stock_slot_of_good(food)];
        if (stock <= 0) continue;
        --stock;
        return;
    }
    --house.store[SLOT_HORSES];
}

// Returns the units counted as eaten.
int feed_house(Building& house) {
    const int kinds = house_model_value(house.sub_type, HOUSE_FOOD_KINDS);
    const int portion = monthly_need(house.pop) / std::max(kinds, 1);
    house.food_kinds_eaten = 0;
    if (scenario.no_food_needed) {
        house.store[SLOT_WHEAT] = static_cast<std::int16_t>(portion);
        house.food_kinds_eaten = 1;
        return 0;
    }

    const bool keeps_horses = house.store[SLOT_HORSES] > 0;
    if (kinds <= 0 && !keeps_horses) return 0;
    for (const GoodType food : city_food_list) {
        std::int16_t& stock = house.store[stock_slot_of_good(food)];
        if (stock > 0) ++house.food_kinds_eaten;
        stock = static_cast<std::int16_t>(std::max(stock - portion, 0));
        if (house.food_kinds_eaten >= kinds) break;
    }
    if (keeps_horses) feed_horses(house);
    return portion * house.food_kinds_eaten;
}

void add_imports(FoodTable& table) {
    for_each_storage_building([&](const Building& storage) {
        if (!is_trade_building_type(storage.type) || storage_staffing(storage) == 0) return;
        const StorageRecord& record = storage_of(storage);
        for (int food = kFirstFood; food <= kLastFood; ++food) {
            if (record.trade_state[food] != TRADE_IMPORT_ON) continue;
            const int offered = world_cities[storage.sub_type].quantity[food] * kUnitsPerLoad / kMonthsPerYear;
            table[food].imports += std::min<int>(record.limit[food], offered);
        }
    });
}

void add_gatherers(FoodTable& table, GoodType food, int brought_last_month, int gatherers_last_month) {
    const bool counted = brought_last_month > 0 && gatherers_last_month > 0;
    table[food].count = good_producers[food];
    table[food].amount = table[food].count * (counted ? brought_last_month / gatherers_last_month : kAssumedYield);
}

// A goat gives a load a year.
void add_goats(FoodTable& table) {
    FoodSupply& cheese = table[GOOD_GOAT_PRODUCE];
    cheese.count = good_producers[GOOD_GOAT_PRODUCE];
    if (cheese.count == 0) return;
    const int goats = std::min(count_herd_animals(FIG_GOAT).total, kGoatsPerFarm * cheese.count);
    cheese.amount = goats * kUnitsPerLoad / kMonthsPerYear;
}

// Each point of a farm's daily growth is worth about 6.4 units a month.
constexpr int kCropFifthsPerGrowth = 32;
constexpr int kFifths = 5;

void add_crops(FoodTable& table) {
    for_each_building([&](const Building& farm) {
        if (!is_crop_farm_type(farm.type)) return;
        ++table[farm.good].count;
        table[farm.good].amount += farm_rate(building_id_of(farm), false) * kCropFifthsPerGrowth / kFifths;
    });
}

int food_for_people(FoodTable* table) { return compute_goods_figures(table) - horse_food_use(); }

}  // namespace

void food_totals_recount() {
    city.food_in_granaries = {};
    city.food_total = 0;
    for_each_building([](Building& building) {
        if (is_agora_type(building.type) && scenario.no_food_needed) building.stock[SLOT_WHEAT] = kFreeAgoraFood;
        if (building.type == BUILD_GRANARY) count_granary(building);
    });

    const int need = city.food_needed_per_month = monthly_need(city.population);
    if (scenario.no_food_needed) {
        city.food_months = kMonthsPerYear;
    } else {
        city.food_months = need > 0 ? city.food_total / need : city.food_total > 0;
    }
}

void food_consume_monthly() {
    food_totals_recount();
    city.food_consumed_last_month = 0;
    for_each_house([](Building& house) { city.food_consumed_last_month += feed_house(house); });
    advise_on_large_city_b(BUILD_NOTHING);
}

bool city_food_short() {
    if (city.food_months <= 0) return true;
    return city.food_consumed_last_month > 0 &&
           percent_share(city.food_total, city.food_consumed_last_month) < kShortStockPercent;
}

int compute_goods_figures(FoodTable* table) {
    FoodTable supply{};
    const MonthlyFood& brought = city.food_last_month;
    const StaffedGatherers& gatherers = city.gatherers_last_month;
    add_gatherers(supply, GOOD_URCHIN, brought.urchins, gatherers.urchin_collectors);
    add_gatherers(supply, GOOD_FISH, brought.fish, gatherers.fishing_wharves);
    add_gatherers(supply, GOOD_GAME, brought.game, gatherers.hunting_lodges);
    add_goats(supply);
    add_crops(supply);
    add_imports(supply);

    int total = 0;
    for (FoodSupply& food : supply) {
        food.amount += food.imports;
        food.people_fed = people_fed_by(food.amount);
        total += food.amount;
    }
    for (FoodSupply& food : supply) food.share = percent_share(food.amount, total);
    if (table) *table = supply;
    return total;
}

// The feed of a horse, times the horses that a ranch keeps on average.
int horse_food_use() {
    int horses = 0, ranches = 0;
    for_each_building_of_type(BUILD_HORSE_RANCH, [&](const Building& ranch) {
        horses += ranch.figures_out;
        ++ranches;
    });
    if (ranches == 0) return 0;
    return building_model_value(BUILD_HORSE_RANCH, MODEL_FEED) * horses / ranches;
}

int people_fed_figure(FoodTable* table) { return people_fed_by(food_for_people(table)); }
int people_fed_percent_figure() { return percent_share(food_for_people(nullptr), monthly_need(city.population)); }

void update_supply_figures() {
    city.people_fed = people_fed_figure();
    city.people_fed_percent = people_fed_percent_figure();
}

}  // namespace orvo
