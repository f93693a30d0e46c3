#include <algorithm>

#include "game/economy/city.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/items.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/advisors/overview_page.h"
#include "game/ui/advisors/request_dialog.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"
#include "game/ui/military/dispatch_window.h"
#include "game/ui/overview/status_lines.h"
#include "game/ui/side_panel/overseers.h"
#include "game/ui/side_panel/pages/overseer_page.h"

// The overview of the city and of the requests that wait for an answer: in the advisor window, and in the side panel.
namespace orvo {
namespace {

// In TextGroup::AdministrationPage.
enum Text {
    TITLE,
    POPULARITY,
    IMMIGRATION,
    FOOD_PRODUCTION,
    FOOD_STORES,
    EMPLOYMENT,
    HYGIENE,
    UNREST,
    TREASURY,
    CULTURE,
    GODS,
    THREATS,
    REQUESTS = 189,
    MORE_REQUESTS,
    FIRST_RELATION,
    IN_STORE = 198,
    OVERDUE,
    LATE,
    CLICK_TO_ANSWER,
};
// In TextGroup::Units.
constexpr int kDrachmaText = 0;
constexpr int kMonthText = 4;
constexpr int kAnyFoodIcon = 19;

// The rows of requests.
struct RequestList {
    int first_id;
    int rows;
    Rect first_row;

