#include <algorithm>
#include <string>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/render/city/geometry.h"
#include "game/render/draw/shapes.h"
#include "game/scenario/goals/outcome.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// In TextGroup::CityNotices.
constexpr int kTimeLimitText = 2;
constexpr int kSurvivalText = 3;
constexpr int kOpenPlayText = 5;
constexpr int kPausedText = 2;  // in TextGroup::Hints

constexpr Pixel kShadowInk = 0x0020;
constexpr Pixel kLightYellow = 0xFF3A;
constexpr Point kNotice{7, 46};
constexpr int kPauseColumns = 28;
constexpr int kPauseRows = 3;
constexpr int kPauseY = 40;

void draw_shadowed(std::string_view text, Point at, Pixel colour) {
    draw_text(text, at.x + 1, at.y + 1, Font::Plain, kShadowInk);
    draw_text(text, at.x, at.y, Font::Plain, colour);
}

void draw_countdown(int text_index) {
    const int months =
        kMonthsPerYear * std::max(scenario_end_year - calendar.year - 1, 0) + kMonthsPerYear - calendar.month;
    const std::string text = text_get(TextGroup::CityNotices, text_index) + (" " + format_int(months));
    draw_open_animated_bar(kPopupPanel, 1, kNotice.y - 5, text_width(text, Font::Plain) / kPanelTile + 2, true, 0);
    draw_text(text, kNotice.x + 4, kNotice.y, Font::PanelWarning);
}

void draw_debug_lines() {
    constexpr const char* kGodEventKinds[] = {"Major Good", "Minor Good", "Major Bad", "Minor Bad"};
    if (debug_mode_flag) draw_shadowed("Allow All ", {10, 61}, kWhite);
    if (happiness_shown) draw_shadowed(format_int(city.sentiment) + " Happiness", {1, 81}, kWhite);
    const auto& [kind, god, level] = debug_god_event;
    if (kind < 1 || kind > std::ssize(kGodEventKinds)) return;
    const std::string name = text_get(TextGroup::Gods, god);
    draw_shadowed(name + " " + kGodEventKinds[kind - 1] + " Event " + format_int(level) + " Level", {0, 121}, kWhite);
}

void draw_pause_banner() {
    constexpr int kWidth = kPauseColumns * kPanelTile;
    const int x = (view_pixel_width() - kWidth) / 2;
    draw_framed_panel(x, kPauseY, kPauseColumns, kPauseRows);
    draw_text_id_centered(TextGroup::Hints, kPausedText, x, kPauseY + 18, kWidth, Font::Body);
}

}  // namespace

void draw_city_notices() {
    if (city.editor_flag) {
        draw_shadowed(text_get(TextGroup::CityNotices, kOpenPlayText), kNotice, kLightYellow);
    } else if (find_time_limit_goal()) {
        draw_countdown(kTimeLimitText);
    } else if (find_goal_kind13_value()) {
        draw_countdown(kSurvivalText);
    }
    draw_debug_lines();
    if (settings.game_paused) draw_pause_banner();
}

}  // namespace orvo
