#pragma once

#include <cstdint>

#include "game/shell/base/image_groups.h"

namespace orvo {

// Crop farms and orchard trees both count as farms. Their growth is the building's `progress`.

constexpr int kFullGrowth = 1920;
constexpr std::uint16_t kRipeBit = 0x8000;      // of `harvest`
constexpr std::uint16_t kTendingMask = 0x00FF;  // of `harvest`
constexpr int kFarmPlotCount = 5;

bool building_is_farm(int id);
int farm_progress_percent(int id);
// Its growth in a day, as it is or as it would be with full staff.
int farm_rate(int id, bool full_staff);
// -1 when there is none in the next eleven months.
int farm_next_harvest_month(int id);

bool farm_footprint_fertile(int id);
bool farm_footprint_water(int id);
// A farm on fertile ground.
bool farm_active(int id);

// Ripens the crop farms on the first day of their harvest month.
void farm_month_check();
// A day's growth; false for a building that is no farm.
bool farm_grow(int id);
// The units that a ripe crop farm yields; its field starts again.
int farm_take_harvest(int id);

void orchard_tree_mark_ripe(int tree_id);
void orchard_tending_decay();
// Fruit that was not picked in time is lost. Called as a month ends.
void orchard_season_end();

// Sets the images of the farm's footprint.
void farm_update_image(int id);
ImageGroup farm_crop_images(int type);
// The image of one of a crop farm's five plots, which fill one after another.
int farm_plot_image(int id, int plot);

// Grades the meadows of a rectangle of tiles by how much meadow surrounds each tile.
void refresh_meadow_fertility_rect(int x1, int y1, int x2, int y2, bool with_meadow_images);
void refresh_meadow_fertility_all();

}  // namespace orvo
