#include "game/shell/app/frame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/map/construction/tool.h"
#include "game/map/terrain/heights.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/app/hot_keys.h"
#include "game/shell/app/loading_screen.h"
#include "game/shell/app/main_window.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/base/display.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/font.h"
#include "game/shell/text/text_field.h"
#include "game/ui/construction/build_availability.h"
#include "game/ui/construction/build_groups.h"
#include "game/ui/kit/list_box.h"
#include "platform/headless/headless.h"
#include "tests/render/screen_test.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

using platform::EventKind;
using platform::headless::advance_clock;
using platform::headless::post_event;

class Frame : public CityTest {
protected:
    static int ticks_in_frames(int frames) {
        run_frames(2);
        const std::uint32_t before = tick_counter;
        run_frames(frames);
        return tick_counter - before;
    }
};

// The loading text's box is centred one and a half times as far down as a centred text would stand, and the text's
// top lies on that same line: a 14-pixel text in a white box 20 taller and a black one 22 taller.
TEST_F(Frame, TheLoadingTextsBoxIsCentredOnTheTextsTop) {
    const int starting_mode = settings.screen_mode;
    constexpr int kTextHeight = 14;
    for (const auto& [mode, text_top] : {std::pair{SCREEN_800X600, 439}, {SCREEN_1024X768, 565}}) {
        switch_resolution(mode);
        std::ranges::fill(screen_pixels(), kColourKey);
        draw_startup_message("LOADING");
        const int column = std::ranges::find(screen_pixels().subspan(text_top * screen_width, screen_width), kWhite) -
                           screen_pixels().subspan(text_top * screen_width).begin();
        int white_top = text_top, white_bottom = text_top;
        while (pixel_at(column, white_top - 1) == kWhite) --white_top;
        while (pixel_at(column, white_bottom + 1) == kWhite) ++white_bottom;
        EXPECT_EQ(std::pair(white_top, white_bottom), std::pair(text_top - 17, text_top + 16)) << screen_width;
        EXPECT_EQ(std::pair(pixel_at(column, white_top - 1), pixel_at(column, white_bottom + 1)),
                  std::pair(kBlack, kBlack));
        int first_dot_row = white_top;
        while (std::ranges::count(screen_pixels().subspan(first_dot_row * screen_width, screen_width), kBlack) == 2)
            ++first_dot_row;
        EXPECT_EQ(first_dot_row, text_top) << screen_width;
        EXPECT_LT(text_top + kTextHeight, white_bottom);
    }
    switch_resolution(starting_mode);
}

TEST_F(Frame, ATickIsDueByTheGameSpeed) {
    for (const auto& [speed, interval] : {std::pair{110, 2}, {100, 2}, {90, 22}, {50, 112}, {10, 502}}) {
        settings.game_speed = speed;
        advance_clock(1000);
        ASSERT_TRUE(ticks_due());
        advance_clock(interval - 1);
        EXPECT_FALSE(ticks_due()) << speed;
        advance_clock(1);
        EXPECT_TRUE(ticks_due()) << speed;
    }
    settings.game_speed = 0;
    EXPECT_FALSE(time_to_next_tick());
}

TEST_F(Frame, AScrollStepIsDueByTheScrollSpeed) {
    for (const auto& [speed, interval] : {std::pair{100, 2}, {60, 50}, {10, 110}}) {
        settings.scroll_speed = speed;
        advance_clock(1000);
        ASSERT_TRUE(scroll_step_due());
        advance_clock(interval - 1);
        EXPECT_FALSE(scroll_step_due()) << speed;
        advance_clock(1);
        EXPECT_TRUE(scroll_step_due()) << speed;
    }
    // Above the fastest, every call steps, even with no time between.
    settings.scroll_speed = 110;
    advance_clock(1000);
    ASSERT_TRUE(scroll_step_due());
    EXPECT_TRUE(scroll_step_due());
    settings.scroll_speed = 0;
    advance_clock(1000);
    EXPECT_FALSE(scroll_step_due());
}

TEST_F(Frame, TheSimulationWaitsForThePlayer) {
    EXPECT_EQ(ticks_in_frames(4), 4);
    on_character('p');
    EXPECT_EQ(ticks_in_frames(4), 0);
    on_character('P');

    post_event({.kind = EventKind::MouseMove, .x = 0, .y = 300});
    run_frames(4);
    EXPECT_EQ(ticks_in_frames(4), 0);
    post_event({.kind = EventKind::MouseMove, .x = 300, .y = 300});
    run_frames(4);
    EXPECT_EQ(ticks_in_frames(4), 4);

    post_event({EventKind::FocusLost});
    EXPECT_EQ(ticks_in_frames(4), 0);
    post_event({EventKind::FocusGained});
    EXPECT_EQ(ticks_in_frames(4), 4);

    construction.press_active = true;
    EXPECT_FALSE(time_to_next_tick());
    construction.press_active = false;
    current_screen = ScreenId::Advisors;
    EXPECT_FALSE(time_to_next_tick());
}

