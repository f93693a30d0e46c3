#pragma once

#include <cstdint>

namespace orvo {

// Set by whoever wants the program to end; the main loop then closes the window.
extern bool quit_requested;

// The map editor runs, not a game.
extern bool editor_active;
// The editor works on a map of the maps folder that the command line named.
extern bool editor_map_from_command_line;
// Set when a map has been written.
extern bool map_saved;

// While not 0 the mission-start save and the monthly autosave are not made.
enum MissionStartSave : std::uint8_t { START_SAVE_DUE, START_SAVE_MADE, START_SAVE_SUPPRESSED };
extern std::uint8_t mission_start_save_state;
extern bool autosave_block_flag;

// Switches for developers and typed codes.
extern bool freeze_flag;                 // houses do not evolve, and nothing burns or collapses
extern bool desirability_override_flag;  // every house counts as desirable enough
extern bool free_construction_mode;
extern bool debug_mode_flag;  // every building is available
extern bool alternative_images;
extern bool alternative_missiles;
extern bool sound_tuning;
extern int cheat_use_count;
inline bool happiness_shown = false;  // the people's sentiment is written over the city view

// The god's event that a developer has picked, which is named over the city view.
struct DebugGodEvent {
    int kind = 0;  // 0 none; then a major and a minor good one, and a major and a minor bad one
    int god = 0;
    int level = 0;
};
inline DebugGodEvent debug_god_event;

// The lowest difficulty that the running mission was played at; not saved.
extern int mission_difficulty;
// The year in which the scenario's time runs out.
extern std::int32_t scenario_end_year;
// While set, the side panel does not open the world map.
extern std::int32_t world_map_lock;
// Not 0: the population advisor shows the census in place of the history.
extern std::int32_t population_graph_mode;

}  // namespace orvo
