#include "game/economy/people/health.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/economy/notices.h"
#include "game/economy/people/population.h"
#include "game/economy/percent.h"
#include "game/economy/sorted_node_pool.h"
#include "game/figures/figure.h"
#include "game/figures/roaming.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

constexpr int kHealthPerService = 50;  // a healer and food each give half
// A small town is healthy by itself: the bonus for each hundred people, none from a thousand on.
constexpr Slots<int, 10> kSmallTownHealth{{80, 80, 70, 60, 50, 40, 30, 20, 10, 0}};

struct OutbreakBand {
    int health_below;
    int chance;  // in 10,000, each day
};

constexpr OutbreakBand kOutbreakBands[] = {{10, 300}, {20, 250}, {30, 200}, {45, 100}, {60, 50}, {75, 25}};
constexpr int kChanceRange = 10'000;
constexpr int kDaysInTwoYears = 384;

// The twelfths of a house's residents that die, by difficulty.
constexpr Slots<int, kDifficultyCount> kDeadTwelfths{{3, 4, 6, 8, 12}};

constexpr int kPlague = 2;
constexpr int kPlagueDays = 32;
constexpr int kCarriersPerHouse = 3;
constexpr int kCarrierTicks = 600;
constexpr int kFedProtection = 20;  // counts like that many days of a healer's care
constexpr int kPlagueAlert = 8;

int outbreak_chance() {
    for (const OutbreakBand& band : kOutbreakBands) {
        if (city.health < band.health_below) return band.chance;
    }
    return 0;
}

int roll_four_digits() {
    int value = 0;
    for (int digit = 0; digit < 4; ++digit) value = value * 10 + random_next() % 10;
    return value;
}

void release_plague_carrier(const Building& house) {
    const int id = create_figure(kPlayerRuler, FIG_PLAGUE_DUDE, house.x, house.y, 0, true);
    if (!id) return;
    Figure& carrier = figures[id];
    carrier.action_timer = kCarrierTicks;
    carrier.agent_for = static_cast<std::int16_t>(building_id_of(house));
    carrier.action = PatrolAction::Inside;
    roamer_start_from_building(id);
}

void record_infection(int tile) {
    if (outbreak.tiles.empty()) {
        add_alert_location(kPlagueAlert, tile);
    } else {
        append_alert_location(kPlagueAlert, tile);
    }
    outbreak.tiles.push_back(tile);
}

}  // namespace

OutbreakRecord outbreak;

void health_step() {
    if (city.health != city.health_target) {
        const bool rising = city.health < city.health_target;
        city.health += rising ? 1 : -1;
        advise_sentiment_change(rising);
    }
    city.health = std::clamp(city.health, 0, 100);
}

void health_update_target() {
    city.disease_count_month = 0;
    city.population_health_flagged = city.population_healed = city.population_diseased = 0;
    int residents = 0;
    for_each_house([&](const Building& house) {
        residents += house.pop;
        if (house.coverage[COVERAGE_HEALER]) city.population_healed += house.pop;
        if (house.plague) city.population_diseased += house.pop;
        if (house.food_kinds_eaten) city.population_health_flagged += house.pop;
    });
    const int served = city.population_healed + city.population_health_flagged;
    const int average = residents > 0 ? served * kHealthPerService / residents : 0;
    city.health_target = std::clamp(average + kSmallTownHealth[city.population / 100], 0, 100);
}

bool disease_outbreak_roll() {
    const int chance = outbreak_chance();
    // No more outbreaks in two years than the chance would bring on average, and half of them in one.
    const int cap = divide_up(chance * kDaysInTwoYears, kChanceRange);
    if (city.disease_count + city.disease_count_last >= cap) return false;
    if (city.disease_count_month || city.disease_count >= divide_up(cap, 2)) return false;
    return roll_four_digits() < chance;
}

bool disease_start_outbreak() {
    int inhabited = 0;
    for_each_house([&](const Building& house) { inhabited += house.pop > 0; });
    ++city.disease_count_month;
    ++city.disease_count;
    disease_rank_and_infect(inhabited * 2 / 5);
    return true;
}

void disease_rank_and_infect(int ranked_houses) {
    SortedNodePool exposed;
    for_each_house([&](const Building& house) {
        if (house.pop <= 0) return;
        const int protection = house.coverage[COVERAGE_HEALER] + (house.food_kinds_eaten ? kFedProtection : 0);
        exposed.insert(protection, building_id_of(house));
        if (exposed.size() > ranked_houses) exposed.drop_last();
    });
    if (exposed.size() > 0) outbreak.message_pending = true;

    outbreak.tiles.clear();
    int to_infect = ranked_houses / 2;
    int houses_left = exposed.size();
    for (const SortedNodePool::Node& node : exposed.nodes()) {
        if (to_infect <= 0) break;
        if (houses_left-- > to_infect && random_next() % 2 != 0) continue;
        record_infection(buildings[node.value].tile_index);
        disease_infect_house(node.value);
        --to_infect;
    }
}

bool disease_infect_house(int house_id) {
    if (!house_id) return false;
    disease_strike_house(house_id, kPlague);
    for (int carrier = 0; carrier < kCarriersPerHouse; ++carrier) release_plague_carrier(buildings[house_id]);
    return true;
}

void disease_strike_house(int house_id, int kind) {
    Building& house = buildings[house_id];
    const int dead = house.pop * kDeadTwelfths[settings.difficulty] / 12;
    population_remove(dead);
    house.pop = static_cast<std::int16_t>(house.pop - dead);
    house.plague = static_cast<std::uint8_t>(kind);
    house.plague_days = kPlagueDays;
    house.plague_counters.fill(0);
    spawn_plague_effect(house_id);
}

void disease_post_messages() {
    if (!outbreak.message_pending) return;
    outbreak.message_pending = false;
    // This type of message finds its places in `outbreak`; its location is their number.
    post_urgent_message(MESSAGE_PLAGUE, 0, static_cast<int>(outbreak.tiles.size()),
                        notice_context_with_reason(PHRASE_plague_title));
}

void disease_daily_step() {
    city.sick_houses = 0;
    for_each_house([](Building& house) {
        if (!house.plague || !house.plague_days) return;
        ++city.sick_houses;
        if (--house.plague_days == 0) house.plague = 0;
    });
}

bool plague_meets(int carrier_id, int other_id) {
    const FigureType other = figures[other_id].type;
    if (other != FIG_HEALER && other != FIG_NOBLEMAN && other != FIG_WATCHMAN) return false;
    figures[carrier_id].mark_removed();
    return true;
}

}  // namespace orvo
