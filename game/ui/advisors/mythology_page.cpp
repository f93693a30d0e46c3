// The city's sanctuaries, the gods who want one, its heroes, and the gods who are against it.

#include <algorithm>
#include <array>
#include <vector>

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_status.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/info/hero_requirements.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// Entries of TextGroup::GodStatus.
enum MythText {
    kTitle = 0,
    kIntroduction = 16,
    kComplete = 29,
    kBeingBuilt = 30,
    kBeingRepaired = 31,
    kOtherGodsHead = 37,
    kHeroesHead = 38,
    kHostileHead = 46,
    kHasSent = 59,
    kAgainstTheCity = 60,
};

// Columns from the panel's corner: the insets and headings, the names, and the states.
constexpr int kHeadX = 35;
constexpr int kLeft = 40;
constexpr int kStateX = 190;
constexpr int kRowWidth = 464;
constexpr int kIntroductionRow = 44;
constexpr int kSanctuaryPitch = 20;
constexpr int kLinePitch = 16;
constexpr int kHeroPitch = 32;

// What the page lists, counted as its height and its rows need them.
struct MythCounts {
    int shown = 0;   // gods with a standing sanctuary, up to the scenario's limit
    int others = 0;  // the other gods who are not against the city
    int hostile = 0;
    int heroes = 0;
    std::vector<int> worshipped, wooing, hostile_gods, hero_list;
};

bool hero_is_listed(int hero) { return myth_find_hero_role(hero) >= 0 && heroes[hero].announced; }

MythCounts count_myth_rows() {
    MythCounts counts;
    const int limit = std::min<int>(myth_table.sanctuary_limit, kMaxSanctuaries);
    for (int god = 0; god < GOD_COUNT; ++god) {
        if (myth_is_hostile_god(god)) {
            counts.hostile_gods.push_back(god);
        } else if (god_sanctuary_building(god) > 0 && counts.shown < limit) {
            ++counts.shown;
            counts.worshipped.push_back(god);
        } else if (myth_is_friendly_god(god)) {
            // Those of the scenario's gods: a god who takes no part in it is not counted.
            ++counts.others;
            if (!god_sanctuary_building(god)) counts.wooing.push_back(god);
        }
    }
    counts.hostile = static_cast<int>(counts.hostile_gods.size());
    for (int hero = 0; hero < HERO_COUNT; ++hero) {
        if (hero_is_listed(hero)) counts.hero_list.push_back(hero);
    }
    counts.heroes = static_cast<int>(counts.hero_list.size());
    return counts;
}

// The rows of the lists, from the panel's top.
constexpr int kSanctuaryInsetRow = 66;
int sanctuaries_top(const MythCounts& counts) { return counts.shown > 0 ? 71 : kSanctuaryInsetRow; }
// Where the other gods' block begins: below the sanctuaries, or at their place when there are none.
int others_top(const MythCounts& counts) {
    constexpr int kBelowSanctuaries = 12;
    const int y = sanctuaries_top(counts) + kSanctuaryPitch * counts.shown;
    return counts.shown > 0 ? y + kBelowSanctuaries : y;
}
// The first of the other gods' names; a heading stands over them when sanctuaries do too.
int wooing_top(const MythCounts& counts) {
    return others_top(counts) + (counts.shown > 0 && counts.others > 0 ? kLinePitch : 0);
}
// The row below the other gods' block.
int others_bottom(const MythCounts& counts) {
    const int listed = counts.others > 0 ? static_cast<int>(counts.wooing.size()) : 0;
    return wooing_top(counts) + kLinePitch * listed;
}
constexpr int kHeroesHeadGap = 10;
constexpr int kHeroRowsBelowHead = 27;
int heroes_top(const MythCounts& counts) {
    return others_bottom(counts) + kHeroesHeadGap + (counts.heroes > 0 ? kHeroRowsBelowHead : 0);
}
int hostile_top(const MythCounts& counts) {
    constexpr int kBelowHeroes = 12;
    return heroes_top(counts) + kHeroPitch * counts.heroes + kBelowHeroes;
}

const char* god_name(int god) { return text_get(TextGroup::Gods, god); }

