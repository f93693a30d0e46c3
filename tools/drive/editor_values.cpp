#include "tools/drive/editor_values.h"

#include <algorithm>

#include "game/map/editor/brush.h"
#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/world/world_city.h"
#include "game/scenario/world/world_routes.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using namespace orvo;

int count_set(MapPoint point) { return point.is_set(); }

int count_set(const auto& points) {
    int count = 0;
    for (int i = 0; i < points.size(); ++i) count += points.is_set(i);
    return count;
}

int count_points() {
    const auto sum = [](const auto&... points) { return (count_set(points) + ...); };
    return sum(scenario.killer_points, scenario.prey_points, scenario.fishing_points, scenario.urchin_points,
               scenario.invasion_points, scenario.disembark_points, scenario.monster_points, scenario.disaster_points,
               scenario.earthquake_point, scenario.entry_point, scenario.exit_point, scenario.river_entry,
               scenario.river_exit);
}

int count_bends() {
    int bends = 0;
    for (const WorldRoute& route : world_routes) bends += route.used ? route.node_count - 2 : 0;
    return bends;
}

int count_tiles_with(bool (*test)(int tile)) {
    int count = 0;
    for_each_tile(whole_map(), [&](int, int, int tile) { count += test(tile); });
    return count;
}

constexpr std::pair<std::string_view, int (*)()> kValues[] = {
    {"map", [] { return int{map_edited}; }},
    {"climate", [] { return int{scenario.climate}; }},
    {"adventure", [] { return int{adventure.modified}; }},
    {"adventures", [] { return list_adventures(LIST_PLAYERS, true).count(); }},
    {"episodes", [] { return adventure.episode_count; }},
    {"first_message", [] { return adventure.first_message; }},
    {"sites", [] { return adventure.colony_site_count; }},
    {"points", count_points},
    {"raised", [] { return count_tiles_with([](int tile) { return grids.height[tile] > 0; }); }},
    {"cities", [] { return static_cast<int>(std::ranges::count(world_cities, 1, &WorldCity::used)); }},
    {"bends", count_bends},
    {"events", [] { return event_list.count; }},
    {"goals", [] { return goal_list.count; }},
    {"barred", [] { return static_cast<int>(std::ranges::count(scenario.allowed, 0)); }},
};

}  // namespace

std::int64_t edited_value(const std::string& name) {
    for (const auto& [known, read] : kValues) {
        if (known == name) return read();
    }
    throw ScriptError("no such value of the editors: " + name);
}

}  // namespace drive
