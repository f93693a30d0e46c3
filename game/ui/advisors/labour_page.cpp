// Who gets the workers first, and which industries are stopped.

#include <algorithm>
#include <array>
#include <vector>

#include "game/economy/buildings/statistics.h"
#include "game/economy/people/labor.h"
#include "game/economy/storage/goods_lists.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/world/world_goods.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// Entries of TextGroup::LaborPage.
enum LabourText {
    kTitle = 0,
    kFirstCategory = 1,
    kNeededHead = 9,
    kHaveHead = 10,
    kPriorityHead = 17,
    kCategoryHead = 18,
    kIndustriesTitle = 21,
    kIndustriesHint = 22,
    kFirstPriority = 23,
    kRunning = 29,
    kStopped = 30,
    kNoIndustry = 31,
    kFirstIndustry = 32,
};

constexpr int kRowPitch = 20;
constexpr int kMostIndustries = 16;
constexpr int kIndustryPitch = 16;
constexpr Point kArrowsCorner{40, 68};
// The click rows of the industries, from the panel's corner.
constexpr Point kIndustriesCorner{98, 290};
constexpr int kIndustriesWidth = 324;
constexpr int kIndustryRowHeight = 15;

constexpr GoodType kIndustryOrder[] = {GOOD_ARMOUR, GOOD_SCULPTURE, GOOD_OIL,           GOOD_WINE,        GOOD_URCHIN,
                                       GOOD_FISH,   GOOD_GAME,      GOOD_GOAT_PRODUCE,  GOOD_CARROTS,     GOOD_ONIONS,
                                       GOOD_WHEAT,  GOOD_TIMBER,    GOOD_FOUNDRY_METAL, GOOD_MARBLE,      GOOD_GRAPES,
                                       GOOD_OLIVES, GOOD_FLEECE,    GOOD_HORSES,        GOOD_MINT_PRODUCT};

bool has_industry(int good) {
    if (good != GOOD_GRAPES && good != GOOD_OLIVES) return good_producers[good] > 0;
    return type_count[BUILD_ORCHARD] > 0 && (is_good_obtainable(good) || good_from_god(good));
}

// Indexes into `kIndustryOrder`.
std::vector<int> listed_industries() {
    std::vector<int> listed;
    for (int i = 0; i < std::ssize(kIndustryOrder) && std::ssize(listed) < kMostIndustries; ++i) {
        if (has_industry(kIndustryOrder[i])) listed.push_back(i);
    }
    return listed;
}

void toggle_good_production() {
    std::int16_t& stopped = city.production_off[kIndustryOrder[listed_industries().at(widget_param)]];
    stopped = !stopped;
}

void on_priority_arrow() { change_labour_priority(widget_param2, widget_param); }

constinit auto priority_arrows = [] {
    constexpr int kSize = 17;
    std::array<UiImageButton, 2 * kSharedLaborRows> arrows;
    for (int row = 0; row < kSharedLaborRows; ++row) {
        arrows[2 * row] = {kSize, kRowPitch * row, ImageGroup::SmallArrowUp, kSize, on_priority_arrow, 1, row};
        arrows[2 * row + 1] = {0, kRowPitch * row, ImageGroup::SmallArrowDown, kSize, on_priority_arrow, -1, row};
    }
    return arrows;
}();

constinit auto industry_rows = [] {
    std::array<UiButton, kMostIndustries> rows;
    for (int row = 0; row < kMostIndustries; ++row) {
        const int top = kIndustryPitch * row;
        rows[row] = {0, top, kIndustriesWidth, top + kIndustryRowHeight, toggle_good_production, row};
    }
    return rows;
}();

// The table of categories: its headings, then a row for each with its priority, name, and workers needed and had.
struct LabourColumns {
    int priority;
    int category;
    int needed;
    int have;
};
constexpr LabourColumns kHeadColumns{70, 172, 376, 426};
constexpr LabourColumns kRowColumns{78, 160, 372, 422};
constexpr int kHeadRow = 46;
constexpr int kFirstRow = 70;
constexpr int kPriorityDrop = 4;  // the smaller font's line on the row's
constexpr Point kTableInset{32, 60};
constexpr int kTableInsetColumns = 28;
constexpr int kTableInsetRows = 11;

