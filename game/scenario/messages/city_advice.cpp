// The advice that the state of the city calls for.

#include <algorithm>

#include "game/economy/building_types.h"
#include "game/economy/city.h"
#include "game/economy/people/sentiment.h"
#include "game/economy/storage/food.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

// Small towns are spared most advice.
constexpr int kVillage = 20;
constexpr int kLargeCity = 300;
constexpr int kCityWithGrudges = 350;

constexpr int kHighUnemployment = 10;
constexpr int kLowFoodPercent = 85;
constexpr int kInvadersWhoStopSettlers = 4;
constexpr int kManyArrivals = 4;
constexpr int kStrongImmigration = 80;
constexpr int kPeopleLeaving = 1;  // an `immigration_state`

constexpr int kContentSentiment = 50;
constexpr int kTextsPerPopularityStep = 8;  // one for each of six complaints, then two for a complaint that is mended
constexpr int kTaxesRemembered = 6;
constexpr int kComplaintRemembered = 7;
constexpr int kAlarmingHygiene = 20;
constexpr int kLeastHygieneToPraise = 10;

// The range of `housing_rating_class`, and the first of those that are told only when they are new.
constexpr int kWorstUnrest = 137;
constexpr int kMildUnrest = 141;
constexpr int kNoUnrest = 142;

// In the order of the texts that speak of a mended complaint.
struct Grievance {
    Complaint complaint;
    bool (*is_mended)();
};

constexpr Grievance kGrievances[] = {
    {COMPLAINT_TAXES, get_sentiment_factor_tax},       {COMPLAINT_WAGES, get_sentiment_factor_wages},
    {COMPLAINT_DEBT, get_sentiment_factor_debt},       {COMPLAINT_MILITARY, get_sentiment_factor_shortage},
    {COMPLAINT_HOUSING, has_value_reached_population}, {COMPLAINT_UNEMPLOYMENT, get_sentiment_factor_band},
};

int tens(int value) { return value / 10; }

void advise(int text_id) {
    if (!editor_active) show_popup_message(text_id);
}

void advise_city_or_houses(int type, AdviceText for_city, AdviceText for_houses) {
    if (type == BUILD_NOTHING) advise(for_city);
    if (type == BUILD_HOUSE1) advise(for_houses);
}

// Names the main complaint, in a text that counts from `lasting` or, when it has been mended, from `remembered`.
void advise_cause(AdviceText lasting, AdviceText remembered, AdviceText other) {
    const Complaint cause = city.complaint_shown;
    if (cause == COMPLAINT_OTHER) return advise(other);
    const Grievance* grievance = std::ranges::find(kGrievances, cause, &Grievance::complaint);
    if (grievance == std::end(kGrievances)) return;
    advise(grievance->is_mended() ? remembered + static_cast<int>(grievance - kGrievances) : lasting + int{cause});
}

void advise_on_settlers(bool only_causes) {
    const bool many_arrive = city.placed_this_pass > kManyArrivals;
    if (enemy_soldiers_on_map() >= kInvadersWhoStopSettlers) {
        advise(ADVICE_INVASION_STOPS_SETTLERS);
    } else if (!many_arrive && city.housing_spare_room <= 0) {
        if (!only_causes) advise(ADVICE_NO_VACANCIES);
    } else if (many_arrive || city.immigration_percent >= kStrongImmigration) {
        if (!only_causes) advise(ADVICE_SETTLERS_COMING);
    } else {
        advise_cause(ADVICE_NO_VACANCIES, ADVICE_SETTLERS_REMEMBER, ADVICE_SETTLERS_DETERRED);
    }
}

void advise_on_leavers(bool only_causes) {
    if (city.housing_spare_room <= 0) {
        if (!only_causes) advise(ADVICE_LEAVING_NO_VACANCIES);
    } else if (city.complaint_shown == COMPLAINT_NONE) {
        advise(ADVICE_LEAVING_NO_VACANCIES);
    } else {
        advise_cause(ADVICE_LEAVING_NO_VACANCIES, ADVICE_LEAVERS_REMEMBER, ADVICE_PEOPLE_LEAVING);
    }
}

