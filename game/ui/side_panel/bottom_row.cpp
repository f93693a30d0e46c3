#include "game/ui/side_panel/bottom_row.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/construction/view_rotation.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/messages/message_list.h"
#include "game/ui/side_panel/alerts.h"
#include "game/ui/side_panel/overseers.h"

namespace orvo {
namespace {

enum BottomButton { MESSAGE_LOG = kAlertCategories, BRIEFING, WORLD_MAP };

constexpr int kDisabledImage = 3;
constexpr int kImagesPerRotation = 8;
constexpr int kFirstHoverImage = 1;
constexpr int kFirstPressedImage = 4;
constexpr int kBadgeMargin = 6;
constexpr int kBadgeHeight = 13;
constexpr Pixel kBadgeColour = pixel_from_rgb(0xB0, 0x2C, 0x28);
constexpr ViewTurn kTurnOfThird[] = {ViewTurn::Back, ViewTurn::ToNorth, ViewTurn::Forward};

void show_help() { open_message_window(widget_param2, false, false); }
// An alert button's parameter is its category + 1.
void goto_next_alert() { go_to_alert_location(widget_param - 1); }

UiTextButton push(Rect area, ImageGroup images, Handler on_click, int help_message, int param = 0) {
    return {area.x,   area.y, area.width,   area.height,          images,   0,
            on_click, param,  help_message, TextButtonKind::Push, show_help};
}

UiTextButton buttons[] = {
    push({10, 456, 33, 33}, ImageGroup::NoAlert, goto_next_alert, 97, 1),
    push({44, 456, 33, 33}, ImageGroup::NoAlert, goto_next_alert, 98, 2),
    push({78, 456, 33, 33}, ImageGroup::NoAlert, goto_next_alert, 99, 3),
    push({112, 456, 33, 33}, ImageGroup::NoAlert, goto_next_alert, 100, 4),
    push({146, 456, 33, 33}, ImageGroup::MessageLogButton, open_message_list, 87),
    push({11, 543, 33, 33}, ImageGroup::BriefingButton, open_episode_window, 90),
    push({115, 543, 69, 33}, ImageGroup::WorldMapButton, toggle_world_map, 88),
};

UiTextButton rotation_button[] = {
    {45, 543, 69, 33, ImageGroup::RotationButton, 0, [] { rotate_view_button(static_cast<ViewTurn>(widget_param)); }},
};

ImageGroup alert_images(int kind) {
    if (kind == kAlertHero) return ImageGroup::AlertHero;
    return kind == kAlertEventPlace ? ImageGroup::AlertEventPlace : ImageGroup::AlertFire + kind;
}

}  // namespace

void update_alert_buttons() {
    for (int category = 0; category < kAlertCategories; ++category) {
        UiTextButton& button = buttons[category];
        expire_alert(category, button.hover > 0, button.pressed > 0);
        const bool raised = has_alert(category);
        if (raised && Rect{side_panel_x + button.x, kPanelButtonsY + button.y, button.width, button.height}.contains(
                          mouse.position())) {
            side_panel.alert_hovered = alert_kind(category) + 1;
        }
        button.state = enabled_if(raised);
        button.image_group = raised ? alert_images(alert_kind(category)) : ImageGroup::NoAlert;
        button.image_offset = raised ? 0 : -kDisabledImage;
    }
}

namespace {

// The log stays open while it holds any message, read or not: its button is the only way to the list.
void update_buttons() {
    update_alert_buttons();
    buttons[MESSAGE_LOG].state = enabled_if(message_log.count > 0);
    buttons[WORLD_MAP].state = enabled_if(city.world_map_allowed);
}

void draw_message_counter() {
    const auto unread = std::ranges::count_if(
        message_log.entries, [](const CityMessage& message) { return message.type != MESSAGE_NONE && !message.read; });
    if (unread == 0) return;
    const UiTextButton& button = buttons[MESSAGE_LOG];
    const std::string text = format_int(unread);
    const int width = text_width(text, Font::Panel) + kBadgeMargin;
    const Point corner{side_panel_x + button.x + button.width - width, kPanelButtonsY + button.y};
    fill_rect(corner.x, corner.y, width, kBadgeHeight, kBadgeColour);
    draw_text_centered(text, corner.x, corner.y + 1, width, Font::Panel, kWhite);
}

void draw_rotation_button() {
    const UiTextButton& button = rotation_button[0];
    const int look = !button.hover ? 0 : button.param + (mouse.left_held ? kFirstPressedImage : kFirstHoverImage);
    draw_image(button.image_group, kImagesPerRotation * (view_orientation() / 2) + look, side_panel_x + button.x,
               kPanelButtonsY + button.y);
}

}  // namespace

void draw_bottom_row() {
    update_buttons();
    draw_text_buttons(side_panel_x, kPanelButtonsY, buttons);
    draw_rotation_button();
    draw_message_counter();
}

bool rotation_button_input() {
    UiTextButton& button = rotation_button[0];
    const Rect area{side_panel_x + button.x, kPanelButtonsY + button.y, button.width, button.height};
    const bool hovered = area.contains(mouse.position());
    if (hovered) {
        button.param = static_cast<int>(kTurnOfThird[(mouse.x - area.x) * std::ssize(kTurnOfThird) / area.width]);
        side_panel.rotation_third = button.param + 1;
    }
    process_text_buttons(side_panel_x, kPanelButtonsY, rotation_button);
    return hovered;
}

bool bottom_row_input() {
    update_buttons();
    const bool hovered = text_button_index_at_mouse(side_panel_x, kPanelButtonsY, buttons, kFirstBottomRowId);
    process_text_buttons(side_panel_x, kPanelButtonsY, buttons);
    return hovered;
}

}  // namespace orvo
