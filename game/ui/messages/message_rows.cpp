#include "game/ui/messages/message_rows.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/goods.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_list.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

// In TextGroup::MessageWindow.
constexpr int kGoToPlace = 1;
constexpr int kMonthsLeft = 2;
constexpr int kFirstComplaint = 3;
constexpr int kOneMonthLeft = 8;

constexpr int kNumberUnit = 0;   // in TextGroup::CityNotices: what a message's number counts
constexpr int kAddressedTo = 5;  // in TextGroup::MessageList
constexpr int kDrachmas = 0;     // in TextGroup::Units

constexpr int kDateWidth = 90;
constexpr int kIconWidth = 32;
constexpr int kIconRise = 7;
constexpr int kLocateButtonRoom = 36;
constexpr int kNumberRoom = 36;  // the good's icon stands before a number
constexpr int kTimeLeftX = 260;

void draw_item_icon(int item, Point at) { draw_sprite(item_icon_image(item), at.x, at.y - kIconRise); }
void draw_item_icon_at(int item, Point at) { draw_sprite(item_icon_image(item), at.x, at.y); }

// Debt and the army's needs share a text.
void draw_city_complaint(Point at) {
    if (city.main_complaint < COMPLAINT_HOUSING || city.main_complaint > COMPLAINT_MILITARY) return;
    const int text = kFirstComplaint + std::min(city.main_complaint, COMPLAINT_DEBT) - COMPLAINT_HOUSING;
    draw_text_id(TextGroup::MessageWindow, text, at.x, at.y, Font::Light);
}

}  // namespace

void draw_message_date_row(const CityMessage& message, Point at) {
    int x = at.x + draw_text_id(TextGroup::Months, message.month, at.x, at.y, Font::Menu);
    draw_date(0, message.year, x, at.y, Font::Menu);
    x += kDateWidth;
    if (message.type == MESSAGE_THEFT) {
        draw_signed_number_and_text_id(TextGroup::Units, kDrachmas, message.value, x, at.y, Font::Menu);
    } else {
        x += draw_text_id(TextGroup::MessageList, kAddressedTo, x, at.y, Font::Menu);
        draw_text(text_of(settings.player_name), x, at.y, Font::Menu);
    }
}

void draw_message_kind_row(const CityMessage& message, Point at, bool awaits_reply) {
    const int kind = message_text_entry(message.type).kind;
    const int good = message.location;
    if (kind_has_location(kind) && !awaits_reply) {
        draw_text_id(TextGroup::MessageWindow, kGoToPlace, at.x + kLocateButtonRoom, at.y, Font::Light);
    } else if (kind == MESSAGE_KIND_CITY_STATUS) {
        draw_city_complaint(at);
    } else if (kind == MESSAGE_KIND_GOOD && is_good_item(good)) {
        draw_item_icon(good, at);
        draw_text_id(TextGroup::Goods, good, at.x + kIconWidth, at.y, Font::Light);
    } else if (kind == MESSAGE_KIND_NUMBER) {
        draw_item_icon(good, at);
        const int x = at.x + kNumberRoom;
        draw_text_id(TextGroup::CityNotices, kNumberUnit, x + draw_number(message.value, '\0', "", x, at.y, Font::Light),
                     at.y, Font::Light);
    }
}

GoodsRowPlaces goods_row_at(Point at) {
    return {.icon = {at.x, at.y - kIconRise},
            .amount = {at.x + kIconWidth, at.y},
            .name = {},
            .time_left = {at.x + kTimeLeftX, at.y},
            .name_follows_amount = true};
}

void draw_message_goods_row(const CityMessage& message, const GoodsRowPlaces& places) {
    const ScenarioEvent* event = get_event(message.value);
    const MessageContext& context = message.context;
    if (!event) return;
    if (context.item > 0 && context.item < ITEM_COUNT && context.item != ITEM_TROOPS) {
        const int amount = context.amount_granted > 0 ? context.amount_granted : context.amount;
        const TextGroup names = amount > 1 || context.item == GOOD_MARBLE ? TextGroup::GoodsAsked : TextGroup::Goods;
        draw_item_icon_at(context.item, places.icon);
        const Point at = places.amount;
        const int width = draw_number(amount, '\0', "", at.x, at.y, Font::Light);
        const Point name = places.name_follows_amount ? Point{at.x + width, at.y} : places.name;
        draw_text_id(names, context.item, name.x, name.y, Font::Light);
    }
    if (event->state <= REQUEST_OPEN) {
        const Point at = places.time_left;
        const int width = draw_number(context.time_allotted, '\0', "", at.x, at.y, Font::Light);
        draw_text_id(TextGroup::MessageWindow, context.time_allotted == 1 ? kOneMonthLeft : kMonthsLeft, at.x + width,
                     at.y, Font::Light);
    }
}

}  // namespace orvo