void draw_labour_rows(const AdvisorPanel& panel) {
    panel.text(kPriorityHead, kHeadColumns.priority, kHeadRow);
    panel.text(kCategoryHead, kHeadColumns.category, kHeadRow);
    panel.text(kNeededHead, kHeadColumns.needed, kHeadRow);
    panel.text(kHaveHead, kHeadColumns.have, kHeadRow);
    panel.inset(kTableInset.x, kTableInset.y, kTableInsetColumns, kTableInsetRows);
    draw_image_buttons(panel.corner.x + kArrowsCorner.x, panel.corner.y + kArrowsCorner.y, priority_arrows);
    for (int i = 0; i < kSharedLaborRows; ++i) {
        const LaborRow& row = city.labor_rows[i];
        const int y = kFirstRow + kRowPitch * i;
        const int priority = std::clamp(row.priority, 0, kHighestLaborPriority);
        const Font font = priority == 0                       ? Font::Panel
                          : priority <= kDefaultLaborPriority ? Font::PanelHeading
                                                              : Font::PanelWarning;
        panel.text(kFirstPriority + priority, kRowColumns.priority, y + kPriorityDrop, font);
        panel.text(kFirstCategory + i, kRowColumns.category, y, Font::Light);
        panel.number(row.demand, kRowColumns.needed, y, Font::Light);
        panel.number(row.allocated, kRowColumns.have, y, row.allocated == row.demand ? Font::Light : Font::Warning);
    }
}

// The list of industries below it, with the icon, the name and whether it runs.
constexpr int kIndustriesTitleRow = 244;
// Higher than the heading's spacing would put it, so that the inset below leaves the line whole.
constexpr int kIndustriesHintRow = 265;
constexpr int kIndustriesInsetRow = 278;
constexpr int kIndustriesInsetColumns = 20;
constexpr int kIndustriesInsetRows = 17;
constexpr int kNoIndustryRow = 284;
constexpr int kNoIndustryX = 100;
constexpr int kNoIndustryWidth = 320;
constexpr int kFirstIndustryRow = 292;
constexpr int kIconX = 100;
constexpr int kIconRise = 3;
constexpr int kIndustryNameX = 126;
constexpr int kRunningX = 208;

void draw_industries(const AdvisorPanel& panel) {
    panel.centred(kIndustriesTitle, 0, kIndustriesTitleRow, panel.width(), Font::Large);
    panel.centred(kIndustriesHint, 0, kIndustriesHintRow, panel.width(), Font::PanelGood);
    panel.inset(kIndustriesCorner.x, kIndustriesInsetRow, kIndustriesInsetColumns, kIndustriesInsetRows);
    const std::vector<int> listed = listed_industries();
    if (listed.empty()) {
        panel.centred(kNoIndustry, kNoIndustryX, kNoIndustryRow, kNoIndustryWidth, Font::PanelWarning);
    }
    for (int row = 0; row < std::ssize(listed); ++row) {
        const GoodType good = kIndustryOrder[listed[row]];
        const int y = kFirstIndustryRow + kIndustryPitch * row;
        const Point icon = panel.corner + Point{kIconX, y - kIconRise};
        good == GOOD_MINT_PRODUCT ? draw_image(ImageGroup::MoneyIcon, 0, icon.x, icon.y)
                                  : draw_image(ImageGroup::GoodIcon, good, icon.x, icon.y);
        panel.text(kFirstIndustry + listed[row], kIndustryNameX, y, Font::PanelHeading);
        const bool stopped = city.production_off[good] != 0;
        panel.text(stopped ? kStopped : kRunning, kRunningX, y, stopped ? Font::PanelWarning : Font::PanelHeading);
    }
}

}  // namespace

void change_labour_priority(int row, int step) {
    if (row < 0 || row >= kSharedLaborRows) return;
    const int priority = city.labor_rows[row].priority + step;
    if (priority < 0 || priority > kHighestLaborPriority) return;
    city.labor_rows[row].priority = priority;
    labor_distribute();
    labor_update_buildings();
}

void draw_labour_advisor(const AdvisorPanel& panel) {
    constexpr int kTitleRow = 12;
    panel.centred(kTitle, 0, kTitleRow, panel.width(), Font::Large);
    draw_labour_rows(panel);
    draw_industries(panel);
}

void advisor_labour_input(const AdvisorPanel& panel) {
    const Point arrows = panel.corner + kArrowsCorner;
    if (image_button_index_at_mouse(arrows.x, arrows.y, priority_arrows, 1)) hovered_text_button = ADVISOR_TIP_PRIORITY;
    if (process_image_buttons(arrows.x, arrows.y, priority_arrows)) return;
    const Point rows = panel.corner + kIndustriesCorner;
    handle_buttons(rows.x, rows.y, std::span(industry_rows).first(listed_industries().size()));
    if (hovered_button) hovered_text_button = ADVISOR_TIP_INDUSTRY;
}

}  // namespace orvo
