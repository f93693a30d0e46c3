#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kWorldRoutes = 232;  // record 0 is never used
constexpr int kRouteNodes = 50;

enum WorldRouteType : std::uint8_t { WORLD_ROUTE_LAND = 1, WORLD_ROUTE_SEA = 2 };

// In pixels of the world picture.
struct WorldRouteNode {
    std::int16_t x;
    std::int16_t y;
    std::uint8_t reserved_4[2];
};

struct WorldRoutePoint {
    std::int16_t x;
    std::int16_t y;
    std::uint8_t leg;  // the node that its leg starts from
};

struct WorldRoute {
    std::uint8_t step;  // pixels between its points, 1..50
    std::uint8_t reserved_1[3];
    std::int32_t points;  // always 0: see world_route_points
    Slots<WorldRouteNode, kRouteNodes> nodes;
    std::int32_t point_count;
    std::int32_t capacity;  // always 0
    std::int16_t city_a;
    std::int16_t city_b;
    WorldRouteType route_type;
    std::uint8_t node_count;
    std::uint8_t used;
    std::uint8_t shown_percent;
};
static_assert(sizeof(WorldRoute) == 324);
static_assert(offsetof(WorldRoute, point_count) == 308);

extern Slots<WorldRoute, kWorldRoutes> world_routes;

// The dots of a route of `world_routes`, from its first city to its second.
std::span<const WorldRoutePoint> world_route_points(const WorldRoute& route);
// Lays the dots out anew along the nodes.
bool get_world_route_length(WorldRoute& route);
// Drops the dots of all routes, as before a file is written or read.
void free_world_route_points();
// Brings them back afterwards, and resets each route whose record is unsound.
void rebuild_world_route_points();
void reset_world_route(WorldRoute& route);
void free_world_route(WorldRoute& route);
// Whether the route is in use. One with fewer than two nodes is freed.
bool keep_route_if_whole(WorldRoute& route);

// In either order; null when there is none.
WorldRoute* find_world_route(int city_a, int city_b);
WorldRoute* first_free_world_route();
bool is_sea_route_to_player(int place);
// Months, at least 2.
int route_travel_time(const WorldRoute& route);

void set_world_route_node(WorldRoute& route, int node, int x, int y);
void toggle_route_type(WorldRoute& route);
// The slots are indexes into `world_slots`.
void create_world_route(int city_a, int city_b, int slot_a, int slot_b);
void build_routes_from_slot(int slot);
void move_routes_of_slot(int slot);
// Joins every two cities that have no route yet.
void build_all_world_routes();

}  // namespace orvo
