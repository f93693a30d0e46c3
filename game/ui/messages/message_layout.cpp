#include "game/ui/messages/message_layout.h"

#include <algorithm>

#include "game/render/city/geometry.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/kit/panels.h"
#include "game/ui/messages/message_rows.h"
#include "game/ui/messages/rich_text.h"

namespace orvo {
namespace {

constexpr int kHeaderHeight = 32;
constexpr int kTitleRoom = 16;
constexpr int kGap = 8;
constexpr int kScrollBarRoom = 48;
constexpr int kButtonRowHeight = 48;

// A city message. Its help and close buttons stand beside the text, and its rows count from the text's top: the date,
// then the row of its kind, then the body.
constexpr int kCityMessageHeight = 400;
constexpr int kCityMessageMargin = 48;
constexpr int kRowsAroundBody = 5;
constexpr int kRowsOfKind = 3;     // for a kind with a row of its own, or a goods row under the body
constexpr int kRowsOfReplies = 2;  // the reply row would lie over the last lines
constexpr int kDateRowY = 0;
constexpr int kKindRowY = 44;
constexpr int kBodyY = 56;
constexpr int kBodyYAfterKindRow = 86;
constexpr int kGoodsRowGap = 16;
constexpr int kGoodsRowRoom = 32;
// The sunken panel begins a little above the date, whose row is the text's top, and ends short of the frame.
constexpr int kInsetAboveRows = 8;
constexpr int kInsetBelowText = 8;

// The spoken layout is fixed. These count from the corner of its box.
constexpr Rect kSpokenBox = {0, 28, 30 * kPanelTile, 28 * kPanelTile};
constexpr Rect kSpokenInset = {8, 245, 29 * kPanelTile, 10 * kPanelTile};
constexpr Point kSpokenDateRow = {16, 257};
constexpr Point kSpokenBody = {16, 277};
constexpr GoodsRowPlaces kSpokenGoodsRow = {
    .icon = {70, 379}, .amount = {16, 384}, .name = {100, 384}, .time_left = {250, 384}, .name_follows_amount = false};
constexpr int kSpokenLines = 6;

int whole_tiles(int pixels) { return std::max(pixels, 0) / kPanelTile * kPanelTile; }

int count_lines(std::string_view text, int width) {
    RichText view;
    layout_rich_text(view, text, 0, 0, width, true);
    return view.line_count;
}

// The kinds whose text starts below a row of their own. The city's standing (kind 3) is one of them, so its box makes
// room for that row too.
bool has_kind_row(int kind) {
    return kind_has_location(kind) || kind == MESSAGE_KIND_CITY_STATUS || kind == MESSAGE_KIND_GOOD ||
           kind == MESSAGE_KIND_NUMBER;
}

bool needs_rows_of_kind(int kind) { return has_kind_row(kind) || kind == MESSAGE_KIND_REQUEST; }

Rect own_box(const MessageTextEntry& entry, int height) {
    return {origin_x + entry.box_x, origin_y + entry.box_y, entry.box_width * kPanelTile, height};
}

// Below the title, the pictures and the caption; from the top of the box.
int text_top(const MessagePage& page) {
    const MessageTextEntry& entry = page.entry();
    // A city message's title stands in the header's last rows whatever its place, so its text keeps clear of it.
    const bool title_in_header = entry.title_x == 0 || page.is_city_message();
    int top = kHeaderHeight + (title_in_header ? kTitleRoom : 0);
    const auto clear_picture = [&top](int picture, int y) {
        const int image = message_picture_image(picture);
        if (image != 0) top = std::max(top, y + sprite_image_size(image).height + kGap);
    };
    clear_picture(entry.picture, entry.picture_y);
    clear_picture(entry.picture2, entry.picture2_y);
    if (entry.caption_x > 0) {
        top = std::max(top, entry.caption_y + count_lines(page.caption, caption_width(entry)) * kRichLineHeight + kGap);
    }
    return top;
}

// Fits the body into the inset, which gives up room to a scroll bar when the body is too long.
void fit_body(MessageLayout& layout, const MessagePage& page, int room) {
    const auto measure = [&] {
        layout.body_width = layout.inset.width - 2 * (layout.body.x - layout.inset.x);
        layout.body_lines = count_lines(page.body, layout.body_width);
    };
    layout.visible_lines = std::max(room / kRichLineHeight, 1);
    measure();
    if (!layout.scrolls()) return;
    layout.inset.width -= kScrollBarRoom;
    measure();
}

MessageLayout lay_out_spoken(const MessagePage& page) {
    const Point corner = dialog_origin() + Point{kSpokenBox.x, kSpokenBox.y};
    MessageLayout layout{
        .box = {corner.x, corner.y, kSpokenBox.width, kSpokenBox.height},
        .inset = {corner.x + kSpokenInset.x, corner.y + kSpokenInset.y, kSpokenInset.width, kSpokenInset.height},
        .date_row = corner + kSpokenDateRow,
        .body = corner + kSpokenBody,
        .goods_row = {.icon = corner + kSpokenGoodsRow.icon,
                      .amount = corner + kSpokenGoodsRow.amount,
                      .name = corner + kSpokenGoodsRow.name,
                      .time_left = corner + kSpokenGoodsRow.time_left,
                      .name_follows_amount = false}};
    fit_body(layout, page, kSpokenLines * kRichLineHeight);
    return layout;
}

MessageLayout lay_out_page(const MessagePage& page) {
    const Rect box = own_box(page.entry(), page.entry().box_height * kPanelTile);
    const int top = text_top(page);
    MessageLayout layout{.box = box};
    layout.inset = {box.x + kPanelTile, box.y + top, box.width - 2 * kPanelTile,
                    whole_tiles(box.height - top - kButtonRowHeight)};
    layout.body = {layout.inset.x + kGap + kGap / 2, layout.inset.y + kGap + kGap / 4};
    fit_body(layout, page, layout.inset.height - kPanelTile);
    return layout;
}

// A message of nothing but text is a strip along the bottom of the city view, no higher than its text needs.
Rect box_fitted_to_view(const MessagePage& page) {
    const int kind = page.entry().kind;
    const int view_width = city_view.view_right - city_view.view_x;
    const int width = whole_tiles(view_width);
    const int rows = count_lines(page.body, width - 2 * (kCityMessageMargin + kPanelTile)) + kRowsAroundBody +
                     (needs_rows_of_kind(kind) ? kRowsOfKind : 0) + (page.replies != 0 ? kRowsOfReplies : 0);
    const int height = std::min(rows * kPanelTile + kHeaderHeight, kCityMessageHeight);
    return {city_view.view_x + (view_width - width) / 2, city_view.view_bottom - height, width, height};
}

// A sticky message has no row of its kind, and its text keeps below the date like that of a plain one.
int body_y(int kind) { return has_kind_row(kind) ? kBodyYAfterKindRow : kBodyY; }

MessageLayout lay_out_city_message(const MessagePage& page) {
    const MessageTextEntry& entry = page.entry();
    const bool only_text = entry.picture == 0 && entry.picture2 == 0 && entry.caption_x <= 0;
    const Rect box = only_text ? box_fitted_to_view(page) : own_box(entry, kCityMessageHeight);
    const int top = box.y + text_top(page);
    const int left = box.x + kCityMessageMargin + kPanelTile;
    const int bottom = box.y + box.height - (page.replies != 0 ? kRowsOfReplies * kPanelTile : 0);
    MessageLayout layout{
        .box = box,
        .inset = {box.x + kCityMessageMargin, top - kInsetAboveRows, box.width - 2 * kCityMessageMargin,
                  whole_tiles(bottom - kInsetBelowText - (top - kInsetAboveRows))},
        .date_row = {left, top + kDateRowY},
        .kind_row = {left, top + kKindRowY},
        .body = {left, top + body_y(entry.kind)}};
    fit_body(layout, page, bottom - layout.body.y - (entry.kind == MESSAGE_KIND_REQUEST ? kGoodsRowRoom : 0));
    const int shown_lines = std::min(layout.body_lines, layout.visible_lines);
    layout.goods_row = goods_row_at({left, layout.body.y + shown_lines * kRichLineHeight + kGoodsRowGap});
    return layout;
}

}  // namespace

MessageLayout lay_out_message(const MessagePage& page) {
    if (page.spoken) return lay_out_spoken(page);
    return page.is_city_message() ? lay_out_city_message(page) : lay_out_page(page);
}

int caption_width(const MessageTextEntry& entry) { return entry.box_width * kPanelTile - entry.caption_x - kPanelTile; }

}  // namespace orvo
