#include "game/shell/base/game_flags.h"

namespace orvo {

bool quit_requested = false;
bool editor_active = false;
bool editor_map_from_command_line = false;
bool map_saved = false;

std::uint8_t mission_start_save_state = START_SAVE_DUE;
bool autosave_block_flag = false;

bool freeze_flag = false;
bool desirability_override_flag = false;
bool free_construction_mode = false;
bool debug_mode_flag = false;
bool alternative_images = false;
bool alternative_missiles = false;
bool sound_tuning = false;
int cheat_use_count = 0;

int mission_difficulty = 0;
std::int32_t scenario_end_year = 0;
std::int32_t world_map_lock = 0;
std::int32_t population_graph_mode = 0;

}  // namespace orvo
