// Plays a movie over the whole window. The caller waits, and the player takes the window's events meanwhile.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "game/audio/engine.h"
#include "game/shell/base/files.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/window_events.h"
#include "game/shell/base/log.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/movie.h"

namespace orvo {
namespace {

using platform::EventKind;

constexpr int kFullScreenWidth = 640;
constexpr int kFullScreenHeight = 480;
constexpr int kPausedWaitMs = 200;

struct VideoPlayer {
    std::unique_ptr<platform::Movie> movie;  // null while none plays
    ScreenId saved_screen = ScreenId::Start;
    int surface_width = 0;
    int surface_height = 0;
    std::vector<std::uint16_t> surface;
    bool paused = false;
    int played_ms = 0;
};

std::unique_ptr<VideoPlayer> player;  // made with the main window

void pause_movie(bool paused) {
    player->paused = paused;
    set_voice_control(kMovieVoice, &platform::VoiceControls::paused, paused);
}

bool is_playing() { return video_is_playing() && !quit_requested; }

// `last_time` is the clock as of `played_ms`. Time spent paused does not count. The events go to the main window,
// which hands them to the player while the movie lasts; those that come after its end are the game's.
void wait_for_next_picture(std::uint32_t& last_time) {
    do {
        const int due_in = player->movie->next_picture_time() - player->played_ms - elapsed_since(last_time);
        if (player->paused || due_in > 0) platform::wait_for_event(player->paused ? kPausedWaitMs : due_in);
        const std::uint32_t now = clock_ms();
        if (!player->paused) player->played_ms += static_cast<int>(now - last_time);
        last_time = now;
        while (const auto event = platform::poll_event()) main_window_proc(*event);
    } while (is_playing() && (player->paused || player->played_ms < player->movie->next_picture_time()));
}

void video_run(const platform::SharedBytes& file) {
    // A full screen is scaled to the desktop, so in the smallest mode the movie fills it.
    const bool switched = settings.full_screen && platform::set_display_mode(kFullScreenWidth, kFullScreenHeight, true);
    player->surface_width = switched ? kFullScreenWidth : screen_width;
    player->surface_height = switched ? kFullScreenHeight : screen_height;
    player->surface.assign(player->surface_width * player->surface_height, 0);

    const int volume = settings.music_on ? settings.music_volume : 0;
    platform::play_voice(kMovieVoice, platform::open_sound_stream(file), {.volume = volume});
    for (std::uint32_t time = clock_ms(); is_playing() && player->movie->advance();) {
        video_copy_frame();
        wait_for_next_picture(time);
    }
    // The decoder stops at the first damaged picture, so its error is known once the pictures have ended.
    if (player->movie && !player->movie->error().empty()) log_line("ERR: Bink error: " + player->movie->error());
    video_close();

    if (switched) platform::set_display_mode(screen_width, screen_height, true);
    // The release of a button that began the movie has gone to the player.
    pointer_input.left = pointer_input.right = false;
}

}  // namespace

void create_video_player() { player.reset(new (std::nothrow) VideoPlayer); }

void destroy_video_player() { player.reset(); }

bool video_player_exists() { return player != nullptr; }

bool video_is_playing() { return player && player->movie; }

void video_window_proc(const platform::Event& event) {
    if (!video_is_playing()) return;
    switch (event.kind) {
        case EventKind::FocusLost:
        case EventKind::Minimised: return pause_movie(true);
        case EventKind::FocusGained:
        case EventKind::Restored: return pause_movie(false);
        case EventKind::Exposed: return video_copy_frame();
        case EventKind::CloseRequested: quit_requested = true; [[fallthrough]];
        case EventKind::KeyDown: return video_close();
        case EventKind::ButtonDown:
            if (event.button == platform::MouseButton::Left) video_close();
            return;
        default: return;
    }
}

bool video_play_file(std::string_view path) {
    if (!player) return false;
    video_close();
    using enum SoundStream;
    for (const SoundStream stream : {Music, Ambient, Voice}) audio_stream_close(stream);
    const auto file = std::make_shared<const platform::Bytes>(read_file(path).value_or(platform::Bytes{}));
    player->movie = platform::open_movie(file);
    if (!player->movie) {
        log_line("Unable to load BINK!");
        return false;
    }
    player->saved_screen = current_screen;
    current_screen = ScreenId::Video;
    redraw_request = 0;
    video_run(file);
    return true;
}

// Centred, and cut to the surface when it is larger.
void video_copy_frame() {
    if (!video_is_playing()) return;
    const platform::Movie& movie = *player->movie;
    const int width = std::min(movie.width(), player->surface_width);
    const int height = std::min(movie.height(), player->surface_height);
    const auto corner = [&](int outer_width, int outer_height) {
        return (outer_height - height) / 2 * outer_width + (outer_width - width) / 2;
    };
    const std::uint16_t* from = movie.picture().data() + corner(movie.width(), movie.height());
    std::uint16_t* to = player->surface.data() + corner(player->surface_width, player->surface_height);
    for (int y = 0; y < height; ++y) std::copy_n(from + y * movie.width(), width, to + y * player->surface_width);
    platform::present(player->surface.data());
}

void video_close() {
    if (!video_is_playing()) return;
    platform::stop_voice(kMovieVoice);
    open_screen(player->saved_screen);
    *player = {};
}

}  // namespace orvo
