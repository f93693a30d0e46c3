#include "game/economy/farms/farms.h"

#include <algorithm>

#include "game/economy/buildings/industry.h"
#include "game/economy/calendar.h"
#include "game/economy/models.h"
#include "game/economy/percent.h"
#include "game/map/footprints.h"
#include "game/map/rings.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/gods/god.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kFarmSide = 3;
constexpr int kFieldRate = 10;  // growth a day: a full field takes a year
constexpr int kWellTendedRate = 19;
constexpr int kTendedRate = 8;
constexpr int kWellTendedDays = 80;  // of tending left
constexpr int kUnitsPerPercent = 8;
constexpr int kLastGrowthImage = 5;
constexpr int kMeadowRings = 4;
constexpr int kMeadowStages = 12;
constexpr int kMostMeadowLevel = 99;
constexpr int kGrowthPercentPerTreeImage = 20;
constexpr int kNever = -1;

struct Crop {
    BuildingType type;
    int harvest_month;
    int last_month_on_tree;  // fruit that still hangs at its end is lost
    ImageGroup images;
};

constexpr Crop kCrops[] = {
    {BUILD_GRAPEVINE, 9, 11, ImageGroup::Grapevine},        {BUILD_OLIVE_TREE, 0, 2, ImageGroup::OliveTree},
    {BUILD_WHEAT_FARM, 6, kNever, ImageGroup::WheatCrop},   {BUILD_ONION_FARM, 3, kNever, ImageGroup::OnionCrop},
    {BUILD_CARROT_FARM, 3, kNever, ImageGroup::CarrotCrop},
};

const Crop& crop_of(int type) {
    static constexpr Crop kNoCrop{BUILD_NOTHING, kNever, kNever, ImageGroup::None};
    for (const Crop& crop : kCrops) {
        if (crop.type == type) return crop;
    }
    return kNoCrop;
}

void ripen_if_due(Building& farm) {
    if (calendar.day == 0 && calendar.month == crop_of(farm.type).harvest_month) farm.harvest |= kRipeBit;
}

template <class Test>
bool any_farm_tile(int id, Test test) {
    return any_tile(TileRect::square(buildings[id].x, buildings[id].y, kFarmSide),
                    [&](int, int, int tile) { return test(tile); });
}

int tree_rate(const Building& tree) {
    const int days_left = tree.harvest & kTendingMask;
    if (days_left == 0) return 0;
    return days_left > kWellTendedDays ? kWellTendedRate : kTendedRate;
}

}  // namespace

bool building_is_farm(int id) { return is_farm_type(buildings[id].type); }
int farm_progress_percent(int id) { return percent_share(buildings[id].progress, kFullGrowth); }

int farm_rate(int id, bool full_staff) {
    const Building& farm = buildings[id];
    if (is_orchard_tree_type(farm.type)) return full_staff ? kWellTendedRate : tree_rate(farm);
    return apply_percent(kFieldRate, full_staff ? 100 : staffing_percent(farm)) * (farm.farm_timer ? 2 : 1);
}

int farm_next_harvest_month(int id) {
    if (farm_footprint_fertile(id)) return 0;
    const int month = crop_of(buildings[id].type).harvest_month;
    return month == calendar.month ? -1 : month;
}

bool farm_footprint_fertile(int id) {
    return any_farm_tile(id, [](int tile) { return terrain_has(tile, TERRAIN_BEACH) || is_beach_bank(tile); });
}

bool farm_footprint_water(int id) {
    return any_farm_tile(id, [](int tile) { return terrain_has(tile, TERRAIN_WATER); });
}

bool farm_active(int id) { return building_is_farm(id) && farm_footprint_fertile(id); }

void farm_month_check() {
    for_each_building([](Building& farm) {
        if (is_crop_farm_type(farm.type)) ripen_if_due(farm);
    });
}

bool farm_grow(int id) {
    Building& farm = buildings[id];
    if (!building_is_farm(id)) return false;
    if (farm.pause_days) {
        --farm.pause_days;
        return true;
    }
    const int growth = std::min(farm.progress + farm_rate(id, false), kFullGrowth);
    farm.progress = static_cast<std::int16_t>(walker_ban_days[farm.type] ? 0 : growth);
    farm_update_image(id);
    return true;
}

int farm_take_harvest(int id) {
    Building& farm = buildings[id];
    if (!(farm.harvest & kRipeBit)) return 0;
    const int percent = farm_progress_percent(id);
    farm.harvest &= ~kRipeBit;
    industry_take_product(id);
    farm_update_image(id);
    return percent * kUnitsPerPercent;
}

void orchard_tree_mark_ripe(int tree_id) { ripen_if_due(buildings[tree_id]); }

void orchard_tending_decay() {
    for_each_building([](Building& tree) {
        if (is_orchard_tree_type(tree.type) && (tree.harvest & kTendingMask)) --tree.harvest;
    });
}

void orchard_season_end() {
    for_each_building([](Building& tree) {
        if (!is_orchard_tree_type(tree.type) || !(tree.harvest & kRipeBit)) return;
        if (calendar.month != crop_of(tree.type).last_month_on_tree) return;
        tree.harvest &= ~kRipeBit;
        tree.progress = 0;
    });
}

ImageGroup farm_crop_images(int type) { return crop_of(type).images; }

void farm_update_image(int id) {
    const Building& farm = buildings[id];
    if (is_orchard_tree_type(farm.type)) {
        const int step = std::clamp(farm_progress_percent(id) / kGrowthPercentPerTreeImage, 0, kLastGrowthImage);
        mark_footprint_on_grids(id, farm.x, farm.y, 1, 1, first_image(farm_crop_images(farm.type)) + step,
                                TERRAIN_BUILDING);
    } else {
        mark_footprint_on_grids(id, farm.x, farm.y, kFarmSide, kFarmSide, first_image(ImageGroup::Farm),
                                TERRAIN_BUILDING);
    }
}

int farm_plot_image(int id, int plot) {
    const int steps = std::min(farm_progress_percent(id), 100) * kFarmPlotCount * kLastGrowthImage / 100;
    return first_image(farm_crop_images(buildings[id].type)) +
           std::clamp(steps - kLastGrowthImage * plot, 0, kLastGrowthImage);
}

void refresh_meadow_fertility_rect(int x1, int y1, int x2, int y2, bool with_meadow_images) {
    const TileRect area = TileRect{x1, y1, x2, y2}.clamped();
    for_each_tile(area, [](int x, int y, int tile) {
        grids.meadow_level[tile] = 0;
        if (!terrain_has(tile, TERRAIN_MEADOW)) return;
        const int stage = apply_percent(kMeadowStages - 1, meadow_share_around(x, y, kMeadowRings));
        grids.meadow_level[tile] = static_cast<std::uint8_t>((stage + 1) * kMostMeadowLevel / kMeadowStages);
        if (!terrain_has(tile, TERRAIN_BUILDING)) grids.terrain_image[tile] = first_image(ImageGroup::Meadow) + stage;
    });
    if (with_meadow_images) refresh_meadow_images_rect(area);
    refresh_beach_images_rect(area);
    refresh_road_images_rect(area);
    refresh_water_images_rect(area, true);
}

void refresh_meadow_fertility_all() { refresh_meadow_fertility_rect(0, 0, map_width - 1, map_height - 1, true); }

}  // namespace orvo