TEST_F(Frame, PresentationIsThrottledUnlessForced) {
    present_frame(true);
    const int before = platform::headless::presented_frames();
    advance_clock(49);
    present_frame();
    EXPECT_EQ(platform::headless::presented_frames(), before);
    advance_clock(1);
    present_frame();
    present_now = true;
    present_frame();
    EXPECT_EQ(platform::headless::presented_frames(), before + 2);
}

TEST_F(Frame, EnterConfirmsANameWithoutChangingIt) {
    current_screen = ScreenId::ProfileNameEntry;
    set_text(settings.player_name, "Ann");
    text_field_begin(FIELD_PLAYER_NAME);
    on_key(Key::Enter);
    EXPECT_TRUE(take_text_confirmation());
    EXPECT_EQ(text_of(settings.player_name), "Ann");
}

// On the number picker Enter takes the number typed and also confirms, as on every other screen.
TEST_F(Frame, EnterOnTheNumberPickerTakesTheNumberAndConfirms) {
    int16_t typed_into = 0;
    listbox_init();
    listbox_open_number_entry(picker_target(typed_into));
    ASSERT_EQ(current_screen, ScreenId::NumberEntry);
    text_field_confirmed = false;
    on_character('4');
    on_character('2');
    on_key(Key::Enter);
    EXPECT_EQ(std::tuple(typed_into, take_text_confirmation()), std::tuple(42, true));
}

TEST_F(Frame, TheSpeedAndHeightKeysStopAtTheirEnds) {
    const struct {
        bool editor;
        ScreenId screen;
        int before;
        char key;
        int after;
    } cases[] = {
        {false, ScreenId::City, 10, '[', 10},
        {false, ScreenId::City, 10, ']', 20},
        {false, ScreenId::City, 100, ']', 100},
        {false, ScreenId::City, 50, '[', 40},
        {false, ScreenId::Advisors, 50, '[', 50},
        {true, ScreenId::City, 50, ']', 50},
        {true, ScreenId::City, kMaxHeight, '+', kMaxHeight},
        {true, ScreenId::City, 3, '+', 4},
        {true, ScreenId::City, 0, '-', 0},
        {true, ScreenId::City, 3, '-', 2},
    };
    for (const auto& [editor, screen, before, key, after] : cases) {
        editor_active = editor;
        current_screen = screen;
        const bool speed_key = key == '[' || key == ']';
        int& value = speed_key ? settings.game_speed : height_tools.brush_height;
        value = before;
        on_character(key);
        EXPECT_EQ(value, after) << key << " from " << before << " on screen " << static_cast<int>(screen);
    }
    editor_active = false;
}

// With the sound tuning on, "+" raises the mixer's fragments while they are below its most (64) and "-" lowers them
// while they are 5 or more; a value read from the settings outside those ends is left as it is. Only a change is
// shown, and for a second only.
TEST_F(Frame, TheSoundFragmentKeysShowOnlyAChange) {
    const struct {
        int before;
        char key;
        int after;
        bool shown;
    } cases[] = {
        {10, '+', 11, true}, {63, '+', 64, true}, {64, '+', 64, false}, {100, '+', 100, false},
        {5, '-', 4, true},   {4, '-', 4, false},  {2, '-', 2, false},   {100, '-', 99, true},
    };
    sound_tuning = true;
    for (const auto& [before, key, after, shown] : cases) {
        sound_frags = before;
        prepared_advice_text.fill('\0');
        on_character(key);
        const std::string popup = prepared_advice_text.data();
        EXPECT_EQ(std::tuple(sound_frags, popup),
                  std::tuple(after, shown ? "Sound Frags " + std::to_string(after) : ""))
            << key << " from " << before;
    }
    layout_popup_messages();
    sound_frags = 10;
    on_character('+');
    run_frames(2);
    EXPECT_TRUE(std::ranges::any_of(popup_slots, &PopupSlot::used));
    run_frames(40);  // a second and more
    EXPECT_FALSE(std::ranges::any_of(popup_slots, &PopupSlot::used));
    sound_tuning = false;
}