void draw_sanctuaries(const AdvisorPanel& panel, const MythCounts& counts) {
    if (counts.shown == 0) return;
    panel.inset(kHeadX, kSanctuaryInsetRow, panel.columns - 4, counts.shown + 1);
    int y = sanctuaries_top(counts);
    for (const int god : counts.worshipped) {
        const GodStatus status = god_status_info(god, false);
        panel.write(god_name(god), kLeft, y, Font::Light);
        const Font font = static_cast<Font>(status.font);
        if (status.text == kBeingBuilt || status.text == kBeingRepaired) {
            const int percent = monument_progress(god_sanctuary_building(god));
            const std::string line = std::string(text_get(TextGroup::GodStatus, status.text)) + " " +
                                     std::to_string(percent) + " % " + text_get(TextGroup::GodStatus, kComplete);
            panel.write(line, kStateX, y, font);
        } else if (status.text >= 0) {
            panel.text(status.text, kStateX, y, font);
        }
        y += kSanctuaryPitch;
    }
}

void draw_wooing_gods(const AdvisorPanel& panel, const MythCounts& counts) {
    if (counts.others == 0) return;
    if (counts.shown > 0) panel.text(kOtherGodsHead, kLeft, others_top(counts));
    int y = wooing_top(counts);
    for (const int god : counts.wooing) {
        panel.write(god_name(god), kLeft, y, Font::Label);
        y += kLinePitch;
    }
}

void draw_heroes(const AdvisorPanel& panel, const MythCounts& counts) {
    if (counts.heroes == 0) return;
    constexpr int kInsetAbove = 5;  // the inset's top above the first row
    const int head = others_bottom(counts) + kHeroesHeadGap;
    int y = heroes_top(counts);
    panel.text(kHeroesHead, kHeadX, head);
    panel.inset(kHeadX, y - kInsetAbove, panel.columns - 4, 2 * counts.heroes + 1);
    for (const int hero : counts.hero_list) {
        const auto line = [&](int entry, int row) {
            draw_text_centered(hero_line(hero, entry), panel.corner.x + kLeft, panel.corner.y + row, kRowWidth,
                               Font::Gold);
        };
        if (heroes[hero].quest_value >= 0) line(heroes[hero].quest_value, y);
        if (hero_hall_building(hero)) line(hero_state_text(hero), y + kLinePitch);
        y += kHeroPitch;
    }
}

void draw_hostile_gods(const AdvisorPanel& panel, const MythCounts& counts) {
    if (counts.hostile == 0) return;
    int y = hostile_top(counts);
    panel.text(kHostileHead, kLeft, y);
    for (const int god : counts.hostile_gods) {
        y += kLinePitch;
        panel.write(god_name(god), kLeft, y, Font::Label);
        const int deed = god_monster_text(god);
        if (deed <= 0) continue;
        const int x = panel.text(deed, kStateX, y);
        if (deed == kHasSent) {
            const char* monster = text_get(TextGroup::MonsterNames, god_monster_kind(god));
            panel.text(kAgainstTheCity, panel.write(std::string(" ") + monster + " ", x, y), y);
        }
    }
}

// The n-th (from 1) of those that pass the test, or -1.
template <class Test>
int nth(int count, int row, Test passes) {
    for (int i = 0; i < count; ++i) {
        if (passes(i) && --row == 0) return i;
    }
    return -1;
}

// The tile of what a row stands for; 0 when it has nothing to go to.
int myth_row_target(int row, int kind) {
    const auto figure_tile = [](int figure) { return figure ? figures[figure].grid_index : 0; };
    const MythCounts counts = count_myth_rows();
    switch (kind) {
        case kGodRow:
        case kSanctuaryRow: {
            if (row < 1 || row > counts.shown) return 0;
            const int god = counts.worshipped[row - 1];
            if (kind == kGodRow) return figure_tile(god_figure(god));
            return buildings[god_sanctuary_building(god)].tile_index;
        }
        case kHostileGodRow: {
            const int god = nth(GOD_COUNT, row, [](int god) { return myth_hostile_god_figure(god) != 0; });
            return god < 0 ? 0 : figure_tile(myth_hostile_god_figure(god));
        }
        case kMonsterRow: {
            // As the overseer lists them, so that a row finds the monster it names.
            const int found =
                nth(kScenarioMonsterKinds, row, [](int kind) { return myth_hostile_monster_figure(kind) != 0; });
            return found < 0 ? 0 : figure_tile(myth_hostile_monster_figure(found));
        }
        case kHeroRow: {
            const int hero = nth(HERO_COUNT, row, [](int hero) { return hero_record_figure(hero) != 0; });
            return hero < 0 ? 0 : figure_tile(hero_record_figure(hero));
        }
        default: return 0;
    }
}

