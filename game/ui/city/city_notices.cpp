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

// Ink 0 draws the font in its own dark pixels, under the coloured text.
constexpr Pixel kShadowInk = 0;
constexpr Pixel kLightYellow = 0xFF3A;
constexpr Point kNotice{7, 46};
constexpr int kPauseColumns = 28;
constexpr int kPauseRows = 3;
constexpr int kPauseY = 40;

// The darkened band behind the months left, and where their text stands.
constexpr Rect kTimeLimitBand{1, 40, 230, 20};
constexpr Rect kSurvivalBand{1, 42, 200, 18};
constexpr Point kSurvivalAt{2, 46};
constexpr Pixel kBandMask = 0x1FE3;
constexpr Point kShadowOffsets[] = {{0, -1}, {0, 1}, {1, -1}, {1, 1}};

constexpr Point kAllowAllAt{10, 61};
constexpr Point kHappinessAt{1, 81};
constexpr Point kHappinessShadowAt{2, 80};
constexpr Point kGodEventAt{0, 121};
constexpr int kGodEventGap = 1;

void draw_shadowed(std::string_view text, Point at, Pixel colour) {
    draw_text(text, at.x + 1, at.y + 1, Font::Plain, kShadowInk);
    draw_text(text, at.x, at.y, Font::Plain, colour);
}

int months_left() {
    return kMonthsPerYear * std::max(scenario_end_year - calendar.year - 1, 0) + kMonthsPerYear - calendar.month;
}

std::string countdown_text(int text_index) {
    return text_get(TextGroup::CityNotices, text_index) + (" " + format_int(months_left()));
}

void draw_time_limit() {
    const std::string text = countdown_text(kTimeLimitText);
    fill_rect_and_mask(kTimeLimitBand.x, kTimeLimitBand.y, kTimeLimitBand.width, kTimeLimitBand.height, kBandMask);
    for (const Point offset : kShadowOffsets) {
        draw_text(text, kNotice.x + offset.x, kNotice.y + offset.y, Font::Plain, kShadowInk);
    }
    draw_text(text, kNotice.x, kNotice.y, Font::Plain, kRedColour);
}

void draw_survival_time() {
    fill_rect_and_mask(kSurvivalBand.x, kSurvivalBand.y, kSurvivalBand.width, kSurvivalBand.height, kBandMask);
    draw_text(countdown_text(kSurvivalText), kSurvivalAt.x, kSurvivalAt.y, Font::Plain, kRedColour);
}

void draw_debug_lines() {
    constexpr const char* kGodEventKinds[] = {"Major Good", "Minor Good", "Major Bad", "Minor Bad"};
    if (debug_mode_flag) draw_text("Allow All ", kAllowAllAt.x, kAllowAllAt.y, Font::Plain, kWhite);
    if (happiness_shown) {
        const std::string line = format_int(city.sentiment) + " Happiness";
        draw_text(line, kHappinessShadowAt.x, kHappinessShadowAt.y, Font::Plain, kShadowInk);
        draw_text(line, kHappinessAt.x, kHappinessAt.y, Font::Plain, kWhite);
    }
    const auto& [kind, god, level] = debug_god_event;
    if (kind < 1 || kind > std::ssize(kGodEventKinds)) return;
    int x = kGodEventAt.x;
    x += draw_text(text_get(TextGroup::Gods, god), x, kGodEventAt.y, Font::Plain, kWhite) + kGodEventGap;
    x += draw_text(kGodEventKinds[kind - 1], x, kGodEventAt.y, Font::Plain, kWhite);
    x += draw_text("Event", x, kGodEventAt.y, Font::Plain, kWhite);
    x += draw_text(format_int(level), x, kGodEventAt.y, Font::Plain, kWhite);
    draw_text("Level", x, kGodEventAt.y, Font::Plain, kWhite);
}

void draw_pause_banner() {
    constexpr int kWidth = kPauseColumns * kPanelTile;
    const int x = (view_pixel_width() - kWidth) / 2;
    draw_framed_panel(x, kPauseY, kPauseColumns, kPauseRows);
    draw_text_id_centered(TextGroup::Hints, kPausedText, x, kPauseY + 18, kWidth, Font::Body);
}

}  // namespace

void draw_city_notices() {
    if (city.editor_flag) draw_shadowed(text_get(TextGroup::CityNotices, kOpenPlayText), kNotice, kLightYellow);
    if (find_time_limit_goal()) {
        draw_time_limit();
    } else if (find_goal_kind13_value()) {
        draw_survival_time();
    }
    draw_debug_lines();
    if (settings.game_paused) draw_pause_banner();
}

}  // namespace orvo
