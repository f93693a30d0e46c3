#include "game/economy/buildings/access.h"

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/notices.h"
#include "game/economy/people/immigration.h"
#include "game/economy/storage/storage.h"
#include "game/map/construction/stadium.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/road_access.h"
#include "game/map/searches/water_tiles.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {
namespace {

constexpr int kFullAccess = 100;
constexpr int kDaysWithoutRoad = 5;  // until a house is given up
constexpr int kDaysCutOff = 8;       // that an empty plot outlasts with a road that leads nowhere
constexpr int kBreachAttempts = 15;
constexpr int kRoadBlockedAlert = 6;

bool is_road(TilePos tile) { return terrain_has(tile_index(tile), TERRAIN_ROAD); }

// A dock's road may also run past its dock house.
template <class FindRoad>
std::optional<TilePos> find_dock_road(const Building& dock, FindRoad find_road) {
    if (find_road_next_to_footprint(dock.x, dock.y, dock.size)) return find_road(dock.x, dock.y, dock.size);
    const Building& house = buildings[dock.next_part];
    const int side = storage_yard_size(house.type);
    return find_road_next_to_footprint(house.x, house.y, side) ? find_road(house.x, house.y, side) : std::nullopt;
}

bool has_access(Building& building) {
    const int id = building_id_of(building);
    if (is_workshop_type(building.type)) {
        building.road_adjacent =
            building.type == BUILD_HORSE_RANCH || find_road_next_to_footprint(building.x, building.y, building.size);
        if (!building.road_adjacent) return false;
    }
    switch (building.type) {
        case BUILD_AGORA_SMALL:
        case BUILD_AGORA_LARGE: return true;
        case BUILD_STOREHOUSE_BAY:
        case BUILD_DOCK_HOUSE: return buildings[get_building_root_part(id)].access != 0;
        case BUILD_DOCK: return find_dock_road(building, find_road_next_to_footprint).has_value();
        case BUILD_PALACE: {
            const std::optional<TilePos> entry = find_palace_tile();
            return entry && is_road(*entry);
        }
        default:
            return is_monument_type(building.type) ? monument_exit_tile(id).has_value() : is_road(building.road_tile());
    }
}

void flood_from_entry() { can_reach_tile_17c(scenario.entry_point.x, scenario.entry_point.y, kNoTarget, kNoTarget); }

bool exit_was_reached() { return grids.route_distance[tile_index(scenario.exit_point.pos())] > 0; }

void join_network(Building& building, TilePos road) {
    building.set_road_tile(road);
    building.roadnet = grids.road_network[tile_index(road)];
}

void connect(Building& building, std::optional<TilePos> road) {
    building.entry_distance = 0;
    if (!road) return;
    join_network(building, *road);
    building.entry_distance = static_cast<std::int16_t>(std::min(grids.route_distance[tile_index(*road)], INT16_MAX));
}

bool is_empty_plot(const Building& house) { return house.type == BUILD_HOUSE1 && house.pop == 0; }

void abandon_house(Building& house) {
    if (house.pop > 0) vagrants_from_tile(house.x, house.y, house.pop);
    house.pop = house.days_unconnected = 0;
    house.state = BuildingState::Removed;
}

// `cut_off_house` receives the house to point out to the player.
void connect_house(Building& house, int& cut_off_house) {
    const std::optional<TilePos> road = find_road_next_to_footprint(house.x, house.y, house.size);
    connect(house, road);
    if (house.entry_distance > 0) {
        house.days_unconnected = 0;
        return;
    }
    if (!road) {
        if (++house.days_unconnected >= kDaysWithoutRoad) abandon_house(house);
        return;
    }
    if (house.days_unconnected == 0 && (!cut_off_house || is_empty_plot(house))) cut_off_house = building_id_of(house);
    if (++house.days_unconnected <= kDaysCutOff) return;
    house.days_unconnected = 0;
    if (is_empty_plot(house)) house.state = BuildingState::Removed;
}

void connect_like_main_part(Building& part) {
    const Building& main = buildings[get_building_root_part(building_id_of(part))];
    part.roadnet = main.roadnet;
    part.entry_distance = main.entry_distance;
    part.set_road_tile(main.road_tile());
}

void connect_building(Building& building) {
    const int id = building_id_of(building);
    switch (building.type) {
        case BUILD_STOREHOUSE:
        case BUILD_TRADING_POST:
            return connect(building, find_reached_road_next_to_footprint(building.x, building.y,
                                                                         storage_yard_size(building.type)));
        case BUILD_DOCK:
            if (const auto road = find_dock_road(building, find_reached_road_next_to_footprint))
                connect(building, road);
            return;
        case BUILD_PALACE:
            if (const auto entry = building.is_main_part() ? find_palace_tile() : std::nullopt) {
                join_network(building, *entry);
            }
            return;
        case BUILD_STOREHOUSE_BAY:
        case BUILD_DOCK_HOUSE:
        case BUILD_HORSE_CORRAL: return connect_like_main_part(building);
        case BUILD_STADIUM: return update_stadium_road_access(id);
        case BUILD_HORSE_RANCH: return connect(building, find_reached_road_next_to_agora(building.x, building.y));
        default: break;
    }
    if (!is_monument_type(building.type)) {
        connect(building, find_reached_road_next_to_footprint(building.x, building.y, building.size));
    } else if (const auto work_tile = monument_part_work_tile(id)) {
        building.set_road_tile(*work_tile);
    }
}

// Tears down the first wall on the way from one point to the other; true when that has joined entry and exit.
bool breach(MapPoint from, MapPoint to) {
    can_reach_tile_17c_walls(from.x, from.y, to.x, to.y);
    recompute_movement_grid();
    flood_from_entry();
    return exit_was_reached();
}

bool breach_walls() {
    for (int attempt = 0; attempt < kBreachAttempts; ++attempt) {
        if (breach(scenario.entry_point, scenario.exit_point) || breach(scenario.exit_point, scenario.entry_point)) {
            return true;
        }
    }
    return false;
}

// True when a breach has joined entry and exit; failing that the newest building makes way.
bool reopen_way_to_exit() {
    const bool joined = breach_walls();
    if (joined) {
        post_city_message(breached_wall_tile ? MESSAGE_AT_PLACE : MESSAGE_GENERAL, 0, breached_wall_tile,
                          notice_context_with_reason(PHRASE_road_to_exit2_title), kRoadBlockedAlert);
        cancel_pending_undo();
        breached_wall_tile = 0;
    } else {
        buildings_destroy_newest();
    }
    recompute_passability_grid();
    recompute_wall_walk_grid();
    refresh_all_wall_images();
    refresh_whole_map();
    return joined;
}

}  // namespace

