#include "game/scenario/campaign/high_scores.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/economy/calendar.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"

namespace orvo {

HighScores high_scores;

namespace {

ScoreResult compare_with(const HighScoreEntry& best, int score) {
    if (!best.in_use) return ScoreResult::First;
    if (equal_ignoring_case(text_of(best.player_name), text_of(settings.player_name)))
        return score > best.score ? ScoreResult::OwnBeaten : ScoreResult::OwnNotBeaten;
    return score > best.score ? ScoreResult::OtherBeaten : ScoreResult::OtherNotBeaten;
}

}  // namespace

int mission_months_played() { return std::abs(scenario.start_year - calendar.year) * kMonthsPerYear + calendar.month; }

void record_mission_result() {
    high_scores.result = ScoreResult::CustomGame;
    if (settings.custom_game) return;
    if (std::exchange(cheat_use_count, 0) != 0) {
        high_scores.result = ScoreResult::Cheated;
        return;
    }
    load_high_scores();
    const int mission = settings.campaign_episode;
    const int months = mission_months_played();
    const HighScoreEntry& best = high_scores.entries[mission];
    high_scores.result = compare_with(best, kMissionScore);
    if (high_scores.result == ScoreResult::OtherBeaten) high_scores.previous_holder = text_of(best.player_name);
    if (!best.in_use || kMissionScore > best.score) store_high_score(mission, kMissionScore, months);
    if (kMissionScore > campaign_progress.results[mission].score) store_mission_result(mission, kMissionScore, months);
}

void load_high_scores() {
    high_scores.count = static_cast<int>(std::ranges::count(high_scores.entries, 1, &HighScoreEntry::in_use));
}

void store_high_score(int mission, int score, int months) {
    fill_mission_result(high_scores.entries[mission], mission, score, months);
}

}  // namespace orvo
