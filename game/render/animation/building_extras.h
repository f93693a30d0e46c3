#pragma once

// The parts of draw_building_animation. Each is called on a building's draw anchor.

#include "game/economy/building.h"
#include "game/render/animation/placement.h"

namespace orvo {

// Goods.
void draw_building_stock(int building_id, Point at);
void draw_granary_piles(int building_id, Point at);
void draw_stonecutter_work(int building_id, const BuildingFrame& frame);

// The armour and the horses in the yards of an elite house, for the quarter of it that is anchored on the tile.
void draw_elite_house_extras(Building& house, int tile, Point at);

// Storage and harbours. Two of them keep a counter in their anchor tile's `structure_piece`.
void draw_storehouse_animation(Building& storehouse, Point at);
void draw_dock_house_animation(Building& dock_house, Point at);
void draw_dock_animation(Building& dock, Point at);
void draw_trading_post_animation(Building& post, int tile, Point at);
void draw_fishing_wharf_animation(Building& wharf, Point at);
void draw_urchin_collector_animation(Building& quay, Point at);
void draw_warship_wharf_animation(Building& wharf, int tile, Point at);

// The side on which a waterside building has the water, 0..3, as the view shows it, and as its flipped image does.
int view_quarter(const Building& building);
int mirrored_view_quarter(const Building& building);

// For either half of the stadium.
void draw_stadium_animation(Building& half, BuildingFrame frame);

}  // namespace orvo
