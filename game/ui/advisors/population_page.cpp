// The city's population through the months, or by the kind of house that it lives in.

#include <algorithm>
#include <vector>

#include "game/economy/building_types.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/people/population.h"
#include "game/render/draw/shapes.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"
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

constexpr Point kGraphCorner{64, 64};
constexpr int kGraphWidth = 400;
constexpr int kGraphHeight = 200;
constexpr int kSmallestScale = 100;
constexpr int kLargestScale = 51200;
constexpr int kHistoryWindows[] = {20, 40, 100, 200, 400};  // months
constexpr int kHouseLevels = house_level_of_type(BUILD_ELITE_HOUSE4) + 1;
constexpr int kCensusBarWidth = 30;
constexpr Pixel kBarColour = kRed;
constexpr int kWidestUnframedBar = 4;
// The scale, half of it and 0 beside the graph, each centred in this width from this far left of it.
constexpr int kAxisLabelX = -66;
constexpr int kAxisLabelWidth = 60;
constexpr int kAxisLabelRows[] = {-3, 96, 196};
// The dates under the history graph, and the two ends of the census graph.
constexpr int kDateRow = kGraphHeight + 10;
constexpr int kFirstDateX = -20;
constexpr int kLastDateX = 380;
// Under the census graph, where the history graph has its dates: beside the graph's top, where the ends of the scale
// would take them, they would stand outside the panel and over the scale.
constexpr Point kPoorestAt{kFirstDateX, kDateRow};
constexpr Point kRichestAt{kLastDateX, kDateRow};

// The page has no selection of its own to clear.
int toggle_housing_advisor_option() {
    population_graph_mode = !population_graph_mode;
    request_redraw();
    return population_graph_mode;
}

UiButton mode_button[] = {{49, 310, 481, 330, [] { toggle_housing_advisor_option(); }}};
// The button's frame stands a little higher than its click area.
constexpr int kModeFrameRow = 304;
constexpr int kModeFrameHeight = 20;

void draw_bars(const AdvisorPanel& panel, const std::vector<int>& values, int bar_width, bool census) {
    const Point corner = panel.corner + kGraphCorner;
    const int scale = choose_graph_scale(std::ranges::max(values));
    for (int i = 0; i < 3; ++i) {
        draw_number_centered(scale * (2 - i) / 2, '@', " ", corner.x + kAxisLabelX, corner.y + kAxisLabelRows[i],
                             kAxisLabelWidth, Font::Body);
    }
    ClipRect clip = clip_rect();
    clip.bottom = corner.y + kGraphHeight;
    const ScopedClip bottom(clip);
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const int height = std::min(values[i] * kGraphHeight / scale, kGraphHeight);
        if (values[i] <= 0 || height <= 0) continue;
        const int x = corner.x + (census ? kGraphWidth * i / count : bar_width * i);
        const int top = corner.y + kGraphHeight - height;
        fill_rect(x, top, bar_width, height, kBarColour);
        // A narrow bar would be all outline.
        if (bar_width > kWidestUnframedBar) draw_rect_outline(x, top, bar_width, height, kBlack);
    }
}

void draw_month(const AdvisorPanel& panel, MonthAndYear date, int x) {
    x = panel.write(text_get(TextGroup::Months, date.month), kGraphCorner.x + x, kGraphCorner.y + kDateRow);
    draw_date(0, date.year, panel.corner.x + x, panel.corner.y + kGraphCorner.y + kDateRow, Font::Body);
}

void draw_population_history_graph(const AdvisorPanel& panel) {
    const int* window =
        std::lower_bound(std::begin(kHistoryWindows), std::end(kHistoryWindows) - 1, city.population_history_count);
    const int months = *window;
    std::vector<int> values(months);
    for (int i = 0; i < months; ++i) values[i] = population_history_value(months, i);
    draw_bars(panel, values, kGraphWidth / months, false);

    const MonthAndYear first = population_history_start_date(months);
    const int last = first.month + months - 1;
    draw_month(panel, first, kFirstDateX);
    draw_month(panel, {last % kMonthsPerYear, first.year + last / kMonthsPerYear}, kLastDateX);
}

void draw_population_census_graph(const AdvisorPanel& panel) {
    draw_bars(panel, {city.residents_by_type.begin(), city.residents_by_type.begin() + kHouseLevels}, kCensusBarWidth,
              true);
    panel.text(kPoorest, kGraphCorner.x + kPoorestAt.x, kGraphCorner.y + kPoorestAt.y);
    panel.text(kRichest, kGraphCorner.x + kRichestAt.x, kGraphCorner.y + kRichestAt.y);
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
    panel.inset(49, 59, 27, 13);
    census ? draw_population_census_graph(panel) : draw_population_history_graph(panel);
    panel.centred(census ? kCensusCaption : kHistoryCaption, 60, 280, kGraphWidth);
    const UiButton& button = mode_button[0];
    panel.centred(census ? kShowHistory : kShowCensus, button.x1, button.y1, button.width());
}

void draw_population_graph_button(const AdvisorPanel& panel) {
    const UiButton& button = mode_button[0];
    draw_dialog_highlight_frame(panel.corner.x + button.x1, panel.corner.y + kModeFrameRow, button.width(),
                                kModeFrameHeight, hovered_button == 1, dialog_origin());
}

void advisor_population_input(const AdvisorPanel& panel) {
    handle_buttons(panel.corner.x, panel.corner.y, mode_button);
    if (hovered_button) hovered_text_button = ADVISOR_TIP_GRAPH;
}

}  // namespace orvo