// Shift+F9 on the city offers every building, whatever the mission allows; F9 alone opens the typed codes.
TEST_F(Frame, ShiftF9OffersEveryBuilding) {
    current_screen = ScreenId::City;
    refresh_build_availability();
    const auto offered = offered_build_entries(BuildGroup::SmallSanctuaries).size();
    keyboard.shift_held = true;
    on_key(Key::F9);
    EXPECT_EQ(std::tuple(debug_mode_flag, offered_build_entries(BuildGroup::SmallSanctuaries).size(), current_screen),
              std::tuple(true, 12u, ScreenId::City));
    on_key(Key::F9);
    EXPECT_EQ(std::tuple(debug_mode_flag, offered_build_entries(BuildGroup::SmallSanctuaries).size()),
              std::tuple(false, offered));
    keyboard.shift_held = false;
    on_key(Key::F9);
    EXPECT_EQ(std::tuple(debug_mode_flag, current_screen), std::tuple(false, ScreenId::CodeEntry));
}

// Shift+F12 opens the monument model editor from a city in play, but not from the map editor.
TEST_F(Frame, ShiftF12OpensTheModelEditorOnlyOutsideTheMapEditor) {
    keyboard.shift_held = true;
    for (const bool in_map_editor : {true, false}) {
        current_screen = ScreenId::City;
        editor_active = in_map_editor;
        on_key(Key::F12);
        EXPECT_EQ(current_screen, in_map_editor ? ScreenId::City : ScreenId::ModelEditor) << in_map_editor;
    }
    keyboard.shift_held = false;
    editor_active = false;
    current_screen = ScreenId::City;
}

TEST_F(Frame, TheResolutionStaysWhileAPickerIsOpen) {
    current_screen = ScreenId::ListPicker;
    on_key(Key::F7);
    EXPECT_EQ(screen_width, 800);
}

// F6 at 800 x 600 changes no size, but the screen is laid out again all the same, which drops the pop-ups.
TEST_F(Frame, AResolutionKeyLaysTheScreenOutAgainAtTheSameSize) {
    current_screen = ScreenId::City;
    ASSERT_EQ(screen_width, 800);
    show_popup_text("A ship is sighted");
    ASSERT_TRUE(std::ranges::any_of(popup_slots, &PopupSlot::used));
    on_key(Key::F6);
    EXPECT_EQ(std::tuple(screen_width, std::ranges::any_of(popup_slots, &PopupSlot::used), display_busy),
              std::tuple(800, false, false));
}

// The focus-lost mark outlasts a windowed activation; a full-screen one clears it.
TEST_F(Frame, TheFocusLostMarkIsClearedOnlyByAFullScreenActivation) {
    for (const auto& [full_screen, lost_after] : {std::pair{1, false}, {0, true}}) {
        settings.full_screen = full_screen;
        post_event({EventKind::FocusLost});
        run_frames(1);
        EXPECT_TRUE(is_focus_lost());
        post_event({EventKind::FocusGained});
        run_frames(1);
        EXPECT_EQ(is_focus_lost(), lost_after) << full_screen;
    }
    settings.full_screen = 0;
}

// Runs a modal box, and posts one event after each of its frames.
ModalAnswer box_given(ModalButtons buttons, std::vector<platform::Event> events, std::string_view title = "A question",
                      std::string_view body = "Is this the way to the harbour?") {
    platform::headless::set_event_source([&events] {
        post_event(events.empty() ? platform::Event{EventKind::CloseRequested} : events.front());
        if (!events.empty()) events.erase(events.begin());
    });
    const ModalAnswer answer = run_modal_message_box(title, body, buttons);
    platform::headless::set_event_source(nullptr);
    return answer;
}

std::vector<platform::Event> click_at(int x, int y) {
    return {{.kind = EventKind::MouseMove, .x = x, .y = y},
            {.kind = EventKind::ButtonDown, .x = x, .y = y},
            {.kind = EventKind::ButtonUp, .x = x, .y = y},
            {.kind = EventKind::MouseMove, .x = x, .y = y}};
}

// A text of exactly `width` pixels, of two kinds of letter.
std::string text_of_width(int width, Font font) {
    for (const char wide : std::string_view("mwoa")) {
        for (const char narrow : std::string_view("il.,")) {
            for (std::string text; text_width(text, font) <= width; text += wide) {
                for (std::string tail; text_width(text + tail, font) <= width; tail += narrow) {
                    if (text_width(text + tail, font) == width) return text + tail;
                }
            }
        }
    }
    return {};
}

