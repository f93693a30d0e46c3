#include "game/ui/messages/message_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/render/city/city_view.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/scroll_bar.h"
#include "game/ui/messages/message_window.h"

namespace orvo {
namespace {

enum ListText { kTitle, kNoMessages, kDateHeading, kSubjectHeading, kHowTo, kDeleteRead = 6, kChooseMessages };

constexpr int kHelpTooltip = 10;

// Positions count from the window's corner.
constexpr Point kWindowOffset = {-75, 32};  // from the dialog origin
constexpr int kWindowColumns = 37;
constexpr int kWindowRows = 24;
constexpr int kWindowWidth = kWindowColumns * kPanelTile;
constexpr int kWindowHeight = kWindowRows * kPanelTile;
constexpr int kTitleY = 16;
constexpr Point kList = {16, 70};
constexpr int kListColumns = 33;
constexpr int kListRows = 13;
constexpr int kListWidth = kListColumns * kPanelTile;
constexpr int kListHeight = kListRows * kPanelTile;
constexpr int kHeadingRise = 18;
constexpr Point kHowToAt = {40, 3};  // from the list's bottom left corner
constexpr int kHowToMargin = 50;
constexpr int kNoMessagesMargin = 48;
constexpr int kLabelDrop = 7;

// These count from the list's corner.
constexpr int kVisibleRows = 10;
constexpr int kRowSpacing = 20;
constexpr int kRowHeight = 18;
constexpr int kRowWidth = 416;
constexpr int kRowsTop = 4;
constexpr int kRowTextDrop = 8;
constexpr int kSealedLetterX = 8;
constexpr int kOpenLetterX = 12;
constexpr int kMonthX = 42;
constexpr int kYearX = 90;
constexpr int kSubjectX = 170;
constexpr int kNoMessagesY = 80;

// In ImageGroup::MessageLetters; each is sealed and then open.
constexpr int kPlainLetter = 0;
constexpr int kAlertLetter = 2;
constexpr int kStickyLetter = 4;

ScrollBar scroll_bar;

Point window_corner() { return {std::max(origin_x + kWindowOffset.x, 0), origin_y + kWindowOffset.y}; }
Point list_corner() { return window_corner() + kList; }
int shown_rows() { return std::clamp(message_log.count - scroll_bar.first, 0, kVisibleRows); }

// After the window has moved or the log has changed.
void fit_scroll_bar() {
    const Point at = list_corner() + Point{kListWidth, 0};
    if (at == Point{scroll_bar.x, scroll_bar.y} && scroll_bar.total == message_log.count) return;
    scrollbar_reinit(scroll_bar, at.x, at.y, kListHeight, message_log.count, kVisibleRows);
}

void close_message_list() { open_screen(ScreenId::City); }
void open_message_row() { open_logged_message(scroll_bar.first + widget_param); }

void delete_message_row() {
    delete_message(scroll_bar.first + widget_param);
    fit_scroll_bar();
}

void delete_read_rows() {
    delete_read_messages();
    fit_scroll_bar();
    request_redraw();
}

UiTextButton corner_buttons[] = {
    {16, kWindowHeight - 42, 27, 27, ImageGroup::HelpCloseButtons, kHelpImage,
     [] { open_message_window(kMessagesHelpPage, false, false); }},
    {kWindowWidth - 38, kWindowHeight - 36, 24, 24, ImageGroup::HelpCloseButtons, kCloseImage, close_message_list},
};

// Both hang from a point 140 pixels left of the window's middle and 72 above its bottom. Their `param` is their
// label. The last is there only while there are messages.
constexpr Point kFramedButtons = {kWindowWidth / 2 - 140, kWindowHeight - 72};
UiButton framed_buttons[] = {
    {kFramedButtons.x - 100, kFramedButtons.y + 32, kFramedButtons.x + 380, kFramedButtons.y + 62,
     open_message_settings, kChooseMessages},
    {kFramedButtons.x, kFramedButtons.y, kFramedButtons.x + 280, kFramedButtons.y + 30, delete_read_rows, kDeleteRead},
};

std::span<UiButton> shown_framed_buttons() { return std::span(framed_buttons).first(message_log.count > 0 ? 2 : 1); }

std::array<UiButton, kVisibleRows> row_buttons = [] {
    std::array<UiButton, kVisibleRows> rows;
    for (int row = 0; row < kVisibleRows; ++row) {
        const int y = kRowsTop + row * kRowSpacing;
        rows[row] = {0,   y, kRowWidth,          y + kRowHeight,       open_message_row,
                     row, 0, delete_message_row, RightClick::OnRelease};
    }
    return rows;
}();

int letter_of(const CityMessage& message) {
    const int kind = message_text_entry(message.type).kind;
    if (kind == MESSAGE_KIND_STICKY) return kStickyLetter + 1;
    return (kind == MESSAGE_KIND_ALERT ? kAlertLetter : kPlainLetter) + (message.read != 0);
}

std::string subject_of(const CityMessage& message) {
    const MessageContext& context = message.context;
    if (context.title_phrase < 0) return message_title(message.type);
    return get_phrase_text_with(context.title_phrase, context, kShortTextSize);
}

// `at` is the row's top left corner.
void draw_row(const CityMessage& message, Point at, bool hovered) {
    const Font font = hovered ? Font::Warning : Font::Light;
    const int y = at.y + kRowTextDrop;
    const int letter = letter_of(message);
    draw_image(ImageGroup::MessageLetters, letter, at.x + (letter % 2 ? kOpenLetterX : kSealedLetterX), at.y);
    draw_text_id(TextGroup::Months, message.month, at.x + kMonthX, y, font);
    draw_date(1, message.year, at.x + kYearX, y, font);
    draw_text(subject_of(message), at.x + kSubjectX, y, font);
}

void draw_rows(Point list) {
    draw_inset_panel(list.x, list.y, kListColumns, kListRows);
    if (message_log.count == 0) {
        draw_text_id_multiline(TextGroup::MessageList, kNoMessages, list.x + kPanelTile, list.y + kNoMessagesY,
                               kListWidth - kNoMessagesMargin, Font::Gold);
    }
    for (int row = 0; row < shown_rows(); ++row) {
        draw_row(message_log.entries[scroll_bar.first + row], {list.x, list.y + row * kRowSpacing},
                 hovered_button == row + 1);
    }
}

void draw_framed_buttons(Point corner) {
    int number = 0;
    for (const UiButton& button : shown_framed_buttons()) {
        const bool hovered = hovered_button_b == ++number;
        const Point at = corner + Point{button.x1, button.y1};
        draw_colour_box(at.x, at.y, button.width(), button.height(), hovered);
        draw_text_id_centered(TextGroup::MessageList, button.param, at.x, at.y + kLabelDrop, button.width(),
                              Font::Body);
    }
}

}  // namespace

void open_message_list() {
    sort_city_messages();
    scroll_bar = {};
    wheel.delta = 0;
    fit_scroll_bar();
    open_screen(ScreenId::MessageLog);
}

void draw_message_list_window() {
    const Point corner = window_corner();
    const Point list = list_corner();
    scroll_view_to_current();
    draw_framed_panel(corner.x, corner.y, kWindowColumns, kWindowRows);
    draw_text_id_centered(TextGroup::MessageList, kTitle, corner.x, corner.y + kTitleY, kWindowWidth, Font::Large);
    if (message_log.count == 0) return;
    draw_text_id(TextGroup::MessageList, kDateHeading, list.x + kMonthX, list.y - kHeadingRise, Font::Body);
    draw_text_id(TextGroup::MessageList, kSubjectHeading, list.x + kSubjectX, list.y - kHeadingRise, Font::Body);
    draw_text_id_multiline(TextGroup::MessageList, kHowTo, list.x + kHowToAt.x, list.y + kListHeight + kHowToAt.y,
                           kListWidth - kHowToMargin, Font::Body);
}

void draw_message_list_entries() {
    const Point corner = window_corner();
    buttons_dirty = true;
    fit_scroll_bar();
    draw_text_buttons(corner.x, corner.y, corner_buttons);
    draw_framed_buttons(corner);
    draw_rows(list_corner());
    if (message_log.count > kVisibleRows) scrollbar_draw(scroll_bar);
}

void handle_message_list_input() {
    const Point corner = window_corner();
    const Point list = list_corner();
    text_button_index_at_mouse(corner.x, corner.y, corner_buttons, kHelpTooltip);
    process_text_buttons(corner.x, corner.y, corner_buttons);
    if (current_screen != ScreenId::MessageLog) return;

    hovered_button_b = button_index_at_mouse(corner.x, corner.y, shown_framed_buttons());
    if (dispatch_button_click(corner.x, corner.y, shown_framed_buttons())) return;
    if (message_log.count > kVisibleRows) scrollbar_handle_input(scroll_bar);
    if (handle_buttons(list.x, list.y, row_buttons)) return;
    if (mouse.right_released) close_message_list();
}

}  // namespace orvo
