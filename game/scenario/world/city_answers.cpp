#include "game/scenario/world/city_answers.h"

#include <algorithm>
#include <vector>

#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/scenario/difficulty_tables.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kAskedPerRequest = 15;
constexpr int kMaxAskedForRequest = 20;
constexpr int kMaxAskedForReward = 40;
constexpr int kRescueUnit = 200;
constexpr int kTokenReward = 2;

// The results are truncated, so these are not to be rounded to thirds.
constexpr ByDifficulty<double> kDemandFactor = {1.0, 1.5, 2.0, 2.5, 3.0};
constexpr ByDifficulty<int> kGiftPercent = {100, 75, 67, 50, 33};
constexpr ByDifficulty<double> kRewardDivisor = {0.5, 0.66, 0.75, 1.0, 1.5};
constexpr ByDifficulty<double> kRescueFactor = {5.0, 4.0, 3.0, 2.5, 2.0};
constexpr ByDifficulty<double> kRequestFactor = {1.0, 0.75, 0.66667, 0.5, 0.33333};
constexpr ByDifficulty<int> kMoneyPerWealth = {1000, 800, 600, 500, 400};

// The least favour at which a city gives what it is asked for.
struct Thresholds {
    int troops;
    int strike;
    int food;
    int other;

    int of(int item) const {
        if (item == ITEM_TROOPS) return troops;
        if (item == ITEM_STRIKE) return strike;
        return item == ITEM_FOOD || is_food_item(item) ? food : other;
    }
};

constexpr Thresholds kAllyThresholds{.troops = 81, .strike = 90, .food = 41, .other = 50};
// A rival that is fond enough of the player grants anything; short of that it never sends troops or strikes, and
// answers a request for goods, food or money with hostility.
constexpr Thresholds kRivalThresholds{.troops = 90, .strike = 90, .food = 81, .other = 90};
constexpr Thresholds kKinThresholds{.troops = 41, .strike = 50, .food = 21, .other = 31};

bool has_for_sale(const WorldCity& place, int good) {
    return city_in_sell_list(place, good) && world_city_trades_good(place, good);
}

bool troops_engaged(const WorldCity& place) {
    return std::ranges::any_of(listed_events(), [&](const ScenarioEvent& event) {
        return event.active && event.subtype == ITEM_TROOPS && get_event_world_city(event) == &place;
    });
}

// Whether the city has the item to give, whatever it thinks of the player.
AskReason supply_of(const WorldCity& place, int item) {
    if (item == ITEM_MONEY) return ASK_ALLOWED;
    if (item == ITEM_TROOPS || item == ITEM_STRIKE) {
        AskReason reason = ASK_ALLOWED;
        if (!can_city_send_troops(place, &reason)) return reason;
        return troops_engaged(place) ? ASK_NO_TROOPS : ASK_ALLOWED;
    }
    if (item != ITEM_FOOD) return has_for_sale(place, item) ? ASK_ALLOWED : ASK_IMPOSSIBLE;
    if (best_food_to_ask(place) != 0) return ASK_ALLOWED;
    const auto sold_food = [&](int good) { return is_food_item(good) && world_city_trades_good(place, good); };
    return std::ranges::any_of(place.sell_list, sold_food) ? ASK_TOO_SOON : ASK_IMPOSSIBLE;
}

// What the forces that the player sent are worth.
int value_of_help(const ScenarioEvent& event) {
    constexpr int kHoplite = 50, kHorseman = 100, kTrireme = 600;
    int value = 0;
    for (const Company& company : companies) {
        if (!company.in_use || !company.friendly || company.lent_to_army != event.index) continue;
        if (company.soldier_type == FIG_HOPLITE) value += kHoplite * company.member_count;
        if (company.soldier_type == FIG_HORSEMAN) value += kHorseman * company.member_count;
    }
    for (const Figure& ship : all_figures()) {
        if (ship.is_alive() && ship.type == FIG_TRIREME && ship.unit_number == event.index) value += kTrireme;
    }
    return value;
}

// 0 when the city has been asked too often for all that it has.
int draw_reward_item(const WorldCity& place) {
    std::vector<int> items;
    for (int item = 1; item <= ITEM_MONEY; ++item) {
        const bool has_it = item == ITEM_MONEY || has_for_sale(place, item);
        if (has_it && place.asked[item] <= kMaxAskedForReward) items.push_back(item);
    }
    if (items.empty()) return 0;
    random_next();
    return items[random_a7() % items.size()];
}

}  // namespace

