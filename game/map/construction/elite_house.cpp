#include "game/economy/buildings/type_info.h"
#include "game/economy/models.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/searches/water_tiles.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kWatersideAppeal = 10;
constexpr int kStartingFood = 2 * kUnitsPerLoad;
constexpr int kStartingGoods = kUnitsPerLoad;

// The images of an elite house's group; the left wing has two.
enum Quarter { QUARTER_LEFT = 0, QUARTER_FRONT = 2, QUARTER_BACK = 3, QUARTER_RIGHT = 4 };

bool is_desirable_enough(int x, int y) {
    int best = -kMaxDesirability;
    for_each_tile(TileRect::square(x, y, kEliteHouseSide),
                  [&](int, int, int tile) { best = std::max<int>(best, grids.desirability[tile]); });
    if (footprint_ring_touches_water(x, y, kEliteHouseSide)) best += kWatersideAppeal;
    return best >= house_model_value(house_level_of_type(BUILD_ELITE_VACANT), HOUSE_EVOLVE_DESIRABILITY);
}

int food_in_stock() {
    int total = 0;
    for (const GoodType food : city_food_list) total += city_stock_of_good(food);
    return total;
}

}  // namespace

void set_building_part_images(int id) {
    // Clockwise on the screen, from the front of the unturned view.
    static constexpr TilePos kQuadrants[] = {{2, 2}, {0, 2}, {0, 0}, {2, 0}};
    const Building& house = buildings[id];
    int quarters[] = {QUARTER_FRONT, QUARTER_LEFT + (grids.random_byte[house.tile_index] & 1), QUARTER_BACK,
                      QUARTER_RIGHT};
    if (is_view_mirrored()) std::swap(quarters[1], quarters[3]);
    const ImageGroup group =
        house.type == BUILD_ELITE_VACANT ? ImageGroup::EliteLot : building_type_info(house.type).image_group;
    for (int step = 0; step < 4; ++step) {
        const TilePos pos = house.pos() + kQuadrants[(step + view_orientation() / 2) & 3];
        mark_footprint_on_grids(id, pos.x, pos.y, 2, 2, first_image(group) + quarters[step], TERRAIN_BUILDING);
    }
}

void remove_elite_house_footprint(int id) { remove_building_footprint(id, buildings[id].x, buildings[id].y); }

bool elite_house_allowed(int x, int y, bool show) {
    bool allowed = true;
    const auto require = [&](bool met, AdviceText advice, int units) {
        if (met) return;
        allowed = false;
        if (!show) return;
        if (units > 0) text_warning_amount = units / kUnitsPerLoad;
        show_popup_message(advice);
    };
    require(desirability_override_flag || is_desirable_enough(x, y), ADVICE_ELITE_NEEDS_APPEAL, 0);
    require(city_stock_of_good(GOOD_FLEECE) >= kStartingGoods, ADVICE_ELITE_NEEDS_FLEECE, kStartingGoods);
    require(city_stock_of_good(GOOD_OIL) >= kStartingGoods, ADVICE_ELITE_NEEDS_OIL, kStartingGoods);
    require(food_in_stock() >= kStartingFood, ADVICE_ELITE_NEEDS_FOOD, kStartingFood);
    return allowed;
}

void stock_new_elite_house(int id) {
    Building& house = buildings[id];
    for (const GoodType good : {GOOD_FLEECE, GOOD_OIL}) {
        construction_undo.goods_to_return[good] = city_take_good(good, kStartingGoods, TAKE_SPARE_EXPORTS);
        house.store[stock_slot_of_good(good)] = kStartingGoods;
    }
    // All the food is booked as the last kind that was taken.
    int lacking = kStartingFood;
    for (const GoodType food : city_food_list) {
        const int taken = city_take_good(food, lacking, TAKE_FROM_GRANARIES | TAKE_SPARE_EXPORTS);
        construction_undo.goods_to_return[food] = taken;
        lacking -= taken;
        if (lacking > 0) continue;
        house.store[stock_slot_of_good(food)] = kStartingFood;
        return;
    }
}

int sum_listed_goods_stock(int id) {
    if (!buildings[id].is_house) return 0;
    int total = 0;
    for (const GoodType food : city_food_list) total += buildings[id].store[stock_slot_of_good(food)];
    return total;
}

}  // namespace orvo
