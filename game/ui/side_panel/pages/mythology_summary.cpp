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
#include "game/ui/advisors/advisor_pages.h"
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
    int row;  // from 1, in its list
    MythRowKind kind;
    bool shows_something;
};
std::vector<PlaceRow> rows;  // as last drawn

void add_row(PageWriter& page, std::string_view text, Font font, PlaceRow row) {
    const Rect line = page.row(kRowHeight);
    row.area = {line.x - kPageX + kRowX, line.y, kRowWidth, line.height};
    const bool hovered = row.shows_something && row.area.contains(mouse.position());
    draw_text_centered(text, row.area.x, row.area.y, row.area.width, hovered ? Font::PanelHeading : font);
    rows.push_back(row);
}

void write_sanctuaries(PageWriter& page) {
    int row = 0;
    for (const int god : myth_sanctuary_gods()) {
        const int sanctuary = god_sanctuary_building(god);
        ++row;
        add_row(page, text_get(TextGroup::Gods, god), Font::PanelNote, {{}, row, kGodRow, god_figure(god) != 0});
        const GodStatus status = god_status_info(god, true);
        std::string text = status.text < 0 ? "" : text_get(TextGroup::GodStatus, status.text);
        if (status.text == BEING_BUILT || status.text == BEING_REPAIRED)
            text = format_int(monument_progress(sanctuary)) + " % " + text;
        add_row(page, text, static_cast<Font>(status.font), {{}, row, kSanctuaryRow, true});
    }
}

// Those of `count` beings that have a figure, by name.
void write_beings(PageWriter& page, Text heading, TextGroup names, int count, int (*figure_of)(int), MythRowKind kind,
                  int row_count) {
    page.line(TextGroup::GodStatus, heading, Font::PanelHeading);
    const int top = page.y;
    const int bottom = top + row_count * kRowHeight;
    int row = 0;
    for (int being = 0; being < count && page.y < bottom; ++being) {
        if (figure_of(being)) add_row(page, text_get(names, being), Font::PanelWarning, {{}, ++row, kind, true});
    }
    if (page.y == top) page.line(TextGroup::CulturePage, kNoneText, Font::Panel);
    page.y = bottom;
}

}  // namespace

void draw_mythology_summary(PageWriter page) {
    rows.clear();
    page.line(TextGroup::GodStatus, SANCTUARIES, Font::PanelHeading);
    write_sanctuaries(page);
    page.bar();
    write_beings(page, GODS, TextGroup::Gods, GOD_COUNT, myth_hostile_god_figure, kHostileGodRow, kGodRows);
    write_beings(page, MONSTERS, TextGroup::MonsterNames, kScenarioMonsterKinds, myth_hostile_monster_figure,
                 kMonsterRow, kMonsterRows);
}

bool mythology_summary_input() {
    const auto row =
        std::ranges::find_if(rows, [](const PlaceRow& candidate) { return mouse_on_widget(candidate.area); });
    if (row == rows.end()) return false;
    if (row_clicked(&*row)) locate_myth_row(row->row, row->kind);
    return true;
}

}  // namespace orvo
