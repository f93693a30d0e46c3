#pragma once

#include <string>

#include "game/scenario/campaign/progress.h"

namespace orvo {

using HighScoreEntry = MissionResultRow;

enum class ScoreResult {
    CustomGame = 0,
    Cheated = 1,
    First = 2,
    OwnNotBeaten = 3,
    OwnBeaten = 4,
    OtherBeaten = 5,
    OtherNotBeaten = 6,
};

// The best result of each mission since the program started.
struct HighScores {
    Slots<HighScoreEntry, kProgressRows> entries{};
    int count = 0;                                 // of valid entries, as of `load_high_scores`
    ScoreResult result = ScoreResult::CustomGame;  // of the last recording
    std::string previous_holder;
};
extern HighScores high_scores;

// No rule gives points.
constexpr int kMissionScore = 0;

int mission_months_played();
void record_mission_result();
void load_high_scores();
void store_high_score(int mission, int score, int months);

}  // namespace orvo
