#pragma once

#include <functional>

#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_city.h"

namespace orvo {

// Moves the city's favour and adds the line to its history.
void change_favour(WorldCity& place, int change, HistoryLine line);

// One deed of the player's moves the favour of the city concerned by `own_change`, and that of every other active city
// by what `others_change` gives for its relation. Each change but 0 is logged; the onlookers take the line's role or,
// if it has none, that of their relation.
void spread_favour(WorldCity& concerned, int own_change, const HistoryLine& line,
                   const std::function<int(CityRelation)>& others_change);

}  // namespace orvo
