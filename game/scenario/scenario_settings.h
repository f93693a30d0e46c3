#pragma once

#include <cstddef>
#include <cstdint>

#include "game/scenario/campaign/episode_record.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

// A point placed in the map editor; unset while a coordinate is negative.
struct MapPoint {
    std::int16_t x;
    std::int16_t y;

    constexpr TilePos pos() const { return {x, y}; }
    constexpr bool is_set() const { return x >= 0 && y >= 0; }
    constexpr void set(TilePos to) { x = static_cast<std::int16_t>(to.x), y = static_cast<std::int16_t>(to.y); }
    constexpr void clear() { set({-1, -1}); }
};

// N such points, stored as all x and then all y. Indexes count from 0.
template <class Coordinate, int N>
struct MapPointList {
    Slots<Coordinate, N> x;
    Slots<Coordinate, N> y;

    static constexpr int size() { return N; }
    constexpr TilePos at(int i) const { return {x[i], y[i]}; }
    constexpr bool is_set(int i) const { return x.holds(i) && x[i] >= 0 && y[i] >= 0; }
    constexpr void set(int i, TilePos to) {
        x[i] = static_cast<Coordinate>(to.x), y[i] = static_cast<Coordinate>(to.y);
    }
    constexpr void clear(int i) { set(i, {-1, -1}); }
    constexpr void clear() { x.fill(-1), y.fill(-1); }
};

constexpr int kLandInvasionPoints = 8;  // the first eight invasion points lie on land, the others on water
constexpr int kNoGames = -1;            // `games_delay` of a scenario without games
constexpr int kTradePermission = 10;    // the word of `allowed` that permits trade
constexpr int kHighFireLevel = 2;

// What the author of a map or mission has set. Saved whole in maps, saved games and adventures.
struct ScenarioSettings {
    std::int16_t start_year;  // negative: before the common era
    std::int16_t reserved_2;
    std::int16_t player_map_slot;  // the world-map slot of the map's own city
    std::uint8_t reserved_6[4];
    std::int16_t load_marker;  // cleared whenever a map is loaded
    std::uint8_t reserved_12[20];
    std::int32_t initial_funds;
    std::int16_t difficulty;  // held at 4 or below by clamp_scenario_value
    std::uint8_t reserved_38[6];
    std::int32_t map_width;
    std::int32_t map_height;
    std::int32_t map_offset;    // grid index of tile (0, 0)
    std::int32_t map_row_skip;  // the grid's side less the width
    char title[44];
    std::uint8_t water_refresh_pending;
    std::uint8_t reserved_105[19];
    char description[522];
    std::int16_t picture;  // 0..18
    std::uint8_t reserved_648[4];
    MapPointList<std::int16_t, 4> killer_points;  // wolf dens
    MapPointList<std::int16_t, 8> fishing_points;
    MapPointList<std::int16_t, 8> urchin_points;
    std::uint8_t permission_grant;  // 1: a colony was won and its monument has yet to be granted
    std::uint8_t reserved_733[7];
    std::int32_t editor_scratch;  // cleared before a map is written
    MapPointList<std::int16_t, 16> invasion_points;
    std::int16_t games_delay;    // years from the start to the first games, or kNoGames
    std::int16_t last_colony;    // world city of the colony founded last; -1 none
    std::int16_t month_counter;  // counts every month's end, in a colony too
    std::uint8_t reserved_814[90];
    MapPoint earthquake_point;
    MapPoint entry_point;
    MapPoint exit_point;
    MapPointList<std::int16_t, 8> disaster_points;
    MapPoint river_entry;  // where ships and flotsam come from
    MapPoint river_exit;
    std::int32_t no_food_needed;  // non-zero: houses are fed without granaries
    std::uint8_t reserved_960[24];
    std::uint8_t climate;     // also the map style that colours the minimap's figures
    std::uint8_t river_flag;  // 0: no flotsam on the river
    std::uint8_t fire_level;
    std::uint8_t no_heroes;  // non-zero: no hero ever announces itself
    std::uint8_t reserved_988[12];
    MapPointList<std::int32_t, 4> prey_points;  // boar dens
    Slots<std::int16_t, 100> allowed;           // build permissions; non-zero allows
    std::uint8_t reserved_1232[16];
    MapPointList<std::int32_t, 3> monster_points;
    MapPointList<std::int32_t, 3> disembark_points;  // where fleets land their troops
    char player_name[32];
    std::uint8_t reserved_1328[272];
    std::int32_t player_title;  // 0 none
    EpisodeRecord episode;      // the mission being played
    Slots<std::uint8_t, 14> own_goods;
    std::uint8_t reserved_1974[6];
    Slots<std::uint8_t, 4> buy_list;
    std::uint8_t reserved_1984[2];
    Slots<std::uint8_t, 4> sell_list;
    std::uint8_t reserved_1990[2];
    Slots<std::uint8_t, 36> quantity;  // yearly amount of each good: 0, 12, 24 or 36
    std::int32_t elapsed_months;       // stands still in a colony

    bool is_colony() const { return episode.start_mode == START_COLONY; }
    bool trade_allowed() const { return allowed[kTradePermission] != 0; }
    bool has_games() const { return games_delay != kNoGames; }
};

static_assert(sizeof(ScenarioSettings) == 2032);
static_assert(offsetof(ScenarioSettings, initial_funds) == 32);
static_assert(offsetof(ScenarioSettings, map_width) == 44);
static_assert(offsetof(ScenarioSettings, water_refresh_pending) == 104);
static_assert(offsetof(ScenarioSettings, description) == 124);
static_assert(offsetof(ScenarioSettings, picture) == 646);
static_assert(offsetof(ScenarioSettings, killer_points) == 652);
static_assert(offsetof(ScenarioSettings, permission_grant) == 732);
static_assert(offsetof(ScenarioSettings, invasion_points) == 744);
static_assert(offsetof(ScenarioSettings, games_delay) == 808);
static_assert(offsetof(ScenarioSettings, earthquake_point) == 904);
static_assert(offsetof(ScenarioSettings, river_entry) == 948);
static_assert(offsetof(ScenarioSettings, river_flag) == 985);
static_assert(offsetof(ScenarioSettings, prey_points) == 1000);
static_assert(offsetof(ScenarioSettings, allowed) == 1032);
static_assert(offsetof(ScenarioSettings, monster_points) == 1248);
static_assert(offsetof(ScenarioSettings, episode) == 1604);
static_assert(offsetof(ScenarioSettings, own_goods) == 1960);
static_assert(offsetof(ScenarioSettings, buy_list) == 1980);
static_assert(offsetof(ScenarioSettings, quantity) == 1992);

extern ScenarioSettings scenario;

// The running game's copy of `scenario.player_map_slot`.
extern int player_world_slot;

}  // namespace orvo
