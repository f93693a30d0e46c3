#include "game/ui/info/hero_requirements.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/figures/figure.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// Entries of TextGroup::Heroes.
enum HeroText {
    kInStorage = 12,
    kComplete = 14,
    kFirstHallCulture = 15,
    kNotInvaded = 20,
    kFirstCityCulture = 22,
    kPeopleLiveHere = 27,
    kInTheFleet = 28,
    kFoodInStorage = 29,
    kAtTheRanches = 30,
    kEliteHouses = 31,
    kInTheTreasury = 32,
    kNoPalace = 33,
    kPalaceTooFar = 34,
    kFirstDesirability = 36,
    kHallLiesOpen = 41,
    kNeedsSanctuary = 43,
    kNeedsHousing = 44,
    kNeedsHallCulture = 45,
    kNeedsInvasion = 46,
    kNeedsCityCulture = 47,
    kPeople = 48,
    kNeedsLove = 50,
    kNeedsHealth = 51,
    kNeedsPalace = 52,
    kNeedsBeauty = 53,
    kNeedsWalls = 54,
    kSummon = 58,
    kAwaited,
    kHonoured,
    kOnHisWay,
    kOnQuest,
    kFightsMonster,
    kOnGuard,
    kInHisHall,
    kWithArmy,
    kOrBetter = 91,
};

// Entries of TextGroup::Units.
enum UnitText { kDrachmas = 1, kCompany = 48, kCompanies = 49, kTriremes = 51 };

// The short wordings of the city's ratings.
constexpr TextGroup kRatings = TextGroup::AdministrationPage;
constexpr int kFirstMoodText = 27;
constexpr int kFirstHealthText = 126;
constexpr int kHousingClassToShortText = 6;

struct Line {
    std::string asked;
    std::string had;
};

std::string hero_text(int entry) { return text_get(TextGroup::Heroes, entry); }
std::string unit(int entry) { return text_get(TextGroup::Units, entry); }
std::string counted(int number, const std::string& what) { return format_int(number) + " " + what; }

// One of five texts, from none to nearly all. The middle one holds up to `fair`.
std::string graded(int first_text, int rating, int fair) {
    constexpr int kFewRating = 25;
    constexpr int kNearlyAllRating = 90;
    return hero_text(first_text + (rating > 0) + (rating > kFewRating) + (rating > fair) +
                     (rating >= kNearlyAllRating));
}

std::string rating_text(int first_text, int rating) {
    return text_get(kRatings, first_text + std::clamp(rating, 0, 100) / 10);
}

Line goods_line(const HeroRequirement& need, int stock) {
    const int good = need.parameters[0];
    return {counted(need.amount / load_size(good), text_get(TextGroup::GoodsAsked, good)),
            counted(stock / load_size(good), hero_text(good == GOOD_ANY_FOOD ? kFoodInStorage : kInStorage))};
}

Line companies_line(const HeroRequirement& need, int count) {
    std::string asked =
        counted(need.amount, text_get(TextGroup::FigureTypes, need.parameters[1])) + " " + unit(kCompanies);
    if (need.parameters[3]) asked += " " + hero_text(kOrBetter);
    return {asked, counted(count, unit(count == 1 ? kCompany : kCompanies))};
}

Line sanctuary_line(const HeroRequirement& need, int percent) {
    const int god = hero_requirement_god(need);
    const char* name = text_get(TextGroup::Gods, god != GOD_NONE ? god : need.parameters[need.amount - 1]);
    return {name + (" " + hero_text(kNeedsSanctuary)), format_int(percent) + "% " + hero_text(kComplete)};
}

Line describe(const HeroRequirement& need, int had) {
    using enum RequirementKind;
    switch (need.kind) {
        case Goods: return goods_line(need, had);
        case Figures:
            if (need.parameters[0] == FIG_TRIREME) {
                return {counted(need.amount, unit(kTriremes)), counted(had, hero_text(kInTheFleet))};
            }
            return {counted(need.amount, text_get(TextGroup::Goods, GOOD_HORSES)),
                    counted(had, hero_text(kAtTheRanches))};
        case Companies: return companies_line(need, had);
        case Sanctuary: return sanctuary_line(need, had);
        case GoodHousing: return {hero_text(kNeedsHousing), text_get(kRatings, had + kHousingClassToShortText)};
        case Culture:
            if (need.parameters[0]) return {hero_text(kNeedsHallCulture), graded(kFirstHallCulture, had, 59)};
            return {hero_text(kNeedsCityCulture), graded(kFirstCityCulture, had, 60)};
        case Invaded: return {hero_text(kNeedsInvasion), hero_text(kNotInvaded + had)};
        case Population: return {counted(need.amount, hero_text(kPeople)), counted(had, hero_text(kPeopleLiveHere))};
        case Sentiment: return {hero_text(kNeedsLove), rating_text(kFirstMoodText, had)};
        case Health: return {hero_text(kNeedsHealth), rating_text(kFirstHealthText, had)};
        case EliteHouses: return {counted(need.amount, hero_text(kEliteHouses)), counted(had, hero_text(kEliteHouses))};
        case Treasury: return {counted(need.amount, unit(kDrachmas)), counted(had, hero_text(kInTheTreasury))};
        case NearPalace:
            return {hero_text(kNeedsPalace), hero_text(city.palace_present ? kPalaceTooFar + had : kNoPalace)};
        case Desirability: return {hero_text(kNeedsBeauty), graded(kFirstDesirability, had, 60)};
        case WalledIn: return {hero_text(kNeedsWalls), hero_text(kHallLiesOpen + had)};
    }
    return {};
}

}  // namespace

int hero_state_text(int hero) {
    if (myth_find_hero_role(hero) < 0) return -1;
    const int id = hero_record_figure(hero);
    if (!id) return heroes[hero].summoned ? kOnHisWay : heroes[hero].paid ? kHonoured : kAwaited;

    const Figure& figure = figures[id];
    if (figure.unit_number >= 0) {
        const ScenarioEvent* errand = get_event(figure.unit_number);
        return !errand ? kOnGuard : errand->kind == EVENT_GOD_QUEST ? kOnQuest : kWithArmy;
    }
    if (figure.is_fighting() && figures[figure.opponent].type == FIG_MONSTER) return kFightsMonster;
    return figure.action.is_any(HeroAction::Waiting, HeroAction::Resting) ? kInHisHall : kOnGuard;
}

std::string hero_line(int hero, int entry) {
    text_hero = hero;
    return entry < 0 ? "" : substitute_text_tokens(hero_text(entry));
}

void draw_hero_requirements(int hero, int x, int y, int index, int right_x) {
    if (!hero_hall_building(hero)) return;
    const HeroRequirement& need = hero_requirement(hero, index);
    const Line line = describe(need, hero_requirement_progress(hero, need));
    const Font font = heroes[hero].requirement_met[index] ? Font::PanelGood : Font::Panel;
    draw_text(line.asked, x, y, font);
    draw_text(line.had, right_x, y, font);
}

void draw_summon_button(int hero, int x, int y, bool hovered) {
    if (!hero_ready(hero)) return;
    constexpr int kLabelDrop = 6;
    draw_colour_box(x, y, kSummonButtonWidth, kSummonButtonHeight, hovered);
    draw_text_centered(hero_text(kSummon) + " " + hero_text(hero), x, y + kLabelDrop, kSummonButtonWidth,
                       hovered ? Font::Hover : Font::Body);
}

}  // namespace orvo
