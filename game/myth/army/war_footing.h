#pragma once

#include <cstdint>

#include "game/shell/base/settings.h"

namespace orvo {

// Saved. While it is set the city goes on war footing by itself, and the player gives no military orders.
inline std::uint8_t& auto_defence = settings.city_alert_switch;

void war_footing_begin();
void war_footing_end();

// Flips `auto_defence`, which cannot be switched on with enemies in sight. Gives the button's image: 12 if it was on,
// else 11.
int toggle_auto_war_footing();

}  // namespace orvo
