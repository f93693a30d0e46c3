#include <cstdlib>

#include "game/audio/ambient/ambient.h"
#include "game/audio/effects.h"
#include "game/audio/engine.h"
#include "game/audio/figure_sounds.h"
#include "game/audio/music.h"
#include "game/audio/sound_files.h"
#include "game/figures/figure.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/god.h"
#include "game/shell/app/main_window.h"
#include "game/shell/base/files.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/front_end/video_screen.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_output.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

constexpr char kTune[] = "audio\\music\\setup.mp3";

struct Loudness {
    std::int64_t left = 0, right = 0;
    std::int64_t total() const { return left + right; }
};

class Sound : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        stop_all_sound();
        listen();
    }

    static Loudness listen(int milliseconds = 1500) {
        platform::headless::mix_elapsed_sound(milliseconds);
        return heard_lately(milliseconds);
    }

    static Loudness heard_lately(int milliseconds) {
        Loudness heard;
        for (const auto [left, right] : platform::headless::recent_sound(milliseconds)) {
            heard.left += std::abs(left);
            heard.right += std::abs(right);
        }
        return heard;
    }

    // So many tiles to the right of the view's middle.
    static Loudness death_cry(int across) {
        constexpr int kMiddle = kMapSide / 2;
        center_view_on_tile(tile_index(kMiddle, kMiddle));
        play_figure_death_sound(
            create_figure(kPlayerRuler, FIG_CLERK, kMiddle + across, kMiddle - across, DIR_N, true));
        return listen(4000);
    }
};

TEST_F(Sound, AnEffectIsHeardOnItsSideOfTheScreenUnlessSwitchedOff) {
    const Loudness on_the_left = death_cry(-4), on_the_right = death_cry(4);
    EXPECT_GT(on_the_left.left, on_the_left.right);
    EXPECT_GT(on_the_right.right, on_the_right.left);
    settings.effects_on = 0;
    EXPECT_EQ(death_cry(0).total(), 0);
    settings.effects_on = 1;
}

TEST_F(Sound, AFigureIsHeardInTheClassOfItsKindAndCompany) {
    struct Case {
        FigureType type;
        int company;
        int enemy_kind;
        FigureEvent event;
        std::vector<int> classes;
    };
    constexpr int kCompany = 40;
    const Case cases[] = {
        {FIG_HOPLITE, 33, 0, FIGURE_DIES, {26}},
        {FIG_HOPLITE, 5, 0, FIGURE_DIES, {2}},
        {FIG_ENEMY_INFANTRY, kCompany, 3, FIGURE_HURT, {}},
        {FIG_ENEMY_INFANTRY, kCompany, 3, FIGURE_STRIKES, {22}},
        {FIG_ENEMY_INFANTRY, kCompany, 5, FIGURE_HURT, {26}},
        {FIG_TRIREME, kCompany, 2, FIGURE_HURT, {4, 14}},
        {FIG_TRIREME, kCompany, 2, FIGURE_DIES, {4}},
        {FIG_HORSEMAN, 5, 0, FIGURE_HURT, {}},
        {FIG_ENEMY_TRANSPORT, kCompany, 1, FIGURE_DIES, {}},
        {FIG_CLERK, 0, 0, FIGURE_WORKS, {}},
    };
    for (const Case& c : cases) {
        companies[c.company].enemy_kind = c.enemy_kind;
        Figure& figure = figures[create_figure(kPlayerRuler, c.type, 50, 50, DIR_N, false)];
        figure.company = c.company;
        EXPECT_EQ(figure_sound_classes(figure, c.event), c.classes) << "type " << int{c.type};
        remove_figure(figure.id());
    }
}

TEST_F(Sound, TheVolumeScalesTheMusic) {
    const auto at_volume = [](int volume) {
        audio_stream_open(kTune, SoundStream::Music, 1);
        audio_set_music_volume(volume);
        return static_cast<double>(listen().total());
    };
    const double quiet = at_volume(25), loud = at_volume(100);
    EXPECT_GT(quiet, 0);
    EXPECT_LT(quiet, loud / 2);
    EXPECT_LT(at_volume(0), quiet / 10);  // a change of volume takes a moment, so that it does not click
    audio_set_music_volume(settings.music_volume);
}

TEST_F(Sound, AMissingOrDamagedFilePlaysNothing) {
    const ScratchRoots disk;
    disk.put("home/noise.mp3", std::string(5000, '\xFF'));
    disk.put("home/cut.wav", "RIFF\x24\x10\x01\x01WAVEfmt ");
    for (const char* file : {"absent.mp3", "noise.mp3", "cut.wav"}) {
        audio_stream_open(file, SoundStream::Music, 1);
        EXPECT_FALSE(video_play_file(file)) << file;
        EXPECT_EQ(listen().total(), 0) << file;
    }
}

