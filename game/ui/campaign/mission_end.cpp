#include <string>

#include "game/economy/city.h"
#include "game/scenario/campaign/high_scores.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kDefeatPictureMs = 1000;
constexpr int kColumns = 34;
constexpr int kWidth = kColumns * kPanelTile;

enum EndText { TEXT_VICTORY = 0, TEXT_MAIN_MENU = 4, TEXT_REPLAY = 35 };
enum ReportText {
    TEXT_POPULATION = 4,
    TEXT_TREASURY = 5,
    TEXT_TIME = 7,
    TEXT_DIFFICULTY = 8,
    TEXT_SCORE = 9,
    TEXT_MONTHS = 15,
};
// By ScoreResult; a single map has none.
constexpr int kScoreResultTexts[] = {0, 16, 10, 11, 12, 14, 13};
constexpr TextId kRightClickHint{TextGroup::Hints, 1};

struct TimedScreen {
    TimedPicture kind = TimedPicture::Victory;
    ScreenId next = ScreenId::MainMenu;
    std::uint32_t start = 0;
    int milliseconds = 0;
};

TimedScreen timed;
bool can_replay = false;

// Each button's parameter is its label.
UiButton leave_button[] = {{64, 208, 480, 228, back_to_main_menu, TEXT_MAIN_MENU}};
UiButton leave_or_replay_buttons[] = {
    {64, 208, 208, 228, back_to_main_menu, TEXT_MAIN_MENU},
    {352, 208, 496, 228, replay_mission, TEXT_REPLAY},
};

std::span<UiButton> defeat_buttons() {
    return can_replay ? std::span<UiButton>(leave_or_replay_buttons) : leave_button;
}

Point defeat_corner() { return dialog_origin() + Point{48, 112}; }

std::string report_text(int index) { return std::string(text_get(TextGroup::MissionReport, index)) + ' '; }

std::string score_result_line() {
    const ScoreResult result = high_scores.result;
    if (result == ScoreResult::CustomGame) return "";
    std::string line = report_text(kScoreResultTexts[static_cast<int>(result)]);
    if (result == ScoreResult::OtherBeaten) line += high_scores.previous_holder;
    if (result == ScoreResult::OtherNotBeaten)
        line += text_of(high_scores.entries[settings.campaign_episode].player_name);
    return line;
}

void draw_results() {
    const auto [x, top] = dialog_origin() + Point{48, 24};
    draw_framed_panel(x, top, kColumns, 27);
    draw_text_id_centered(TextGroup::MissionEnd, TEXT_VICTORY, x, top + 24, kWidth, Font::Large);
    draw_text_id_multiline(TextGroup::VictoryHeadlines, get_briefing_headline_text(), x + 32, top + 80, kWidth - 64,
                           Font::Gold);
    const std::string lines[] = {
        report_text(TEXT_TREASURY) + format_int(city.treasury),
        report_text(TEXT_POPULATION) + format_int(city.population),
        report_text(TEXT_TIME) + format_int(mission_months_played()) + ' ' + report_text(TEXT_MONTHS),
        report_text(TEXT_DIFFICULTY) + text_get(TextGroup::Difficulty, mission_difficulty + 1),
        report_text(TEXT_SCORE) + format_int(kMissionScore),
        score_result_line(),
    };
    int y = top + 136;
    for (const std::string& line : lines) draw_text_centered(line, x, y += 28, kWidth, Font::Body);
    draw_text_centered(text_get(kRightClickHint), x, top + 396, kWidth, Font::Body);
}

void draw_defeat() {
    const auto [x, y] = defeat_corner();
    MessageContext context = phrase_context(city.defeat_title_phrase, city.defeat_text_phrase, kNoPhrase);
    context.city = city.defeat_city;
    draw_framed_panel(x, y, kColumns, 16);
    draw_text_centered(get_phrase_text_with(city.defeat_title_phrase, context), x, y + 24, kWidth, Font::Large);
    draw_text_wrapped(get_phrase_text_with(city.defeat_text_phrase, context), x + 40, y + 76, kWidth - 80, Font::Body);
    int number = 0;
    for (const UiButton& button : defeat_buttons())
        draw_framed_button(button, text_get(TextGroup::MissionEnd, button.param), hovered_button == ++number, {x, y});
}

}  // namespace

void show_timed_screen(TimedPicture kind, ScreenId next, int milliseconds) {
    timed = {kind, next, clock_ms(), milliseconds};
    open_screen(ScreenId::TimedPicture);
}

void redraw_timed_screen() {
    const bool playing = settings.custom_game || settings.campaign_episode != kNoCampaignEpisode;
    if (timed.kind == TimedPicture::Victory && !playing) return;
    draw_frontend_background(timed.kind == TimedPicture::Briefing ? FrontendPicture::Briefing
                                                                  : FrontendPicture::Victory2);
}

void timed_screen_input() {
    if (mouse.right_released || elapsed_since(timed.start) > timed.milliseconds) open_screen(timed.next);
}

void show_defeat_screens() {
    can_replay = replay_possible();
    show_timed_screen(TimedPicture::Defeat, ScreenId::MissionEnd, kDefeatPictureMs);
}

void redraw_mission_end() { draw_frontend_background(FrontendPicture::Victory2); }

void draw_mission_end() { mission_outcome == GOALS_WON ? draw_results() : draw_defeat(); }

void mission_end_input() {
    if (mission_outcome != GOALS_WON) {
        handle_buttons(defeat_corner().x, defeat_corner().y, defeat_buttons());
    } else if (mouse.right_released) {
        mission_won();
    }
}

}  // namespace orvo
