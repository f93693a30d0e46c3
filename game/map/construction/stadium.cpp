#include "game/map/construction/stadium.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/searches/road_access.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kFullAccess = 100;

constexpr ImageGroup kUpperRight = ImageGroup::StadiumUpperRight;
constexpr ImageGroup kLowerLeft = ImageGroup::StadiumLowerLeft;
constexpr ImageGroup kUpperLeft = ImageGroup::StadiumUpperLeft;
constexpr ImageGroup kLowerRight = ImageGroup::StadiumLowerRight;

// By orientation, then by the view's quarter turns.
// clang-format off
constexpr StadiumLayout kLayouts[2][4] = {
    {{{0, 0},   {0, 5},   {0, 0},  {5, 10}, {kUpperRight, kLowerLeft}, {kUpperRight, kLowerLeft}},
     {{-4, 0},  {-4, 5},  {0, 0},  {10, 5}, {kUpperRight, kLowerLeft}, {kUpperRight, kLowerLeft}},
     {{-4, -4}, {-4, -9}, {0, -5}, {5, 10}, {kLowerLeft, kUpperRight}, {kUpperRight, kLowerLeft}},
     {{0, -4},  {0, -9},  {0, -5}, {10, 5}, {kLowerLeft, kUpperRight}, {kUpperRight, kLowerLeft}}},
    {{{0, 0},   {5, 0},   {0, 0},  {10, 5}, {kUpperLeft, kLowerRight}, {kUpperLeft, kLowerRight}},
     {{-4, 0},  {-9, 0},  {-5, 0}, {5, 10}, {kLowerRight, kUpperLeft}, {kUpperLeft, kLowerRight}},
     {{-4, -4}, {-9, -4}, {-5, 0}, {10, 5}, {kLowerRight, kUpperLeft}, {kUpperLeft, kLowerRight}},
     {{0, -4},  {5, -4},  {0, 0},  {5, 10}, {kUpperLeft, kLowerRight}, {kUpperLeft, kLowerRight}}},
};
// clang-format on

TilePos second_half(TilePos root, int orientation) {
    return root + (orientation != 0 ? TilePos{kStadiumSide, 0} : TilePos{0, kStadiumSide});
}

void mark_half(int id, TilePos pos, ImageGroup group) {
    mark_footprint_on_grids(id, pos.x, pos.y, kStadiumSide, kStadiumSide, first_image(group), TERRAIN_BUILDING);
}

}  // namespace

const StadiumLayout& stadium_layout(int orientation) {
    return kLayouts[orientation != 0][(view_orientation() / 2) & 3];
}

bool stadium_fits(int x, int y, TerrainFlags mask, bool anchored) {
    const StadiumLayout& layout = stadium_layout(construction.orientation);
    const TilePos cursor = anchored ? TilePos{x, y} - layout.first_part : TilePos{x, y};
    const auto fits = [=](TilePos offset) {
        return fits_footprint(cursor.x + offset.x, cursor.y + offset.y, kStadiumSide, kStadiumSide, {.mask = mask});
    };
    return !city.stadium_present && fits(layout.first_part) && fits(layout.second_part);
}

void preview_stadium(int x, int y) {
    const StadiumLayout& layout = stadium_layout(construction.orientation);
    for (const TilePos offset : {layout.first_part, layout.second_part}) {
        mark_preview_if_fits(kStadiumSide, x + offset.x, y + offset.y, TERRAIN_EVERY_BIT, true, false);
    }
}

int create_stadium(int x, int y) {
    const TilePos root = TilePos{x, y} + stadium_layout(construction.orientation).root;
    const int id = building_create(BUILD_STADIUM, root.x, root.y);
    if (id != 0) city.stadium_present = 1;
    return id;
}

void place_stadium(int id, int x, int y, bool is_new) {
    Building& root = buildings[id];
    if (is_new) root.orientation = static_cast<std::uint8_t>(construction.orientation);
    const TilePos second = second_half({x, y}, root.orientation);
    if (is_new) {
        root.next_part = static_cast<std::int16_t>(building_create(BUILD_STADIUM, second.x, second.y));
        if (root.next_part != 0) buildings[root.next_part].parent_part = static_cast<std::int16_t>(id);
    }
    if (!root.is_main_part()) return;
    const StadiumLayout& layout = stadium_layout(root.orientation);
    mark_half(id, {x, y}, layout.images[0]);
    if (root.next_part > 0) {
        mark_half(root.next_part, second, layout.images[1]);
    } else {
        root.state = BuildingState::Demolished;
    }
}

bool stadium_exists() {
    return std::any_of(buildings.begin(), buildings.end(), [](const Building& building) {
        return building.in_use_or_new() && building.type == BUILD_STADIUM;
    });
}

TileRect stadium_rectangle(int id) {
    const Building& root = buildings[get_building_root_part(id)];
    const TilePos second = second_half(root.pos(), root.orientation);
    return {root.x, root.y, second.x + kStadiumSide - 1, second.y + kStadiumSide - 1};
}

std::optional<TilePos> stadium_has_road_access(int x, int y, int orientation) {
    const std::optional<TilePos> road = find_road_next_to_footprint(x, y, kStadiumSide);
    if (road || orientation > 1) return road;
    const TilePos second = second_half({x, y}, orientation);
    return find_road_next_to_footprint(second.x, second.y, kStadiumSide);
}

void update_stadium_road_access(int id) {
    const Building& root = buildings[get_building_root_part(id)];
    if (const std::optional<TilePos> road = stadium_has_road_access(root.x, root.y, root.orientation)) {
        buildings[id].entry_distance = 0;
        buildings[id].set_road_tile(*road);
    }
}

void update_stadium_access_value(int id) {
    Building& half = buildings[id];
    half.access = half.is_main_part() && terrain_has(tile_index(half.road_tile()), TERRAIN_ROAD) ? kFullAccess : 0;
}

}  // namespace orvo
