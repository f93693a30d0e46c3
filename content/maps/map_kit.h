#pragma once

#include <initializer_list>
#include <string_view>

#include "content/maps/region.h"
#include "game/economy/goods.h"
#include "game/map/terrain_flags.h"
#include "game/myth/gods/god.h"
#include "game/shell/save/scenario_start.h"

namespace orvo::maps {

// Makes maps with the editor's own operations. A map is made in the order of this file: the world, the shape of the
// land, what grows and lies on it, and the points. What cannot be done throws std::runtime_error.

struct MapDescription {
    MapPreset size;
    std::string_view title;  // at most 43 characters
    std::string_view description;
    int funds;
    int start_year;
    std::initializer_list<GoodType> own_goods;  // at most 14, and no more than four foods
};

// A flat, empty map on which everything may be built, with no events, goals or gods and no city but the player's.
void begin_map(const MapDescription& map);
// Up to six gods who would like a sanctuary, and how many the city may build.
void set_friendly_gods(std::initializer_list<God> friends, int sanctuary_limit);
// Up to four gods who bear the city a grudge. The first two have their monsters, in roles 0 and 1.
void set_hostile_gods(std::initializer_list<God> enemies);

// ---- The shape of the land ----

// Scrub over the whole map, thickest in and around `lush`, and thin in `dry`. Comes before all other painting.
void green_the_land(const Region& lush, const Region& dry);
// Raises the land by one or two steps, with cliffs all round. Leave three tiles between two cliffs.
void raise_hill(const Region& top, int steps = 1);
// Cuts a ramp, two tiles wide, into the nearest straight cliff of one step.
void cut_ramp(TilePos near);
void flood(const Region& water);
// Sand on the land of the region, which should lie along a shore.
void lay_beach(const Region& sand);
// Straight from point to point, first along x and then along y.
void lay_road(std::initializer_list<TilePos> points);

// ---- What grows and lies on it: each takes only the free ground of its region ----

void plant_trees(const Region& region);
void sow_meadow(const Region& region);
void spread_marsh(const Region& region);
void strew_rocks(const Region& region, TerrainFlags kind = TERRAIN_ROCK);
// Marble, six tiles square, on the nearest empty ground.
void open_quarry(TilePos near);
// TERRAIN_LAVA_ZONE, TERRAIN_FLOOD_ZONE or TERRAIN_QUAKE_ZONE.
void mark_disaster_zone(const Region& region, TerrainFlags zone);

// Joins the shores and derives all that the editor would. The points are found after this.
void settle_land();

// ---- Points: each gives the nearest tile of its kind ----

TilePos open_land_near(TilePos near);
TilePos land_edge_near(TilePos near);   // entry, exit and invasions by land
TilePos sea_edge_near(TilePos near);    // the river's ends and invasions by sea
TilePos open_water_near(TilePos near);  // fish
TilePos shallows_near(TilePos near);    // urchins
TilePos landing_near(TilePos near);     // where fleets land their troops
TilePos zone_tile_near(TilePos near, TerrainFlags zone);

// Sets a run of a list's points, from number `first` on, each with one of the functions above.
template <class Points>
void place(Points& points, int first, TilePos (*find)(TilePos), std::initializer_list<TilePos> places) {
    for (const TilePos near : places) points.set(first++, find(near));
}

// Checks that settlers can walk from the entry to the exit and to `heart`, where the view opens.
void finish_map(TilePos heart);

}  // namespace orvo::maps
