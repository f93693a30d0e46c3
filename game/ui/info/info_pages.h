#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "game/shell/text/draw_text.h"
#include "game/ui/info/info_state.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

// The pages of the info window, and what they draw with. Positions count from the window's corner.

namespace orvo {

// --- Drawing ---

constexpr int kPageMargin = 32;
constexpr int kPortraitSize = 58;

inline int page_width() { return info.width * kPanelTile; }
inline int page_height() { return info.height * kPanelTile; }
// Where most pages put their description.
inline int description_row() { return page_height() - 113; }

// The framed panel, with a title.
constexpr int kPageTitleRow = 10;
void draw_page(std::string_view title, int title_row = kPageTitleRow);
inline void draw_page(TextId title, int title_row = kPageTitleRow) { draw_page(text_get(title), title_row); }
void page_inset(int y, int rows);
void page_rule(int y);
void page_image(ImageGroup group, int index, int x, int y);
void page_good_icon(int good, int x, int y);
// One line; the result is the x at which more text may follow.
int page_text(std::string_view text, int x, int y, Font font = Font::Body);
void page_centred(std::string_view text, int y, Font font = Font::Body);
// Wrapped between `x` and the right margin; the result is the row below it.
int page_paragraph(std::string_view text, int y, Font font = Font::Body, int x = kPageMargin);
inline int page_paragraph(TextId text, int y, Font font = Font::Body, int x = kPageMargin) {
    return page_paragraph(text_get(text), y, font, x);
}
// A framed label, lit while `info.hovered` is `hover`.
void page_button(const UiButton& area, std::string_view label, int hover, Font font = Font::Body);
// "Right-click to continue", centred this far above the page's foot.
void draw_right_click_hint(int from_bottom = 22);

// Runs a table of buttons at (x, y). The one under the mouse makes `info.hovered` `first_hover` + its index.
bool page_buttons_input(int x, int y, std::span<UiButton> buttons, int first_hover = 1);

// --- Wording ---

// The singulars in TextGroup::Units.
enum Unit {
    UNIT_DRACHMA = 0,
    UNIT_MONTH = 4,
    UNIT_LOAD = 10,
    UNIT_EMPLOYEE = 12,
    UNIT_SPACE = 16,
    UNIT_DAY = 44,
    UNIT_SHIP_LOAD = 54,
    UNIT_CART_LOAD = 58,
    UNIT_SLAB = 60,
};

std::string counted(int number, Unit unit);
// The parts with blanks between them.
std::string words(std::initializer_list<std::string_view> parts);
inline std::string percent_text(int percent) { return std::to_string(percent) + "%"; }
inline const char* building_name(int type) { return text_get(TextGroup::Buildings, type); }

// --- Status lines ---

// Entries of TextGroup::Workplaces, which any building may show.
enum WorkText {
    WORK_NEEDED = 0,
    WORK_NO_PEOPLE = 1,
    WORK_CUT_OFF = 2,
    WORK_SHORTAGE = 3,
    WORK_NO_ROAD = 4,
    WORK_ROAD_LOST = 5,
    WORK_ON_FIRE = 6,
    WORK_NEEDS_ROAD = 7,  // on one line
    WORK_STOPPED = 8,     // the city has switched its product off
    WORK_UNSTAFFED = 9,
    WORK_CURSED = 10,
    WORK_BLESSED = 12,
    WORK_FEW_STAFF = 13,
    WORK_MOST_STAFF = 14,
    WORK_FULL_STAFF = 15,
};

constexpr TextId work_text(WorkText entry) { return {TextGroup::Workplaces, entry}; }

// Something that a page may say of its building, and whether it is so.
struct Status {
    bool holds = false;
    TextId text{};
    Font font = Font::Body;
};

// The first that holds; when none does, nor does the result.
Status first_status(std::initializer_list<Status> candidates);
// Draws it if it holds; the result is the row below it.
int draw_status(const Status& status, int y, int x = kPageMargin);

Status road_status();
Status fire_status(TextId text = work_text(WORK_ON_FIRE));
Status unstaffed_status(TextId text);
Status curse_status(TextId text = work_text(WORK_CURSED));
Status blessing_status(TextId text = work_text(WORK_BLESSED));
// One of five texts from full staff down; the last `warnings` of them are drawn as such.
Status staffing_status(TextId first, int warnings = 1);

// An inset panel at row y with the building's workers.
void draw_employment_panel(int y, int rows = 4);
// The result is the row below what it drew: y when it drew nothing.
int draw_employment_line(int y);
// What the employment line of a building short of workers says under the count; WORK_NEEDED: nothing.
WorkText shortage_reason(const Building& building);
std::string employment_text(int employees, int needed);

// --- The pages ---

void draw_land_page();
int land_help_page();
void draw_ruin_page();
void draw_recreation_page();
void draw_oracle_page();
void draw_avenue_page();
void draw_boulevard_page();
void draw_commemorative_page();
void draw_roadblock_page();
void draw_column_page();
void draw_gatehouse_page();

void draw_house_page();
// The entry of TextGroup::House that says how restless a house with this banded value is.
int house_band_entry(int banded_value);
// The click area along the foot of a house page, which flips the window's alternate view.
bool house_page_input();
int toggle_info_alternate_view();
bool is_vacant_plot(const Building& house);

void draw_farm_page();
void draw_orchard_page();
void draw_workshop_page();
// What a workshop's output line says of its work: a share, a count or a stock.
std::string workshop_output(const Building& shop);
bool workshop_page_input();
void draw_fishery_page();
void draw_urchin_quay_page();
void draw_hunting_lodge_page();

void draw_guild_page();
void draw_fountain_page();
void draw_school_page();  // and the infirmary's
void draw_venue_page();
// The line under a venue's title: what keeps it from its shows, or whether it has any.
Status venue_status();
void draw_patrol_page();
void draw_tax_office_page();
void draw_tax_office_buttons();
bool tax_office_input();
void draw_tower_page();
void draw_agora_page();
bool agora_page_input();

void draw_storage_page();
// What a store's bays hold together when they are full.
int storage_yard_capacity(int type);
// The line under a store's title: what stops its work, or how well it is staffed.
Status storage_status();
void draw_storage_buttons();
bool storage_page_input();

void draw_sanctuary_page();
bool sanctuary_page_input();
void draw_palace_page();
void draw_heroes_hall_page();
bool heroes_hall_input();

}  // namespace orvo
