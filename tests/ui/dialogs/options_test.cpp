#include <gtest/gtest.h>

#include "game/audio/engine.h"
#include "game/shell/base/display.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/dialogs/options.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

using OptionsTest = CityTest;

// Opened with a company selected: the display, sound and message dialogs go back there on a right click, while the
// speeds and the difficulty go back to the plain city view.
TEST_F(OptionsTest, ARightClickLeavesEachDialogForItsOwnScreen) {
    const struct {
        void (*open)();
        void (*input)();
        ScreenId after;
    } cases[] = {
        {open_display_options, display_options_input, ScreenId::CityCompanySelected},
        {open_sound_options, sound_options_input, ScreenId::CityCompanySelected},
        {open_message_settings, message_options_input, ScreenId::CityCompanySelected},
        {open_speed_options, speed_options_input, ScreenId::City},
        {open_screen_69, difficulty_dialog_input, ScreenId::City},
    };
    for (const auto& [open, input, after] : cases) {
        current_screen = ScreenId::CityCompanySelected;
        open();
        const ScreenId dialog = current_screen;
        mouse.right_released = true;
        input();
        mouse.right_released = false;
        EXPECT_EQ(current_screen, after) << "from screen " << static_cast<int>(dialog);
    }
}

// The pixels of a rectangle from the dialog origin.
std::vector<std::uint16_t> pixels_in(Rect area) {
    std::vector<std::uint16_t> pixels;
    for (int y = origin_y + area.y; y < origin_y + area.y + area.height; ++y) {
        for (int x = origin_x + area.x; x < origin_x + area.x + area.width; ++x)
            pixels.push_back(back_buffer[y * screen_width + x]);
    }
    return pixels;
}

// A dialog's bars grow in from its second frame, while the sound dialog's volume arrows show at once.
TEST_F(OptionsTest, TheSelectionBarsShowFromTheSecondFrame) {
    const struct {
        void (*open)();
        void (*draw)();
        Rect bar;
        Rect arrow;
    } cases[] = {
        {open_display_options, draw_options_dialog_10, {128, 136, 224, 20}, {}},
        {open_sound_options, draw_options_dialog_11, {64, 162, 224, 20}, {326, 164, 17, 17}},
        {open_speed_options, draw_options_dialog_12, {128, 232, 224, 20}, {}},
    };
    for (const auto& c : cases) {
        c.open();
        clear_back_buffer();
        c.draw();
        const auto bar_first = pixels_in(c.bar);
        const auto arrow_first = pixels_in(c.arrow);
        c.draw();
        EXPECT_NE(pixels_in(c.bar), bar_first) << c.bar.x << ", " << c.bar.y;
        EXPECT_EQ(pixels_in(c.arrow), arrow_first);
        if (c.arrow.width > 0) {
            clear_back_buffer();
            c.draw();
            EXPECT_NE(pixels_in(c.arrow), std::vector<std::uint16_t>(c.arrow.width * c.arrow.height, 0));
        }
    }
}

// A click on a dialog's button, from its corner in the centred area.
void click(int x, int y, void (*input)()) {
    mouse.x = origin_x + x;
    mouse.y = origin_y + y;
    mouse.left_pressed = true;
    input();
    clear_mouse_clicks();
    mouse.left_released = true;
    input();
    clear_mouse_clicks();
}

TEST_F(OptionsTest, TheSpeedsStepByTenWithinTheirBounds) {
    constexpr Point kSlowerGame = {248, 144}, kFasterGame = {268, 144}, kSlowerScroll = {248, 180};
    struct Case {
        Point arrow;
        int clicks;
        int game_speed;
        int scroll_speed;
    };
    constexpr Case kCases[] = {
        {kSlowerGame, 3, 10, 30}, {kFasterGame, 2, 50, 30}, {kFasterGame, 9, 100, 30}, {kSlowerScroll, 5, 30, 0}};
    editor_active = false;
    for (const Case& c : kCases) {
        settings.game_speed = settings.scroll_speed = 30;
        current_screen = ScreenId::City;
        open_speed_options();
        for (int i = 0; i < c.clicks; ++i) click(c.arrow.x + 4, c.arrow.y + 4, speed_options_input);
        EXPECT_EQ(settings.game_speed, c.game_speed);
        EXPECT_EQ(settings.scroll_speed, c.scroll_speed);
    }
}

// The speeds are the city's: OK and Cancel both go back to the plain city view, wherever the dialog was opened.
TEST_F(OptionsTest, TheSpeedDialogsAnswersReturnToTheCityView) {
    constexpr Point kFasterGame = {272, 148}, kOk = {200, 240}, kCancel = {200, 270};
    editor_active = false;
    for (const Point answer : {kOk, kCancel}) {
        settings.game_speed = 50;
        current_screen = ScreenId::CityCompanySelected;
        open_speed_options();
        click(kFasterGame.x, kFasterGame.y, speed_options_input);
        click(answer.x, answer.y, speed_options_input);
        EXPECT_EQ(current_screen, ScreenId::City);
        EXPECT_EQ(settings.game_speed, answer == kOk ? 60 : 50);
    }
}