TEST_F(Frame, AModalBoxTakesAClickButNoKeyAndStopsTheCity) {
    const std::uint32_t ticks = tick_counter;
    // Enter would be the first button, Yes, if the box took keys. A Shift let go meanwhile is not held after it, and
    // a Ctrl pressed meanwhile is.
    keyboard.shift_held = true;
    keyboard.ctrl_held = false;
    const ModalAnswer answer = box_given(ModalButtons::YesNo, {{.kind = EventKind::KeyDown, .key = Key::F7},
                                                               {.kind = EventKind::KeyDown, .key = Key::Enter},
                                                               {.kind = EventKind::KeyUp, .key = Key::Shift},
                                                               {.kind = EventKind::KeyDown, .key = Key::Control},
                                                               {.kind = EventKind::ButtonDown, .x = 430, .y = 330},
                                                               {.kind = EventKind::ButtonUp, .x = 430, .y = 330},
                                                               {.kind = EventKind::MouseMove, .x = 430, .y = 330}});
    EXPECT_EQ(std::tuple(answer, keyboard.shift_held, keyboard.ctrl_held), std::tuple(ModalAnswer::No, false, true));
    keyboard.ctrl_held = false;
    EXPECT_EQ(std::tuple(current_screen, screen_width, tick_counter), std::tuple(ScreenId::City, 800, ticks));
}

// A box that follows another at once must not show over what is left of the first.
TEST_F(Frame, AModalBoxPutsBackWhatItCovered) {
    const std::size_t pixels = static_cast<std::size_t>(screen_width) * screen_height;
    for (std::size_t i = 0; i < pixels; ++i) back_buffer[i] = static_cast<std::uint16_t>(i * 7);
    const std::vector<std::uint16_t> before(back_buffer, back_buffer + pixels);
    EXPECT_EQ(box_given(ModalButtons::YesNo, {{.kind = EventKind::MouseMove, .x = 380, .y = 330},
                                              {.kind = EventKind::ButtonDown, .x = 380, .y = 330},
                                              {.kind = EventKind::ButtonUp, .x = 380, .y = 330},
                                              {.kind = EventKind::MouseMove, .x = 380, .y = 330}}),
              ModalAnswer::Yes);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), back_buffer));
}

// The box is as wide as its wider text and 20 pixels, and its buttons a third of that: with a body of 250 pixels at
// 800 x 600, three buttons 90 wide from x 265.
TEST_F(Frame, AModalBoxIsSizedFromItsTexts) {
    const std::string title = text_of_width(100, Font::Large);
    const std::string body = text_of_width(250, Font::Body);
    ASSERT_FALSE(title.empty() || body.empty());
    const struct {
        int x;
        ModalAnswer answer;
    } cases[] = {{265, ModalAnswer::Yes}, {354, ModalAnswer::Yes},    {355, ModalAnswer::No},
                 {444, ModalAnswer::No},  {445, ModalAnswer::Cancel}, {534, ModalAnswer::Cancel}};
    for (const auto& c : cases) {
        EXPECT_EQ(box_given(ModalButtons::YesNoCancel, click_at(c.x, 330), title, body), c.answer) << c.x;
        quit_requested = false;
    }
    // Left and right of the buttons a click is no answer, and closing the program then declines.
    for (const int x : {264, 535}) {
        EXPECT_EQ(box_given(ModalButtons::YesNoCancel, click_at(x, 330), title, body), ModalAnswer::Cancel) << x;
        EXPECT_TRUE(quit_requested);
        quit_requested = false;
    }
}

// A type word names its buttons in its low four bits; flags above them change nothing, and the sets 6 to 15 are OK.
TEST_F(Frame, AModalBoxTakesItsButtonsFromTheLowBitsOfItsType) {
    const struct {
        int type;
        ModalButtons buttons;
    } cases[] = {{0x24, ModalButtons::YesNo},       {0x13, ModalButtons::YesNoCancel}, {0x01, ModalButtons::OkCancel},
                 {0x05, ModalButtons::RetryCancel}, {0x06, ModalButtons::Ok},          {0x0F, ModalButtons::Ok},
                 {0x30, ModalButtons::Ok}};
    for (const auto& c : cases) EXPECT_EQ(modal_buttons_of(c.type), c.buttons) << c.type;
    platform::headless::set_event_source([events = click_at(380, 330)]() mutable {
        post_event(events.empty() ? platform::Event{EventKind::CloseRequested} : events.front());
        if (!events.empty()) events.erase(events.begin());
    });
    EXPECT_EQ(run_modal_message_box("A question", "Is this the way to the harbour?", 0x24), ModalAnswer::Yes);
    platform::headless::set_event_source(nullptr);
}

TEST_F(Frame, ClosingTheProgramDeclinesAModalQuestion) {
    EXPECT_EQ(box_given(ModalButtons::YesNo, {}), ModalAnswer::No);
    EXPECT_TRUE(quit_requested);
}

}  // namespace
}  // namespace orvo
