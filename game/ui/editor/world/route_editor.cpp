#include "game/ui/editor/world/route_editor.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/map/editor/brush.h"
#include "game/shell/base/mouse.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/side_panels.h"

namespace orvo {
namespace {

enum EditorText { kNoRoute = 167, kSeaRoute = 168, kLandRoute = 169 };

constexpr int kHitReach = 8;
constexpr int kFewestNodes = 2;
constexpr int kNameWidth = 170;

struct RouteHit {
    int node;
    bool on_line;  // of the leg that starts at the node
};

WorldRoute& selected_route() { return world_routes[world_editor.route]; }

bool is_editable(const WorldRoute& route) {
    return route.used && world_cities[route.city_a].used && world_cities[route.city_b].used;
}

bool is_near_mouse(int x, int y) {
    const Point at = mouse_in_world_picture();
    return std::abs(x - at.x) <= kHitReach && std::abs(y - at.y) <= kHitReach;
}

std::optional<RouteHit> hit_at_mouse(const WorldRoute& route) {
    if (!route.used) return std::nullopt;
    for (int node = 0; node < route.node_count; ++node) {
        if (is_near_mouse(route.nodes[node].x, route.nodes[node].y)) return RouteHit{node, false};
    }
    for (const WorldRoutePoint& point : world_route_points(route)) {
        if (is_near_mouse(point.x, point.y)) return RouteHit{point.leg, true};
    }
    return std::nullopt;
}

std::optional<RouteHit> hit_on_selected_route() {
    return is_editable(selected_route()) ? hit_at_mouse(selected_route()) : std::nullopt;
}

void press() {
    world_editor.dragged_node = -1;
    if (const auto hit = hit_on_selected_route()) {
        if (hit->on_line && !insert_route_node(selected_route(), hit->node, mouse_in_world_picture())) return;
        world_editor.dragged_node = hit->node + hit->on_line;
        map_edited = true;
        return;
    }
    const auto other =
        std::ranges::find_if(world_routes, [](const WorldRoute& route) { return !!hit_at_mouse(route); });
    if (other != world_routes.end()) world_editor.route = world_routes.id_of(*other);
}

void drag() {
    const Point at = mouse_in_world_picture();
    if (mouse_on_world_picture()) set_world_route_node(selected_route(), world_editor.dragged_node, at.x, at.y);
    if (!mouse.left_held) world_editor.dragged_node = -1;
}

void switch_type() {
    if (!selected_route().used) return;
    toggle_route_type(selected_route());
    rebuild_world_trade_tables(false);
    map_edited = true;
}

std::string type_text(int) {
    switch (selected_route().route_type) {
        case WORLD_ROUTE_LAND: return editor_text(kLandRoute);
        case WORLD_ROUTE_SEA: return editor_text(kSeaRoute);
        default: return editor_text(kNoRoute);
    }
}

Field type_field[] = {{{22, 220, 192, 240, switch_type}, type_text}};

}  // namespace

bool insert_route_node(WorldRoute& route, int after, Point at) {
    if (route.node_count >= kRouteNodes) return false;
    for (int node = route.node_count++; node > after + 1; --node) route.nodes[node] = route.nodes[node - 1];
    route.nodes[after + 1].x = at.x;
    route.nodes[after + 1].y = at.y;
    return get_world_route_length(route);
}

void remove_route_node(WorldRoute& route, int node) {
    if (route.node_count <= kFewestNodes) return;
    for (--route.node_count; node < route.node_count; ++node) route.nodes[node] = route.nodes[node + 1];
    get_world_route_length(route);
    map_edited = true;
}

void draw_route_panel() {
    const Point origin = world_editor_panel_origin();
    draw_fields(type_field, origin);
    if (!is_editable(selected_route())) return;
    int y = 250;
    for (const int end : {selected_route().city_a, selected_route().city_b}) {
        draw_fitted_text(city_name_within(world_cities[end], kNameWidth), {origin.x + 22, y, kNameWidth, 20});
        y += 22;
    }
}

void route_editor_input() {
    if (world_editor.dragged_node >= 0) return drag();
    if (handle_fields(type_field, world_editor_panel_origin()) || !mouse_on_world_picture()) return;
    if (mouse.left_pressed) press();
    if (!mouse.right_released || mouse.left_held) return;
    if (const auto hit = hit_on_selected_route()) remove_route_node(selected_route(), hit->node);
}

}  // namespace orvo
