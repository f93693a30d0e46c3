// The city's population through the months, or by the kind of house that it lives in.

#include <algorithm>
#include <vector>

#include "game/economy/building_types.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/people/population.h"
#include "game/render/draw/shapes.h"
#include "game/shell/base/game_flags.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/kit/dialog_layout.h"

namespace orvo {
namespace {

// Entries of TextGroup::HousingPage.
enum PopulationText {
    kHistoryTitle,
    kCensusTitle,
    kShowHistory,
    kShowCensus,
    kHistoryCaption,
    kCensusCaption,
    kPoorest,
    kRichest
};

constexpr Point kGraphCorner{66, 62};
constexpr int kGraphWidth = 400;
constexpr int kGraphHeight = 200;
constexpr int kSmallestScale = 100;
constexpr int kLargestScale = 51200;
constexpr int kHistoryWindows[] = {20, 40, 100, 200, 400};  // months
constexpr int kHouseLevels = house_level_of_type(BUILD_ELITE_HOUSE4) + 1;
constexpr int kCensusBarWidth = 30;
constexpr int kLabelRow = kGraphCorner.y + kGraphHeight + 10;
constexpr Pixel kBarColour = pixel_from_rgb(0xC8, 0x48, 0x30);

void toggle_housing_advisor_option() { population_graph_mode = !population_graph_mode; }

UiButton mode_button[] = {{49, 314, 481, 336, toggle_housing_advisor_option}};

void draw_bars(const AdvisorPanel& panel, const std::vector<int>& values, int bar_width) {
    const Point corner = panel.corner + kGraphCorner;
    const int scale = choose_graph_scale(std::ranges::max(values));
    for (int halves = 0; halves <= 2; ++halves) {
        draw_number_right(scale * halves / 2, 0, "", panel.corner.x, corner.y + kGraphHeight * (2 - halves) / 2 - 6, 52,
                          Font::Body);
    }
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const int height = std::min(values[i], scale) * kGraphHeight / scale;
        if (height <= 0) continue;
        const Point top = corner + Point{kGraphWidth * i / count, kGraphHeight - height};
        fill_rect(top.x, top.y, bar_width, height, kBarColour);
        if (bar_width > 4) draw_rect_outline(top.x, top.y, bar_width, height, kBlack);
    }
}

void draw_month(const AdvisorPanel& panel, MonthAndYear date, int x) {
    x = panel.write(text_get(TextGroup::Months, date.month), x, kLabelRow);
    draw_date(0, date.year, panel.corner.x + x, panel.corner.y + kLabelRow, Font::Body);
}

void draw_population_history_graph(const AdvisorPanel& panel) {
    const int* window =
        std::lower_bound(std::begin(kHistoryWindows), std::end(kHistoryWindows) - 1, city.population_history_count);
    const int months = *window;
    std::vector<int> values(months);
    for (int i = 0; i < months; ++i) values[i] = population_history_value(months, i);
    draw_bars(panel, values, kGraphWidth / months);

    const MonthAndYear first = population_history_start_date(months);
    const int last = first.month + months - 1;
    draw_month(panel, first, 49);
    draw_month(panel, {last % kMonthsPerYear, first.year + last / kMonthsPerYear}, 400);
}

void draw_population_census_graph(const AdvisorPanel& panel) {
    draw_bars(panel, {city.residents_by_type.begin(), city.residents_by_type.begin() + kHouseLevels}, kCensusBarWidth);
    panel.text(kPoorest, kGraphCorner.x, kLabelRow);
    panel.text(kRichest, kGraphCorner.x + 240, kLabelRow);
}

}  // namespace

int choose_graph_scale(int most) {
    int scale = kSmallestScale;
    while (scale < most && scale < kLargestScale) scale *= 2;
    return scale;
}

void draw_population_advisor(const AdvisorPanel& panel) {
    const bool census = population_graph_mode != 0;
    panel.title(census ? kCensusTitle : kHistoryTitle);
    panel.inset(54, 57, 27, 13);
    census ? draw_population_census_graph(panel) : draw_population_history_graph(panel);
    panel.centred(census ? kCensusCaption : kHistoryCaption, kGraphCorner.x, 293, kGraphWidth, Font::Gold);

    const UiButton& button = mode_button[0];
    draw_dialog_highlight_frame(panel.corner.x + button.x1, panel.corner.y + button.y1, button.width(), button.height(),
                                hovered_button == 1, dialog_origin());
    panel.centred(census ? kShowHistory : kShowCensus, button.x1, button.y1 + 6, button.width());
}

void advisor_population_input(const AdvisorPanel& panel) {
    handle_buttons(panel.corner.x, panel.corner.y, mode_button);
    if (hovered_button) hovered_text_button = ADVISOR_TIP_GRAPH;
}

}  // namespace orvo
