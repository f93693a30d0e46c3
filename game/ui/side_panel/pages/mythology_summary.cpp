#include <algorithm>
#include <array>
#include <vector>

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_status.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/side_panel/pages/overseer_page.h"

// The sanctuaries, the hostile gods and the monsters. A click on a row shows where it is.
namespace orvo {
namespace {

// In TextGroup::GodStatus.
enum Text { SANCTUARIES = 1, BEING_BUILT = 7, BEING_REPAIRED, GODS = 14, MONSTERS };
constexpr int kNoneText = 55;  // in TextGroup::CulturePage

// The fifteen rows (eight sanctuary lines, four gods and three monsters) are 123 wide from 55 right of the panel's
// edge; they follow the lines as drawn, between the headings and the bar.
constexpr int kRowHeight = 12;
constexpr int kRowX = 55;
constexpr int kRowWidth = 123;
constexpr int kGodRows = 4;
constexpr int kMonsterRows = 3;

struct PlaceRow {
    Rect area;
    int tile;  // 0 when there is nothing to show
};
std::vector<PlaceRow> rows;  // as last drawn

void add_row(PageWriter& page, std::string_view text, Font font, int tile) {
    const Rect line = page.row(kRowHeight);
    const Rect area{line.x - kPageX + kRowX, line.y, kRowWidth, line.height};
    const bool hovered = tile != 0 && area.contains(mouse.position());
    draw_text_centered(text, area.x, area.y, area.width, hovered ? Font::PanelHeading : font);
    rows.push_back({area, tile});
}

int figure_tile(int figure) { return figure ? figures[figure].grid_index : 0; }

void write_sanctuary(PageWriter& page, int god, int sanctuary) {
    add_row(page, text_get(TextGroup::Gods, god), Font::PanelNote, figure_tile(god_figure(god)));
    const GodStatus status = god_status_info(god, true);
    std::string text = status.text < 0 ? "" : text_get(TextGroup::GodStatus, status.text);
    if (status.text == BEING_BUILT || status.text == BEING_REPAIRED)
        text = format_int(monument_progress(sanctuary)) + " % " + text;
    add_row(page, text, static_cast<Font>(status.font), buildings[sanctuary].tile_index);
}

void write_sanctuaries(PageWriter& page) {
    int room = std::min<int>(myth_table.sanctuary_limit, kMaxSanctuaries);
    for (int god = 0; god < GOD_COUNT && room > 0; ++god) {
        if (!god_sanctuary_building(god)) continue;
        write_sanctuary(page, god, god_sanctuary_building(god));
        --room;
    }
}

int hostile_god_figure(int god) {
    return myth_is_hostile_god(god) && myth_position_active(myth_find_position(god)) == 1 ? god_figure(god) : 0;
}

int hostile_monster_figure(int kind) {
    const int id = monster_validate(kind);
    return id && !figures[id].is_dying() && figure_property(id, PROP_COMBAT_CLASS) == COMBAT_HOSTILE_MONSTER ? id : 0;
}

// Those of `count` beings that have a figure, by name.
void write_beings(PageWriter& page, Text heading, TextGroup names, int count, int (*figure_of)(int), int row_count) {
    page.line(TextGroup::GodStatus, heading, Font::PanelHeading);
    const int top = page.y;
    const int bottom = top + row_count * kRowHeight;
    for (int being = 0; being < count && page.y < bottom; ++being) {
        if (const int figure = figure_of(being))
            add_row(page, text_get(names, being), Font::PanelWarning, figure_tile(figure));
    }
    if (page.y == top) page.line(TextGroup::CulturePage, kNoneText, Font::Panel);
    page.y = bottom;
}

void mythology_list_click(const PlaceRow& row) {
    if (row.tile == 0) return;
    if (current_screen == ScreenId::Advisors) close_advisor_window();
    center_view_on_tile(row.tile);
}

}  // namespace

void draw_mythology_summary(PageWriter page) {
    rows.clear();
    page.line(TextGroup::GodStatus, SANCTUARIES, Font::PanelHeading);
    write_sanctuaries(page);
    page.bar();
    write_beings(page, GODS, TextGroup::Gods, GOD_COUNT, hostile_god_figure, kGodRows);
    write_beings(page, MONSTERS, TextGroup::MonsterNames, kScenarioMonsterKinds, hostile_monster_figure, kMonsterRows);
}

bool mythology_summary_input() {
    const auto row =
        std::ranges::find_if(rows, [](const PlaceRow& candidate) { return mouse_on_widget(candidate.area); });
    if (row == rows.end()) return false;
    if (row_clicked(&*row)) mythology_list_click(*row);
    return true;
}

}  // namespace orvo
