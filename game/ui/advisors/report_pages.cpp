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
#include "game/shell/base/slots.h"
#include "game/shell/text/font.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/overview/status_lines.h"

namespace orvo {
namespace {

constexpr int kTitle = 0;
constexpr int kLinePitch = 16;

// The columns of the pages, from the panel's corner: the insets, and the lines in and below them.
constexpr int kInsetX = 35;
constexpr int kLineX = 45;
constexpr int kNoteX = 50;
constexpr int kInsetMargin = 4;  // the columns that an inset leaves free of the panel's width

// A number, and the text `plural` or for 1 the text after it, in one run so that the number's own space parts them.
void draw_count(const AdvisorPanel& panel, int count, int plural, int x, int y, Font font) {
    panel.number(count, x, y, font, plural + (count == 1));
}

// The same after a lead text, whose trailing space the number's gap takes the place of.
void draw_count_after(const AdvisorPanel& panel, int lead, int count, int plural, int x, int y, Font font) {
    draw_count(panel, count, plural, panel.text(lead, x, y, font) - font_metrics(font).space_width, y, font);
}

int tenths(int percent) { return std::clamp(percent, 0, 100) / kPointsPerWording; }

// 0 for none, then 1 to 4 for up to two, five, eight and more.
int frequency(int cases) {
    constexpr int kCasesPerStep = 3;
    constexpr int kMostOften = 4;
    return cases <= 0 ? 0 : std::min(cases / kCasesPerStep + 1, kMostOften);
}

void draw_hygiene(const AdvisorPanel& panel) {
    enum { kMood = 24, kHealerReach = 35, kSickShare = 46, kDiseaseHead = 57, kOutbreaks, kPlagueIn = 68, kHouses };
    constexpr int kLowSentiment = 30;
    int sick_houses = 0;
    for_each_house([&](const Building& house) { sick_houses += house.plague != 0; });
    const int sick_people = city.population_diseased;  // the month's tally, as the healers' is

    constexpr int kMoodY = 54;
    constexpr int kInsetY = 72;
    constexpr int kInsetRows = 3;
    constexpr int kInsetLineX = 40;
    constexpr int kHealerY = 84;
    constexpr int kSickY = 100;
    constexpr int kDiseaseY = 134;
    constexpr int kOutbreaksY = 166;
    constexpr int kPlagueY = 182;
    panel.text(kMood + tenths(city.sentiment), kInsetX, kMoodY,
               city.sentiment < kLowSentiment ? Font::PanelAlert : Font::PanelGood);
    panel.inset(kInsetX, kInsetY, panel.columns - kInsetMargin, kInsetRows);
    panel.text(kHealerReach + tenths(percent_share(city.population_healed, city.population)), kInsetLineX, kHealerY,
               Font::PanelHeading);
    const int sick_share = sick_people ? std::max(tenths(percent_share(sick_people, city.population)), 1) : 0;
    panel.text(kSickShare + sick_share, kInsetLineX, kSickY, Font::PanelHeading);
    panel.text(kDiseaseHead, kLineX, kDiseaseY, Font::PanelNote);
    panel.text(kOutbreaks + frequency(city.disease_count_month), kLineX, kOutbreaksY, Font::PanelGood);
    constexpr Font font = Font::PanelGood;
    draw_count_after(panel, kPlagueIn, sick_houses, kHouses, kLineX, kPlagueY, font);
}

void draw_safety(const AdvisorPanel& panel) {
    enum { kSafetyTitle = 71, kOffices, kWatchposts = 74, kCrimeHead = 76, kFirstCrime, kHowOften = 80 };
    constexpr Point kTitleAt{30, 202};
    constexpr int kInsetY = 240;
    constexpr int kInsetLeft = 40;
    constexpr int kInsetRows = 3;
    constexpr int kOfficesY = 252;
    constexpr int kWatchpostsY = 268;
    constexpr int kCrimeHeadY = 312;
    constexpr int kFirstCrimeY = 328;
    panel.text(kSafetyTitle, kTitleAt.x, kTitleAt.y, Font::Large);
    panel.inset(kInsetLeft, kInsetY, panel.columns - kInsetMargin, kInsetRows);
    draw_count(panel, type_active[BUILD_SUPER_OFFICE], kOffices, kLineX, kOfficesY, Font::PanelHeading);
    draw_count(panel, type_active[BUILD_GUARDPOST], kWatchposts, kLineX, kWatchpostsY, Font::PanelHeading);
    panel.text(kCrimeHead, kNoteX, kCrimeHeadY, Font::PanelNote);
    const int crimes[] = {city.vandal_attacks, city.muggings, city.thefts};
    for (int i = 0; i < std::ssize(crimes); ++i) {
        const int y = kFirstCrimeY + kLinePitch * i;
        constexpr Font font = Font::PanelGood;
        panel.text(kFirstCrime + i, panel.text(kHowOften + frequency(crimes[i]), kNoteX, y, font), y, font);
    }
}

// The food page's columns: the count of producers, the food's name, the loads a year and the people fed.
constexpr int kProducersX = 25;
constexpr int kFoodX = 50;
constexpr int kLoadsX = 200;
constexpr int kMonthX = 350;
constexpr int kFoodColumnWidth = 140;

// The year's yield in loads, and the month's in hundredths of a load.
void draw_food_figures(const AdvisorPanel& panel, int monthly_units, int y) {
    const int yearly_loads = monthly_units * kMonthsPerYear / kUnitsPerLoad;
    draw_number_centered(yearly_loads, '@', " ", panel.corner.x + kLoadsX, panel.corner.y + y, kFoodColumnWidth,
                         Font::Body);
    draw_number_centered(monthly_units, '@', " ", panel.corner.x + kMonthX, panel.corner.y + y, kFoodColumnWidth,
                         Font::Body);
}

int coverage_text(int percent) {
    constexpr std::pair<int, int> kBelow[] = {{1, 55}, {20, 57}, {40, 59}, {60, 60}, {80, 62}, {100, 64}};
    constexpr int kEveryone = 66;
    for (const auto& [limit, entry] : kBelow) {
        if (percent < limit) return entry;
    }
    return kEveryone;
}

// The names of the games, by the kind of each year: the great games' first, then the others' in turn, as the
// culture page's rows name them.
int games_name_text(int kind) {
    constexpr Slots<int, GAMES_DRAMA + 1> kNames{{8, 2, 4, 6}};
    return kNames[kind];
}

void draw_games(const AdvisorPanel& panel) {
    enum { kBeginIn = 34, kFirstProspect = 35, kHostingNext = 71, kHostingNow, kUnderWay };
    constexpr int kOpeningMonth = 6;
    constexpr int kProspectsPerGames = 5;
    constexpr int kMonthUnit = 4;
    constexpr int kRow = 182;
    constexpr int kProspectsGap = 24;  // below the row
    const int kind = games_current_kind();
    const bool under_way = calendar.month == kOpeningMonth || calendar.month == kOpeningMonth + 1;

    if (kind == GAMES_GREAT && games.holder) {
        panel.text(under_way ? kHostingNow : kHostingNext, kInsetX, kRow, Font::Label);
    } else {
        const int x = panel.text(under_way ? kUnderWay : kBeginIn,
                                 panel.text(games_name_text(kind), kInsetX, kRow, Font::Label), kRow, Font::Label);
        const int months = (kOpeningMonth - calendar.month + kMonthsPerYear) % kMonthsPerYear;
        if (!under_way) {
            // The number brings a blank of its own in front.
            draw_signed_number_and_text_id(TextGroup::Units, kMonthUnit, months,
                                           panel.corner.x + x - font_metrics(Font::Label).space_width,
                                           panel.corner.y + kRow, Font::Label);
        }
    }
    // The prospects of the great games come last.
    constexpr int kGamesKinds = GAMES_DRAMA + 1;
    const int prospects = kFirstProspect + kProspectsPerGames * ((kind + kGamesKinds - 1) % kGamesKinds);
    draw_text_lines(text_get(panel.group, prospects + games_grade(games_score(kind))), panel.corner.x + kInsetX,
                    panel.corner.y + kRow + kProspectsGap, panel.width() - 2 * kInsetX, Font::Body);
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

int food_producer_text(int good) {
    // Entries 32 to 38 head the producers of each food, whatever their count.
    constexpr int kBeforeFirstProducers = 31;
    return kBeforeFirstProducers + good;
}

void draw_safety_advisor(const AdvisorPanel& panel) {
    panel.title(kTitle);
    draw_hygiene(panel);
    draw_safety(panel);
}

void draw_food_advisor(const AdvisorPanel& panel) {
    enum { kSourceHead = 29, kLoadsHead, kMonthHead, kImported = 39, kTotal, kNoFood = 42 };
    constexpr int kFirstRow = 100;
    constexpr int kHeadY = 45;
    constexpr int kHeadWidth = 150;  // the two column heads are broken into lines this wide
    panel.title(kTitle);
    panel.text(kSourceHead, kFoodX, kHeadY);
    for (const auto& [head, x] : {std::pair{kLoadsHead, kLoadsX}, {kMonthHead, kMonthX}}) {
        draw_text_wrapped(text_get(panel.group, head), panel.corner.x + x, panel.corner.y + kHeadY, kHeadWidth,
                          Font::Body);
    }

    FoodTable table;
    const int total = compute_goods_figures(&table);
    int y = kFirstRow;
    for (int good = kFirstFood; good <= kLastFood; ++good) {
        if (table[good].count == 0) continue;
        panel.number(table[good].count, kProducersX, y);
        panel.text(food_producer_text(good), kFoodX, y);
        draw_food_figures(panel, table[good].amount - table[good].imports, y);
        y += kLinePitch;
    }
    for (int good = kFirstFood; good <= kLastFood; ++good) {
        if (table[good].imports == 0) continue;
        panel.write(text_get(TextGroup::Goods, good), panel.text(kImported, kFoodX, y), y);
        draw_food_figures(panel, table[good].imports, y);
        y += kLinePitch;
    }
    if (y == kFirstRow) return panel.centred(kNoFood, kFoodX, kFirstRow, kFoodColumnWidth);
    panel.text(kTotal, kFoodX, y);
    draw_food_figures(panel, total, y);
}

void draw_culture_advisor(const AdvisorPanel& panel) {
    enum { kVenuesHead = 25, kReachHead, kFirstVenue, kStadium = 33 };
    const std::pair<BuildingType, int> venues[] = {{BUILD_PODIUM, coverage_ratings.philosopher},
                                                   {BUILD_GYMNASIUM, coverage_ratings.athlete},
                                                   {BUILD_THEATRE, coverage_ratings.actor}};
    constexpr int kHeadY = 54;
    constexpr int kReachX = 335;
    constexpr int kReachWidth = 100;
    constexpr int kInsetY = 70;
    constexpr int kInsetRows = 6;
    constexpr int kFirstRow = 86;
    panel.title(kTitle);
    panel.text(kVenuesHead, kInsetX, kHeadY);
    panel.text(kReachHead, kReachX, kHeadY);
    panel.inset(kInsetX, kInsetY, panel.columns - kInsetMargin, kInsetRows);
    int y = kFirstRow;
    for (int row = 0; row < std::ssize(venues); ++row, y += kLinePitch) {
        draw_count(panel, type_active[venues[row].first], kFirstVenue + 2 * row, kLineX, y, Font::Light);
        panel.centred(coverage_text(venues[row].second), kReachX, y, kReachWidth, Font::Light);
    }
    // A stadium is two buildings.
    const int stadiums = type_active[BUILD_STADIUM] > 0 ? 1 : 0;
    panel.number(stadiums, kLineX, y, Font::Light, kStadium);
    if (scenario.has_games()) draw_games(panel);
}

void draw_finance_advisor(const AdvisorPanel& panel) {
    enum { kLastYearHead = 6, kThisYearHead, kIncomeHead = 10, kExpensesHead = 17 };
    constexpr int kColumnX[] = {250, 390};
    constexpr int kHeadX[] = {230, 360};
    constexpr int kRuleWidth = 70;
    constexpr int kSumRules[] = {160, 293};
    constexpr int kYearHeadY = 57;
    constexpr int kSectionX = 20;
    constexpr int kIncomeY = 72;
    constexpr int kExpensesY = 205;
    constexpr int kLabelX = 40;
    panel.text(kTitle, kSectionX, 12, Font::Large);
    panel.text(kLastYearHead, kHeadX[0], kYearHeadY);
    panel.text(kThisYearHead, kHeadX[1], kYearHeadY);
    panel.text(kIncomeHead, kSectionX, kIncomeY);
    panel.text(kExpensesHead, kSectionX, kExpensesY);
    for (const AccountRow& row : kAccounts) {
        panel.text(row.label, kLabelX, row.y);
        for (const int column : {0, 1})
            panel.number(city.*(column ? row.this_year : row.last_year), kColumnX[column], row.y);
    }
    for (const int y : kSumRules) {
        for (const int x : kColumnX) {
            const Point left = panel.corner + Point{x, y};
            draw_line(left.x, left.y, left.x + kRuleWidth, left.y, kBlack);
        }
    }
}

}  // namespace orvo
