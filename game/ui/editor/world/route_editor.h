#pragma once

#include "game/scenario/world/world_routes.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// False when the route has no room for another node.
bool insert_route_node(WorldRoute& route, int after, Point at);
// A route keeps at least two nodes.
void remove_route_node(WorldRoute& route, int node);

void draw_route_panel();
void route_editor_input();

}  // namespace orvo
