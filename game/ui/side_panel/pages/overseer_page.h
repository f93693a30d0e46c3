#pragma once

#include <string>
#include <string_view>

#include "game/shell/base/geometry.h"
#include "game/shell/text/draw_text.h"

// The short report of each overseer, under the overlay buttons of the side panel.
namespace orvo {

// From the panel's left edge.
constexpr int kPageX = 50;
constexpr int kPageColumns = 8;
constexpr int kPageWidth = 128;
constexpr int kPageBottom = 300;
constexpr int kOverlayPitch = 20;

// Values of `hovered_text_button` for the first row of a list.
constexpr int kFirstGoodsRowId = 1100;
constexpr int kFirstUnitId = 1200;
constexpr int kIdsPerUnitList = 100;
constexpr int kFirstMilitaryCommandId = 1500;
constexpr int kFirstPanelRequestId = 1600;

void draw_overseer_page();
bool page_buttons_input();  // true when the mouse is on a row or a button of the page

// Writes a page from the top down.
struct PageWriter {
    int x;
    int y;

    // Centred, on as many lines as it needs.
    void line(std::string_view text, Font font);
    void line(TextGroup group, int index, Font font) { line(text_get(group, index), font); }
    // The same, centred in `width` from `indent` pixels right of the page's left edge.
    void line_in(std::string_view text, Font font, int indent, int width);
    void number(int value);
    // A label at the left and its value at the right.
    void pair(std::string_view label, Font label_font, std::string_view value, Font value_font);
    void bar();
    // The area of the next row of a list.
    Rect row(int height);
};

// A writer at the top of the current overseer's page.
PageWriter begin_page();

void draw_housing_page(PageWriter page);
// The line under the housing page's verdict: why people come, stay away or cannot move in.
TextId housing_page_detail();
void draw_food_page(PageWriter page);
void draw_industry_page(PageWriter page);
void draw_administration_page(PageWriter page);
void draw_hygiene_page(PageWriter page);
void draw_culture_page(PageWriter page);
void draw_distribution_page(PageWriter page);
void draw_mythology_summary(PageWriter page);
void draw_military_page(PageWriter page);
void draw_aesthetics_page(PageWriter page);
void draw_overview_panel(PageWriter page);

bool industry_page_input();
bool administration_page_input();
bool distribution_page_input();
bool mythology_summary_input();
bool military_page_input();
bool aesthetics_page_input();
bool overview_panel_input();

// Whether a press and a release on the same row have just made a click. Call it while the mouse is on the row.
bool row_clicked(const void* row);

// The arrows' handlers, here and in the advisor window: a `widget_param` of 0 raises, 1 lowers.
void wage_buttons();
void tax_buttons();

// Whether the good in a row of the distribution page is stockpiled; -1 for a row without a good.
int stockpile_flag_of_row(int row);

}  // namespace orvo
