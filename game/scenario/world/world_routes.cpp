#include "game/scenario/world/world_routes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/scenario/world/world_map.h"

namespace orvo {

Slots<WorldRoute, kWorldRoutes> world_routes;

namespace {

constexpr int kDefaultStep = 5;
constexpr int kMaxStep = 50;
constexpr int kPixelsPerMonth = 200;
constexpr int kShortestTravel = 2;
// More than fifty legs across the whole picture need. Only a damaged file asks for more.
constexpr std::size_t kMaxPoints = 120'000;

std::array<std::vector<WorldRoutePoint>, kWorldRoutes> route_points;

std::vector<WorldRoutePoint>& points_of(const WorldRoute& route) { return route_points[world_routes.id_of(route)]; }
std::span<WorldRoute> usable_routes() { return std::span(world_routes.items).subspan(1); }

// In single precision: the points are truncated, and their number sets the travel time.
void append_leg(const WorldRoute& route, int leg, std::vector<WorldRoutePoint>& points) {
    const WorldRouteNode& from = route.nodes[leg];
    const WorldRouteNode& to = route.nodes[leg + 1];
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0 || route.step == 0) return;
    for (float along = 0; along <= length && points.size() < kMaxPoints; along += route.step) {
        points.push_back({static_cast<std::int16_t>(from.x + dx / length * along),
                          static_cast<std::int16_t>(from.y + dy / length * along), static_cast<std::uint8_t>(leg)});
    }
}

bool is_sound(const WorldRoute& route) {
    return route.points == 0 && route.capacity == 0 && route.node_count <= kRouteNodes &&
           route.route_type <= WORLD_ROUTE_SEA && route.step >= 1 && route.step <= kMaxStep;
}

void place_node(WorldRoute& route, int node, Point at) {
    route.nodes[node].x = at.x;
    route.nodes[node].y = at.y;
}

bool shows_city(const WorldMapSlot& slot) { return slot.state != 0 && get_slot_world_city(slot); }

}  // namespace

std::span<const WorldRoutePoint> world_route_points(const WorldRoute& route) { return points_of(route); }

bool get_world_route_length(WorldRoute& route) {
    std::vector<WorldRoutePoint>& points = points_of(route);
    points.clear();
    for (int leg = 0; leg + 1 < std::min<int>(route.node_count, kRouteNodes); ++leg) append_leg(route, leg, points);
    route.point_count = static_cast<int>(points.size());
    return true;
}

void free_world_route_points() {
    for (WorldRoute& route : world_routes) {
        points_of(route) = {};
        route.points = 0;
        route.capacity = 0;
    }
    world_routes[0].node_count = 0;
    world_routes[0].point_count = 0;
}

void rebuild_world_route_points() {
    for (WorldRoute& route : world_routes) {
        if (is_sound(route)) {
            get_world_route_length(route);
        } else {
            reset_world_route(route);
        }
    }
}

void reset_world_route(WorldRoute& route) {
    free_world_route(route);
    route.step = kDefaultStep;
    route.points = 0;
    route.capacity = 0;
    route.city_a = -1;
    route.city_b = -1;
    route.route_type = WORLD_ROUTE_LAND;
}

void free_world_route(WorldRoute& route) {
    points_of(route).clear();
    route.point_count = 0;
    route.node_count = 0;
    route.used = 0;
}

bool keep_route_if_whole(WorldRoute& route) {
    if (route.node_count < 2) route.used = 0;
    return route.used != 0;
}

WorldRoute* find_world_route(int city_a, int city_b) {
    for (WorldRoute& route : usable_routes()) {
        if (!keep_route_if_whole(route)) continue;
        if (route.city_a == city_a && route.city_b == city_b) return &route;
        if (route.city_a == city_b && route.city_b == city_a) return &route;
    }
    return nullptr;
}

WorldRoute* first_free_world_route() {
    for (WorldRoute& route : usable_routes()) {
        if (!keep_route_if_whole(route)) return &route;
    }
    return nullptr;
}

bool is_sea_route_to_player(int place) {
    const WorldRoute* route = find_world_route(place, find_player_world_city());
    return route && route->route_type == WORLD_ROUTE_SEA;
}

int route_travel_time(const WorldRoute& route) {
    return std::max(route.step * route.point_count / kPixelsPerMonth, kShortestTravel);
}

void set_world_route_node(WorldRoute& route, int node, int x, int y) {
    if (!mouse_in_world_map_view() || node < 0 || node >= route.node_count) return;
    place_node(route, node, {x, y});
    get_world_route_length(route);
}

void toggle_route_type(WorldRoute& route) {
    route.route_type = route.route_type == WORLD_ROUTE_LAND ? WORLD_ROUTE_SEA : WORLD_ROUTE_LAND;
}

void create_world_route(int city_a, int city_b, int slot_a, int slot_b) {
    WorldRoute* route = first_free_world_route();
    if (!route) return;
    if (!is_sound(*route)) reset_world_route(*route);
    route->city_a = city_a;
    route->city_b = city_b;
    route->used = 1;
    route->node_count = 2;
    place_node(*route, 0, world_slot_anchor(world_slots[slot_a]));
    place_node(*route, 1, world_slot_anchor(world_slots[slot_b]));
    get_world_route_length(*route);
}

void build_routes_from_slot(int slot) {
    for (int other = 0; other < kWorldSlots; ++other) {
        if (other == slot || !shows_city(world_slots[other])) continue;
        create_world_route(world_slots[slot].target, world_slots[other].target, slot, other);
    }
}

void move_routes_of_slot(int slot) {
    const WorldMapSlot& moved = world_slots[slot];
    for (const WorldMapSlot& other : world_slots) {
        if (&other == &moved || !shows_city(other)) continue;
        WorldRoute* route = find_world_route(moved.target, other.target);
        if (!route) continue;
        for (const WorldMapSlot* end : {&moved, &other}) {
            place_node(*route, route->city_a == end->target ? 0 : route->node_count - 1, world_slot_anchor(*end));
        }
        get_world_route_length(*route);
    }
}

void build_all_world_routes() {
    for (int a = 0; a < kWorldSlots; ++a) {
        if (!shows_city(world_slots[a])) continue;
        for (int b = a + 1; b < kWorldSlots; ++b) {
            const int city_a = world_slots[a].target;
            const int city_b = world_slots[b].target;
            if (shows_city(world_slots[b]) && city_a != city_b && !find_world_route(city_a, city_b)) {
                create_world_route(city_a, city_b, a, b);
            }
        }
    }
}

}  // namespace orvo
