#include "game/ui/messages/message_window.h"
#include "game/ui/editor/adventure_editor.h"

#include <vector>

#include "game/render/city/city_view.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/info/info_window.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/scroll_bar.h"
#include "game/ui/messages/message_layout.h"
#include "game/ui/messages/message_places.h"
#include "game/ui/messages/message_replies.h"
#include "game/ui/messages/message_rows.h"
#include "game/ui/messages/rich_text.h"
#include "game/ui/military/military_panel.h"
#include "game/ui/side_panel/side_panel.h"
#include "game/ui/world/world_screens.h"

namespace orvo {
namespace {

constexpr std::size_t kLongestHistory = 199;
constexpr int kBackText = 0;  // in TextGroup::MessageWindow

constexpr int kBackTooltip = 10;
constexpr int kCloseTooltip = 11;
constexpr int kLocateTooltip = 15;

constexpr int kCentredTitleY = 14;
constexpr int kStickyTitleWidening = 20;
constexpr int kButtonMargin = 16;
constexpr int kButtonRise = 40;  // above the box's bottom
constexpr int kLocateButtonRise = 8;
constexpr Point kBackTextOffset = {38, 5};
constexpr int kScrollBarGap = 6;
constexpr int kVoiceBoxSide = 200;

// In the spoken layout's box.
constexpr Rect kSpeakerFrame = {7, 9, 466, 239};
constexpr Point kSpokenHelpButton = {16, 408};
constexpr Point kSpokenCloseButton = {436, 410};
constexpr int kSpokenTitleY = 414;

// The page about the game shows a picture of its own in its corner. The other one, with a plate for a mark, is for an
// edition that sets `spare_option`.
constexpr int kAboutPage = 0;
constexpr int kMarkedEdition = 2;
constexpr int kMarkedAboutPicture = kMessagePictureCount - 1;
constexpr int kAboutPicture = kMessagePictureCount;
constexpr Point kAboutPicturePlace = {16, 16};
constexpr Point kMarkPlateOffset = {30, 40};

struct Visit {
    int type;
    int first_line;
};

struct MessageWindow {
    MessagePage page;
    MessageLayout layout;
    ScreenId saved_screen = ScreenId::City;
    bool embedded = false;  // what lies under it is not drawn again
    RichText body;
    ScrollBar scroll_bar;
    std::vector<Visit> history;
};
MessageWindow window;

void open_message_help() {
    close_message_window();
    open_message_window(kMessagesHelpPage, false, false);
}

UiTextButton back_button{0, 0, 31, 20, ImageGroup::BackButton, 8, message_window_back};
UiTextButton close_button{0, 0, 24, 24, ImageGroup::HelpCloseButtons, kCloseImage, close_message_window};
UiTextButton help_button{0, 0, 18, 27, ImageGroup::HelpCloseButtons, kHelpImage, open_message_help};
UiTextButton locate_button{0, 0, 27, 27, ImageGroup::LocateButton, 0, go_to_message_location};

struct PlacedButton {
    UiTextButton* button;
    Point at;
    int tooltip;
};

bool offers_back() {
    return !window.page.is_city_message() && window.page.entry().layout == kHelpLayout && !window.history.empty();
}

// A question leaves no way out but its answers.
std::vector<PlacedButton> shown_buttons() {
    const MessagePage& page = window.page;
    const Rect box = window.layout.box;
    if (page.replies != 0) return {};
    if (page.spoken) {
        return {{&close_button, Point{box.x, box.y} + kSpokenCloseButton, kCloseTooltip},
                {&help_button, Point{box.x, box.y} + kSpokenHelpButton, 0}};
    }
    const Point corner = {box.x + kButtonMargin, box.y + box.height - kButtonRise};
    std::vector<PlacedButton> buttons = {
        {&close_button, {box.x + box.width - kButtonMargin - close_button.width, corner.y}, kCloseTooltip}};
    if (offers_back()) buttons.push_back({&back_button, corner, kBackTooltip});
    if (page.is_city_message()) buttons.push_back({&help_button, corner, 0});
    if (page.is_city_message() && kind_has_location(page.entry().kind)) {
        buttons.push_back({&locate_button, window.layout.kind_row - Point{0, kLocateButtonRise}, kLocateTooltip});
    }
    return buttons;
}

CityMessage& shown_message() { return message_log.entries[message_log.selected]; }

MessagePage page_of_type(int type) { return {type, message_title(type), message_caption(type), message_body(type)}; }

void word_page_from(const MessageContext& context, MessagePage& page) {
    if (context.title_phrase >= 0) page.title = get_phrase_text(context.title_phrase, kShortTextSize);
    if (context.caption_phrase >= 0) page.caption = get_phrase_text(context.caption_phrase, kShortTextSize);
    if (context.announcement_phrase >= 0) page.body = get_phrase_text(context.announcement_phrase);
}

// For the present screen size. The scroll bar keeps its place in the text.
void lay_out_window() {
    const MessageLayout& layout = window.layout = lay_out_message(window.page);
    const Rect inset = layout.inset;
    ScrollBar& bar = window.scroll_bar;
    const int x = inset.x + inset.width + kScrollBarGap;
    if (bar.x == x && bar.y == inset.y && bar.total == layout.body_lines) return;
    scrollbar_reinit(bar, x, inset.y, inset.height, layout.body_lines, layout.visible_lines);
}

void show_page(MessagePage page, int first_line) {
    window.page = std::move(page);
    window.body.links.clear();
    window.scroll_bar = {};
    wheel.delta = 0;
    lay_out_window();
    scrollbar_set_position(window.scroll_bar, first_line);
}

void follow_link(int target) {
    if (window.history.size() < kLongestHistory) window.history.push_back({window.page.type, window.scroll_bar.first});
    show_page(page_of_type(target), 0);
}

bool is_over_world_map() {
    return window.saved_screen == ScreenId::WorldMap ||
           (window.saved_screen == ScreenId::InfoWindow && info_window_is_over_world_map());
}

void redraw_screen_under_window() {
    if (window.embedded || window.saved_screen == ScreenId::WorldMapEditor) return;
    if (window.saved_screen == ScreenId::AdventureWindow) {
        get_adventure_editor_window().redraw();
    } else if (is_over_world_map()) {
        draw_world_map();
        draw_worldmap_side_panel();
    } else {
        draw_side_panel();
        scroll_view_to_current();
    }
}

void draw_title(const MessagePage& page, Rect box) {
    const MessageTextEntry& entry = page.entry();
    if (page.spoken) {
        if (page.replies == 0) draw_text_centered(page.title, box.x, box.y + kSpokenTitleY, box.width, Font::Large);
    } else if (entry.title_x == 0) {
        draw_text_centered(page.title, box.x, box.y + kCentredTitleY, box.width, Font::Large);
    } else if (entry.kind == MESSAGE_KIND_STICKY) {
        draw_text_centered(page.title, box.x, box.y + entry.title_y, box.width + kStickyTitleWidening, Font::Large);
    } else {
        draw_text(page.title, box.x + entry.title_x, box.y + entry.title_y, Font::Large);
    }
}

void draw_picture(int picture, Point at) {
    if (const int image = message_picture_image(picture)) draw_sprite(image, at.x, at.y);
}

void draw_about_picture(Point at) {
    const bool marked = settings.spare_option == kMarkedEdition;
    draw_picture(marked ? kMarkedAboutPicture : kAboutPicture, at);
    if (marked) draw_inset_panel(at.x + kMarkPlateOffset.x, at.y + kMarkPlateOffset.y, 2, 1);
}

void draw_pictures_and_caption(const MessagePage& page, Point corner) {
    const MessageTextEntry& entry = page.entry();
    if (page.type == kAboutPage && entry.picture != 0) {
        draw_about_picture(corner + kAboutPicturePlace);
    } else {
        draw_picture(entry.picture, corner + Point{entry.picture_x, entry.picture_y});
    }
    draw_picture(entry.picture2, corner + Point{entry.picture2_x, entry.picture2_y});
    if (entry.caption_x <= 0) return;
    RichText caption;
    caption.font = Font::Menu;
    layout_rich_text(caption, page.caption, corner.x + entry.caption_x, corner.y + entry.caption_y,
                     caption_width(entry), false);
}

// The place of the speaker's picture.
void draw_voice_frames(const MessageTextEntry& entry, Point corner) {
    draw_rect_outline(corner.x + kSpeakerFrame.x, corner.y + kSpeakerFrame.y, kSpeakerFrame.width, kSpeakerFrame.height,
                      kBlack);
    draw_rect_outline(corner.x + entry.voice_box_x, corner.y + entry.voice_box_y, kVoiceBoxSide, kVoiceBoxSide, kRed);
}

void draw_body(const MessageLayout& layout) {
    window.body.first_line = window.scroll_bar.first;
    window.body.visible_lines = layout.visible_lines;
    layout_rich_text(window.body, window.page.body, layout.body.x, layout.body.y, layout.body_width, false);
}

void draw_city_message_rows(const MessagePage& page, const MessageLayout& layout) {
    draw_message_date_row(shown_message(), layout.date_row);
    if (!page.spoken) draw_message_kind_row(shown_message(), layout.kind_row, page.replies != 0);
    if (page.entry().kind == MESSAGE_KIND_REQUEST) draw_message_goods_row(shown_message(), layout.goods_row);
}

// The window closes first, because an answer may open another.
void answer(int reply) {
    close_message_window();
    answer_event_message(shown_message().context, reply);
}

void buttons_input() {
    for (const auto& [button, at, tooltip] : shown_buttons()) {
        if (tooltip != 0) text_button_index_at_mouse(at.x, at.y, {button, 1}, tooltip);
        process_text_buttons(at.x, at.y, {button, 1});
    }
}

}  // namespace

void open_message_window(int type, bool embedded, bool use_context) {
    MessagePage page = page_of_type(type);
    page.spoken = message_log.open_at_once && *message_voice_file(type) != '\0';
    if (use_context) {
        MessageContext& context = shown_message().context;
        refresh_message_replies(context);
        word_page_from(context, page);
        page.replies = context.reply_flags;
    }
    if (current_screen != ScreenId::MessageWindow) window.saved_screen = current_screen;
    window.embedded = embedded;
    window.history.clear();
    rewind_message_locations();
    show_page(std::move(page), 0);
    open_screen(ScreenId::MessageWindow);
}

void close_message_window() { open_screen(window.saved_screen); }

void message_window_back() {
    if (window.history.empty()) return;
    const Visit last = window.history.back();
    window.history.pop_back();
    show_page(page_of_type(last.type), last.first_line);
}

int shown_message_type() { return window.page.type; }
const std::vector<Link>& shown_message_links() { return window.body.links; }
ScreenId screen_under_message_window() { return window.saved_screen; }

void draw_message_window() {
    lay_out_window();
    redraw_screen_under_window();
    const MessagePage& page = window.page;
    const MessageLayout& layout = window.layout;
    const Point corner = {layout.box.x, layout.box.y};
    draw_framed_panel(corner.x, corner.y, layout.box.width / kPanelTile, layout.box.height / kPanelTile);
    draw_title(page, layout.box);
    page.spoken ? draw_voice_frames(page.entry(), corner) : draw_pictures_and_caption(page, corner);
    draw_inset_panel(layout.inset.x, layout.inset.y, layout.inset.width / kPanelTile, layout.inset.height / kPanelTile);
    if (page.is_city_message()) draw_city_message_rows(page, layout);
    draw_body(layout);
}

void draw_message_window_buttons() {
    buttons_dirty = true;
    if (window.page.replies != 0 && drop_settled_request(shown_message().context)) window.page.replies = 0;
    if (window.page.replies != 0) draw_reply_buttons(window.page.replies, window.layout.box);
    for (const auto& [button, at, tooltip] : shown_buttons()) {
        draw_text_buttons(at.x, at.y, {button, 1});
        if (button != &back_button) continue;
        draw_text_id(TextGroup::MessageWindow, kBackText, at.x + kBackTextOffset.x, at.y + kBackTextOffset.y,
                     Font::Body);
    }
    if (window.layout.scrolls()) scrollbar_draw(window.scroll_bar);
}

void message_window_input() {
    const int replies = window.page.replies;
    if (replies != 0) {
        if (const int reply = reply_buttons_input(replies, window.layout.box)) return answer(reply);
    } else if (mouse.right_released) {
        return close_message_window();
    }
    buttons_input();
    if (current_screen != ScreenId::MessageWindow) return;
    scrollbar_handle_input(window.scroll_bar);
    if (const auto target = link_at_mouse(window.body); target && replies == 0) follow_link(*target);
}

void redraw_panel_under_message_window(PanelPart part) {
    const ScreenId screen = window.saved_screen;
    const bool is_military = screen == ScreenId::CityFigureSelected || screen == ScreenId::CityCompanySelected;
    if (is_over_world_map()) return;
    if (part == PanelPart::Whole) return is_military ? draw_military_sidebar(screen) : draw_panel_frame();

    // On the smallest screen the window reaches over the panel, and only a whole redraw puts it back on top.
    if (window.layout.box.x + window.layout.box.width > city_view.view_right) return;
    switch (screen) {
        case ScreenId::City:
        case ScreenId::Advisors:
        case ScreenId::MessageLog:
        case ScreenId::InfoWindow: return draw_side_panel_contents();
        case ScreenId::CityFigureSelected: return draw_figure_military_info();
        case ScreenId::CityCompanySelected: return draw_military_panel();
        default: return;
    }
}

}  // namespace orvo
