#include "game/scenario/scenario_settings.h"

namespace orvo {

ScenarioSettings scenario;
int player_world_slot;

}  // namespace orvo