RequestAnswer city_request_answer(const WorldCity& place, int item) {
    const auto reaches = [&](const Thresholds& thresholds) { return place.favour >= thresholds.of(item); };
    switch (get_city_relation(place)) {
        case RELATION_ALLY: return reaches(kAllyThresholds) ? ANSWER_GRANTS : ANSWER_REFUSES;
        case RELATION_RIVAL:
            if (reaches(kRivalThresholds)) return ANSWER_GRANTS;
            return item == ITEM_TROOPS || item == ITEM_STRIKE ? ANSWER_NEVER : ANSWER_HOSTILE;
        case RELATION_VASSAL:
        case RELATION_COLONY: return reaches(kKinThresholds) ? ANSWER_OBEYS : ANSWER_REFUSES;
        case RELATION_PARENT: return reaches(kKinThresholds) ? ANSWER_PARENT_GRANTS : ANSWER_REFUSES;
        default: return ANSWER_NEVER;
    }
}

AskReason request_availability(const WorldCity& place, int item) {
    if (!is_world_city_active(place) || place.in_rebellion()) return ASK_IMPOSSIBLE;
    if (const AskReason supply = supply_of(place, item); supply != ASK_ALLOWED) return supply;
    switch (city_request_answer(place, item)) {
        case ANSWER_NEVER: return ASK_IMPOSSIBLE;
        case ANSWER_REFUSES: return ASK_REFUSED;
        default: return item != ITEM_FOOD && asked_too_recently(place, item) ? ASK_TOO_SOON : ASK_ALLOWED;
    }
}

bool can_city_send_troops(const WorldCity& place, AskReason* reason) {
    const bool willing = is_world_city_active(place) && !place.in_rebellion() && place.kind != CITY_PLAYER &&
                         get_city_relation(place) != RELATION_RIVAL;
    const bool able = place.strength >= city_army_total(place) / 5 && city_army_spare(place) > 0;
    if (reason) *reason = !willing ? ASK_IMPOSSIBLE : able ? ASK_ALLOWED : ASK_NO_TROOPS;
    return willing && able;
}

bool can_city_strike(const WorldCity& place, const WorldCity* target, AskReason* reason) {
    if (!target || is_active_rival(*target)) return can_city_send_troops(place, reason);
    if (reason) *reason = ASK_IMPOSSIBLE;
    return false;
}

bool asked_too_recently(const WorldCity& place, int item) { return place.asked[item] > kMaxAskedForRequest; }
void bump_request_counter(WorldCity& place, int item) { place.asked[item] += kAskedPerRequest; }

int best_food_to_ask(const WorldCity& place) {
    int best = 0;
    int most = 0;
    for (const int good : place.sell_list) {
        if (!is_food_item(good) || asked_too_recently(place, good) || place.quantity[good] <= most) continue;
        best = good;
        most = place.quantity[good];
    }
    return best;
}

int requested_amount(const WorldCity& place, int item) {
    if (item == ITEM_TROOPS || item == ITEM_STRIKE) return city_army_spare(place);
    if (item == ITEM_MONEY) return at_difficulty(kMoneyPerWealth) * place.wealth;
    return static_cast<int>(place.quantity[item] * at_difficulty(kRequestFactor));
}

int demanded_tribute_amount(const WorldCity& place) {
    return static_cast<int>(std::clamp(place.demand_base * at_difficulty(kDemandFactor), 0.0, double{INT32_MAX}));
}

int rescue_cash_amount(const WorldCity& place) {
    return static_cast<int>((place.wealth + 1) * at_difficulty(kRescueFactor) * kRescueUnit);
}

CityGift choose_city_gift_good(WorldCity& place) {
    std::vector<int> goods;
    for (const int good : place.sell_list) {
        if (good != 0 && !asked_too_recently(place, good) && world_city_trades_good(place, good)) goods.push_back(good);
    }
    if (goods.empty()) return {};
    const int good = goods[random_next() % goods.size()];
    bump_request_counter(place, good);
    return {good, place.quantity[good] * at_difficulty(kGiftPercent) / 100};
}

int choose_city_food_good(const WorldCity& place) {
    std::vector<int> foods;
    std::ranges::copy_if(place.sell_list, std::back_inserter(foods), is_food_item);
    return foods.empty() ? 0 : foods[random_a7() % foods.size()];
}

void choose_city_reward(WorldCity& place, ScenarioEvent& event) {
    const int item = event.loot_item != 0 ? event.loot_item : draw_reward_item(place);
    if (item == 0) {
        event.loot_item = ITEM_MONEY;
        event.loot_amount = kTokenReward;
        return;
    }
    const int loads = static_cast<int>(place.quantity[item] / at_difficulty(kRewardDivisor));
    const int amount = item == ITEM_MONEY ? rescue_cash_amount(place) : std::min(loads, value_of_help(event));
    event.loot_item = item;
    event.loot_amount = std::max(amount, 1);
    bump_request_counter(place, item);
}

}  // namespace orvo
