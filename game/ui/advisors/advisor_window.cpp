#include "game/ui/advisors/advisor_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/render/city/city_view.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/advisors/overview_page.h"
#include "game/ui/advisors/trade_page.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"
#include "game/ui/military/military_advisor.h"
#include "game/ui/side_panel/build_buttons.h"
#include "game/ui/side_panel/overseers.h"
#include "game/ui/side_panel/side_panel.h"

namespace orvo {
namespace {

using PageRoutine = void (*)(const AdvisorPanel&);

struct AdvisorPage {
    int number;
    TextGroup group;
    Point offset;  // from the dialog origin
    int columns;
    int (*rows)();
    PageRoutine draw;
    PageRoutine input = nullptr;
    PageRoutine extra = nullptr;  // drawn every frame after the window's buttons
    Point (*corner)() = nullptr;  // for a page that places itself; the offset is then unused
};

template <int count>
int rows() {
    return count;
}

// For the pages that know their own place.
template <auto routine>
void plain(const AdvisorPanel&) {
    routine();
}

void draw_trade_advisor(const AdvisorPanel&) {
    draw_trade_panel();
    draw_trade_goods_rows();
}

void trade_advisor_input(const AdvisorPanel&) {
    if (const int id = trade_panel_input()) hovered_text_button = id;
}

constexpr AdvisorPage kPages[] = {
    {1, TextGroup::LaborPage, {-34, -30}, 32, rows<35>, draw_labour_advisor, advisor_labour_input},
    {2,
     TextGroup::MilitaryPage,
     {-75, -28},
     37,
     rows<35>,
     plain<draw_military_advisor_page>,
     plain<advisor_military_page_input>},
    {6, TextGroup::Trade, {}, 37, rows<27>, draw_trade_advisor, trade_advisor_input, nullptr, trade_panel_corner},
    {7,
     TextGroup::HousingPage,
     {-55, 50},
     35,
     rows<22>,
     draw_population_advisor,
     advisor_population_input,
     draw_population_graph_button},
    {8, TextGroup::HygienePage, {-80, 50}, 36, rows<25>, draw_safety_advisor},
    {9, TextGroup::FoodPage, {-30, 0}, 32, rows<24>, draw_food_advisor},
    {10, TextGroup::CulturePage, {-40, 50}, 32, [] { return scenario.has_games() ? 18 : 13; }, draw_culture_advisor},
    {11, TextGroup::GodStatus, {-30, 0}, 33, mythology_advisor_rows, draw_mythology_advisor, advisor_myth_page_input},
    {12, TextGroup::FinancePage, {-30, 0}, 33, rows<27>, draw_finance_advisor},
    {13,
     TextGroup::AdministrationPage,
     {-75, -28},
     37,
     rows<35>,
     plain<draw_overview_page>,
     plain<advisor_overview_page_input>},
};

// Null for a number without a page.
const AdvisorPage* current_page() {
    const AdvisorPage* page = std::ranges::find(kPages, settings.last_advisor_page, &AdvisorPage::number);
    return page == std::end(kPages) ? nullptr : page;
}

AdvisorPanel panel_of(const AdvisorPage& page) {
    const Point corner = page.corner ? page.corner() : advisor_page_corner(page.offset);
    return {corner, page.columns, page.rows(), page.group};
}

void open_overseer_help() { open_message_window(current_overseer().help_message, false, false); }

// Both stand 39 pixels above the panel's foot; the close button 36 pixels in from its right edge.
constexpr int kButtonsRise = 39;
constexpr int kCloseInset = 36;

UiTextButton window_buttons[] = {
    {11, 0, 27, 27, ImageGroup::HelpCloseButtons, kHelpImage, open_overseer_help},
    {0, 0, 24, 24, ImageGroup::HelpCloseButtons, kCloseImage, close_advisor_window},
};

// A page without content has its help and close buttons where the last page's panel was.
std::optional<AdvisorPanel> last_panel;

std::optional<AdvisorPanel> window_panel() {
    if (const AdvisorPage* page = current_page()) last_panel = panel_of(*page);
    return last_panel;
}

Point place_window_buttons(const AdvisorPanel& panel) {
    window_buttons[1].x = panel.width() - kCloseInset;
    return {panel.corner.x, std::min(panel.corner.y + panel.rows * kPanelTile, screen_height) - kButtonsRise};
}

}  // namespace

int AdvisorPanel::width() const { return columns * kPanelTile; }

int AdvisorPanel::text(int entry, int x, int y, Font font) const {
    return x + draw_dialog_text_id(group, entry, corner.x + x, corner.y + y, font, 0, dialog_origin());
}

void AdvisorPanel::centred(int entry, int x, int y, int width, Font font) const {
    draw_dialog_text_id_centered(group, entry, corner.x + x, corner.y + y, width, font, 0, dialog_origin());
}

int AdvisorPanel::write(std::string_view text, int x, int y, Font font) const {
    return x + draw_text(text, corner.x + x, corner.y + y, font);
}

int AdvisorPanel::number(int value, int x, int y, Font font, int entry) const {
    constexpr char kNumberGap = '@';
    const std::string after = std::string(" ") + (entry < 0 ? "" : text_get(group, entry));
    return x + draw_dialog_number_text(value, kNumberGap, after, corner.x + x, corner.y + y, font, 0, dialog_origin());
}

void AdvisorPanel::inset(int x, int y, int inset_columns, int inset_rows) const {
    draw_dialog_inset_panel(corner.x + x, corner.y + y, inset_columns, inset_rows, dialog_origin());
}

Point advisor_page_corner(Point offset) { return {std::max(origin_x + offset.x, 0), std::max(origin_y + offset.y, 0)}; }

void draw_advisor_window() {
    scroll_view_to_current();
    const AdvisorPage* page = current_page();
    if (!page) return;
    const AdvisorPanel panel = panel_of(*page);
    // The trade page's panel grows as it opens, so the page draws it.
    if (page->draw != draw_trade_advisor) {
        draw_dialog_framed_panel(panel.corner.x, panel.corner.y, panel.columns, panel.rows, dialog_origin());
    }
    page->draw(panel);
}

void draw_advisor_window_buttons() {
    const std::optional<AdvisorPanel> panel = window_panel();
    if (!panel) return;
    const Point at = place_window_buttons(*panel);
    buttons_dirty = true;
    draw_text_buttons(at.x, at.y, window_buttons);
    if (const AdvisorPage* page = current_page(); page && page->extra) page->extra(*panel);
}

void advisor_window_input() {
    const AdvisorPage* page = current_page();
    const std::optional<AdvisorPanel> panel = window_panel();
    // On the smallest screen a page covers a part of the side panel.
    const bool on_page =
        page && mouse_in_rect(panel->corner.x, panel->corner.y, panel->width(), panel->rows * kPanelTile);
    if (!on_page && side_panel_input()) return request_redraw();
    if (panel) {
        const Point at = place_window_buttons(*panel);
        text_button_index_at_mouse(at.x, at.y, window_buttons, ADVISOR_TIP_HELP);
        if (process_text_buttons(at.x, at.y, window_buttons)) return;
    }
    if (mouse.right_released) return close_advisor_window();
    if (page && page->input) page->input(*panel);
}

void close_advisor_window() {
    close_advisor_page();
    open_screen(ScreenId::City);
}

}  // namespace orvo
