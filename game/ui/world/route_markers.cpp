#include <algorithm>
#include <optional>

#include "game/figures/figure.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/myth_table.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_places.h"
#include "game/ui/world/world_view.h"

namespace orvo {

std::vector<WorldMapMarkerHit> world_markers;
int selected_world_marker = -1;

namespace {

constexpr std::size_t kMaxMarkers = 100;
constexpr int kFleetKinds = 5;
// The marker grows from its small image to its middle and large ones above these numbers of soldiers.
constexpr int kSmallForce = 32;
constexpr int kMiddlingForce = 66;

bool by_sea(const WorldRoute& route) { return route.route_type != WORLD_ROUTE_LAND; }

// `owner` is null for the player's own army.
int route_marker_image(const WorldRoute& route, const WorldCity* owner, int soldiers) {
    const int size = soldiers <= kSmallForce ? 0 : soldiers <= kMiddlingForce ? 1 : 2;
    if (!by_sea(route)) return first_image(owner ? ImageGroup::WorldForeignArmy : ImageGroup::WorldPlayerArmy) + size;
    if (!owner) return first_image(ImageGroup::WorldPlayerFleet) + size;
    const int kind = owner->picture >= 0 && owner->picture < kFleetKinds ? owner->picture : 0;
    return first_image(ImageGroup::WorldForeignFleet + kind) + size;
}

// The screen area of an image centred that far along the route; nothing for a route without points.
std::optional<Rect> place_on_route(const WorldRoute& route, int percent, int image) {
    const auto points = world_route_points(route);
    if (points.empty()) return std::nullopt;
    const WorldRoutePoint& point =
        points[std::min(points.size() * std::clamp(percent, 0, 100) / 100, points.size() - 1)];
    const ImageSize size = sprite_image_size(image);
    const Point corner = world_to_screen({point.x - size.width / 2, point.y - size.height / 2});
    return Rect{corner.x, corner.y, size.width, size.height};
}

void list_marker(const WorldMapMarkerHit& marker) {
    if (world_markers.size() < kMaxMarkers) world_markers.push_back(marker);
}

void draw_hero_badges(const ScenarioEvent& event, Rect marker, bool beside_army) {
    constexpr Point kOffsets[] = {{0, 0}, {10, 10}, {-10, -10}, {10, -10}};
    int place = beside_army ? 1 : 0;
    for (int role = 0; role < kHeroRoles; ++role) {
        const int hero = myth_role_hero(role);
        // The last role gets no badge of its own when its hero is one of the first two roles'.
        const bool repeats = role == kHeroRoles - 1 && (hero == myth_role_hero(0) || hero == myth_role_hero(1));
        if (hero == HERO_NONE || repeats) continue;
        const int figure = hero_record_figure(hero);
        if (figure == 0 || figures[figure].unit_number != event.index) continue;
        const Point offset = kOffsets[place++];
        draw_image(ImageGroup::WorldHeroBadge, role, marker.x + offset.x, marker.y + offset.y);
    }
}

// They keep pace with the player's army, on their own route to the same place.
void draw_lent_troops(const ScenarioEvent& event, const RouteProgress& army) {
    const int goal = get_event_other_city_index(event);
    const WorldRoute* route = find_world_route(event.lending_city, goal);
    if (!route) return;
    const bool same_way = (route->city_a == goal) == (army.route->city_a == goal);
    const int image = route_marker_image(*route, &world_cities[event.lending_city], event.lent_troops);
    if (const auto area = place_on_route(*route, same_way ? army.percent : 100 - army.percent, image)) {
        draw_sprite(image, area->x, area->y);
        list_marker({event.index, *area, by_sea(*route), true});
    }
}

void draw_route_marker(const ScenarioEvent& event, const RouteProgress& progress) {
    const bool own = event.kind == EVENT_REQUEST || event.kind == EVENT_GOD_QUEST;
    const WorldCity* owner = own ? nullptr : get_event_world_city(event);
    // A strike force is shown by the might of the city that sends it.
    const int soldiers = own                                         ? event.army_strength
                         : event.kind == EVENT_STRIKE_FORCE && owner ? get_city_army_strength(*owner)
                                                                     : event.amount;
    const int image = route_marker_image(*progress.route, owner, soldiers);
    const std::optional<Rect> area = place_on_route(*progress.route, progress.percent, image);
    if (!area) return;
    const bool has_army = !own || soldiers > 0;
    if (has_army) draw_sprite(image, area->x, area->y);
    draw_hero_badges(event, *area, has_army);
    list_marker({event.index, *area, by_sea(*progress.route), false});
    if (event.has(EVENT_FLAG_TROOPS_LENT)) draw_lent_troops(event, progress);
}

}  // namespace

void draw_route_markers() {
    world_markers.clear();
    for (const ScenarioEvent& event : listed_events()) {
        if (!is_event_time_left(event)) continue;
        // Of the requests, only troops march; a god's quest may take a hero instead.
        if (event.kind == EVENT_REQUEST && event.subtype != ITEM_TROOPS) continue;
        if (const auto progress = get_event_route_progress(event)) draw_route_marker(event, *progress);
    }
}

}  // namespace orvo
