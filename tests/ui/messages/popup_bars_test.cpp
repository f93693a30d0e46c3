#include "game/ui/messages/popup_bars.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/display.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/shell/text/font.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

using Pixels = std::vector<std::uint16_t>;

struct Span {
    int left = INT32_MAX;
    int right = INT32_MIN;
    bool empty() const { return left > right; }
};

class PopupBars : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        open_screen(ScreenId::City);
        settings.popup_messages_on = 1;
        settings.game_paused = 0;
        layout_popup_messages();
        clear_back_buffer();
    }

    void TearDown() override { layout_popup_messages(); }

    static Pixels frame() {
        update_popup_messages();
        return {back_buffer, back_buffer + screen_width * screen_height};
    }

    // The columns in [from, to) of rows [top, top + height) where the two pictures differ.
    static Span changed_columns(const Pixels& before, const Pixels& after, int top, int height, int from, int to) {
        Span span;
        for (int y = top; y < top + height; ++y) {
            for (int x = from; x < to; ++x) {
                if (before[y * screen_width + x] == after[y * screen_width + x]) continue;
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
        }
        return span;
    }

    // Where the ink of the text begins, seen from its pen position.
    static int ink_offset(std::string_view text) {
        constexpr int kPen = 100;
        clear_back_buffer();
        const Pixels blank(back_buffer, back_buffer + screen_width * screen_height);
        draw_text(text, kPen, kPen, Font::Label);
        const Pixels drawn(back_buffer, back_buffer + screen_width * screen_height);
        clear_back_buffer();
        return changed_columns(blank, drawn, kPen, kBarHeight, 0, screen_width).left - kPen;
    }

    static constexpr int kBarHeight = 24;
};

// A short text has the narrowest bar, 200 pixels, whose 12 tiles stand 96 pixels either side of the middle. The bar
// is whole from the first frame; the caps and the text come once its counter, 4 a frame, has passed 40. The text is
// centred in the 200 pixels from the bar's left end, so its middle lies 4 pixels right of the bar's.
TEST_F(PopupBars, ABarIsWholeAtOnceAndItsTextComesLaterCentredInItsWidth) {
    constexpr std::string_view kText = "Build roads";
    constexpr int kWidth = 200;
    constexpr int kHalf = kWidth / 16 * 8;
    constexpr int kCapWidth = 31;
    ASSERT_EQ(count_goal_notices(), 0);
    ASSERT_LE(text_width(kText, Font::Body), 100);
    const int offset = ink_offset(kText);

    show_popup_text(kText);
    const int middle = (screen_width - 180) / 2;
    const int left = middle - kHalf;
    const int top = 30;
    const Pixels blank(back_buffer, back_buffer + screen_width * screen_height);
    const Pixels first = frame();
    const Span bar = changed_columns(blank, first, top, kBarHeight, 0, screen_width);
    ASSERT_FALSE(bar.empty());
    EXPECT_GE(bar.left, left);
    EXPECT_LE(bar.right, middle + kHalf);
    EXPECT_GT(bar.right - bar.left, 2 * kHalf - 16) << "the whole bar in the first frame";

    Pixels before = first;
    for (int count = 2; count <= 11; ++count) {
        const Pixels now = frame();
        EXPECT_TRUE(now == before) << "frame " << count;
        before = now;
    }
    const Pixels twelfth = frame();
    const Span text =
        changed_columns(before, twelfth, top, kBarHeight, left + 2 + kCapWidth, middle + kHalf - 2 - kCapWidth);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.left, left + (kWidth - text_width(kText, Font::Label)) / 2 + offset);
    EXPECT_FALSE(changed_columns(before, twelfth, top, kBarHeight, left + 2, left + 2 + kCapWidth).empty())
        << "the left cap";
}

}  // namespace
}  // namespace orvo
