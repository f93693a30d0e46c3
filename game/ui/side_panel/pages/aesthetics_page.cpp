#include <vector>

#include "game/economy/building.h"
#include "game/myth/gods/god.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/mouse.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/side_panel/pages/overseer_page.h"

// The commemorative monuments that stand in the city. Clicks on a line show them one after another.
namespace orvo {
namespace {

enum Text { TITLE, NONE_BUILT, ONE_BUILT, SEVERAL_BUILT };  // in TextGroup::AestheticsPage

// Fifteen rows from here, from the panel's left edge and the screen's top; at most fifteen fit above the page's foot.
constexpr int kMaxLines = 15;
constexpr Point kFirstRow{53, 114};
constexpr int kRowWidth = 123;
constexpr int kRowHeight = 12;

// Monuments are known by number. Each god has a small and a large statue, GOD_COUNT apart.
constexpr int kStandalone[] = {1, 2, 3, 5, 6, 7, 8};
constexpr int kScholars = 9;
constexpr int kAthletes = 4;
constexpr int kFirstStatue = 10;

struct MonumentLine {
    int code;
    int count;
    Rect area{};
};

struct MonumentLines {
    std::vector<MonumentLine> rows;
    bool gods_grouped = false;
    bool minor_grouped = false;
};
MonumentLines lines;
int building_last_shown = 0;

int is_placed(int number) { return commemorative_counts[number] != 0; }

void add_line(int code, int count) {
    if (count != 0) lines.rows.push_back({code, count});
}

void fill_lines() {
    lines.rows.clear();
    for (const int number : kStandalone) add_line(number, commemorative_counts[number]);
    int statues = 0;
    for (int number = kFirstStatue; number < kFirstStatue + GOD_COUNT; ++number) {
        const int placed = is_placed(number) + is_placed(number + GOD_COUNT);
        statues += placed;
        if (!lines.gods_grouped) add_line(number, placed);
    }
    if (lines.gods_grouped) add_line(kFirstStatue, statues);
    if (lines.minor_grouped) return add_line(kScholars, is_placed(kScholars) + is_placed(kAthletes));
    for (const int number : {kScholars, kAthletes}) add_line(number, commemorative_counts[number]);
}

// Lines are joined only as far as they must be.
void build_lines() {
    for (const auto& [minor, statues] : {std::pair{false, false}, {true, false}, {false, true}}) {
        lines.minor_grouped = minor;
        lines.gods_grouped = statues;
        fill_lines();
        if (lines.rows.size() <= kMaxLines) return;
    }
}

void draw_monument_line(const MonumentLine& line) {
    monument_text_values = {true, line.code, line.count, lines.gods_grouped, lines.minor_grouped};
    const std::string text =
        substitute_text_tokens(text_get(TextGroup::AestheticsPage, line.count == 1 ? ONE_BUILT : SEVERAL_BUILT));
    monument_text_values = {};
    const Font font = line.area.contains(mouse.position()) ? Font::PanelHeading : Font::Panel;
    draw_text_centered(text, line.area.x, line.area.y, line.area.width,
                       text_width(text, font) > kRowWidth ? Font::Small : font);
}

bool line_covers(int code, int number) {
    if (code >= kFirstStatue)
        return lines.gods_grouped ? number >= kFirstStatue : number == code || number == code + GOD_COUNT;
    return number == code || (lines.minor_grouped && code == kScholars && number == kAthletes);
}

// Goes down through the building ids and round the end.
void cycle_monument_view(int code) {
    int below = 0;
    int highest = 0;
    for_each_building_of_type(BUILD_COMMEMORATIVE, [&](const Building& monument) {
        const int id = building_id_of(monument);
        if (id == building_last_shown || !line_covers(code, monument.sub_type)) return;
        highest = id;
        if (id < building_last_shown) below = id;
    });
    if (highest == 0) return;
    building_last_shown = below ? below : highest;
    center_view_on_tile(buildings[building_last_shown].tile_index);
}

}  // namespace

void draw_aesthetics_page(PageWriter page) {
    build_lines();
    page.line(TextGroup::AestheticsPage, TITLE, Font::PanelHeading);
    if (lines.rows.empty()) page.line(TextGroup::AestheticsPage, NONE_BUILT, Font::Panel);
    for (int row = 0; row < std::ssize(lines.rows); ++row) {
        MonumentLine& line = lines.rows[row];
        line.area = {page.x - kPageX + kFirstRow.x, kFirstRow.y + kRowHeight * row, kRowWidth, kRowHeight};
        draw_monument_line(line);
    }
}

bool aesthetics_page_input() {
    for (const MonumentLine& line : lines.rows) {
        if (!mouse_on_widget(line.area)) continue;
        if (row_clicked(&line)) cycle_monument_view(line.code);
        return true;
    }
    return false;
}

}  // namespace orvo