int reason_for_unpopularity() {
    const Complaint cause = city.main_complaint;
    const Grievance* grievance = std::ranges::find(kGrievances, cause, &Grievance::complaint);
    if (grievance == std::end(kGrievances)) return kComplaintRemembered;
    if (!grievance->is_mended()) return cause - COMPLAINT_HOUSING;
    return cause == COMPLAINT_TAXES ? kTaxesRemembered : kComplaintRemembered;
}

}  // namespace

void advise_on_large_city_a(int type) {
    const bool first_mission = !settings.custom_game && settings.campaign_episode == 0;
    if (city.population < kLargeCity || first_mission || city.unemployment_percent <= kHighUnemployment) return;
    advise_city_or_houses(type, ADVICE_CITY_NEEDS_JOBS, ADVICE_HOUSES_NEED_JOBS);
}

void advise_on_large_city_b(int type) {
    if (city.population < kLargeCity || city.food_consumed_last_month > city.food_needed_per_month / 2) return;
    advise_city_or_houses(type, ADVICE_CITY_NEEDS_FOOD, ADVICE_HOUSES_NEED_FOOD);
}

void advise_house_supply(int type) {
    if (type != BUILD_HOUSE1 || popup_showing || city.population < kLargeCity || scenario.no_food_needed) return;
    const int needed = city.food_needed_per_month;
    if (needed == 0 || std::int64_t{compute_goods_figures()} * 100 <= std::int64_t{kLowFoodPercent} * needed)
        advise(ADVICE_FOOD_PRODUCTION_LOW);
}

void advise_on_city_needs(bool only_causes) {
    if (city.population < kVillage) return;
    if (city.immigration_state == 0) advise_on_settlers(only_causes);
    if (city.immigration_state == kPeopleLeaving) advise_on_leavers(only_causes);
}

void advise_rating_change() {
    const int step = tens(city.sentiment);
    if (step > tens(city.sentiment_shown)) return advise(ADVICE_POPULARITY_ROSE + step);
    if (step == tens(city.sentiment_shown) || city.population <= kCityWithGrudges) return;
    if (city.sentiment >= kContentSentiment) return advise(ADVICE_POPULARITY_FELL + step);
    const int first =
        city.sentiment <= 0 ? ADVICE_HATED_BECAUSE : ADVICE_UNPOPULAR_BECAUSE + kTextsPerPopularityStep * step;
    advise(first + reason_for_unpopularity());
}

void advise_sentiment_change(bool rising) {
    const int before = city.health + (rising ? -1 : 1);
    const bool noticed = tens(before) != tens(city.health) && city.population > kLargeCity;
    const int step = tens(city.health - 1);
    if (rising && noticed && city.health >= kLeastHygieneToPraise) advise(ADVICE_HYGIENE_ROSE + step);
    if (!rising && (noticed || city.health < kAlarmingHygiene)) advise(ADVICE_HYGIENE_FELL + step);
}

void advise_city_event(int previous_class) {
    const int unrest = city.housing_rating_class;
    if (unrest < kWorstUnrest || unrest > kNoUnrest || (unrest >= kMildUnrest && unrest == previous_class)) return;
    advise(ADVICE_UNREST + unrest - kWorstUnrest);
}

void advise_hero_ready() {
    for (int kind = 0; kind < HERO_COUNT; ++kind) {
        HeroState& hero = heroes[kind];
        if (hero_hall_building(kind) == 0 || hero_figure_alive(kind) || hero.summoned) continue;
        check_hero_requirements(kind);
        if (hero.all_met && !hero.ready_announced) {
            advise(ADVICE_HERO_READY + kind);
            advise(ADVICE_SUMMON_HERO);
        }
        hero.ready_announced = hero.all_met;
    }
}

}  // namespace orvo
