#include "game/myth/behaviour/target_search.h"

#include "game/economy/building.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/gods/god.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

struct Targets {
    std::array<BuildingType, 13> buildings;  // the rest of each list is 0
    std::array<FigureType, 11> figures;
    bool sanctuaries = false;
};

constexpr Slots<Targets, TARGET_CATEGORY_COUNT> kTargets{{
    // Food
    {{BUILD_GRANARY, BUILD_WHEAT_FARM, BUILD_ONION_FARM, BUILD_CARROT_FARM, BUILD_AGORA_SMALL, BUILD_AGORA_LARGE,
      BUILD_GOAT_FARM, BUILD_HUNTING_LODGE, BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR},
     {FIG_HUNTER, FIG_FISHING_BOAT, FIG_GOAT, FIG_SHEEP, FIG_BOAR, FIG_SHEARER, FIG_MILKER, FIG_URCHIN_COLLECTOR,
      FIG_CART, FIG_HORSE, FIG_WOLF}},
    // The sea
    {{BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR, BUILD_WARSHIP_WHARF, BUILD_DOCK},
     {FIG_FISHING_BOAT, FIG_URCHIN_COLLECTOR, FIG_TRIREME, FIG_TRADESHIP}},
    // Industry
    {{BUILD_TIMBER_MILL, BUILD_STONECUTTER_WORKHOUSE, BUILD_FOUNDRY, BUILD_MINT, BUILD_SHEEP_FARM,
      BUILD_SCULPTURE_STUDIO, BUILD_OIL_PRESS, BUILD_WINERY, BUILD_ARMORY, BUILD_STOREHOUSE},
     {FIG_CART, FIG_SHEARER, FIG_MILKER, FIG_SHEEP, FIG_GOAT, FIG_MINER, FIG_WOODCUTTER}},
    // The military
    {{BUILD_ARMORY, BUILD_HORSE_RANCH, BUILD_WALL, BUILD_TOWER, BUILD_GATEHOUSE, BUILD_WARSHIP_WHARF, BUILD_FOUNDRY},
     {FIG_MINER, FIG_WATCHMAN, FIG_HOPLITE, FIG_HORSEMAN, FIG_RABBLE, FIG_TRIREME}},
    // Money
    {{BUILD_TAX_OFFICE, BUILD_ELITE_HOUSE1, BUILD_ELITE_HOUSE2, BUILD_ELITE_HOUSE3, BUILD_ELITE_HOUSE4, BUILD_MINT,
      BUILD_DOCK, BUILD_TRADING_POST},
     {FIG_MINER, FIG_CLERK}},
    // Troops
    {{BUILD_TOWER}, {FIG_HOPLITE, FIG_HORSEMAN, FIG_TRIREME, FIG_WATCHMAN, FIG_RABBLE}},
    // The common folk
    {{BUILD_HOUSE1, BUILD_HOUSE2, BUILD_HOUSE3, BUILD_HOUSE4, BUILD_HOUSE5, BUILD_HOUSE6, BUILD_HOUSE7, BUILD_GUARDPOST,
      BUILD_INFIRMARY, BUILD_SUPER_OFFICE, BUILD_AGORA_SMALL, BUILD_AGORA_LARGE, BUILD_FOUNTAIN1},
     {FIG_WATERBEARER, FIG_SUPERINTENDENT, FIG_IMMIGRANT, FIG_HEALER}},
    // Beauty
    {{BUILD_DORIC_COLUMN, BUILD_IONIC_COLUMN, BUILD_CORIN_COLUMN, BUILD_REC_AREA1, BUILD_REC_AREA, BUILD_REC_AREA_16,
      BUILD_REC_AREA_17, BUILD_REC_AREA_18},
     {}},
    // Mythology
    {{BUILD_HEROES_HALL, BUILD_CONSTRUCTION_GUILD, BUILD_STONECUTTER_WORKHOUSE},
     {FIG_GOD, FIG_HERO, FIG_ARTISAN, FIG_PRIEST},
     true},
    // The city's pride
    {{BUILD_PALACE, BUILD_STADIUM, BUILD_THEATRE, BUILD_HEROES_HALL}, {FIG_NOBLEMAN}, true},
    {},
}};

// Things that stand among the figures but are nobody.
constexpr FigureType kNeverMet[] = {FIG_AMBIENT,  FIG_XGUY,           FIG_FIRE,
                                    FIG_STANDARD, FIG_PIPER_FOLLOWER, FIG_VENDOR_ASSISTANT};

template <class List>
bool lists(const List& types, int type) {
    return type != 0 && std::find(std::begin(types), std::end(types), type) != std::end(types);
}

const Targets& targets_of(int category) {
    return kTargets[category == TARGET_RANDOM ? random_next() % TARGET_CATEGORY_COUNT : category];
}

bool is_swimming_monster(const Figure& figure) {
    return figure.type == FIG_MONSTER && figure.water_mode != WATER_MODE_LAND;
}

bool touches_water(const Building& building) {
    const int far = std::max(building.size - 1, 0);
    return terrain_has(building.tile_index, TERRAIN_WATER) ||
           terrain_has(building.tile_index + tile_step(far, far), TERRAIN_WATER);
}