TEST_F(Sound, APlaylistIgnoresAnOverlongLine) {
    {
        const ScratchRoots disk;
        // A line's characters past the 200th are dropped, not read as a line of their own.
        write_text_file("Audio\\music.txt", "GENERAL_MUSIC\n" + std::string(120, 'x') + ".mp3\nshort.mp3" +
                                                std::string(200, ' ') + "stray.mp3\n");
        load_music_playlists();
        EXPECT_EQ(music_player.lists.general, std::vector<std::string>{"audio\\music\\short.mp3"});
    }
    load_music_playlists();
}

TEST_F(Sound, AFilmPlaysWithItsSoundUntilAKeyIsPressed) {
    constexpr char kIntro[] = "Binks\\orvo_intro.bik";
    std::uint32_t start = clock_ms();
    ASSERT_TRUE(video_play_file(kIntro));
    EXPECT_NEAR(elapsed_since(start), 10'000, 100);
    EXPECT_GT(heard_lately(5000).total(), 0);

    start = clock_ms();
    platform::headless::post_event({.kind = platform::EventKind::KeyDown});
    ASSERT_TRUE(video_play_file(kIntro));
    EXPECT_LT(elapsed_since(start), 100);
    EXPECT_EQ(current_screen, ScreenId::City);
}

// While a film plays the main window hands its events to the player, so losing the focus pauses the film and leaves
// the window as it was. What comes after the key that ends the film is the window's own again.
TEST_F(Sound, TheWindowsEventsAreTheFilmsUntilItEnds) {
    using platform::EventKind;
    constexpr char kIntro[] = "Binks\\orvo_intro.bik";
    ASSERT_TRUE(video_player_exists()) << "made with the main window";
    ASSERT_FALSE(is_focus_lost());
    platform::headless::post_event({.kind = EventKind::FocusLost});
    platform::headless::post_event({.kind = EventKind::KeyDown});
    ASSERT_TRUE(video_play_file(kIntro));
    EXPECT_FALSE(is_focus_lost());

    platform::headless::post_event({.kind = EventKind::KeyDown});
    platform::headless::post_event({.kind = EventKind::KeyDown, .key = Key::Shift});
    ASSERT_TRUE(video_play_file(kIntro));
    EXPECT_TRUE(keyboard.shift_held);
    keyboard.shift_held = false;
}

// The player takes the releases of the buttons while a film lasts, so none is held when it ends: neither the one
// whose click began it nor the one whose press ended it.
TEST_F(Sound, NoMouseButtonIsHeldAfterAFilm) {
    constexpr char kIntro[] = "Binks\\orvo_intro.bik";
    pointer_input.left = pointer_input.right = true;
    platform::headless::post_event({.kind = platform::EventKind::ButtonDown, .button = platform::MouseButton::Left});
    ASSERT_TRUE(video_play_file(kIntro));
    EXPECT_FALSE(pointer_input.left);
    EXPECT_FALSE(pointer_input.right);
}

// The player may be missing, when it could not be made with the window: then no film plays and nothing else
// changes, neither the screen nor the music.
TEST_F(Sound, WithoutAPlayerNoFilmPlays) {
    struct MadeAgain {
        ~MadeAgain() { create_video_player(); }
    } made_again;
    constexpr char kIntro[] = "Binks\\orvo_intro.bik";
    destroy_video_player();
    EXPECT_FALSE(video_player_exists());
    audio_stream_open(kTune, SoundStream::Music, 1);
    const std::uint32_t start = clock_ms();
    EXPECT_FALSE(video_play_file(kIntro));
    EXPECT_EQ(clock_ms(), start);
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_TRUE(audio_stream_is_playing(SoundStream::Music));

    current_screen = ScreenId::Video;
    mouse.left_released = true;
    video_screen_input();
    video_copy_frame();
    video_close();
    EXPECT_EQ(current_screen, ScreenId::Video);
    clear_mouse_clicks();
    current_screen = ScreenId::City;
}

TEST_F(Sound, ATuneInterruptsTheMusicWhichThenGoesOn) {
    music_state_reset();
    music_update();
    listen();
    play_special_tune(SpecialTune::Games);
    music_update();
    EXPECT_EQ(music_player.mode, MusicMode::Interrupted);
    listen(20'000);
    music_update();
    EXPECT_EQ(music_player.mode, MusicMode::General);
    EXPECT_EQ(music_player.general_track, 1);
    EXPECT_GT(listen().total(), 0);
}

TEST_F(Sound, AMissingVoiceLeavesTheMusicAlone) {
    music_state_reset();
    music_update();
    ASSERT_TRUE(audio_stream_is_playing(SoundStream::Music));
    {
        const ScratchRoots nothing(ScratchRoots::Data::Empty);
        play_god_voice(GOD_HERMES, GodVoice::Arrival);
    }
    EXPECT_EQ(music_player.mode, MusicMode::General);
    EXPECT_TRUE(audio_stream_is_playing(SoundStream::Music));
    EXPECT_FALSE(audio_stream_is_playing(SoundStream::Voice));
}

TEST_F(Sound, AnActiveGodOnTheMapIsAThreatHostileOrNot) {
    GodState& god = gods[GOD_HERMES];
    god.active = GOD_ACTIVE;
    god.hostile = 0;
    ASSERT_TRUE(spawn_god_figure(GOD_HERMES, kMapSide / 2, kMapSide / 2));
    EXPECT_TRUE(city_under_threat());
    god.hostile = 1;
    EXPECT_TRUE(city_under_threat());
    god.active = GOD_PASSIVE;
    EXPECT_FALSE(city_under_threat());
}

TEST_F(Sound, TheMusicFadesInStepsOfFiveAndOnlyWhileItPlays) {
    audio_set_music_volume(52);
    audio_stream_open(kTune, SoundStream::Music, kEndless);
    std::uint32_t start = clock_ms();
    audio_music_fade_out();
    EXPECT_EQ(elapsed_since(start), 11 * 33) << "47, 42, ... 2 and a last step to -3";
    EXPECT_FALSE(audio_stream_is_playing(SoundStream::Music));
    start = clock_ms();
    audio_music_fade_out();
    EXPECT_EQ(elapsed_since(start), 0u);

    audio_stream_open(kTune, SoundStream::Music, kEndless);
    start = clock_ms();
    audio_stream_fade_and_close(SoundStream::Music);
    EXPECT_EQ(elapsed_since(start), 0u);
    EXPECT_FALSE(audio_stream_is_playing(SoundStream::Music));
    audio_set_music_volume(settings.music_volume);
}

TEST_F(Sound, RaisedMixFragmentsAreWorkedOutFromTheSavedValue) {
    audio_set_mix_fragments(8);
    audio_raise_mix_fragments(50);
    EXPECT_EQ(audio_mix_fragments(), 36);
    audio_raise_mix_fragments(50);
    EXPECT_EQ(audio_mix_fragments(), 36);
    audio_restore_mix_fragments();
    EXPECT_EQ(audio_mix_fragments(), 8);
    // More than the output can buffer is not lowered by a raise.
    audio_set_mix_fragments(100);
    audio_raise_mix_fragments(50);
    EXPECT_EQ(audio_mix_fragments(), 100);
    audio_restore_mix_fragments();
    audio_set_mix_fragments(sound_frags);
}

TEST_F(Sound, ANewNameTableForgetsTheCachedSoundsOfTheOldOne) {
    const int collapse = register_sound_file("audio\\wavs\\collapse.wav");
    ASSERT_TRUE(audio_play_sample({.sample = collapse}));
    listen();
    ASSERT_TRUE(sample_names_reserve(1000));
    for (int sample = 0; sample <= collapse; ++sample) sample_names_add("audio\\wavs\\absent" + std::to_string(sample));
    EXPECT_FALSE(audio_play_sample({.sample = collapse})) << "the index now names a file that is not there";
    sound_setup();
}

TEST_F(Sound, TheMusicStepsOnTheFirstFrameAfterAResetAndThenEverySixth) {
    music_state_reset();
    std::vector<bool> due;
    for (int frame = 0; frame < 13; ++frame) due.push_back(music_frame_due());
    EXPECT_EQ(due, (std::vector<bool>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(Sound, TheMenuKeepsTheCityMusicAwayEvenWithoutItsTune) {
    music_state_reset();
    audio_stream_open(kTune, SoundStream::Music, kEndless);
    {
        const ScratchRoots nothing(ScratchRoots::Data::Empty);
        play_menu_music();
    }
    EXPECT_EQ(music_player.mode, MusicMode::Menu);
    EXPECT_FALSE(audio_stream_is_playing(SoundStream::Music));
    music_update();
    EXPECT_FALSE(audio_stream_is_playing(SoundStream::Music));
    music_state_reset();
}

TEST_F(Sound, TheCampaignVoiceSpeaksWithTheMusicOffButItsMusicIsSilent) {
    const auto tune = read_file(kTune);
    ASSERT_TRUE(tune);
    const ScratchRoots disk;
    disk.put("home/audio/voice/campaign/c8_v.mp3", std::string(tune->begin(), tune->end()));
    for (const int music_on : {0, 1}) {
        settings.music_on = music_on;
        play_campaign_victory();
        EXPECT_TRUE(audio_stream_is_playing(SoundStream::Voice)) << music_on;
        EXPECT_EQ(audio_stream_is_playing(SoundStream::Music), music_on == 1);
        stop_all_sound();
    }
    music_state_reset();
}

TEST_F(Sound, TheViewIsHeardUpToItsLastDrawnColumn) {
    const int width = sound_view_width();
    ASSERT_EQ(screen_width, 800);
    EXPECT_EQ(width, 598) << "up to the last drawn column, left of the open side panel";
    EXPECT_EQ(pan_at_screen_x(0), 0);
    EXPECT_EQ(pan_at_screen_x(width / 2), 64);
    EXPECT_EQ(pan_at_screen_x(width), 127);

    constexpr int kMiddle = kMapSide / 2;
    center_view_on_tile(tile_index(kMiddle, kMiddle));
    std::optional<Point> beyond;
    for (int y = 0; y < kMapSide && !beyond; ++y) {
        for (int x = 0; x < kMapSide && !beyond; ++x) {
            const Point at = tile_to_screen(x, y);
            if (at.x > width && at.x <= width + 2 && at.y >= 0 && at.y < screen_height) beyond = Point{x, y};
        }
    }
    ASSERT_TRUE(beyond) << "a tile in the view's last two columns of pixels";
    play_figure_death_sound(create_figure(kPlayerRuler, FIG_CLERK, beyond->x, beyond->y, DIR_N, true));
    EXPECT_EQ(listen(4000).total(), 0);
}

TEST_F(Sound, ThePositionalVoiceRefusesAStereoFileAndStaysUsable) {
    const int mono = register_sound_file("audio\\wavs\\collapse.wav");
    const int stereo = register_sound_file("audio\\music\\s_games.mp3");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(audio_play_3d_sample({.sample = mono, .position = {-10, 0, 0}}));
        const Loudness heard = listen();
        EXPECT_GT(heard.left, 2 * heard.right);
        audio_stop_3d_sample();
        EXPECT_FALSE(audio_play_3d_sample({.sample = stereo}));
    }
}

TEST_F(Sound, AnAmbientSetKeepsWhatItDoesNotSay) {
    const AmbientSounds before = ambient_sounds;
    {
        const ScratchRoots disk;
        write_text_file("Audio\\sound_fx7.txt",
                        "FREQUENCY_L1 900\nFREQUENCY_L2 240\nbreeze1.wav 5 N 4 0 4 R 0 90 X 2 -1 -1\nbreeze1.wav\n");
        write_text_file("Audio\\sound_fx8.txt", "breeze1.wav\n");
        for (int round = 0; round < 20; ++round) {
            load_ambient_set(7);
            ASSERT_EQ(ambient_sounds.layer1.size(), 2u);
            const AmbientLayer1Entry &first = ambient_sounds.layer1[0], &second = ambient_sounds.layer1[1];
            EXPECT_EQ(second.pattern, first.pattern) << "a random pattern is not drawn again";
            EXPECT_EQ(second.least_seconds, first.least_seconds);
            EXPECT_EQ(second.most_seconds, first.most_seconds);
            EXPECT_EQ(second.rate_spread, 5);
            EXPECT_EQ(second.turn, AmbientTurn::Either);
        }
        load_ambient_set(8);
        EXPECT_EQ(ambient_sounds.layer1_frequency, 900);
        EXPECT_EQ(ambient_sounds.layer2_frequency, 240);
    }
    ambient_sounds = before;
}

TEST_F(Sound, AnAmbientSoundDriftsInStaysAndLeaves) {
    {
        const ScratchRoots disk;
        write_text_file("Audio\\sound_fx7.txt",
                        "breeze1.wav 0 N 4 0 4 C 0 90 CCW 2 2 2\n" + std::string(90, 'x') + "\n");
        load_ambient_set(7);
    }
    ASSERT_EQ(ambient_sounds.layer1.size(), 1u) << "the overlong line is ignored";
    const std::uint32_t start = clock_ms();
    ambient_play_layer1(ambient_sounds.layer1.front());
    for (int frame = 0; frame < 1000 && ambient_layer1_playing(); ++frame) {
        ambient_update();
        platform::headless::advance_clock(25);
    }
    EXPECT_NEAR(elapsed_since(start), 79 * 25 + 2000 + 106 * 25, 100);
    EXPECT_FALSE(audio_3d_is_playing());
}

}  // namespace
}  // namespace orvo
