#include "game/economy/city.h"
#include "game/economy/finance.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/side_panel/overseers.h"
#include "game/ui/side_panel/pages/overseer_page.h"

// The reports on labour and on finance, each with the arrows that set its rate.
namespace orvo {
namespace {

using enum Font;

enum RateTitle { TAX_RATE, WAGE_RATE };                                                    // TextGroup::PanelRates
enum LaborText { EMPLOYED = 11, UNEMPLOYED, WAGE_BILL = 15 };                              // TextGroup::LaborPage
enum FinanceText { YIELD = 4, REGISTERED, INCOME = 10, EXPENSES = 17, UNCOLLECTED = 23 };  // TextGroup::FinancePage
constexpr int kVacantJobsText = 12;  // TextGroup::AdministrationPage
constexpr int kDrachmasText = 1;     // TextGroup::Units

constexpr int kArrowSize = 17;
// The arrows stand at x 95 of the panel, and at y 97 below as many overlay buttons as the overseer has.
constexpr int kArrowsX = 95 - kPageX;
constexpr int kArrowsGap = 22;
constexpr int kArrowsTop = 97;

UiImageButton wage_arrows[] = {{kArrowsX, 0, ImageGroup::SmallArrowUp, kArrowSize, wage_buttons, 0},
                               {kArrowsX + kArrowsGap, 0, ImageGroup::SmallArrowDown, kArrowSize, wage_buttons, 1}};
UiImageButton tax_arrows[] = {{kArrowsX, 0, ImageGroup::SmallArrowUp, kArrowSize, tax_buttons, 0},
                              {kArrowsX + kArrowsGap, 0, ImageGroup::SmallArrowDown, kArrowSize, tax_buttons, 1}};

// From the page's top, where the arrows are drawn and take input.
void place_arrows(std::span<UiImageButton> arrows) {
    const int y =
        kArrowsTop + kOverlayPitch * static_cast<int>(std::ssize(current_overseer().overlays)) - begin_page().y;
    for (UiImageButton& arrow : arrows) arrow.y = y;
}

void step_rate(const LevelPicker& picker, void (*project)()) {
    widget_param == 0 ? picker_raise(picker) : picker_lower(picker);
    project();
    finance_yearly_totals();
    request_redraw();
}

void write_rate(PageWriter& page, RateTitle title, const LevelPicker& picker, std::span<UiImageButton> arrows) {
    constexpr int kBelowArrows = 5;
    const int top = page.y;
    page.line(TextGroup::PanelRates, title, PanelHeading);
    page.line(picker_level_text(picker), PanelHeading);
    place_arrows(arrows);
    draw_image_buttons(page.x, top, arrows);
    page.y = top + arrows[0].y + kArrowSize + kBelowArrows;
}

bool arrows_input(std::span<UiImageButton> arrows) {
    place_arrows(arrows);
    return process_image_buttons(begin_page().x, begin_page().y, arrows);
}

std::string drachmas(int amount) { return format_int(amount) + " dr"; }

void write_figure(PageWriter& page, TextGroup group, int label, const std::string& value) {
    page.line(text_get(group, label) + (" " + value), PanelHeading);
}

}  // namespace

void wage_buttons() { step_rate(wage_picker, finance_project_wages); }
void tax_buttons() { step_rate(tax_picker, finance_project_taxes); }

void draw_industry_page(PageWriter page) {
    write_rate(page, WAGE_RATE, wage_picker, wage_arrows);
    write_figure(page, TextGroup::LaborPage, WAGE_BILL, drachmas(city.wages_projected));
    page.bar();
    write_figure(page, TextGroup::LaborPage, EMPLOYED, format_int(city.employed));
    if (city.unemployment_percent < 1) {
        page.line(format_int(city.unfilled_jobs) + " " + text_get(TextGroup::AdministrationPage, kVacantJobsText),
                  PanelHeading);
    } else {
        write_figure(page, TextGroup::LaborPage, UNEMPLOYED,
                     format_int(city.unemployed) + " (" + format_int(city.unemployment_percent) + "%)");
    }
}

void draw_administration_page(PageWriter page) {
    constexpr TextGroup kTexts = TextGroup::FinancePage;
    write_rate(page, TAX_RATE, tax_picker, tax_arrows);
    write_figure(page, kTexts, YIELD,
                 format_int(city.taxes_projected) + " " + text_get(TextGroup::Units, kDrachmasText));
    page.line(format_int(city.tax_coverage_percent) + "% " + text_get(kTexts, REGISTERED), Panel);
    page.line(drachmas(city.taxes_missed_common + city.taxes_missed_elite) + " " + text_get(kTexts, UNCOLLECTED),
              Panel);
    page.bar();
    write_figure(page, kTexts, EXPENSES, drachmas(city.spending_this_year));
    write_figure(page, kTexts, INCOME, drachmas(city.income_this_year));
}

bool industry_page_input() { return arrows_input(wage_arrows); }
bool administration_page_input() { return arrows_input(tax_arrows); }

}  // namespace orvo
