#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Puts a building on the map. With `is_new` its further parts and records are created too. `reload` is for a building
// that an undo brings back.
void set_building_footprint_images(int type, int id, int x, int y, int size, bool is_new, bool reload);

// While a god has cursed its type, a new building shows it too.
void show_curse_on_building(int id);
// The image that most types show.
int default_building_image(int type);
// That of a building in the water, by the tool's `shore_view_orientation`.
int waterside_image(int type);

// From a horse ranch's top-left tile to its corral's.
constexpr TilePos kCorralOffset = {3, -1};
constexpr int kCorralSide = 4;
constexpr int kDockHouseSide = 4;
constexpr int kEliteHouseSide = 4;

// Statues 10..21 stand on a paved square of side 3, statues 22..33, the gods, on one of side 4.
constexpr int kFirstPavedStatue = 10;
constexpr int kFirstGodStatue = 22;
constexpr int kLastStatue = 33;

constexpr bool is_paved_statue(int statue) { return statue >= kFirstPavedStatue && statue <= kLastStatue; }
constexpr bool is_god_statue(int statue) { return statue >= kFirstGodStatue && statue <= kLastStatue; }

int commemorative_image_index(int paved_statue);
// The image in the middle of a paved statue's square, as it faces in the current view.
int statue_centre_image(int statue, int orientation);

// The four pictures of an elite house.
void set_building_part_images(int id);
void remove_elite_house_footprint(int id);
// Whether the site is desirable enough and the city has the goods. With `show`, tells the player what lacks.
bool elite_house_allowed(int x, int y, bool show);
// Moves a new elite house's first food, fleece and oil into it from the city's stores.
void stock_new_elite_house(int id);
// All the food that a house holds; 0 for any other building.
int sum_listed_goods_stock(int id);

}  // namespace orvo