template <class Test>
NearestTarget nearest_building(const Figure& searcher, Test wanted) {
    NearestTarget nearest;
    for_each_building([&](const Building& building) {
        const int distance = walking_distance(searcher.tile(), building.pos());
        if (distance >= nearest.distance || walker_ban_days[building.type] || !wanted(building)) return;
        if (is_swimming_monster(searcher) && !touches_water(building)) return;
        nearest = {building_id_of(building), distance};
    });
    return nearest;
}

bool is_invader_in_the_open(const Figure& soldier) {
    return is_standing(soldier) && !terrain_has(soldier.grid_index, TERRAIN_BUILDING | TERRAIN_MONUMENT_GROUND);
}

}  // namespace

NearestTarget find_nearest_target_building(int figure, int category) {
    const Targets& targets = targets_of(category);
    return nearest_building(figures[figure], [&](const Building& building) {
        return lists(targets.buildings, building.type) ||
               (targets.sanctuaries && is_large_sanctuary_type(building.type));
    });
}

bool can_be_attacked(int building) {
    return !is_monument_type(buildings[building].type) ||
           (!monument_part_is_open_ground(building) && monument_part_is_solid(building) &&
            !monument_part_is_damaged(building));
}

// The sanctuaries head the list of mythology and end that of the city's pride.
int target_building_rank(int category, int building_type) {
    const Targets& targets = kTargets[category];
    const int listed = std::ssize(targets.buildings);
    const int first_listed = category == TARGET_MYTHOLOGY ? GOD_COUNT : 0;
    if (targets.sanctuaries && is_large_sanctuary_type(building_type)) {
        return (first_listed ? 0 : listed) + building_type - BUILD_LARGE_SANC_ORVO;
    }
    if (!lists(targets.buildings, building_type)) return -1;
    return first_listed + (std::ranges::find(targets.buildings, building_type) - targets.buildings.begin());
}

int find_nearest_building_within(int figure, int max_distance) {
    const NearestTarget nearest = nearest_building(
        figures[figure], [](const Building& building) { return can_be_attacked(building_id_of(building)); });
    return nearest.distance <= max_distance ? nearest.id : 0;
}

NearestTarget find_nearest_target_figure(int figure, int category) {
    const Targets& targets = targets_of(category);
    const Figure& searcher = figures[figure];
    NearestTarget nearest;
    for (const Figure& other : all_figures()) {
        if (!is_targetable(other) || other.is_defeated() || !lists(targets.figures, other.type)) continue;
        if (searcher.type == FIG_MONSTER && (other.type == FIG_GOD || other.type == FIG_MONSTER)) continue;
        if (is_swimming_monster(searcher) && !terrain_has(other.grid_index, TERRAIN_WATER)) continue;
        const int distance = walking_distance(searcher.tile(), other.tile());
        if (distance < nearest.distance) nearest = {other.id(), distance};
    }
    return nearest;
}

int find_next_figure_near(int figure, std::span<const FigureType> types, int range, int after) {
    for (int id = std::max(after + 1, 1); id < kMaxFigures; ++id) {
        const Figure& other = figures[id];
        if (id == figure || !is_targetable(other) || reach(figures[figure], other) >= range) continue;
        if (!lists(kNeverMet, other.type) && (types.empty() || lists(types, other.type))) return id;
    }
    return 0;
}

int collect_buildings_in_square(int figure, std::span<const BuildingType> types, int radius, std::span<int> found) {
    std::size_t count = 0;
    const TilePos at = figures[figure].tile();
    // A building counts once for each of its tiles in the square, and once more for each time that its type is listed.
    for_each_tile(TileRect::square(at.x - radius, at.y - radius, 2 * radius), [&](int, int, int tile) {
        const Building& building = buildings[grids.building_id[tile]];
        if (count == found.size() || !building.in_use()) return;
        if (types.empty()) {
            found[count++] = grids.building_id[tile];
            return;
        }
        for (const BuildingType type : types) {
            if (type == building.type && count < found.size()) found[count++] = grids.building_id[tile];
        }
    });
    return static_cast<int>(count);
}

int find_nearest_enemy_unit(int figure, bool ships) {
    const Figure& searcher = figures[figure];
    if (ships) {
        return nearest_figure(searcher.tile(), kGridSide,
                              [](const Figure& ship) { return is_enemy_ship_type(ship.type) && !ship.is_defeated(); });
    }
    int nearest = 0;
    for (int id = kEnemyCompanies.first; id <= kEnemyCompanies.last; ++id) {
        const Company& company = companies[id];
        if (!company.in_use || company.player_side || company.is_pack()) continue;
        for (const int member : company.members) {
            if (!is_invader_in_the_open(figures[member])) continue;
            if (!nearest || reach(searcher, figures[member]) < reach(searcher, figures[nearest])) nearest = member;
        }
    }
    return nearest;
}

bool invasion_in_progress(bool ships_only) {
    return ships_only ? military.enemy_warships > 0 || military.enemy_transports > 0 : military.enemy_figures > 0;
}

}  // namespace orvo
