#pragma once

#include "game/scenario/events/event.h"
#include "game/scenario/world/world_city.h"

namespace orvo {

// Posts one of the many messages whose phrases are a title, an announcement and a reason in a row.
void announce_army_news(const ScenarioEvent& event, int title, bool open_at_once = false);

// What befalls a city whose call for troops has failed. The first is true when the city was destroyed.
bool city_falls_to_monster_or_rival(WorldCity& place, ScenarioEvent& event);
void city_conquered_by_rival(WorldCity& place, ScenarioEvent& event);

// The rival that a friendly city has beaten with the player's help takes the side of its conqueror.
void rival_conquered_by_friend(const WorldCity& friendly, WorldCity& rival, ScenarioEvent& event);

}  // namespace orvo
