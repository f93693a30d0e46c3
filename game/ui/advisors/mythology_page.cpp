// The city's sanctuaries, the gods who want one, its heroes, and the gods who are against it.

#include <algorithm>
#include <array>
#include <vector>

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_status.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/shell/base/hooks/view.h"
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

constexpr int kLeft = 40;
constexpr int kStateX = 150;
constexpr int kRowWidth = 456;
constexpr int kSanctuaryPitch = 20;
constexpr int kLinePitch = 16;
constexpr int kHeroPitch = 32;
constexpr int kGap = 12;

// Who is listed, and the row at which each list starts.
struct MythLists {
    std::vector<int> worshipped, wooing, heroes, hostile;
    int sanctuaries_top = 72;
    int wooing_top = 0;
    int heroes_top = 0;
    int hostile_top = 0;
    int bottom = 0;
};

MythLists count_myth_rows() {
    MythLists lists;
    const int limit = std::min<int>(myth_table.sanctuary_limit, kMaxSanctuaries);
    for (int god = 0; god < GOD_COUNT; ++god) {
        if (myth_is_hostile_god(god)) {
            lists.hostile.push_back(god);
        } else if (god_sanctuary_building(god)) {
            if (std::ssize(lists.worshipped) < limit) lists.worshipped.push_back(god);
        } else if (myth_is_friendly_god(god)) {
            lists.wooing.push_back(god);
        }
    }
    for (int hero = 0; hero < HERO_COUNT; ++hero) {
        if (myth_find_hero_role(hero) >= 0 && heroes[hero].announced) lists.heroes.push_back(hero);
    }

    int y = lists.sanctuaries_top;
    const auto place = [&](const std::vector<int>& list, int heading, int pitch) {
        if (list.empty()) return y;
        const int top = y + heading;
        y = top + pitch * static_cast<int>(list.size()) + kGap;
        return top;
    };
    place(lists.worshipped, 0, kSanctuaryPitch);
    lists.wooing_top = place(lists.wooing, kLinePitch, kLinePitch);
    lists.heroes_top = place(lists.heroes, kLinePitch + 8, kHeroPitch);
    lists.hostile_top = place(lists.hostile, kLinePitch, kLinePitch);
    lists.bottom = y;
    return lists;
}

const char* god_name(int god) { return text_get(TextGroup::Gods, god); }

void draw_sanctuaries(const AdvisorPanel& panel, const MythLists& lists) {
    int y = lists.sanctuaries_top;
    const int count = static_cast<int>(lists.worshipped.size());
    if (count > 0) panel.inset(kLeft - 5, y - 8, panel.columns - 4, count + 1);
    for (const int god : lists.worshipped) {
        const GodStatus status = god_status_info(god, false);
        panel.write(god_name(god), kLeft + 4, y + 2, Font::Light);
        if (status.text == kBeingBuilt || status.text == kBeingRepaired) {
            const std::string percent = std::to_string(monument_progress(god_sanctuary_building(god))) + "%";
            panel.text(kComplete, panel.write(percent, panel.text(status.text, kStateX, y + 2), y + 2), y + 2);
        } else {
            panel.text(status.text, kStateX, y + 2, static_cast<Font>(status.font));
        }
        y += kSanctuaryPitch;
    }
}

void draw_wooing_gods(const AdvisorPanel& panel, const MythLists& lists) {
    int y = lists.wooing_top;
    if (!lists.wooing.empty()) panel.text(kOtherGodsHead, kLeft, y - kLinePitch, Font::Gold);
    for (const int god : lists.wooing) {
        panel.write(god_name(god), kLeft + 4, y, Font::Label);
        panel.write(text_get(TextGroup::GodTitles, god), kStateX, y);
        y += kLinePitch;
    }
}

void draw_heroes(const AdvisorPanel& panel, const MythLists& lists) {
    if (lists.heroes.empty()) return;
    int y = lists.heroes_top;
    panel.text(kHeroesHead, kLeft, y - kLinePitch - 8, Font::Gold);
    panel.inset(kLeft - 5, y - 10, panel.columns - 4, 2 * static_cast<int>(lists.heroes.size()) + 1);
    for (const int hero : lists.heroes) {
        const auto line = [&](int entry, int row) {
            draw_text_centered(hero_line(hero, entry), panel.corner.x + kLeft, panel.corner.y + row, kRowWidth,
                               Font::Gold);
        };
        line(heroes[hero].quest_value, y);
        if (hero_hall_building(hero)) line(hero_state_text(hero), y + kLinePitch);
        y += kHeroPitch;
    }
}

void draw_hostile_gods(const AdvisorPanel& panel, const MythLists& lists) {
    int y = lists.hostile_top;
    if (!lists.hostile.empty()) panel.text(kHostileHead, kLeft, y - kLinePitch, Font::Gold);
    for (const int god : lists.hostile) {
        panel.write(god_name(god), kLeft + 4, y, Font::Label);
        const int deed = god_monster_text(god);
        const int x = deed > 0 ? panel.text(deed, kStateX, y, Font::Warning) : 0;
        if (deed == kHasSent) {
            const char* monster = text_get(TextGroup::Monsters, god_monster_kind(god));
            panel.text(kAgainstTheCity, panel.write(monster, x, y, Font::Warning), y, Font::Warning);
        }
        y += kLinePitch;
    }
}

// The parameter is a tile, or 0 when there is nothing to go to.
void locate_myth_row() {
    if (!widget_param) return;
    close_advisor_window();
    center_view_on_tile(widget_param);
}

int figure_tile(int figure) { return figure ? figures[figure].grid_index : 0; }

}  // namespace

int mythology_advisor_rows() { return count_myth_rows().bottom / kPanelTile + 3; }

void draw_mythology_advisor(const AdvisorPanel& panel) {
    const MythLists lists = count_myth_rows();
    panel.title(kTitle);
    panel.text(kIntroduction, kLeft - 5, 46);
    draw_sanctuaries(panel, lists);
    draw_wooing_gods(panel, lists);
    draw_heroes(panel, lists);
    draw_hostile_gods(panel, lists);
}

void advisor_myth_page_input(const AdvisorPanel& panel) {
    // A press is remembered by its button's address, so the table outlives the frame.
    static std::array<UiButton, 2 * kMaxSanctuaries + HERO_COUNT> buttons;
    const MythLists lists = count_myth_rows();
    std::size_t count = 0;
    std::array<AdvisorTip, buttons.size()> tips{};
    const auto add = [&](int left, int right, int y, int height, int tile, AdvisorTip tip) {
        const bool pressed = buttons[count].pressed;
        buttons[count] = {left, y, right, y + height, locate_myth_row, tile};
        buttons[count].pressed = pressed;
        tips[count++] = tip;
    };
    for (int y = lists.sanctuaries_top - 2; const int god : lists.worshipped) {
        add(kLeft, kStateX, y, kSanctuaryPitch, figure_tile(god_figure(god)), ADVISOR_TIP_GOD);
        add(kStateX, kLeft + kRowWidth, y, kSanctuaryPitch, buildings[god_sanctuary_building(god)].tile_index,
            ADVISOR_TIP_SANCTUARY);
        y += kSanctuaryPitch;
    }
    for (int y = lists.heroes_top; const int hero : lists.heroes) {
        add(kLeft, kLeft + kRowWidth, y, kHeroPitch, figure_tile(hero_record_figure(hero)), ADVISOR_TIP_HERO);
        y += kHeroPitch;
    }
    handle_buttons(panel.corner.x, panel.corner.y, std::span(buttons).first(count));
    if (hovered_button) hovered_text_button = tips[hovered_button - 1];
}

}  // namespace orvo
