#include <algorithm>
#include <optional>

#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/economy/people/sentiment.h"
#include "game/scenario/scenario_settings.h"
#include "game/ui/overview/status_lines.h"
#include "game/ui/side_panel/pages/overseer_page.h"

// The reports on housing, food, hygiene and culture.
namespace orvo {
namespace {

using enum Font;

// The entries of each page's text group.
namespace housing {
enum {
    ROOM_FOR = 8,
    MORE_PEOPLE,
    NEWCOMERS,
    ONE_NEWCOMER,
    BECAUSE,
    NO_ROOM,
    COMING = 20,
    STAYING_AWAY,
    STEADY,
    LEAVING,
};
}
namespace food {
enum { SUPPLY_FEEDS = 1, PEOPLE, FIRST_COMMENT, FIRST_OUTLOOK = 9, IN_GRANARIES = 27, UNITS };
enum Outlook { STEADY, SHRINKING, GROWING, OUTLOOKS };
}  // namespace food
namespace hygiene {
enum { TITLE = 1, FIRST_LEVEL, POOR_AND_FALLING = 13, FALLING, POOR_BUT_RISING, RISING, UNREST, WORST_UNREST };
}
namespace culture {
enum { GAMES = 1, FIRST_GAMES_ROW, BEST_CHANCE = 10, ACCESS = 15, FIRST_RATING_ROW, STADIUM = 19, BEST_RATING };
}

constexpr int kEnemiesText = 50;  // in TextGroup::AdministrationPage

struct ImmigrationStatus {
    int status;
    TextId detail{TextGroup::HousingPage, -1};
    std::optional<int> newcomers{};
};

ImmigrationStatus immigration_status() {
    using namespace housing;
    const auto text = [](int index) { return TextId{TextGroup::HousingPage, index}; };
    const int arriving = city.placed_this_pass;
    if (city.immigration_state == 1) return {STAYING_AWAY, text(immigration_reason())};
    if (city.immigration_state != 0) return {city.immigration_state == 2 ? STEADY : LEAVING};
    if (enemy_soldiers_on_map() > kEnemiesThatDeter)
        return {STAYING_AWAY, {TextGroup::AdministrationPage, kEnemiesText}};
    if (arriving > kManyNewcomers) return {COMING, text(NEWCOMERS), arriving};
    if (city.housing_spare_room < 1) return {COMING, text(NO_ROOM)};
    if (city.immigration_percent > 0) return {COMING, text(arriving == 1 ? ONE_NEWCOMER : NEWCOMERS), arriving};
    if (city.immigration_percent < 0) return {STAYING_AWAY, text(immigration_reason())};
    return {STEADY};
}

food::Outlook food_outlook() {
    if (city.immigration_percent < 0) return food::SHRINKING;
    return city.immigration_percent == 0 || city.housing_spare_room <= 0 ? food::STEADY : food::GROWING;
}

void write_games_chances(PageWriter& page) {
    int label = culture::FIRST_GAMES_ROW;
    for (const GamesKind kind : {GAMES_PHILOSOPHY, GAMES_ATHLETICS, GAMES_DRAMA, GAMES_GREAT}) {
        const int grade = games_grade(games_score(kind));
        page.pair(text_get(TextGroup::CulturePage, label), PanelHeading, text_get(TextGroup::CulturePage, label + 1),
                  PanelHeading);
        page.line(TextGroup::CulturePage, culture::BEST_CHANCE + grade,
                  grade >= kFirstPoorGrade ? PanelWarning : Panel);
        label += 2;
    }
}

void write_culture_ratings(PageWriter& page) {
    int label = culture::FIRST_RATING_ROW;
    for (const int rating : {coverage_ratings.philosopher, coverage_ratings.athlete, coverage_ratings.actor}) {
        const int grade = coverage_grade(rating);
        page.line(TextGroup::CulturePage, label++, PanelHeading);
        page.line(TextGroup::CulturePage, culture::BEST_RATING + grade, grade == kWorstGrade ? PanelWarning : Panel);
    }
    const bool stadium = city.stadium_present != 0;
    page.pair(text_get(TextGroup::CulturePage, culture::STADIUM), PanelHeading, text_get(TextGroup::Answers, stadium),
              stadium ? PanelHeading : PanelWarning);
}

}  // namespace

TextId housing_page_detail() { return immigration_status().detail; }

void draw_housing_page(PageWriter page) {
    constexpr TextGroup kTexts = TextGroup::HousingPage;
    page.line(kTexts, housing::ROOM_FOR, Panel);
    page.number(std::max(city.housing_spare_room, 0));
    page.line(kTexts, housing::MORE_PEOPLE, Panel);
    const auto [status, detail, newcomers] = immigration_status();
    page.bar();
    page.line(kTexts, status, PanelHeading);
    page.bar();
    if (detail.index < 0) return;
    if (newcomers) {
        page.number(*newcomers);
    } else if (detail.group == kTexts) {
        page.line(kTexts, housing::BECAUSE, PanelHeading);
    }
    page.line(text_get(detail), newcomers ? Panel : PanelWarning);
}

void draw_food_page(PageWriter page) {
    constexpr TextGroup kTexts = TextGroup::FoodPage;
    constexpr Font kFontOfBand[] = {PanelWarning, PanelWarning, Panel, Panel, PanelHeading, PanelHeading};
    const int band = food_supply_band(city.people_fed_percent);
    page.line(kTexts, food::SUPPLY_FEEDS, Panel);
    page.number(city.people_fed);
    page.line(kTexts, food::PEOPLE, Panel);
    page.line(kTexts, food::FIRST_COMMENT + band, kFontOfBand[band]);
    page.line(kTexts, food::FIRST_OUTLOOK + band * food::OUTLOOKS + food_outlook(), Panel);
    page.bar();
    page.line(kTexts, food::IN_GRANARIES, PanelHeading);
    page.number(city.food_total);
    page.line(kTexts, food::UNITS, PanelHeading);
}

void draw_hygiene_page(PageWriter page) {
    using namespace hygiene;
    constexpr TextGroup kTexts = TextGroup::HygienePage;
    constexpr int kPoor = 50;
    const int health = std::clamp(city.health, 0, 100);
    page.line(kTexts, TITLE, Light);
    page.y += 2;
    page.line(kTexts, FIRST_LEVEL + health / kPointsPerWording, health < kAlarmingRating ? Warning : Light);
    page.y += 2;
    if (health < city.health_target) page.line(kTexts, health < kPoor ? POOR_BUT_RISING : RISING, PanelHeading);
    if (health > city.health_target) page.line(kTexts, health < kPoor ? POOR_AND_FALLING : FALLING, PanelWarning);
    page.bar();
    page.line(kTexts, UNREST, PanelHeading);
    if (city.health_class < WORST_UNREST) return;
    constexpr int kClassIndent = 10, kClassWidth = 100;
    page.line_in(text_get(kTexts, city.health_class), city.health_class <= WORST_UNREST + 1 ? PanelWarning : Panel,
                 kClassIndent, kClassWidth);
}

void draw_culture_page(PageWriter page) {
    if (!scenario.has_games()) {
        page.line(TextGroup::CulturePage, culture::ACCESS, PanelHeading);
        return write_culture_ratings(page);
    }
    page.line(TextGroup::CulturePage, culture::GAMES, PanelHeading);
    page.bar();
    write_games_chances(page);
}

}  // namespace orvo
