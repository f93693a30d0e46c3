#include "game/ui/overview/status_lines.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/economy/people/sentiment.h"
#include "game/economy/storage/food.h"
#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/items.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"

namespace orvo {
namespace {

// The entries of TextGroup::AdministrationPage in the page's wording. Those in the panel's follow each run.
enum Text {
    HATED = 14,
    FIRST_POPULARITY = 15,
    ENEMIES_DETER = 50,
    NO_NEWCOMERS = 64,
    NO_MIGRATION = 65,
    SETTLERS_COMING = 66,
    LEAVING_CITY = 80,
    FIRST_PRODUCTION = 81,
    NO_FOOD_NEEDED = 87,
    STORES_EMPTY,
    STORES_LOW,
    STORES_FAIR,
    STORES_FULL,
    MANY_JOBLESS = 97,
    SOME_JOBLESS = 99,
    WORKERS_SCARCE = 101,
    WORKERS_SHORT,
    WORKERS_WANTED,
    WORK_IN_BALANCE = 105,
    FIRST_HYGIENE = 115,
    WORST_UNREST = 137,
    LITTLE_UNREST = 141,
    NO_UNREST,
    TREASURY_UP = 149,
    TREASURY_LEVEL,
    TREASURY_DOWN,
    BEST_CULTURE = 155,
    BEST_GAMES = 160,
    ONE_GOD = 168,  // more gods count down from here
    MONSTERS,
    ONE_MONSTER,
    MONSTERS_AND_GODS,
    MONSTERS_AND_A_GOD,
    A_MONSTER_AND_GODS,
    A_MONSTER_AND_A_GOD,
    NO_IMMORTAL_FOES,
    NO_THREATS,
    INVASION_COMING,
    UNDER_ATTACK,
    TROOPS_REQUESTED = 181,
    ARMY_ABROAD,
    COMPANIES_AWAY,
};

// How far the panel's wording lies behind the page's.
constexpr int kShortPopularity = 12, kShortStores = 5, kShortEmployment = 9, kShortHygiene = 11, kShortUnrest = 6,
              kShortTreasury = 3, kShortThreats = 8;
constexpr int kNamingTheCity = 2;

// Three runs of texts give the people's complaint: as it stands, and once it has been put right.
struct ComplaintTexts {
    int standing;  // + the complaint
    int mended;    // + its place in kRemedies
};
constexpr ComplaintTexts kUnpopularBecause{37, 44};
constexpr ComplaintTexts kFewComeBecause{50, 58};
constexpr ComplaintTexts kLeavingBecause{66, 74};

constexpr std::pair<Complaint, bool (*)()> kRemedies[] = {
    {COMPLAINT_TAXES, get_sentiment_factor_tax},       {COMPLAINT_WAGES, get_sentiment_factor_wages},
    {COMPLAINT_DEBT, get_sentiment_factor_debt},       {COMPLAINT_MILITARY, get_sentiment_factor_shortage},
    {COMPLAINT_HOUSING, has_value_reached_population}, {COMPLAINT_UNEMPLOYMENT, get_sentiment_factor_band},
};

bool has_named_complaint() { return city.complaint_shown > COMPLAINT_NONE && city.complaint_shown < COMPLAINT_OTHER; }

int complaint_text(ComplaintTexts texts) {
    for (int i = 0; i < std::ssize(kRemedies); ++i) {
        if (kRemedies[i].first == city.complaint_shown && kRemedies[i].second()) return texts.mended + i;
    }
    return texts.standing + (has_named_complaint() ? city.complaint_shown : COMPLAINT_OTHER);
}

int count_reached(int value, std::initializer_list<int> thresholds) {
    return std::ranges::count_if(thresholds, [&](int threshold) { return value >= threshold; });
}

int percent_of_food_need(int amount) {
    return city.food_needed_per_month > 0 ? std::int64_t{100} * amount / city.food_needed_per_month : 0;
}

Tone warning_if(bool condition) { return condition ? Tone::Warning : Tone::Plain; }

StatusText worded(Wording wording, int short_offset, StatusText status) {
    if (wording == Wording::Panel) status.text += short_offset;
    return status;
}

StatusText food_stores() {
    constexpr int kFullStoresPercent = 100;  // of a month's need
    constexpr int kFairStoresPercent = 50;
    const int percent = percent_of_food_need(city.food_total);
    if (scenario.no_food_needed) return {NO_FOOD_NEEDED};
    if (percent <= 0) return {STORES_EMPTY, Tone::Warning};
    if (percent >= kFullStoresPercent) return {STORES_FULL, Tone::Plain, city.food_months};
    return percent >= kFairStoresPercent ? StatusText{STORES_FAIR} : StatusText{STORES_LOW, Tone::Warning};
}

StatusText employment() {
    constexpr int kSlight = 5, kMarked = 10, kGrave = 20;
    const int jobless = city.unemployment_percent;
    const int wanted = city.unfilled_jobs;
    if (jobless <= kSlight && wanted <= kSlight) return {WORK_IN_BALANCE, Tone::Good};
    if (jobless > kMarked) return {MANY_JOBLESS, Tone::Warning, jobless};
    if (jobless > 0) return {jobless > kSlight ? SOME_JOBLESS : SOME_JOBLESS + 1, Tone::Plain, jobless};
    return {wanted > kGrave    ? WORKERS_SCARCE
            : wanted > kMarked ? WORKERS_SHORT
                               : WORKERS_WANTED,
            warning_if(wanted > kMarked), wanted};
}

StatusText treasury_trend() {
    const int change = city.treasury - city.treasury_at_year_start;
    if (change == 0) return {TREASURY_LEVEL};
    return change > 0 ? StatusText{TREASURY_UP, Tone::Plain, change}
                      : StatusText{TREASURY_DOWN, Tone::Warning, -change};
}

std::set<int> attacking_cities() {
    std::set<int> cities;
    if (enemy_soldiers_on_map() == 0) return cities;
    for (const Figure& figure : figures) {
        if (figure.is_alive() && is_enemy_soldier_type(figure.type)) cities.insert(company_army_city(figure.company));
    }
    return cities;
}

// An invasion counts from its date while it has time left, when a rival foreign city that takes part in the world
// sends it.
std::set<int> threatening_cities() {
    std::set<int> cities;
    for (const ScenarioEvent* event = find_next_invasion_event(nullptr, false); event;
         event = find_next_invasion_event(event, false)) {
        if (!is_event_time_left(*event)) continue;
        const WorldCity* attacker = get_event_world_city(*event);
        if (attacker && attacker->kind == CITY_FOREIGN && attacker->status == STATUS_RIVAL && attacker->is_visible())
            cities.insert(event->target);
    }
    return cities;
}

StatusText threat_from(const std::set<int>& cities, int text) {
    if (cities.size() > 1 || *cities.begin() < 0) return {text, Tone::Warning};
    return {.text = text + kNamingTheCity, .tone = Tone::Warning, .world_city = *cities.begin()};
}

int peacetime_text() {
    bool requested = false;
    for (auto* event = find_next_open_request_event(nullptr); event; event = find_next_open_request_event(event)) {
        if (event->subtype != ITEM_TROOPS) continue;
        if (event->state >= REQUEST_ARMY_OUT && event->state <= REQUEST_ARMY_BACK_LOST) return ARMY_ABROAD;
        requested |= is_request_event_due(*event);
    }
    if (requested) return TROOPS_REQUESTED;
    return military.companies_at_disposal < military.player_companies ? COMPANIES_AWAY : NO_THREATS;
}

}  // namespace

int food_supply_band(int percent) { return count_reached(percent, {71, 86, 96, 111, 151}); }
int games_grade(int score) { return kWorstGrade - count_reached(score, {5, 10, 20, 30}); }
int coverage_grade(int percent) { return kWorstGrade - count_reached(percent, {20, 40, 60, 80}); }

StatusText choose_status_text_mood(Wording wording) {
    constexpr int kContent = 50;
    const int mood = std::min(city.sentiment, 100);
    StatusText status{mood <= 0 ? HATED : FIRST_POPULARITY + mood / kPointsPerWording,
                      warning_if(mood < kAlarmingRating)};
    if (wording == Wording::Page && mood < kContent && has_named_complaint())
        status.second_line = complaint_text(kUnpopularBecause);
    return worded(wording, kShortPopularity, status);
}

StatusText choose_status_text_immigration() {
    constexpr int kLeavingState = 1;
    constexpr int kStrongImmigration = 80;
    // Nobody has come since people last left, or since the city began.
    const bool none_arriving = city.last_arrival < 1;
    if (city.immigration_state == kLeavingState)
        return {none_arriving ? LEAVING_CITY : complaint_text(kLeavingBecause), Tone::Warning};
    if (city.immigration_state != 0) return {NO_MIGRATION};
    if (enemy_soldiers_on_map() > kEnemiesThatDeter) return {ENEMIES_DETER, Tone::Warning};
    if (city.placed_this_pass > kManyNewcomers) return {SETTLERS_COMING};
    if (none_arriving) return {NO_NEWCOMERS, Tone::Warning};
    if (city.immigration_percent < kStrongImmigration) return {complaint_text(kFewComeBecause), Tone::Warning};
    return {SETTLERS_COMING};
}

StatusText choose_status_text_food_production() {
    constexpr int kFirstSufficientBand = 2;
    const int band = food_supply_band(percent_of_food_need(compute_goods_figures()));
    return {FIRST_PRODUCTION + band, warning_if(band < kFirstSufficientBand)};
}

StatusText choose_status_text_food_stores(Wording wording) { return worded(wording, kShortStores, food_stores()); }
StatusText choose_status_text_employment(Wording wording) { return worded(wording, kShortEmployment, employment()); }
StatusText choose_status_text_treasury(Wording wording) { return worded(wording, kShortTreasury, treasury_trend()); }

StatusText choose_status_text_sentiment(Wording wording) {
    const int health = std::clamp(city.health, 0, 100);
    return worded(wording, kShortHygiene,
                  {FIRST_HYGIENE + health / kPointsPerWording, warning_if(health < kAlarmingRating)});
}

StatusText choose_status_text_housing(Wording wording) {
    const int rating = city.housing_rating_class;
    const int text = rating >= WORST_UNREST && rating <= NO_UNREST ? rating : NO_UNREST;
    return worded(wording, kShortUnrest, {text, warning_if(text < LITTLE_UNREST)});
}

StatusText choose_status_text_culture() {
    const CoverageRatings& reach = coverage_ratings;
    if (scenario.has_games()) text_games_kind = games_current_kind();
    const int grade = scenario.has_games()
                          ? games_grade(games_score(text_games_kind))
                          : coverage_grade((reach.competitor + reach.philosopher + reach.athlete + reach.actor) / 4);
    return {(scenario.has_games() ? BEST_GAMES : BEST_CULTURE) + grade, warning_if(grade >= kFirstPoorGrade)};
}

StatusText choose_status_text_gods() {
    constexpr int kMostGods = 4;
    // By monsters, one or more, and gods, none, one or more.
    constexpr Text kWithMonsters[2][3] = {{ONE_MONSTER, A_MONSTER_AND_A_GOD, A_MONSTER_AND_GODS},
                                          {MONSTERS, MONSTERS_AND_A_GOD, MONSTERS_AND_GODS}};
    const int god_count = count_god_figures(true, GOD_ACTIVE);
    const int monster_count = count_active_monsters();
    if (monster_count > 0) return {kWithMonsters[monster_count > 1][std::min(god_count, 2)], Tone::Warning};
    if (god_count == 0) return {NO_IMMORTAL_FOES};
    return {ONE_GOD + 1 - std::min(god_count, kMostGods), Tone::Warning};
}

StatusText choose_status_text_threats(Wording wording) {
    if (const auto cities = attacking_cities(); !cities.empty())
        return worded(wording, kShortThreats, threat_from(cities, UNDER_ATTACK));
    if (const auto cities = threatening_cities(); !cities.empty()) {
        return worded(wording, kShortThreats, threat_from(cities, INVASION_COMING));
    }
    return {wording == Wording::Panel ? NO_THREATS + kShortThreats : peacetime_text()};
}

}  // namespace orvo
