#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

// Lays or lifts a road and joins the roads around it. True when the tile had no road before.
bool set_road_tile(int x, int y, bool on);
void refresh_road_images_around(int x, int y, int size);  // the square of that side from (x - 1, y - 1)
void refresh_road_images_rect(TileRect area);
void refresh_all_road_images();
void rebuild_paved_road_images(TileRect area, bool clear_first);

// 0 for a dirt track up to 3 for a plaza.
int road_desirability_class(int tile);
enum class Axis { NorthSouth, EastWest };

// How a straight crack, or a straight bank of a beach, runs as seen in the view; nothing for any other image.
std::optional<Axis> crack_axis(int tile);
std::optional<Axis> bank_axis(int tile);
// Which of its two images a road across an earthquake's crack shows.
bool elevation_image_axis(int tile);
// For a straight slope among the beach images, the same slope with a road; any other offset is returned as it is.
int slope_road_image(int offset);

// Builds or removes a wall and joins the walls around it. True when a wall stands where none stood.
bool set_wall_tile(int x, int y, bool on);
void refresh_wall_images_around(int x, int y, int size);  // the square of that side from (x - 1, y - 1)
void refresh_all_wall_images();

}  // namespace orvo
