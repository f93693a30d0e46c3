// The advice that follows the placing of a building.

#include "game/economy/buildings/statistics.h"
#include "game/economy/models.h"
#include "game/economy/storage/storage.h"
#include "game/economy/trade/partners.h"
#include "game/figures/animals/herding.h"
#include "game/figures/figure_types.h"
#include "game/map/construction/stadium.h"
#include "game/map/construction/tool.h"
#include "game/map/searches/road_access.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/world_goods.h"
#include "game/shell/base/game_flags.h"

namespace orvo {
namespace {

constexpr int kUnfilledJobsWorthTelling = 10;
constexpr int kCropWording = 6;  // the trade advice for a workshop's crop follows the general one

// A building that is of little use while the city has at most `few` of another.
struct Pairing {
    BuildingType placed;
    BuildingType partner;
    int few;
    AdviceText advice;
};

constexpr Pairing kPairings[] = {
    {BUILD_THEATRE, BUILD_DRAMA_SCHOOL, 2, ADVICE_THEATRE_NEEDS_DRAMA_SCHOOL},
    {BUILD_DRAMA_SCHOOL, BUILD_THEATRE, 2, ADVICE_DRAMA_SCHOOL_NEEDS_THEATRE},
    {BUILD_PODIUM, BUILD_COLLEGE, 2, ADVICE_PODIUM_NEEDS_COLLEGE},
    {BUILD_COLLEGE, BUILD_PODIUM, 2, ADVICE_COLLEGE_NEEDS_PODIUM},
    {BUILD_STADIUM, BUILD_GYMNASIUM, 0, ADVICE_STADIUM_NEEDS_GYMNASIUM},
};

struct WorkshopNeed {
    BuildingType workshop;
    GoodType input;
    GoodType product;  // given for the two that work a crop: a stock of it shows that the player knows the way
    AdviceText lack;
    AdviceText remedy;
};

constexpr WorkshopNeed kWorkshopNeeds[] = {
    {BUILD_HORSE_RANCH, GOOD_WHEAT, GOOD_NONE, ADVICE_RANCH_NEEDS_WHEAT, ADVICE_GROW_WHEAT},
    {BUILD_ARMORY, GOOD_FOUNDRY_METAL, GOOD_NONE, ADVICE_ARMORY_NEEDS_BRONZE, ADVICE_BUILD_FOUNDRY},
    {BUILD_SCULPTURE_STUDIO, GOOD_FOUNDRY_METAL, GOOD_NONE, ADVICE_STUDIO_NEEDS_BRONZE, ADVICE_BUILD_FOUNDRY},
    {BUILD_WINERY, GOOD_GRAPES, GOOD_WINE, ADVICE_WINERY_NEEDS_GRAPES, ADVICE_GROW_GRAPES},
    {BUILD_OIL_PRESS, GOOD_OLIVES, GOOD_OIL, ADVICE_PRESS_NEEDS_OLIVES, ADVICE_GROW_OLIVES},
};

bool in_stock(GoodType good) { return good != GOOD_NONE && city_stock_of_good(good) > 0; }

void advise_trade(GoodType good, bool crop) {
    const bool by_land = find_world_city_selling_good(good, true);
    const bool anywhere = find_world_city_selling_good(good, false);
    const bool has_building = partner_sells_with_trade_building(good);
    if ((!by_land && !anywhere) || (has_building && trade_table[good].state == TRADE_IMPORT_ON)) return;

    const int by_post = has_building ? ADVICE_IMPORT_AT_POST : ADVICE_BUILD_TRADING_POST;
    const int by_dock = has_building ? ADVICE_IMPORT_AT_DOCK : ADVICE_BUILD_DOCK;
    const int by_either = has_building ? ADVICE_IMPORT_AT_POST_OR_DOCK : ADVICE_BUILD_POST_OR_DOCK;
    const int advice = by_land && anywhere ? by_either : by_land ? by_post : by_dock;
    show_popup_message(advice + (crop ? kCropWording : 0));
}

// How to come by a good: make it when the city can, else import it.
void advise_source(GoodType good, AdviceText how_to_make, bool crop = false) {
    if (player_can_make(good)) {
        show_popup_message(how_to_make);
    } else {
        advise_trade(good, crop);
    }
}

void advise_granary() {
    if (type_count[BUILD_AGORA_SMALL] == 0 || type_count[BUILD_AGORA_LARGE] == 0) {
        show_popup_message(ADVICE_GRANARY_NEEDS_AGORA);
    }
}

void advise_partner_buildings(int type) {
    for (const Pairing& pairing : kPairings) {
        if (pairing.placed == type && type_count[pairing.partner] <= pairing.few) show_popup_message(pairing.advice);
    }
}

void advise_missing_goods(int type) {
    for (const WorkshopNeed& need : kWorkshopNeeds) {
        if (need.workshop != type || good_producers[need.input] > 0 || in_stock(need.input) || in_stock(need.product))
            continue;
        show_popup_message(need.lack);
        advise_source(need.input, need.remedy, need.product != GOOD_NONE);
    }
}

void advise_warship_materials() {
    const bool has_timber = in_stock(GOOD_TIMBER);
    const bool has_armour = in_stock(GOOD_ARMOUR);
    if (good_producers[GOOD_TIMBER] > 0 || good_producers[GOOD_ARMOUR] > 0 || (has_timber && has_armour)) return;
    show_popup_message(has_timber   ? ADVICE_WHARF_NEEDS_ARMOUR
                       : has_armour ? ADVICE_WHARF_NEEDS_TIMBER
                                    : ADVICE_WHARF_NEEDS_TIMBER_AND_ARMOUR);
    if (!has_timber) advise_source(GOOD_TIMBER, ADVICE_BUILD_TIMBER_MILL);
    if (!has_armour) advise_source(GOOD_ARMOUR, ADVICE_BUILD_ARMORY);
}

void advise_herd_animals(FigureType animal, AdviceText lack) {
    if (count_herd_animals(animal).total > 0) return;
    show_popup_message(lack);
    show_popup_message(lack + 1);
}

bool needs_no_road(int type) {
    switch (type) {
        case BUILD_HOUSE1:
        case BUILD_COMMEMORATIVE:
        case BUILD_NO_ACCESS:
        case BUILD_REC_AREA1:
        case BUILD_DORIC_COLUMN:
        case BUILD_IONIC_COLUMN:
        case BUILD_CORIN_COLUMN:
        case BUILD_GATEHOUSE:
        case BUILD_HORSE_CORRAL:
        case BUILD_TEMP_UPGRADE1:
        case BUILD_TEMP_UPGRADE2:
        case BUILD_PLAIN_MONUMENT: return true;
        default: return is_agora_type(type) || (type >= BUILD_REC_AREA && type <= BUILD_REC_AREA_23);
    }
}

bool has_road(int type, int x, int y, int size) {
    if (is_monument_type(type)) return monument_road_tile_at(type, x, y, construction.orientation).has_value();
    switch (type) {
        case BUILD_DOCK:
            return find_road_next_to_two_part_building(x, y, construction.shore_view_orientation).has_value();
        case BUILD_STADIUM: return stadium_has_road_access(x, y, construction.orientation).has_value();
        case BUILD_HORSE_RANCH: return building_has_road_access(x, y);
        case BUILD_STOREHOUSE:
        case BUILD_TRADING_POST: return find_road_next_to_footprint(x, y, storage_yard_size(type)).has_value();
        default: return find_road_next_to_footprint(x, y, size).has_value();
    }
}

void advise_road_access(int type, int x, int y, int size) {
    if (!needs_no_road(type) && !has_road(type, x, y, size)) show_popup_message(ADVICE_NEEDS_ROAD);
}

// True when the city has the amount.
bool check_material(GoodType good, int amount, AdviceText lack, AdviceText remedy) {
    const int stock = city_stock_of_good(good);
    if (stock >= amount) return true;
    text_warning_amount = amount / kUnitsPerLoad;
    if (!editor_active && stock <= text_warning_amount * kUnitsPerLoad) {
        show_popup_message(lack);
        advise_source(good, remedy);
    }
    return false;
}

}  // namespace

void advise_on_placed_building_type(int type) {
    if (editor_active || popup_showing || type == BUILD_FOUNTAIN1) return;
    if (type != BUILD_NOTHING && building_model_value(type, MODEL_WORKERS) <= 0) return;
    if (city.unfilled_jobs < kUnfilledJobsWorthTelling) return;
    show_popup_message(type == BUILD_NOTHING ? ADVICE_CITY_NEEDS_WORKERS : ADVICE_BUILDING_NEEDS_WORKERS);
}

void advise_on_construction(int type, int x, int y, int size) {
    if (editor_active) return;
    advise_on_placed_building_type(type);
    if (!popup_showing) {
        if (type == BUILD_GRANARY) advise_granary();
        advise_partner_buildings(type);
        if (type == BUILD_TOWER && !footprint_ring_has_wall(x, y, size)) show_popup_message(ADVICE_TOWER_STANDS_ALONE);
    }
    advise_missing_goods(type);
    if (type == BUILD_WARSHIP_WHARF) advise_warship_materials();
    if (type == BUILD_SHEEP_FARM) advise_herd_animals(FIG_SHEEP, ADVICE_FARM_NEEDS_SHEEP);
    if (type == BUILD_GOAT_FARM) advise_herd_animals(FIG_GOAT, ADVICE_FARM_NEEDS_GOATS);
    advise_road_access(type, x, y, size);
}

bool advise_monument_materials(int type) {
    return check_material(GOOD_MARBLE, monument_cost(type), ADVICE_MONUMENT_NEEDS_MARBLE, ADVICE_BUILD_STONECUTTER) &&
           check_material(GOOD_TIMBER, monument_total_materials(type), ADVICE_MONUMENT_NEEDS_TIMBER,
                          ADVICE_BUILD_TIMBER_MILL);
}

}  // namespace orvo
