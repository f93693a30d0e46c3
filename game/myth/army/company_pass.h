#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"

namespace orvo {

struct SoldierCounts {
    int companies = 0;
    int companies_in_field = 0;
    int soldiers = 0;
    int soldiers_away = 0;
};

// Derived from the companies and figures, and rebuilt by the passes below.
struct MilitaryCounts {
    // count_player_companies and recount_companies
    SoldierCounts rabble, hoplites, horsemen;
    std::int32_t player_companies = 0;
    int companies_at_disposal = 0;  // player companies that are not abroad
    int companies_ready = 0;        // those that could be sent abroad: no rabble, but the guardians
    std::int32_t available_companies = 0;
    std::int32_t player_soldiers = 0;
    std::int32_t friendly_companies = 0;  // with soldiers; allies and guardians included
    std::int32_t friendly_soldiers = 0;   // a horseman counts half as much again
    int enemy_companies = 0;
    int enemy_soldiers = 0;
    int player_strength = 0;
    int enemy_strength = 0;  // 0 when no enemy soldier is on the map

    // Kept up as figures come and go.
    int player_figures = 0;  // soldiers and triremes
    int enemy_figures = 0;   // soldiers and ships
    int enemy_warships = 0;
    int enemy_transports = 0;

    // count_triremes
    int triremes = 0;
    int triremes_at_disposal = 0;

    // Any type but rabble and hoplites counts as horsemen.
    SoldierCounts& of_type(int soldier_type);
};

extern MilitaryCounts military;

// The company pass, twice a day; only the first of the two recounts.
void update_companies(bool second_pass);

void count_player_companies();
void recount_companies();
void count_triremes();
void count_enemy_ships();

// Keep the four live counts of figures and enemy ships: one call for each figure created, removed or loaded.
void reset_soldier_counts();
void count_soldier_change(int figure, bool added);

// For goals: the soldiers of this type or a better one, or the triremes.
int soldier_count_of_type(int figure_type);

// Startles the wild animals around a new building.
void alarm_companies_near(TilePos tile);

}  // namespace orvo
