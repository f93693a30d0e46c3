#include "game/ui/messages/popup_bars.h"

#include <algorithm>
#include <string_view>

#include "game/render/draw/sprites.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kSidePanelWidth = 180;
constexpr int kFirstBarY = 30;
constexpr int kBarSpacing = 25;
constexpr int kPauseBannerHeight = 70;
constexpr int kTextDrop = 4;
constexpr int kEndCapWidth = 31;

constexpr int kWidestBar = 460;
constexpr int kNoticeColumns = 30;

// A bar shows its caps and text from its twelfth frame on.
constexpr int kOpeningPerFrame = 4;
constexpr int kOpened = 40;

int bar_width_for(std::string_view text) {
    constexpr int kStep = 100;
    constexpr int kLongestSteppedText = 300;
    const int width = std::max(text_width(text, Font::Body), 1);
    return width > kLongestSteppedText ? kWidestBar : (width + kStep - 1) / kStep * kStep + kStep;
}

int bars_centre() { return (screen_width - kSidePanelWidth) / 2; }

// The result is the bar's left edge.
int draw_bar(int y, int columns) {
    const int left = std::max(bars_centre() - columns * kPanelTile / 2, 0);
    draw_open_animated_bar(kPopupPanel, left + 1, y, columns, kFullWidthBar, 0);
    return left;
}

void draw_end_caps(int left, int y, int columns) {
    const int caps = first_image(ImageGroup::PopupEndCap);
    draw_sprite(caps, left + 2, y);
    draw_sprite(caps + 1, left + columns * kPanelTile - kEndCapWidth - 2, y);
}

// Its bar reaches further right than its caps, which stand evenly about the middle.
void draw_goal_notice(const GoalNotice& notice, int y) {
    constexpr int kBarLeft = -231;
    constexpr int kLeftCap = -230;
    constexpr int kRightCap = 199;
    constexpr int kTextWidth = 464;
    const int centre = bars_centre();
    const int caps = first_image(ImageGroup::PopupEndCap);
    draw_open_animated_bar(kPopupPanel, centre + kBarLeft, y, kNoticeColumns, kFullWidthBar, 0);
    draw_sprite(caps, centre + kLeftCap, y);
    draw_sprite(caps + 1, centre + kRightCap, y);
    draw_text_centered(notice.text, centre - kTextWidth / 2, y + kTextDrop, kTextWidth,
                       notice.met ? Font::PanelGood : Font::Warning);
}

// The bar stands at its full width from its first frame; its caps and text come once it has been open a while. The
// text is centred in the bar's width in pixels, which is a little more than its tiles.
void draw_popup(PopupSlot& popup, int y) {
    const int width = bar_width_for(popup.text);
    // The longest texts need more than the widest standard bar.
    const int columns = std::max(width / kPanelTile, text_width(popup.text, Font::Label) / kPanelTile + 2);
    const int left = draw_bar(y, columns);
    if (popup.opening > kOpened) {
        if (width < kWidestBar) draw_end_caps(left, y, columns);
        const int text_span = width + (columns - width / kPanelTile) * kPanelTile;
        draw_text_centered(popup.text, left, y + kTextDrop, text_span, Font::Label);
    }
    popup.opening += kOpeningPerFrame;
}

bool shows_goal_notices(ScreenId screen) {
    return screen != ScreenId::TutorialChooser && screen != ScreenId::GoalsWindow && screen != ScreenId::Victory &&
           screen != ScreenId::AdventureWon;
}

}  // namespace

void update_popup_messages() {
    if (current_screen != ScreenId::City && current_screen != ScreenId::CityPopup) layout_popup_messages();

    int y = kFirstBarY + (settings.game_paused ? kPauseBannerHeight : 0);
    if (shows_goal_notices(current_screen)) {
        for (int notice = 0; notice < count_goal_notices(); ++notice, y += kBarSpacing) {
            draw_goal_notice(goal_notice_text(notice), y);
        }
        expire_goal_notices();
    }
    for (PopupSlot& popup : popup_slots) {
        if (popup.used) draw_popup(popup, y);
        if (popup.used && frame_time - popup.shown_at > popup.life_ms) {
            popup.used = false;
            present_now = true;
        }
        y += kBarSpacing;
    }
}

}  // namespace orvo