    Rect row(int index) const {
        return {first_row.x, first_row.y + index * first_row.height, first_row.width, first_row.height};
    }
    int shown() const { return std::min(rows, active_requests.count); }
};

Point page_corner() { return advisor_page_corner({-75, -28}); }
RequestList page_requests() { return {kFirstPageRequestId, 8, {page_corner().x + 35, page_corner().y + 338, 528, 23}}; }
RequestList panel_requests();

ScenarioEvent* event_of_row(int row) {
    return row < active_requests.count ? get_event(active_requests.rows[row].event_index) : nullptr;
}

std::string status_text(const StatusText& status) {
    text_warning_amount = status.value.value_or(0);
    text_city_a = status.world_city;
    return substitute_text_tokens(text_get(TextGroup::AdministrationPage, status.text));
}

bool is_quest(const ScenarioEvent& event) { return event.kind != EVENT_REQUEST && event.kind != EVENT_TRIBUTE_DUE; }
int quest_god(const ScenarioEvent& event) { return std::min<int>(event.type, GOD_COUNT - 1); }
bool asks_for_troops(const ScenarioEvent& event) {
    return event.subtype == ITEM_TROOPS || event.subtype == ITEM_STRIKE;
}
bool can_answer(const ScenarioEvent& event) {
    return is_quest(event) ? event_military_ready(event) : event_has_enough_goods(event);
}

int request_icon(const ScenarioEvent& event) {
    if (is_quest(event)) return first_image(ImageGroup::GodIcon) + quest_god(event);
    if (asks_for_troops(event)) return first_image(ImageGroup::TroopsIcon);
    if (event.subtype == ITEM_MONEY) return first_image(ImageGroup::MoneyIcon);
    return first_image(ImageGroup::GoodIcon) + (is_good_item(event.subtype) ? event.subtype : kAnyFoodIcon);
}

// A god's icon stands a little further in than a good's.
constexpr int kQuestIconShift = 4;

void draw_request_icons(const ScenarioEvent& event, Rect row, int icon_x) {
    draw_image(can_answer(event) ? ImageGroup::RequestCanBeMet : ImageGroup::RequestCannotBeMet, 0, row.x + 1,
               row.y + 1);
    draw_sprite(request_icon(event), row.x + icon_x + (is_quest(event) ? kQuestIconShift : 0), row.y - 1);
}

const char* asker_name(const ScenarioEvent& event, Font font, int room) {
    const int name = world_cities[event.city].name;
    return text_get(
        text_id_width(TextGroup::CityNames, name, font) >= room ? TextGroup::CityShortNames : TextGroup::CityNames,
        name);
}

bool is_from_rival(const ScenarioEvent& event) { return world_cities[event.city].status == STATUS_RIVAL; }

// ---- The advisor's page ----

// The columns of a request's row, from its left: the amount, the good, the city asking, its relation, what the player
// has of it, and the time left.
constexpr int kAmountX = 48;
constexpr int kGoodX = 78;
constexpr int kAskerX = 168;
constexpr int kAskerRoom = 80;  // a longer name is shortened
constexpr int kRelationX = 253;
constexpr int kInStoreX = 328;
constexpr int kTimeLeftX = 448;
// Those of a god's quest: the hero, the quest and the god.
constexpr int kHeroX = 76;
constexpr int kQuestX = 166;
constexpr int kGodX = 423;

void draw_page_request(const ScenarioEvent& event, int months_left, int x, int y) {
    const Font font = can_answer(event) ? Font::Light : Font::Gold;
    const Font city_font = is_from_rival(event) ? Font::Warning : Font::Gold;
    if (!asks_for_troops(event)) draw_number(event.amount, 0, "", x + kAmountX, y, font);
    if (event.subtype != ITEM_MONEY) draw_text_id(TextGroup::Goods, event.subtype, x + kGoodX, y, font);
    draw_text(asker_name(event, font, kAskerRoom), x + kAskerX, y, can_answer(event) ? font : city_font);
    const CityRelation relation = get_city_relation(world_cities[event.city]);
    if (relation != RELATION_NONE)
        draw_text_id(TextGroup::AdministrationPage, FIRST_RELATION + int{relation}, x + kRelationX, y, city_font);
    if (asks_for_troops(event)) return;
    if (event.subtype == ITEM_MONEY) {
        draw_signed_number_and_text_id(TextGroup::Units, kDrachmaText, city.treasury, x + kInStoreX, y, Font::Panel);
    } else {
        draw_text(format_int(loads_in_stock(event.subtype)) + " " + text_get(TextGroup::AdministrationPage, IN_STORE),
                  x + kInStoreX, y, Font::Panel);
    }
    event.state == REQUEST_OVERDUE
        ? draw_text_id(TextGroup::AdministrationPage, OVERDUE, x + kTimeLeftX, y, Font::PanelWarning)
        : draw_signed_number_and_text_id(TextGroup::Units, kMonthText, months_left, x + kTimeLeftX, y, Font::Panel);
}

// The line that names a god's quest, its placeholders filled in and cut to the longest line kept.
std::string format_event_line(const ScenarioEvent& event) {
    std::string line = substitute_text_tokens(text_get(TextGroup::GodQuests, quest_god(event)));
    if (line.size() >= kLongTextSize) line.resize(kLongTextSize - 1);
    return line;
}

void draw_page_quest(const ScenarioEvent& event, int x, int y) {
    const Font font = can_answer(event) ? Font::Light : Font::Gold;
    if (const int hero = myth_role_hero(event.god); hero >= 0)
        draw_text_id(TextGroup::Heroes, hero, x + kHeroX, y, font);
    draw_text(format_event_line(event), x + kQuestX, y, font);
    draw_text_id(TextGroup::Gods, quest_god(event), x + kGodX, y, font);
}

void draw_page_requests(Point corner) {
    const RequestList list = page_requests();
    constexpr int kHeadRow = 299;
    const int width =
        draw_text_id(TextGroup::AdministrationPage, REQUESTS, corner.x + 35, corner.y + kHeadRow, Font::Large);
    if (active_requests.count > 0) {
        draw_text_id(TextGroup::AdministrationPage, CLICK_TO_ANSWER, corner.x + 35 + width, corner.y + kHeadRow,
                     Font::Body);
    }
    draw_inset_panel(corner.x + 35, corner.y + 331, 33, 12);
    for (int index = 0; index < list.shown(); ++index) {
        const ScenarioEvent* event = event_of_row(index);
        if (!event) continue;
        const Rect row = list.row(index);
        if (hovered_text_button == list.first_id + index)
            draw_colour_box(row.x, row.y, row.width - 6, row.height, true);
        draw_request_icons(*event, row, 22);
        constexpr int kTextDrop = 3;
        is_quest(*event) ? draw_page_quest(*event, row.x, row.y + kTextDrop)
                         : draw_page_request(*event, active_requests.rows[index].months_left, row.x, row.y + kTextDrop);
    }
    if (active_requests.count <= list.rows) return;
    draw_text_id_centered(TextGroup::AdministrationPage, MORE_REQUESTS, list.first_row.x, list.row(list.rows).y, 130,
                          Font::Light);
}

void draw_page_aspect(Text label, const StatusText& status, Point at) {
    constexpr int kStatusX = 189, kStatusWidth = 37 * kPanelTile - 198, kLinePitch = 18;
    const Font font = status.tone == Tone::Warning ? Font::Warning : Font::Gold;
    draw_image(ImageGroup::ListBullet, 0, at.x + 40, at.y + 1);
    draw_text_id(TextGroup::AdministrationPage, label, at.x + 55, at.y, Font::Light);
    draw_text_wrapped(status_text(status), at.x + kStatusX, at.y, kStatusWidth, font);
    if (status.second_line >= 0)
        draw_text_id(TextGroup::AdministrationPage, status.second_line, at.x + kStatusX, at.y + kLinePitch, font);
}

// ---- The side panel ----

Font panel_font(const StatusText& status) {
    return status.tone == Tone::Warning ? Font::PanelWarning
           : status.tone == Tone::Good  ? Font::PanelHeading
                                        : Font::Panel;
}

// The lines begin below the overseer's overlay buttons. Columns from the panel's left edge, rows from the first line.
constexpr int kPanelFirstLineY = 60;
constexpr int kPanelLabelX = 55;
constexpr int kPanelValueWidth = 120;
constexpr int kPanelShareWidth = 115;  // the jobless share, with its "%"
constexpr int kPanelWantedX = 48;
constexpr int kPanelLinePitch = 15;
constexpr int kPanelPairPitch = 30;
constexpr int kPanelBarX = 50;
constexpr int kPanelBarColumns = 8;
constexpr int kPanelHeadingWidth = 130;
constexpr int kPanelBarY = 105;
constexpr int kPanelHeadingY = 112;
constexpr int kPanelRequestsY = 127;
constexpr int kPanelRequestWidth = 123;
constexpr int kPanelRequestHeight = 20;
constexpr int kPanelRequestRows = 3;
// A request's row: what it asks for, who asks, and the time left.
constexpr int kPanelIconX = 71;
constexpr int kPanelNameX = 97;
constexpr int kPanelNameRoom = 40;  // a wider name is shortened
constexpr int kPanelTimeX = 139;
constexpr int kPanelClockX = 159;
constexpr int kPanelTextDrop = 4;  // below the icons

int panel_first_line() {
    return kOverlayPitch * static_cast<int>(std::ssize(current_overseer().overlays)) + kPanelFirstLineY;
}

RequestList panel_requests() {
    return {
        kFirstPanelRequestId,
        kPanelRequestRows,
        {side_panel_x + kPanelLabelX, panel_first_line() + kPanelRequestsY, kPanelRequestWidth, kPanelRequestHeight}};
}

void draw_panel_aspect(Text label, const StatusText& status, int y) {
    const int x = side_panel_x + kPanelLabelX;
    draw_text_id(TextGroup::AdministrationPage, label, x, y, Font::PanelHeading);
    draw_text_right(status_text(status), x, y, kPanelValueWidth, panel_font(status));
}

void draw_panel_employment(int y) {
    const StatusText status = choose_status_text_employment(Wording::Panel);
    const Font font = panel_font(status);
    const int x = side_panel_x + kPanelLabelX;
    draw_text(status_text(status), x, y, font);
    if (!status.value) return;
    // The jobless share, or else the workers wanted.
    if (city.unemployment_percent > 0) {
        draw_number_right(*status.value, '@', "%", x, y, kPanelShareWidth, font);
    } else {
        draw_number_right(*status.value, '\0', "", side_panel_x + kPanelWantedX, y, kPanelValueWidth, font);
    }
}

void draw_panel_request(const ScenarioEvent& event, int months_left, Rect row) {
    const bool urgent = !is_quest(event) && is_from_rival(event);
    const Font font = can_answer(event) ? Font::PanelHeading : urgent ? Font::PanelWarning : Font::Panel;
    const int y = row.y + kPanelTextDrop;
    draw_image(can_answer(event) ? ImageGroup::RequestCanBeMet : ImageGroup::RequestCannotBeMet, 0, row.x, row.y);
    draw_sprite(request_icon(event), side_panel_x + kPanelIconX, row.y);
    draw_text(
        is_quest(event) ? text_get(TextGroup::Gods, quest_god(event)) : asker_name(event, font, kPanelNameRoom + 1),
        side_panel_x + kPanelNameX, y, font);
    if (is_quest(event) || asks_for_troops(event)) return;
    if (event.state == REQUEST_OVERDUE) {
        draw_text_id_right(TextGroup::AdministrationPage, LATE, side_panel_x + kPanelTimeX, y,
                           kPanelRequestWidth + kPanelLabelX - kPanelTimeX, Font::PanelWarning);
    } else {
        // Against the hourglass, and the note of lateness at the row's end: both clear of a name that fills its room.
        draw_number_right(months_left, '\0', "", side_panel_x + kPanelTimeX, y, kPanelClockX - kPanelTimeX - 2, font);
        draw_image(ImageGroup::RequestClock, 0, side_panel_x + kPanelClockX, row.y);
    }
}

// ---- Input ----

void open_event_row(int row) {
    const ScenarioEvent* event = event_of_row(row);
    if (!event) return;
    const int index = active_requests.rows[row].event_index;
    if (event->kind == EVENT_GOD_QUEST || event->subtype == ITEM_TROOPS) return open_dispatch_window(index);
    show_request_dialog(request_readiness(*event), index);
}

bool requests_input(const RequestList& list) {
    for (int row = 0; row < list.shown(); ++row) {
        if (!mouse_on_widget(list.row(row))) continue;
        hovered_text_button = list.first_id + row;
        if (row_clicked(&active_requests.rows[row])) open_event_row(row);
        return true;
    }
    return false;
}

}  // namespace

void draw_overview_page() {
    constexpr Wording kWording = Wording::Page;
    constexpr int kRowY[] = {56, 92, 128, 146, 164, 182, 200, 218, 236, 254, 272};
    const StatusText aspects[] = {choose_status_text_mood(kWording),
                                  choose_status_text_immigration(),
                                  choose_status_text_food_production(),
                                  choose_status_text_food_stores(kWording),
                                  choose_status_text_employment(kWording),
                                  choose_status_text_sentiment(kWording),
                                  choose_status_text_housing(kWording),
                                  choose_status_text_treasury(kWording),
                                  choose_status_text_culture(),
                                  choose_status_text_gods(),
                                  choose_status_text_threats(kWording)};
    const Point corner = page_corner();
    draw_text_id(TextGroup::AdministrationPage, TITLE, corner.x + 32, corner.y + 12, Font::Large);
    draw_inset_panel(corner.x + 32, corner.y + 40, 33, 16);
    for (int row = 0; row < std::ssize(aspects); ++row) {
        draw_page_aspect(static_cast<Text>(POPULARITY + row), aspects[row], corner + Point{0, kRowY[row]});
    }
    rebuild_active_event_list();
    draw_page_requests(corner);
}

void draw_overview_panel(PageWriter) {
    constexpr Wording kWording = Wording::Panel;
    const int top = panel_first_line();
    draw_panel_aspect(POPULARITY, choose_status_text_mood(kWording), top);
    draw_panel_aspect(FOOD_STORES, choose_status_text_food_stores(kWording), top + kPanelLinePitch);
    draw_panel_employment(top + kPanelPairPitch);
    draw_panel_aspect(HYGIENE, choose_status_text_sentiment(kWording), top + kPanelPairPitch + kPanelLinePitch);
    draw_panel_aspect(UNREST, choose_status_text_housing(kWording), top + 2 * kPanelPairPitch);
    draw_panel_aspect(TREASURY, choose_status_text_treasury(kWording), top + 2 * kPanelPairPitch + kPanelLinePitch);
    const StatusText threats = choose_status_text_threats(kWording);
    draw_text(status_text(threats), side_panel_x + kPanelLabelX, top + 3 * kPanelPairPitch, panel_font(threats));
    draw_panel_bar(side_panel_x + kPanelBarX, top + kPanelBarY, kPanelBarColumns);
    draw_text_id_centered(TextGroup::AdministrationPage, REQUESTS, side_panel_x + kPanelBarX, top + kPanelHeadingY,
                          kPanelHeadingWidth, Font::Light);

    rebuild_active_event_list();
    const RequestList list = panel_requests();
    for (int row = 0; row < list.shown(); ++row) {
        if (const ScenarioEvent* event = event_of_row(row))
            draw_panel_request(*event, active_requests.rows[row].months_left, list.row(row));
    }
    if (active_requests.count > list.rows) {
        draw_text_id_centered(TextGroup::AdministrationPage, MORE_REQUESTS, side_panel_x + kPanelBarX,
                              list.row(list.rows).y, kPanelHeadingWidth, Font::PanelHeading);
    }
}

bool advisor_overview_page_input() { return requests_input(page_requests()); }
bool overview_panel_input() { return requests_input(panel_requests()); }

int event_row_is_state_one(int row) {
    const ScenarioEvent* event = event_of_row(row);
    return event ? event->state == REQUEST_OVERDUE : -1;
}

}  // namespace orvo
