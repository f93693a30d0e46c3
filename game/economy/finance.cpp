#include "game/economy/finance.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/notices.h"
#include "game/economy/percent.h"
#include "game/map/grids.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/text_store.h"

namespace orvo {
namespace {

constexpr int kWageLevels[] = {0, 20, 26, 30, 34, 40};
constexpr int kTaxLevels[] = {0, 3, 7, 9, 11, 15, 20};

constexpr int kTaxFactorPercent = 50;  // at every difficulty
constexpr int kFirstEliteTaxLevel = 9;
constexpr int kTaxBonusPercent = 110;
constexpr int kCollectorFactor = 2;
constexpr int kSpecialCollectorFactor = 8;
constexpr int kWageDivisor = 120;  // a wage is what ten workers earn in a year
constexpr int kTenthsPerPercent = 10;

bool pays_elite_tax(const Building& house) { return house.sub_type >= kFirstEliteTaxLevel; }

int monthly_tax(int tax_base) { return apply_percent(apply_percent(tax_base, city.tax_rate), kTaxFactorPercent); }
int monthly_wages() { return static_cast<int>(std::int64_t{city.wage} * city.employed / kWageDivisor); }
int months_left_in_year() { return kMonthsPerYear - calendar.month; }

// The rate, in tenths of a percent, by which the house's own record of its taxes grows. It only serves for display.
int recorded_tax_rate(const Building& house) {
    struct Band {
        int above;
        int bonus;
    };
    constexpr Band kBands[] = {{80, 30}, {60, 25}, {40, 20}, {20, 15}, {10, 10}};

    if (city.tax_rate == 0) return 0;
    for (const Band& band : kBands) {
        if (grids.desirability[house.tile_index] > band.above) return kTenthsPerPercent * city.tax_rate + band.bonus;
    }
    return kTenthsPerPercent * city.tax_rate;
}

void assess_house(Building& house) {
    int per_resident = house_model_value(house.sub_type, HOUSE_TAX);
    if (house.tax_bonus) per_resident = apply_percent(per_resident, kTaxBonusPercent);
    int base = per_resident * house.pop;
    city.residents_by_type[house.sub_type] += house.pop;

    const bool elite = pays_elite_tax(house);
    if (!house.tax_coverage) {
        (elite ? city.untaxed_residents_elite : city.untaxed_residents_common) += house.pop;
        (elite ? city.untaxed_base_elite : city.untaxed_base_common) += base;
        return;
    }
    base *= std::exchange(house.special_collector, 0) ? kSpecialCollectorFactor : kCollectorFactor;
    const std::int64_t paid = std::int64_t{recorded_tax_rate(house)} * kTaxFactorPercent * base / kTenthsPerPercent;
    house.year_tax = static_cast<std::int32_t>(house.year_tax + paid);
    (elite ? city.taxed_residents_elite : city.taxed_residents_common) += house.pop;
    (elite ? city.tax_base_elite : city.tax_base_common) += base;
}

void roll_account(std::int32_t& this_year, std::int32_t& last_year) { last_year = std::exchange(this_year, 0); }

void finance_year_roll_taxes() {
    city.taxes_last_year = city.taxes_common + city.taxes_elite;
    city.taxes_common = city.taxes_elite = 0;
    city.taxes_missed_common = city.taxes_missed_elite = 0;
    for_each_house([](Building& house) { house.year_tax = 0; });
}

// Last year's totals leave out the gifts, both those received and those made.
void finance_year_roll_totals() {
    roll_account(city.event_income_2, city.event_income_2_last);
    roll_account(city.event_income, city.event_income_last);
    roll_account(city.walker_income, city.walker_income_last);
    roll_account(city.request_spending, city.request_spending_last);
    city.income_last_year =
        city.taxes_last_year + city.exports_last_year + city.walker_income_last + city.event_income_last;
    city.spending_last_year =
        city.construction_last_year + city.wages_last_year + city.imports_last_year + city.request_spending_last;
    city.treasury_at_year_start = city.treasury;
}

void picker_step(const LevelPicker& picker, int step) {
    const int index = picker_level_index(picker) + step;
    if (index >= 0 && index < static_cast<int>(picker.levels.size())) *picker.value = picker.levels[index];
}

}  // namespace

const LevelPicker wage_picker{kWageLevels, TextGroup::WageLevels, &city.wage};
const LevelPicker tax_picker{kTaxLevels, TextGroup::TaxLevels, &city.tax_rate};

int picker_level_index(const LevelPicker& picker) {
    if (picker.levels.empty()) return -1;
    const auto distance = [&](int level) { return std::abs(std::int64_t{level} - *picker.value); };
    const auto nearest = std::min_element(picker.levels.begin(), picker.levels.end(),
                                          [&](int a, int b) { return distance(a) < distance(b); });
    return static_cast<int>(nearest - picker.levels.begin());
}

std::string_view picker_level_text(const LevelPicker& picker) {
    return text_get(picker.text_group, picker_level_index(picker));
}

void picker_raise(const LevelPicker& picker) { picker_step(picker, 1); }
void picker_lower(const LevelPicker& picker) { picker_step(picker, -1); }

void finance_collect_taxes() {
    city.taxed_residents_common = city.taxed_residents_elite = 0;
    city.untaxed_residents_common = city.untaxed_residents_elite = 0;
    city.tax_base_common = city.tax_base_elite = 0;
    city.untaxed_base_common = city.untaxed_base_elite = 0;
    city.residents_by_type.fill(0);
    for_each_house(assess_house);

    const int common = monthly_tax(city.tax_base_common);
    const int elite = monthly_tax(city.tax_base_elite);
    city.taxes_common += common;
    city.taxes_elite += elite;
    city.treasury += common + elite;
    city.taxes_missed_common += monthly_tax(city.untaxed_base_common);
    city.taxes_missed_elite += monthly_tax(city.untaxed_base_elite);

    const int taxed = city.taxed_residents_common + city.taxed_residents_elite;
    city.tax_coverage_percent =
        percent_share(taxed, taxed + city.untaxed_residents_common + city.untaxed_residents_elite);
}

void finance_project_taxes() {
    city.tax_base_common = city.tax_base_elite = 0;
    for_each_house([](const Building& house) {
        if (!house.tax_coverage) return;
        (pays_elite_tax(house) ? city.tax_base_elite : city.tax_base_common) +=
            house_model_value(house.sub_type, HOUSE_TAX) * house.pop;
    });
    city.taxes_this_year = city.taxes_common + city.taxes_elite;
    const int monthly = monthly_tax(city.tax_base_common) + monthly_tax(city.tax_base_elite);
    city.taxes_projected = city.taxes_this_year + monthly * months_left_in_year();
}

void finance_pay_wages() {
    const int wages = monthly_wages();
    city.treasury -= wages;
    city.wages_this_year += wages;
}

void finance_project_wages() {
    city.wages_copy = city.wages_this_year;
    city.wages_projected = city.wages_this_year + monthly_wages() * months_left_in_year();
}

void finance_spend_construction(int amount) {
    if (free_construction_mode || editor_active) return;
    city.treasury -= amount;
    city.construction_this_year += amount;
    finance_yearly_totals();
}

void finance_yearly_totals() {
    city.income_this_year =
        city.walker_income + city.event_income_2 + city.event_income + city.taxes_this_year + city.exports_this_year;
    city.spending_this_year = city.event_spending + city.request_spending + city.construction_this_year +
                              city.wages_copy + city.imports_this_year;
    city.net_last_year = city.income_last_year - city.spending_last_year;
    city.net_this_year = city.income_this_year - city.spending_this_year;
    city.treasury_projected = city.treasury_at_year_start + city.net_this_year;
}

void finance_year_roll() {
    finance_year_roll_taxes();
    roll_account(city.wages_this_year, city.wages_last_year);
    roll_account(city.exports_this_year, city.exports_last_year);
    roll_account(city.imports_this_year, city.imports_last_year);
    roll_account(city.construction_this_year, city.construction_last_year);
    roll_account(city.event_spending, city.event_spending_last);
    finance_year_roll_totals();
    roll_account(city.disease_count, city.disease_count_last);
    city.goods_last_year = std::exchange(city.goods_this_year, {});
}

void debt_counters_clear() {
    if (city.treasury >= 0) city.months_in_debt = city.debt_years = 0;
}

void debt_warning_check() {
    debt_counters_clear();
    if (city.treasury >= 0 || ++city.months_in_debt % kMonthsPerYear != 0) return;
    ++city.debt_years;
    post_notice(notice_context_with_reason(PHRASE_still_in_debt_title));
}

void houses_decay_tax_coverage() {
    for_each_building([](Building& building) {
        if (building.tax_coverage) --building.tax_coverage;
    });
}

}  // namespace orvo