// Cancel puts back what the dialog found, switches and volumes alike.
TEST_F(OptionsTest, CancellingTheSoundDialogPutsBackItsSwitchesAndVolumes) {
    constexpr Point kMusicSwitch = {100, 170}, kLouderMusic = {330, 168}, kCancel = {200, 360};
    settings.music_on = 1;
    settings.music_volume = 50;
    current_screen = ScreenId::City;
    open_sound_options();
    click(kMusicSwitch.x, kMusicSwitch.y, sound_options_input);
    EXPECT_EQ(settings.music_on, 0);
    click(kLouderMusic.x, kLouderMusic.y, sound_options_input);
    EXPECT_EQ(settings.music_volume, 55);
    click(kCancel.x, kCancel.y, sound_options_input);
    EXPECT_EQ(settings.music_on, 1);
    EXPECT_EQ(settings.music_volume, 50);
    EXPECT_EQ(current_screen, ScreenId::City);
}

// A sound that began while its switch was turned on in the dialog falls silent when Cancel turns the switch off again;
// a sound whose switch was on all along plays on.
TEST_F(OptionsTest, CancellingTheSoundDialogSilencesWhatItsSwitchesTurnOffAgain) {
    constexpr char kTune[] = "audio\\music\\setup.mp3";
    constexpr Point kLouderMusic = {330, 168}, kCancel = {200, 360};
    const struct {
        std::uint8_t SettingsBlock::*on;
        SoundStream stream;
        Point toggle;
    } cases[] = {
        {&SettingsBlock::music_on, SoundStream::Music, {100, 170}},
        {&SettingsBlock::voice_on, SoundStream::Voice, {100, 200}},
        {&SettingsBlock::city_sounds_on, SoundStream::Ambient, {100, 260}},
    };
    for (const auto& [on, stream, toggle] : cases) {
        stop_all_sound();
        settings.*on = 0;
        current_screen = ScreenId::City;
        open_sound_options();
        click(toggle.x, toggle.y, sound_options_input);
        ASSERT_EQ(settings.*on, 1);
        audio_stream_open(kTune, stream, kEndless);
        ASSERT_TRUE(audio_stream_is_playing(stream));
        click(kCancel.x, kCancel.y, sound_options_input);
        EXPECT_EQ(settings.*on, 0);
        EXPECT_FALSE(audio_stream_is_playing(stream)) << static_cast<int>(stream);

        settings.*on = 1;
        open_sound_options();
        audio_stream_open(kTune, stream, kEndless);
        click(kLouderMusic.x, kLouderMusic.y, sound_options_input);
        click(kCancel.x, kCancel.y, sound_options_input);
        EXPECT_TRUE(audio_stream_is_playing(stream)) << static_cast<int>(stream);
    }
    stop_all_sound();
}

// Done and Cancel stand on bars as wide as the switches' bars; a click anywhere on a bar answers, and a click on the
// stone beside it does nothing.
TEST_F(OptionsTest, TheSoundDialogsAnswersTakeClicksWhereTheirBarsAreDrawn) {
    constexpr int kBarLeft = 64, kBarRight = 64 + 224, kDoneY = 336, kCancelY = 366;
    const struct {
        Point at;
        ScreenId after;
        std::uint8_t music_on;
    } cases[] = {
        {{kBarLeft, kDoneY}, ScreenId::City, 0},
        {{kBarLeft + 10, kCancelY}, ScreenId::City, 1},
        {{kBarRight - 1, kDoneY}, ScreenId::City, 0},
        {{kBarRight, kDoneY}, ScreenId::SoundOptions, 0},
        {{kBarRight + 30, kCancelY}, ScreenId::SoundOptions, 0},
        {{kBarLeft - 1, kCancelY}, ScreenId::SoundOptions, 0},
    };
    constexpr Point kMusicSwitch = {100, 170};
    for (const auto& [at, after, music_on] : cases) {
        settings.music_on = 1;
        current_screen = ScreenId::City;
        open_sound_options();
        click(kMusicSwitch.x, kMusicSwitch.y, sound_options_input);
        click(at.x, at.y, sound_options_input);
        EXPECT_EQ(current_screen, after) << at.x << ", " << at.y;
        EXPECT_EQ(settings.music_on, music_on) << at.x << ", " << at.y;
    }
}

// The answers light up under the mouse as the switches do, each on its own bar.
TEST_F(OptionsTest, TheSoundDialogsAnswersLightUpUnderTheMouse) {
    constexpr Rect kDoneBar{64, 326, 224, 20}, kCancelBar{64, 356, 224, 20};
    const auto hover = [](Point at) {
        mouse.x = origin_x + at.x;
        mouse.y = origin_y + at.y;
        sound_options_input();
        clear_back_buffer();
        draw_options_dialog_11();
    };
    current_screen = ScreenId::City;
    open_sound_options();
    draw_options_dialog_11();
    hover({0, 0});
    const auto done_dark = pixels_in(kDoneBar), cancel_dark = pixels_in(kCancelBar);
    hover({kDoneBar.x + 10, kDoneBar.y + 10});
    EXPECT_NE(pixels_in(kDoneBar), done_dark);
    EXPECT_EQ(pixels_in(kCancelBar), cancel_dark);
    hover({kCancelBar.x + 10, kCancelBar.y + 10});
    EXPECT_EQ(pixels_in(kDoneBar), done_dark);
    EXPECT_NE(pixels_in(kCancelBar), cancel_dark);
}

}  // namespace
}  // namespace orvo
