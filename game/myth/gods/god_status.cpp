#include "game/myth/gods/god_status.h"

#include "game/economy/building.h"
#include "game/economy/buildings/statistics.h"
#include "game/figures/figure_table.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/gods/god_traits.h"
#include "game/myth/gods/sanctuary.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"

namespace orvo {
namespace {

// The fonts by their numbers, since the rules know nothing of drawing.
enum StatusFont { kWarning = 4, kGold = 5, kLarge = 6, kPanel = 8, kMenu = 9, kHeading = 13, kAlarm = 14, kLabel = 15 };

constexpr int kFirstHostileText = 47;
constexpr int kSentMonsterText = 59;

struct Wording {
    GodStatus full;
    GodStatus compact;
};

// A want is urgent when the sanctuary has been damaged.
constexpr Wording want(int full_text, int compact_text, bool urgent) {
    return {{full_text, urgent ? kWarning : kGold}, {compact_text, urgent ? kAlarm : kLabel}};
}

constexpr Wording kHalted = want(36, 13, true);
constexpr Wording kBeingRepaired{{31, kLarge}, {8, kMenu}};
constexpr Wording kBeingBuilt{{30, kLarge}, {7, kMenu}};
constexpr Wording kPriestsOut{{28, kWarning}, {6, kAlarm}};
constexpr Wording kNoOfferings{{27, kGold}, {5, kPanel}};
constexpr Wording kNoWorkers{{26, kWarning}, {4, kAlarm}};
constexpr GodStatus kOfferingMade{3, kHeading};
constexpr GodStatus kContent{2, kPanel};

constexpr Wording needs_artisans(bool urgent) { return want(35, 12, urgent); }
constexpr Wording needs_marble(bool urgent) { return want(33, 10, urgent); }
constexpr Wording needs_sculpture(bool urgent) { return want(32, 9, urgent); }
constexpr Wording needs_timber(bool urgent) { return {{34, kGold}, {11, urgent ? kAlarm : kLabel}}; }

// The months beyond its threshold up to which each text of a god's mood holds; the texts count down from 23.
constexpr int kMoodMonths[] = {0, 3, 6, 12, 24, 36};
constexpr int kReadyText = 23;

int stock(int good) { return city.stock_in_trade_buildings[good] + city.stock_in_storehouses[good]; }

Wording construction_status(const MonumentSummary& work) {
    const bool urgent = work.any_destroyed;
    if (work.parts_waiting > 0 && type_active[BUILD_CONSTRUCTION_GUILD] == 0) {
        const bool lacks_all = stock(GOOD_TIMBER) < work.timber_needed && stock(GOOD_MARBLE) < work.marble_needed &&
                               stock(GOOD_SCULPTURE) < work.sculpture_needed;
        return urgent && lacks_all ? kHalted : needs_artisans(urgent);
    }
    if (stock(GOOD_MARBLE) < work.marble_missing) return needs_marble(urgent);
    if (stock(GOOD_SCULPTURE) < work.sculpture_missing) return needs_sculpture(urgent);
    if (stock(GOOD_TIMBER) < work.timber_missing) return needs_timber(urgent);
    return urgent ? kBeingRepaired : kBeingBuilt;
}

Wording sanctuary_status(int god, int sanctuary) {
    MonumentSummary work;
    if (monument_progress(sanctuary, &work) < 100) return construction_status(work);
    if (buildings[sanctuary].employees <= 0) return kNoWorkers;
    if (!god_sanctuary_active(god)) return buildings[sanctuary].priests_out ? kPriestsOut : kNoOfferings;
    return {god_mood_text(god), sanctuary_offering_present(sanctuary) ? kOfferingMade : kContent};
}

}  // namespace

GodStatus god_status_info(int god, bool compact) {
    const int sanctuary = god_sanctuary_building(god);
    if (!sanctuary) return {};
    const Wording wording = sanctuary_status(god, sanctuary);
    return compact ? wording.compact : wording.full;
}

GodStatus god_mood_text(int god) {
    const int months = gods[god].power_months - god_power_threshold(god);
    int text = kReadyText;
    for (const int limit : kMoodMonths) {
        if (months <= limit) return {text, kGold};
        --text;
    }
    return {text, kWarning};
}

int god_monster_text(int god) {
    if (monster_validate(god_monster_kind(god))) return kSentMonsterText;
    return god_figure(god) ? kFirstHostileText + god : -1;
}

std::optional<FigurePortrait> god_figure_portrait(int figure) {
    const int portrait = figure_portrait_id(figure);
    if (portrait < 0) return std::nullopt;
    return FigurePortrait{portrait, figures[figure].speech};
}

bool figure_info_allowed(int id) {
    using namespace GodAction;
    const Figure& figure = figures[id];
    return !figure.ghost && !figure.action.is_any(Dying, WaitHidden, WalkHomeHidden, Vanish, LeaveWater, Gone);
}

}  // namespace orvo
