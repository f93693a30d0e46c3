#include "game/ui/construction/build_rules.h"

#include <algorithm>

#include "game/economy/building_types.h"
#include "game/economy/city.h"
#include "game/economy/storage/goods_lists.h"
#include "game/myth/gods/god.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_goods.h"

namespace orvo {
namespace {

bool allowed(Permission permission) { return scenario.allowed[permission] != 0; }

bool listed(GoodType good) { return city_goods_list.contains(good); }

bool food_listed(GoodType food) { return city_food_list.contains(food) || listed(food); }

bool any_food_listed() { return city_food_list.count > 0 || std::ranges::any_of(city_goods_list, is_food_good); }

bool orchard_has_fruit() {
    return is_good_obtainable(GOOD_OLIVES) || is_good_obtainable(GOOD_GRAPES) || god_sanctuary_complete(GOD_ATHENA) ||
           god_sanctuary_complete(GOD_DIONYSUS);
}

}  // namespace

bool is_building_type_allowed(int type) {
    if (is_large_sanctuary_type(type)) return god_wants_sanctuary(type - BUILD_LARGE_SANC_ORVO);
    if (type >= BUILD_REC_AREA_18 && type <= BUILD_REC_AREA_23) return allowed(ALLOW_LARGE_RECREATION);
    switch (type) {
        case BUILD_HOUSE1:
        case BUILD_ROAD:
        case BUILD_DIG: return true;
        case BUILD_ELITE_VACANT: return allowed(ALLOW_ELITE_HOUSING);

        case BUILD_WHEAT_FARM: return is_good_obtainable(GOOD_WHEAT);
        case BUILD_ONION_FARM: return is_good_obtainable(GOOD_ONIONS);
        case BUILD_CARROT_FARM: return is_good_obtainable(GOOD_CARROTS);
        case BUILD_ORCHARD: return orchard_has_fruit();
        case BUILD_GRAPEVINE: return is_good_obtainable(GOOD_GRAPES);
        case BUILD_OLIVE_TREE: return is_good_obtainable(GOOD_OLIVES);
        case BUILD_GOAT:
        case BUILD_GOAT_FARM: return is_good_obtainable(GOOD_GOAT_PRODUCE);
        case BUILD_SHEEP:
        case BUILD_SHEEP_FARM: return is_good_obtainable(GOOD_FLEECE);
        case BUILD_FISHING_WHARF: return is_good_obtainable(GOOD_FISH) && allowed(ALLOW_FISHING_WHARF);
        case BUILD_URCHIN_COLLECTOR: return is_good_obtainable(GOOD_URCHIN);
        case BUILD_HUNTING_LODGE: return is_good_obtainable(GOOD_GAME);

        case BUILD_MINT: return allowed(ALLOW_MINT) || god_sanctuary_complete(GOD_HADES);
        case BUILD_STONECUTTER_WORKHOUSE: return player_city_produces(GOOD_MARBLE);
        case BUILD_FOUNDRY: return player_city_produces(GOOD_FOUNDRY_METAL) || god_sanctuary_complete(GOD_HEPHAISTOS);
        case BUILD_TIMBER_MILL: return player_city_produces(GOOD_TIMBER);
        case BUILD_WINERY:
            return (listed(GOOD_GRAPES) && allowed(ALLOW_WINERY)) || god_sanctuary_complete(GOD_DIONYSUS);
        case BUILD_OIL_PRESS:
            return (listed(GOOD_OLIVES) && allowed(ALLOW_OIL_PRESS)) || god_sanctuary_complete(GOD_ATHENA);
        case BUILD_SCULPTURE_STUDIO: return listed(GOOD_FOUNDRY_METAL) && allowed(ALLOW_SCULPTURE_STUDIO);
        case BUILD_CONSTRUCTION_GUILD: return any_god_wants_sanctuary() || count_standing_sanctuaries() > 0;

        case BUILD_GRANARY: return allowed(ALLOW_GRANARY);
        case BUILD_STOREHOUSE: return allowed(ALLOW_STOREHOUSE);
        case BUILD_AGORA_SMALL: return allowed(ALLOW_SMALL_AGORA);
        case BUILD_AGORA_LARGE: return allowed(ALLOW_LARGE_AGORA);
        case BUILD_FOOD_VENDOR: return any_food_listed();
        case BUILD_FLEECE_VENDOR: return listed(GOOD_FLEECE);
        case BUILD_OIL_VENDOR: return listed(GOOD_OIL);
        case BUILD_WINE_VENDOR: return listed(GOOD_WINE);
        case BUILD_ARMS_VENDOR: return listed(GOOD_ARMOUR);
        case BUILD_HORSE_TRAINER:
        case BUILD_HORSE_RANCH: return food_listed(GOOD_WHEAT) && allowed(ALLOW_HORSES);

        case BUILD_FOUNTAIN1:
        case BUILD_FOUNTAIN2: return allowed(ALLOW_FOUNTAIN);
        case BUILD_INFIRMARY: return allowed(ALLOW_INFIRMARY);
        case BUILD_SUPER_OFFICE: return allowed(ALLOW_MAINTENANCE_OFFICE);
        case BUILD_GUARDPOST: return allowed(ALLOW_GUARDPOST);
        case BUILD_PALACE: return allowed(ALLOW_PALACE) && !city.palace_present;
        case BUILD_TAX_OFFICE: return allowed(ALLOW_TAX_OFFICE);
        case BUILD_LARGE_BRIDGE: return allowed(ALLOW_BRIDGE);
        case BUILD_NO_ACCESS: return allowed(ALLOW_ROADBLOCK);
        case BUILD_HEROES_HALL: return allowed(ALLOW_HEROES_HALL);

        case BUILD_COLLEGE: return allowed(ALLOW_COLLEGE);
        case BUILD_PODIUM: return allowed(ALLOW_PODIUM);
        case BUILD_DRAMA_SCHOOL: return allowed(ALLOW_DRAMA_SCHOOL);
        case BUILD_THEATRE: return allowed(ALLOW_THEATRE);
        case BUILD_GYMNASIUM: return allowed(ALLOW_GYMNASIUM);
        case BUILD_STADIUM: return allowed(ALLOW_STADIUM) && !city.stadium_present;

        case BUILD_REC_AREA1: return allowed(ALLOW_BENCH);
        case BUILD_REC_AREA: return allowed(ALLOW_FLOWER_GARDEN);
        case BUILD_REC_AREA_16: return allowed(ALLOW_GAZEBO);
        case BUILD_REC_AREA_17: return allowed(ALLOW_HEDGE_MAZE);
        case BUILD_GARDENS: return allowed(ALLOW_GARDENS);
        case BUILD_AVENUE: return allowed(ALLOW_AVENUE);
        case BUILD_BOULEVARD: return allowed(ALLOW_BOULEVARD);
        case BUILD_DORIC_COLUMN:
        case BUILD_IONIC_COLUMN:
        case BUILD_CORIN_COLUMN: return allowed(ALLOW_COLUMNS);

        case BUILD_WALL: return allowed(ALLOW_WALL);
        case BUILD_GATEHOUSE: return allowed(ALLOW_GATEHOUSE);
        case BUILD_TOWER: return allowed(ALLOW_TOWER);
        case BUILD_ARMORY: return listed(GOOD_FOUNDRY_METAL) && allowed(ALLOW_ARMORY);
        case BUILD_WARSHIP_WHARF: return allowed(ALLOW_WARSHIP_WHARF) && listed(GOOD_TIMBER) && listed(GOOD_ARMOUR);
        default: return false;
    }
}

}  // namespace orvo