void buildings_update_access() {
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        Building& building = buildings[id];
        if (building.state == BuildingState::Free) continue;
        if (building.type == BUILD_STADIUM) {
            update_stadium_access_value(id);
        } else {
            building.access = has_access(building) ? kFullAccess : 0;
        }
    }
}

void buildings_update_entry_connection() {
    flood_from_entry();
    const bool exit_cut_off = scenario.entry_point.is_set() && scenario.exit_point.is_set() && !exit_was_reached();

    int cut_off_house = 0;
    for_each_building([&](Building& building) {
        building.set_road_tile({});
        if (building.is_house) {
            connect_house(building, cut_off_house);
        } else {
            connect_building(building);
        }
    });

    const bool joined = !exit_cut_off || reopen_way_to_exit();
    if (joined && cut_off_house) {
        show_popup_message(ADVICE_HOUSES_CUT_OFF);
        show_popup_message(ADVICE_RECONNECT_HOUSES);
        center_view_on_tile(buildings[cut_off_house].tile_index);
    }
}

void buildings_destroy_newest() {
    int newest = 0;
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        if (buildings[id].in_use_or_new() && (!newest || buildings[id].serial > buildings[newest].serial)) newest = id;
    }
    if (!newest) return;

    const int main = get_building_root_part(newest);
    breached_wall_tile = buildings[main].tile_index;
    post_city_message(MESSAGE_AT_PLACE, 0, breached_wall_tile,
                      notice_context_with_reason(PHRASE_road_exit_blocked_title));
    building_collapse(main);
    recompute_land_routes();
}

bool dock_site_reachable(int x, int y, int side) {
    return fill_ship_distances(scenario.river_entry.x, scenario.river_entry.y) &&
           footprint_ring_has_reached_water(x, y, side);
}

}  // namespace orvo
