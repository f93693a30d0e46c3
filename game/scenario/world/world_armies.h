#pragma once

#include "game/scenario/events/event.h"
#include "game/scenario/world/world_city.h"

namespace orvo {

enum RankState { RANK_PRESENT = 0, RANK_WITHDRAWING = 1, RANK_RECALLED = 2, RANK_ABSENT = 4 };

// The force that one city has in the player's land.
struct WorldRank {
    int value = 0;  // foot soldiers count 2, horsemen 3, others 1
    int soldiers = 0;
    int soldiers_at_home = 0;
    RankState state = RANK_ABSENT;
};

using WorldRanking = Slots<WorldRank, kWorldCities>;
WorldRanking rank_world_cities();

// Daily: an invader who has won, or who cannot win, ends the war.
void check_world_armies();
// The city demands tribute from now on; if it already did, the scenario is lost.
void enemy_victorious(WorldCity& place, int soldiers);
// The city's army leaves.
void city_saved(WorldCity& place, bool bribed, bool silent);
void announce_invasion_landing(ScenarioEvent& event, int tile);
// The reason that the attacker's mood gives for an invasion; -1 none.
int event_mood_reason(const ScenarioEvent& event);

struct BattleResult {
    bool won = false;
    bool wiped_out = false;  // the player's whole force was lost
};

// Fights the battle of an expedition or of a call for troops, and takes the losses.
BattleResult resolve_world_battle(ScenarioEvent& event);
// The percentage that the winner of an attack loses, by its margin in percent.
int attack_loss_percent(int margin);

// A friend's troops come to the player's city, leave it again, or fall there.
void send_city_army_with_event(ScenarioEvent& event, WorldCity& place, int soldiers);
void write_off_city_army_of_event(ScenarioEvent& event, WorldCity& place);
void city_army_of_event_defeated(ScenarioEvent& event);

}  // namespace orvo
