#pragma once

#include "game/scenario/messages/message_log.h"
#include "game/shell/base/geometry.h"

// The rows that a city message shows beside its text.
namespace orvo {

// Whether its window has a button that leads to a place.
constexpr bool kind_has_location(int kind) {
    return kind == MESSAGE_KIND_ALERT || kind == MESSAGE_KIND_BUILDING || kind == MESSAGE_KIND_LOCATION_LIST;
}

// When it was posted, and to whom.
void draw_message_date_row(const CityMessage& message, Point at);

// What the message's kind shows between the date and the text.
void draw_message_kind_row(const CityMessage& message, Point at, bool awaits_reply);

// Where the pieces of a request's goods row stand. Icons are drawn a little above the text's line.
struct GoodsRowPlaces {
    Point icon;
    Point amount;
    Point name;  // unused while the name follows the amount
    Point time_left;
    bool name_follows_amount = true;
};

// A row that starts at `at`: the icon, then the amount and the name, and further on the time left.
GoodsRowPlaces goods_row_at(Point at);

// What a request asks for or an offer brings, and the time that is left.
void draw_message_goods_row(const CityMessage& message, const GoodsRowPlaces& places);

}  // namespace orvo
