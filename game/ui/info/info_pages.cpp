#include "game/ui/info/info_pages.h"

#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/walkers/spawning.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"

namespace orvo {
namespace {

constexpr int kRightClickHint = 1;
constexpr Pixel kRuleColour = pixel_from_rgb(0xA8, 0x8C, 0x60);

}  // namespace

WorkText shortage_reason(const Building& building) {
    if (city.population == 0) return WORK_NO_PEOPLE;
    if (building.roadnet == 0) return WORK_CUT_OFF;  // on no road network
    // An agora has no labour category of its own, so its stalls' row speaks for it.
    if (is_agora_type(building.type) && city.labor_rows[LABOR_DISTRIBUTION].allocated <= 0) return WORK_NEEDED;
    return WORK_SHORTAGE;
}

void draw_page(std::string_view title, int title_row) {
    draw_framed_panel(info.corner.x, info.corner.y, info.width, info.height);
    page_centred(title, title_row, Font::Large);
}

void page_inset(int y, int rows) {
    draw_inset_panel(info.corner.x + kPanelTile, info.corner.y + y, info.width - 2, rows);
}

void page_rule(int y) {
    const Point left = info.corner + Point{kPanelTile, y};
    draw_line(left.x, left.y, left.x + page_width() - 2 * kPanelTile, left.y, kRuleColour);
}

void page_image(ImageGroup group, int index, int x, int y) {
    draw_image(group, index, info.corner.x + x, info.corner.y + y);
}

void page_good_icon(int good, int x, int y) {
    constexpr int kFoodBasket = 19;
    if (good == GOOD_MINT_PRODUCT) return page_image(ImageGroup::MoneyIcon, 0, x, y);
    if (good == GOOD_ANY_FOOD) return page_image(ImageGroup::GoodIcon, kFoodBasket, x, y);
    if (is_storable_good(good)) page_image(ImageGroup::GoodIcon, good, x, y);
}

int page_text(std::string_view text, int x, int y, Font font) {
    return x + draw_text(text, info.corner.x + x, info.corner.y + y, font);
}

void page_centred(std::string_view text, int y, Font font) {
    draw_text_centered(text, info.corner.x, info.corner.y + y, page_width(), font);
}

int page_paragraph(std::string_view text, int y, Font font, int x) {
    draw_text_wrapped(text, info.corner.x + x, info.corner.y + y, page_width() - x - kPageMargin, font);
    return y + text_pen.height;
}

void page_button(const UiButton& area, std::string_view label, int hover, Font font) {
    const Point at = info.corner + Point{area.x1, area.y1};
    const bool lit = info.hovered == hover;
    draw_colour_box(at.x, at.y, area.width(), area.height(), lit);
    const int drop = (area.height() - font_metrics(font).line_height) / 2;
    draw_text_centered(label, at.x, at.y + drop, area.width(), lit ? Font::Hover : font);
}

void draw_right_click_hint(int from_bottom) {
    page_centred(text_get(TextGroup::Hints, kRightClickHint), page_height() - from_bottom);
}

bool page_buttons_input(int x, int y, std::span<UiButton> buttons, int first_hover) {
    const Point at = info.corner + Point{x, y};
    if (const int hovered = button_index_at_mouse(at.x, at.y, buttons)) info.hovered = first_hover + hovered - 1;
    return dispatch_button_click(at.x, at.y, buttons) != 0;
}

std::string counted(int number, Unit unit) {
    return words({std::to_string(number), text_get(TextGroup::Units, unit + (number != 1))});
}

std::string words(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) joined.append(joined.empty() ? "" : " ").append(part);
    return joined;
}

Status first_status(std::initializer_list<Status> candidates) {
    const auto found = std::ranges::find_if(candidates, &Status::holds);
    return found == candidates.end() ? Status{} : *found;
}

int draw_status(const Status& status, int y, int x) {
    return status.holds ? page_paragraph(status.text, y, status.font, x) : y;
}

Status road_status() {
    return {info.road_access != RoadAccess::Good,
            work_text(info.road_access == RoadAccess::None ? WORK_NO_ROAD : WORK_ROAD_LOST)};
}

// Only the lines that a page names as warnings are drawn as such; these are plain.
Status fire_status(TextId text) { return {info.shown().burning != 0, text}; }
Status unstaffed_status(TextId text) { return {info.shown().employees < 1, text}; }
Status curse_status(TextId text) { return {is_cursed(info.shown()), text}; }
Status blessing_status(TextId text) { return {info.shown().blessing != 0, text}; }

Status staffing_status(TextId first, int warnings) {
    constexpr ByStaffing kSteps{{4, 3, 2, 1, 0}};
    const int step = kSteps.at(info.staffing_percent);
    return {true, {first.group, first.index + step}, step > 4 - warnings ? Font::Warning : Font::Body};
}

std::string employment_text(int employees, int needed) {
    return counted(employees, UNIT_EMPLOYEE) + " (" + std::to_string(needed) + " " + text_get(work_text(WORK_NEEDED));
}

// The employment line, from its row: the worker icon, the count beside it (higher when a reason follows), the reason.
constexpr int kWorkerIconX = 40;
constexpr int kWorkerIconDrop = 6;
constexpr int kCountX = 60;
constexpr int kCountDrop = 16;
constexpr int kCountDropAboveReason = 10;
constexpr int kReasonDrop = 26;
constexpr int kReasonIndent = 70;
constexpr int kReasonWidth = 400;

int draw_employment_line(int y) {
    const Building& building = info.shown();
    const bool is_agora = is_agora_type(building.type);
    const int employees = is_agora ? agora_stall_employees(info.building, kAllStalls) : building.employees;
    const int needed = is_agora ? agora_stall_workers_needed(info.building) : workers_needed(building);
    if (employees + needed == 0) return y;

    const bool stood_down = building.type == BUILD_TOWER && !city.towers_manned;
    const WorkText reason = employees < needed && !stood_down ? shortage_reason(building) : WORK_NEEDED;
    const bool is_short = reason != WORK_NEEDED;
    page_image(ImageGroup::WorkerIcon, 0, kWorkerIconX, y + kWorkerIconDrop);
    const int count_row = y + (is_short ? kCountDropAboveReason : kCountDrop);
    page_text(employment_text(employees, needed), kCountX, count_row);
    if (!is_short) return count_row + font_metrics(Font::Body).line_height;
    draw_text_wrapped(text_get(work_text(reason)), info.corner.x + kReasonIndent, info.corner.y + y + kReasonDrop,
                      kReasonWidth, Font::Body);
    return y + kReasonDrop + text_pen.height;
}

void draw_employment_panel(int y, int rows) {
    page_inset(y, rows);
    draw_employment_line(y + 6);
}

}  // namespace orvo
