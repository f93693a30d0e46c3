#pragma once

#include <cstdint>

// What the editors do once the popup picker has written its choice.
namespace orvo {

// The target of the new-map list: a MapPreset, or anything above for "cancel".
extern std::int32_t new_map_preset;
void new_map_preset_chosen();

// Refuses a pick that would put a fifth food into the world.
void check_world_food_pick();
void draw_food_limit_notice();

}  // namespace orvo
