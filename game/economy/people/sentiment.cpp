#include "game/economy/people/sentiment.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/finance.h"
#include "game/economy/models.h"
#include "game/economy/notices.h"
#include "game/economy/people/population.h"
#include "game/economy/percent.h"
#include "game/myth/army/company_pass.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

constexpr int kCriticalPopulation = 350;  // a smaller town forgives everything
constexpr int kNoticedTaxCoverage = 10;   // percent; below it nobody feels the tax rate
constexpr int kPeaceMonths = 2;
constexpr int kFedScore = 2;
constexpr int kLongestHunger = 3;
constexpr int kLowSentiment = 40;
constexpr int kHighSentiment = 60;
constexpr int kPraiseSentiment = 80;
constexpr int kPraiseMonths = 60;
constexpr int kHappinessMonument = 6;

constexpr Slots<int, 6> kWageTerms{{-10, -5, -2, 0, 2, 4}};
constexpr Slots<int, 4> kDebtTerms{{0, -2, -5, -9}};

struct Band {
    int up_to;
    int term;
};

constexpr Band kUnemploymentTerms[] = {{4, 1}, {10, 0}, {17, -1}, {25, -2}, {INT32_MAX, -3}};
constexpr Band kCompanyTerms[] = {{0, 0}, {2, -1}, {5, -2}, {8, -3}, {12, -4}, {INT32_MAX, -5}};
// An extreme sentiment is pulled toward the middle.
constexpr Band kPull[] = {{10, 4}, {20, 3}, {30, 2}, {40, 1}, {60, 0}, {70, -1}, {80, -2}, {90, -3}, {INT32_MAX, -4}};

int term_for(std::span<const Band> bands, int value) {
    return std::find_if(bands.begin(), bands.end(), [&](const Band& band) { return value <= band.up_to; })->term;
}

int as_felt(int term) {
    const bool forgiving = city.population < kCriticalPopulation && !city.reached_350;
    return forgiving ? std::max(term, 0) : term;
}

void update_unrest(Building& house) {
    if (house.pop <= 0) {
        house.house_value = 0;
    } else if (is_common_house(house.type)) {
        const int rise = house_model_value(house.sub_type, HOUSE_VALUE_RISE) + (kLowSentiment - city.sentiment) / 2;
        const int floor = house_model_value(house.sub_type, HOUSE_VALUE_FLOOR);
        house.house_value = std::min(std::max(house.house_value + rise, floor), 100);
    }
}

int food_score(Building& house) {
    house.wait_counter = house.food_kinds_eaten ? 0 : std::min(house.wait_counter + 1, kLongestHunger);
    return house.food_kinds_eaten ? kFedScore : -house.wait_counter;
}

// Also moves every house's unrest and hunger on.
int update_housing_term() {
    int score = 0;
    int houses = 0;
    for_each_house([&](Building& house) {
        update_unrest(house);
        if (house.pop <= 0) return;
        score += food_score(house);
        ++houses;
    });
    if (houses == 0) return 0;
    const int rounded = (2 * std::abs(score) + houses) / (2 * houses);
    return as_felt(score < 0 ? -rounded : rounded);
}

// The pull may slow a change away from the middle, but never turns it round.
int sentiment_change(int total) {
    const int pulled = total + term_for(kPull, city.sentiment);
    if (city.sentiment > kHighSentiment && total >= 0) return std::max(pulled, 0);
    if (city.sentiment <= kLowSentiment && total < 0) return std::min(pulled, 0);
    return total;
}

void count_praise() {
    city.praise_months = city.sentiment > kPraiseSentiment ? city.praise_months + 1 : 0;
    if (city.praise_months < kPraiseMonths) return;
    post_notice(notice_context(PHRASE_happiness_monument_title));
    add_build_permission(kHappinessMonument);
    city.praise_months = 0;
}

// Entries of the housing overseer's texts, by complaint: while it lasts, and once it has been put right.
struct ReasonTexts {
    bool (*is_mended)();
    int lasting;
    int mended;
};

constexpr ReasonTexts kImmigrationReasons[] = {
    {has_value_reached_population, 16, 29}, {get_sentiment_factor_band, 15, 30},
    {get_sentiment_factor_tax, 17, 25},     {get_sentiment_factor_wages, 14, 26},
    {get_sentiment_factor_debt, 18, 27},    {get_sentiment_factor_shortage, 19, 28},
};
constexpr int kOtherReasonText = 24;

struct UnrestRating {
    int overseer_text;
    int advice;
};

// A house's value above which it is restless, angry (up to the next) and furious.
constexpr int kRestlessValue = 50;
constexpr int kAngryValue = 70;
constexpr int kFuriousValue = 80;
// The shares of the houses, in percent, above which the unrest is everywhere, serious and in places.
constexpr int kAngryEverywherePercent = 50;
constexpr int kFuriousSeriousPercent = 25;
constexpr int kFuriousInPlacesPercent = 10;

