#pragma once

#include <cstdint>

namespace orvo {

// The four games take turns by year.
enum GamesKind { GAMES_GREAT = 0, GAMES_PHILOSOPHY = 1, GAMES_ATHLETICS = 2, GAMES_DRAMA = 3 };

enum GamesOutcome : std::int32_t { GAMES_POOR = 0, GAMES_GOOD_SHOWING = 1, GAMES_WON = 2 };

struct GamesState {
    std::uint8_t holder;  // the city won the last great games
    GamesOutcome outcome;
    std::uint8_t games_on;  // set between the announcement and the results
};

extern GamesState games;

// The games now running, or the next.
GamesKind games_current_kind();
// Adds this year's announcement and results, or the cancellation, to the scenario's events.
void games_schedule();
bool games_can_be_held();
// The city's strength in games of a kind: its chance to win, in percent.
int games_score(int kind);

// The steps that follow the messages of the three events.
void games_announce();
void games_results();
void games_cancelled();

// The two halves of `games_announce`.
void games_spawn_competitors();
void games_decide_outcome();

}  // namespace orvo
