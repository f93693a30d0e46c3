// The advisor's pages that only report: hygiene and safety, food, culture and finance.

#include <algorithm>
#include <string>
#include <utility>

#include "game/economy/building.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/calendar.h"
#include "game/economy/games.h"
#include "game/economy/percent.h"
#include "game/economy/storage/food.h"
#include "game/render/draw/shapes.h"
#include "game/scenario/scenario_settings.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/overview/status_lines.h"

namespace orvo {
namespace {

constexpr int kTitle = 0;
constexpr int kLinePitch = 16;

// A number, and the text `plural` or for 1 the text after it.
void draw_count(const AdvisorPanel& panel, int count, int plural, int x, int y, Font font) {
    panel.text(plural + (count == 1), panel.number(count, x, y, font), y, font);
}

int tenths(int percent) { return std::clamp(percent, 0, 100) / kPointsPerWording; }

// 0 for none, then 1 to 4 for up to two, five, eight and more.
int frequency(int cases) {
    constexpr int kCasesPerStep = 3;
    constexpr int kMostOften = 4;
    return cases <= 0 ? 0 : std::min(cases / kCasesPerStep + 1, kMostOften);
}

void draw_hygiene(const AdvisorPanel& panel) {
    enum { kHealth = 24, kHealerReach = 35, kSickShare = 46, kDiseaseHead = 57, kOutbreaks, kPlagueIn = 68, kHouses };
    constexpr int kPoorHealth = 30;
    int sick_houses = 0;
    int sick_people = 0;
    for_each_house([&](const Building& house) {
        sick_houses += house.plague != 0;
        sick_people += house.plague ? house.pop : 0;
    });

    panel.text(kHealth + tenths(city.health), 35, 52, city.health < kPoorHealth ? Font::PanelAlert : Font::PanelGood);
    panel.inset(35, 72, panel.columns - 4, 3);
    panel.text(kHealerReach + tenths(percent_share(city.population_healed, city.population)), 45, 82,
               Font::PanelHeading);
    const int sick_share = sick_people ? std::max(tenths(percent_share(sick_people, city.population)), 1) : 0;
    panel.text(kSickShare + sick_share, 45, 100, Font::PanelHeading);
    panel.text(kDiseaseHead, 45, 134, Font::PanelNote);
    panel.text(kOutbreaks + frequency(city.disease_count_month), 45, 152,
               city.disease_count_month ? Font::Warning : Font::PanelGood);
    const Font font = sick_houses ? Font::Warning : Font::PanelGood;
    draw_count(panel, sick_houses, kHouses, panel.text(kPlagueIn, 45, 168, font), 168, font);
}

void draw_safety(const AdvisorPanel& panel) {
    enum { kSafetyTitle = 71, kOffices, kWatchposts = 74, kCrimeHead = 76, kFirstCrime, kHowOften = 80 };
    panel.text(kSafetyTitle, 30, 202, Font::Large);
    panel.inset(35, 240, panel.columns - 4, 3);
    draw_count(panel, type_active[BUILD_SUPER_OFFICE], kOffices, 45, 250, Font::PanelHeading);
    draw_count(panel, type_active[BUILD_GUARDPOST], kWatchposts, 45, 268, Font::PanelHeading);
    panel.text(kCrimeHead, 50, 304, Font::PanelNote);
    const int crimes[] = {city.vandal_attacks, city.muggings, city.thefts};
    for (int i = 0; i < std::ssize(crimes); ++i) {
        const int y = 322 + kLinePitch * i;
        const Font font = crimes[i] ? Font::Warning : Font::PanelGood;
        panel.text(kFirstCrime + i, panel.text(kHowOften + frequency(crimes[i]), 50, y, font), y, font);
    }
}

void draw_food_figures(const AdvisorPanel& panel, int monthly_units, int y) {
    constexpr int kColumnWidth = 140;
    const int yearly_loads = monthly_units * kMonthsPerYear / kUnitsPerLoad;
    const int people = monthly_units * 100 / kFoodPerHundredPeople;
    draw_number_centered(yearly_loads, 0, "", panel.corner.x + 200, panel.corner.y + y, kColumnWidth, Font::Body);
    draw_number_centered(people, 0, "", panel.corner.x + 350, panel.corner.y + y, kColumnWidth, Font::Body);
}

int coverage_text(int percent) {
    constexpr std::pair<int, int> kBelow[] = {{1, 55}, {20, 57}, {40, 59}, {60, 60}, {80, 62}, {100, 64}};
    constexpr int kEveryone = 66;
    for (const auto& [limit, entry] : kBelow) {
        if (percent < limit) return entry;
    }
    return kEveryone;
}

void draw_games(const AdvisorPanel& panel) {
    enum { kBeginIn = 34, kFirstProspect = 35, kFirstName = 67, kHostingNext = 71, kHostingNow, kUnderWay };
    constexpr int kOpeningMonth = 6;
    constexpr int kProspectsPerGames = 5;
    constexpr int kMonthUnit = 4;
    constexpr int kRow = 182;
    const int kind = games_current_kind();
    const bool under_way = calendar.month == kOpeningMonth || calendar.month == kOpeningMonth + 1;

    if (kind == GAMES_GREAT && games.holder) {
        panel.text(under_way ? kHostingNow : kHostingNext, 35, kRow, Font::Label);
    } else {
        const int x = panel.text(under_way ? kUnderWay : kBeginIn, panel.text(kFirstName + kind, 35, kRow, Font::Label),
                                 kRow, Font::Label);
        const int months = (kOpeningMonth - calendar.month + kMonthsPerYear) % kMonthsPerYear;
        if (!under_way) {
            draw_signed_number_and_text_id(TextGroup::Units, kMonthUnit, months, panel.corner.x + x,
                                           panel.corner.y + kRow, Font::Label);
        }
    }
    // The prospects of the great games come last.
    constexpr int kGamesKinds = GAMES_DRAMA + 1;
    const int prospects = kFirstProspect + kProspectsPerGames * ((kind + kGamesKinds - 1) % kGamesKinds);
    draw_text_id_wrapped(panel.group, prospects + games_grade(games_score(kind)), panel.corner.x + 35,
                         panel.corner.y + kRow + 22, panel.width() - 70, Font::Body);
}

struct AccountRow {
    int y;
    int label;
    std::int32_t CityFields::*last_year;
    std::int32_t CityFields::*this_year;
};

constexpr AccountRow kAccounts[] = {
    {87, 8, &CityFields::taxes_last_year, &CityFields::taxes_this_year},
    {102, 9, &CityFields::exports_last_year, &CityFields::exports_this_year},
    {117, 20, &CityFields::event_income_last, &CityFields::event_income},
    {132, 24, &CityFields::walker_income_last, &CityFields::walker_income},
    {147, 16, &CityFields::event_income_2_last, &CityFields::event_income_2},
    {165, 25, &CityFields::income_last_year, &CityFields::income_this_year},
    {220, 11, &CityFields::imports_last_year, &CityFields::imports_this_year},
    {235, 12, &CityFields::wages_last_year, &CityFields::wages_this_year},
    {250, 13, &CityFields::construction_last_year, &CityFields::construction_this_year},
    {265, 21, &CityFields::request_spending_last, &CityFields::request_spending},
    {280, 22, &CityFields::event_spending_last, &CityFields::event_spending},
    {298, 26, &CityFields::spending_last_year, &CityFields::spending_this_year},
    {320, 18, &CityFields::net_last_year, &CityFields::net_this_year},
    {343, 19, &CityFields::treasury_at_year_start, &CityFields::treasury_projected},
};

}  // namespace

void draw_safety_advisor(const AdvisorPanel& panel) {
    panel.title(kTitle);
    draw_hygiene(panel);
    draw_safety(panel);
}

void draw_food_advisor(const AdvisorPanel& panel) {
    enum { kSourceHead = 29, kLoadsHead, kPeopleHead, kImported = 39, kTotal, kNoFood = 42 };
    constexpr int kBeforeFirstProducer = 31;
    constexpr int kFirstRow = 84;
    panel.title(kTitle);
    panel.text(kSourceHead, 56, 58, Font::Gold);
    panel.centred(kLoadsHead, 200, 58, 140, Font::Gold);
    panel.centred(kPeopleHead, 350, 58, 140, Font::Gold);
    panel.inset(20, 74, panel.columns - 2, 16);

    FoodTable table;
    const int total = compute_goods_figures(&table);
    int y = kFirstRow;
    for (int good = kFirstFood; good <= kLastFood; ++good) {
        if (table[good].count == 0) continue;
        panel.number(table[good].count, 32, y);
        panel.text(kBeforeFirstProducer + good, 56, y);
        draw_food_figures(panel, table[good].amount - table[good].imports, y);
        y += kLinePitch;
    }
    for (int good = kFirstFood; good <= kLastFood; ++good) {
        if (table[good].imports == 0) continue;
        panel.write(text_get(TextGroup::Goods, good), panel.text(kImported, 56, y), y);
        draw_food_figures(panel, table[good].imports, y);
        y += kLinePitch;
    }
    panel.text(y == kFirstRow ? kNoFood : kTotal, 56, y + 4, Font::Gold);
    if (y > kFirstRow) draw_food_figures(panel, total, y + 4);
}

void draw_culture_advisor(const AdvisorPanel& panel) {
    enum { kVenuesHead = 25, kReachHead, kFirstVenue, kStadium = 33, kNoStadium = 56 };
    const std::pair<BuildingType, int> venues[] = {{BUILD_PODIUM, coverage_ratings.philosopher},
                                                   {BUILD_GYMNASIUM, coverage_ratings.athlete},
                                                   {BUILD_THEATRE, coverage_ratings.actor}};
    panel.title(kTitle);
    panel.text(kVenuesHead, 45, 54);
    panel.centred(kReachHead, 320, 54, 130);
    panel.inset(35, 70, panel.columns - 4, 6);
    int y = 86;
    for (int row = 0; row < std::ssize(venues); ++row, y += kLinePitch) {
        draw_count(panel, type_active[venues[row].first], kFirstVenue + 2 * row, 45, y, Font::Light);
        panel.centred(coverage_text(venues[row].second), 320, y, 130, Font::Light);
    }
    // A stadium is two buildings.
    if (type_active[BUILD_STADIUM] > 0) {
        panel.text(kStadium, panel.number(1, 45, y, Font::Light), y, Font::Light);
    } else {
        panel.text(kNoStadium, 45, y, Font::Light);
    }
    if (scenario.has_games()) draw_games(panel);
}

void draw_finance_advisor(const AdvisorPanel& panel) {
    enum { kLastYearHead = 6, kThisYearHead, kIncomeHead = 10, kExpensesHead = 17 };
    constexpr int kColumnX[] = {250, 390};
    constexpr int kColumnWidth = 70;
    constexpr int kSumRules[] = {160, 293};
    panel.title(kTitle);
    panel.text(kLastYearHead, kColumnX[0] + 8, 57, Font::Gold);
    panel.text(kThisYearHead, kColumnX[1] + 8, 57, Font::Gold);
    panel.text(kIncomeHead, 30, 70, Font::Gold);
    panel.text(kExpensesHead, 30, 203, Font::Gold);
    for (const AccountRow& row : kAccounts) {
        panel.text(row.label, 46, row.y);
        for (const int column : {0, 1}) {
            const int amount = city.*(column ? row.this_year : row.last_year);
            draw_text_right(std::to_string(amount), panel.corner.x + kColumnX[column], panel.corner.y + row.y,
                            kColumnWidth, amount < 0 ? Font::Warning : Font::Body);
        }
    }
    for (const int y : kSumRules) {
        for (const int x : kColumnX) {
            const Point left = panel.corner + Point{x, y + 1};
            draw_line(left.x, left.y, left.x + kColumnWidth, left.y, kBlack);
        }
    }
}

}  // namespace orvo