constexpr UnrestRating kUnrestEverywhere{18, 137};
constexpr UnrestRating kUnrestSerious{19, 138};
constexpr UnrestRating kUnrestInPlaces{21, 139};
constexpr UnrestRating kUnrestSlight{22, 141};
constexpr UnrestRating kUnrestNone{23, 142};

UnrestRating rate_unrest() {
    int houses = 0;
    int restless = 0;
    int angry = 0;
    int furious = 0;
    for_each_house([&](const Building& house) {
        ++houses;
        restless += house.house_value > kRestlessValue;
        angry += house.house_value > kAngryValue && house.house_value <= kFuriousValue;
        furious += house.house_value > kFuriousValue;
    });
    if (restless == 0) return kUnrestNone;
    if (percent_share(angry, houses) > kAngryEverywherePercent) return kUnrestEverywhere;
    if (percent_share(furious, houses) > kFuriousSeriousPercent) return kUnrestSerious;
    return percent_share(furious, houses) > kFuriousInPlacesPercent ? kUnrestInPlaces : kUnrestSlight;
}

}  // namespace

int previous_housing_rating_class;

int sentiment_tax_term() {
    const int level = city.tax_coverage_percent > kNoticedTaxCoverage ? picker_level_index(tax_picker) : 0;
    return as_felt(tax_sentiment_value(level, settings.difficulty));
}

int sentiment_wage_term() { return as_felt(kWageTerms[picker_level_index(wage_picker)]); }
int sentiment_unemployment_term() { return as_felt(term_for(kUnemploymentTerms, city.unemployment_percent)); }

// People resent being kept under arms when no enemy is in sight.
int sentiment_military_term() {
    if (city.months_without_invasion < kPeaceMonths || city.months_to_invasion < kPeaceMonths) return 0;
    if (is_invasion_under_way()) return 0;
    const int in_field = military.rabble.companies_in_field + military.hoplites.companies_in_field +
                         military.horsemen.companies_in_field;
    return as_felt(term_for(kCompanyTerms, in_field));
}

int sentiment_debt_term() {
    return as_felt(kDebtTerms[std::min(city.debt_years, kDebtTerms.size() - 1)] - (city.treasury < 0 ? 2 : 0));
}

void sentiment_update() {
    city.unemployment_seen = city.unemployment_percent;
    population_remove(std::max(city.population - city_population_count(), 0));
    if (city.population >= kCriticalPopulation) city.reached_350 = 1;

    const struct {
        Complaint complaint;
        int value;
    } terms[] = {
        {COMPLAINT_HOUSING, update_housing_term()}, {COMPLAINT_UNEMPLOYMENT, sentiment_unemployment_term()},
        {COMPLAINT_TAXES, sentiment_tax_term()},    {COMPLAINT_WAGES, sentiment_wage_term()},
        {COMPLAINT_DEBT, sentiment_debt_term()},    {COMPLAINT_MILITARY, sentiment_military_term()},
    };
    int total = 0;
    int worst = 0;
    for (const auto& term : terms) {
        total += term.value;
        if (term.value >= worst) continue;
        worst = term.value;
        city.main_complaint = term.complaint;
    }
    city.sentiment = std::clamp(city.sentiment + sentiment_change(total), 0, 100);

    if (settings.popup_messages_on) advise_rating_change();
    if (calendar.day == 0) count_praise();
    city.sentiment_shown = city.sentiment;
}

void main_complaint_refresh() { city.complaint_shown = std::min(city.main_complaint, COMPLAINT_OTHER); }

bool get_sentiment_factor_tax() { return sentiment_tax_term() >= 0; }
bool get_sentiment_factor_wages() { return sentiment_wage_term() >= 0; }
bool get_sentiment_factor_band() { return sentiment_unemployment_term() >= 0; }
bool get_sentiment_factor_shortage() { return sentiment_military_term() >= 0; }
bool get_sentiment_factor_debt() { return sentiment_debt_term() >= 0; }
bool has_value_reached_population() { return city.people_fed >= city.population; }

int immigration_reason() {
    if (city.complaint_shown == COMPLAINT_OTHER) return kOtherReasonText;
    if (city.complaint_shown < COMPLAINT_HOUSING || city.complaint_shown > COMPLAINT_MILITARY) return -1;
    const ReasonTexts& texts = kImmigrationReasons[city.complaint_shown - COMPLAINT_HOUSING];
    return texts.is_mended() ? texts.mended : texts.lasting;
}

void compute_housing_rating_class() {
    const UnrestRating rating = rate_unrest();
    city.health_class = rating.overseer_text;
    city.housing_rating_class = rating.advice;
}

}  // namespace orvo