void locate_myth_row_clicked() { locate_myth_row(widget_param, widget_param2); }

constinit std::array<UiButton, 2 * kMaxSanctuaries> god_buttons = [] {
    std::array<UiButton, 2 * kMaxSanctuaries> buttons;
    for (int r = 0; r < kMaxSanctuaries; ++r) {
        const int y = kSanctuaryPitch * r;
        buttons[2 * r] = {0, y, 150, y + kSanctuaryPitch, locate_myth_row_clicked, r + 1, kGodRow};
        buttons[2 * r + 1] = {150, y, kRowWidth, y + kSanctuaryPitch, locate_myth_row_clicked, r + 1, kSanctuaryRow};
    }
    return buttons;
}();

constinit std::array<UiButton, HERO_COUNT> hero_buttons = [] {
    std::array<UiButton, HERO_COUNT> buttons;
    for (int r = 0; r < HERO_COUNT; ++r) {
        const int y = kHeroPitch * r;
        buttons[r] = {0, y, kRowWidth, y + kHeroPitch, locate_myth_row_clicked, r + 1, kHeroRow};
    }
    return buttons;
}();

}  // namespace

int mythology_advisor_rows() {
    const MythCounts counts = count_myth_rows();
    int height = counts.shown > 0 ? 99 + 20 * counts.shown : 82;
    if (counts.others > 0) height += 16 * (counts.others + 1);
    if (counts.heroes > 0) height += 39 + 32 * counts.heroes;
    if (counts.hostile > 0) height += 16 * (counts.hostile + 1);
    if (counts.heroes > 0 || counts.hostile > 0) height += 10;
    return height / kPanelTile + 2;
}

std::vector<int> myth_sanctuary_gods() { return count_myth_rows().worshipped; }

int myth_hostile_god_figure(int god) {
    return myth_is_hostile_god(god) && myth_position_active(myth_find_position(god)) == 1 ? god_figure(god) : 0;
}

int myth_hostile_monster_figure(int kind) {
    const int id = monster_validate(kind);
    return id && !figures[id].is_dying() && figure_property(id, PROP_COMBAT_CLASS) == COMBAT_HOSTILE_MONSTER ? id : 0;
}

void locate_myth_row(int row, int kind) {
    const int tile = myth_row_target(row, kind);
    if (!tile) return;
    if (current_screen == ScreenId::Advisors) close_advisor_window();
    center_view_on_tile(tile);
}

void draw_mythology_advisor(const AdvisorPanel& panel) {
    const MythCounts counts = count_myth_rows();
    panel.title(kTitle);
    panel.text(kIntroduction, kHeadX, kIntroductionRow);
    draw_sanctuaries(panel, counts);
    draw_wooing_gods(panel, counts);
    draw_heroes(panel, counts);
    draw_hostile_gods(panel, counts);
    request_redraw();
}

void advisor_myth_page_input(const AdvisorPanel& panel) {
    const MythCounts counts = count_myth_rows();
    const Point corner = panel.corner + Point{kLeft, 0};
    const std::span gods = std::span(god_buttons).first(2 * counts.shown);
    const std::span heroes_rows = std::span(hero_buttons).first(counts.heroes);
    const int god_top = corner.y + sanctuaries_top(counts);
    const int hero_top = corner.y + heroes_top(counts);
    const bool handled = dispatch_button_click(corner.x, god_top, gods) != 0;
    // Only a hero's row has a tip.
    if (button_index_at_mouse(corner.x, hero_top, heroes_rows)) hovered_text_button = ADVISOR_TIP_HERO;
    if (!handled) dispatch_button_click(corner.x, hero_top, heroes_rows);
    request_redraw();
}

}  // namespace orvo
