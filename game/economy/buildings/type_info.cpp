#include "game/economy/buildings/type_info.h"

#include "game/shell/base/slots.h"

namespace orvo {
namespace {

using enum ImageGroup;

// The types from `first` to `last` share a row.
struct TypeRows {
    BuildingType first;
    BuildingType last;
    BuildingTypeInfo info;

    constexpr TypeRows(BuildingType type, BuildingTypeInfo row) : TypeRows(type, type, row) {}
    constexpr TypeRows(BuildingType from, BuildingType to, BuildingTypeInfo row) : first(from), last(to), info(row) {}
};

// Size, fireproof, image group and variant, labour category, help page. A type without a row is no building.
constexpr TypeRows kTypeRows[] = {
    {BUILD_HOUSE1, BUILD_HOUSE7, {2, false, None, 0, LABOR_NONE, 6}},
    {BUILD_ELITE_VACANT, {4, false, Granary, 0, LABOR_NONE, 7}},  // only the width of this image is used
    {BUILD_ELITE_HOUSE0, {4, false, EliteAbandoned, 0, LABOR_NONE, 7}},
    {BUILD_ELITE_HOUSE1, {4, false, EliteResidence, 0, LABOR_NONE, 7}},
    {BUILD_ELITE_HOUSE2, {4, false, EliteMansion, 0, LABOR_NONE, 7}},
    {BUILD_ELITE_HOUSE3, {4, false, EliteManor, 0, LABOR_NONE, 7}},
    {BUILD_ELITE_HOUSE4, {4, false, EliteEstate, 0, LABOR_NONE, 7}},

    {BUILD_REC_AREA, {2, false, Recreation, 0, LABOR_NONE, 20}},
    {BUILD_REC_AREA_16, {2, false, Recreation, 1, LABOR_NONE, 20}},
    {BUILD_REC_AREA_17, {3, false, Recreation, 2, LABOR_NONE, 20}},
    {BUILD_REC_AREA_18, {4, false, Recreation, 3, LABOR_NONE, 20}},
    {BUILD_REC_AREA_19, BUILD_REC_AREA_23, {1, false, SmallRecreation, 0, LABOR_NONE, 20}},
    {BUILD_ROAD, {1, false, Road, 0, LABOR_NONE, 5}},

    {BUILD_WHEAT_FARM, BUILD_CARROT_FARM, {3, false, Farm, 0, LABOR_FOOD, 29}},
    {BUILD_GRAPEVINE, {1, false, Grapevine, 0, LABOR_NONE, 30}},
    {BUILD_OLIVE_TREE, {1, false, OliveTree, 0, LABOR_NONE, 30}},
    {BUILD_ORCHARD, {2, false, Orchard, 0, LABOR_FOOD, 30}},
    {BUILD_GOAT, {1, false, None, 0, LABOR_NONE, 36}},
    {BUILD_SHEEP, {1, false, None, 0, LABOR_NONE, 35}},
    {BUILD_SHEEP_FARM, {2, false, SheepFarm, 0, LABOR_FOOD, 35}},
    {BUILD_GOAT_FARM, {2, false, GoatFarm, 0, LABOR_FOOD, 36}},
    {BUILD_FISHING_WHARF, {2, false, FishingWharf, 0, LABOR_FOOD, 38}},
    {BUILD_URCHIN_COLLECTOR, {2, false, UrchinQuay, 0, LABOR_FOOD, 39}},
    {BUILD_HUNTING_LODGE, {2, false, HuntingLodge, 0, LABOR_FOOD, 40}},

    {BUILD_MINT, {2, false, Mint, 0, LABOR_INDUSTRY, 42}},
    {BUILD_STONECUTTER_WORKHOUSE, {2, false, Stonecutter, 0, LABOR_INDUSTRY, 43}},
    {BUILD_FOUNDRY, {2, false, Foundry, 0, LABOR_INDUSTRY, 44}},
    {BUILD_TIMBER_MILL, {2, false, TimberMill, 0, LABOR_INDUSTRY, 45}},
    {BUILD_WINERY, {2, false, Winery, 0, LABOR_INDUSTRY, 46}},
    {BUILD_OIL_PRESS, {2, false, OilPress, 0, LABOR_INDUSTRY, 47}},
    {BUILD_SCULPTURE_STUDIO, {2, false, SculptureStudio, 0, LABOR_INDUSTRY, 48}},
    {BUILD_CONSTRUCTION_GUILD, {2, false, ConstructionGuild, 0, LABOR_INDUSTRY, 41}},

    {BUILD_GRANARY, {4, false, Granary, 0, LABOR_DISTRIBUTION, 9}},
    {BUILD_STOREHOUSE, BUILD_STOREHOUSE_BAY, {1, false, Storehouse, 0, LABOR_DISTRIBUTION, 10}},
    {BUILD_DOCK, {2, false, Dock, 0, LABOR_DISTRIBUTION, 12}},
    {BUILD_DOCK_HOUSE, {1, false, DockHouse, 0, LABOR_NONE, 12}},
    {BUILD_TRADING_POST, {1, false, TradingPost, 0, LABOR_DISTRIBUTION, 11}},
    {BUILD_AGORA_SMALL, BUILD_AGORA_ROAD, {1, false, AgoraRoad, 0, LABOR_NONE, 8}},
    {BUILD_EMPTY_VENDOR, {2, false, AgoraEmptySlot, 0, LABOR_DISTRIBUTION, 8}},
    {BUILD_FOOD_VENDOR, {2, false, FoodStall, 0, LABOR_DISTRIBUTION, 8}},
    {BUILD_FLEECE_VENDOR, {2, false, FleeceStall, 0, LABOR_DISTRIBUTION, 8}},
    {BUILD_OIL_VENDOR, {2, false, OilStall, 0, LABOR_DISTRIBUTION, 8}},
    {BUILD_WINE_VENDOR, {2, false, WineStall, 0, LABOR_DISTRIBUTION, 8}},
    {BUILD_ARMS_VENDOR, {2, false, ArmsStall, 0, LABOR_DISTRIBUTION, 8}},
    {BUILD_HORSE_TRAINER, {2, false, HorseStall, 0, LABOR_DISTRIBUTION, 8}},

    {BUILD_FOUNTAIN1, BUILD_FOUNTAIN2, {2, false, Fountain, 0, LABOR_HYGIENE, 49}},
    {BUILD_INFIRMARY, {4, false, Infirmary, 0, LABOR_HYGIENE, 50}},
    {BUILD_SUPER_OFFICE, {2, false, MaintenanceOffice, 0, LABOR_HYGIENE, 25}},
    {BUILD_GUARDPOST, {2, false, Guardpost, 0, LABOR_HYGIENE, 27}},

    {BUILD_COLLEGE, {3, false, College, 0, LABOR_CULTURE, 13}},
    {BUILD_DRAMA_SCHOOL, {3, false, DramaSchool, 0, LABOR_CULTURE, 14}},
    {BUILD_GYMNASIUM, {3, false, Gymnasium, 0, LABOR_CULTURE, 15}},
    {BUILD_STADIUM, {5, false, StadiumUpperRight, 0, LABOR_CULTURE, 16}},
    {BUILD_PODIUM, {2, false, Podium, 0, LABOR_CULTURE, 17}},
    {BUILD_THEATRE, {5, false, Theatre, 0, LABOR_CULTURE, 18}},

    {BUILD_LARGE_SANC_ORVO, BUILD_LARGE_SANC_GOD15, {1, true, GodColossus, 0, LABOR_MYTHOLOGY, 0}},
    {BUILD_SMALL_SANC_ORVO, BUILD_ALTAR, {3, false, GodColossus, 0, LABOR_MYTHOLOGY, 0}},
    {BUILD_HEROES_HALL, {4, false, HeroesHall, 0, LABOR_MYTHOLOGY, 0}},

    {BUILD_PALACE, {4, false, None, 0, LABOR_ADMINISTRATION, 24}},
    {BUILD_TAX_OFFICE, {2, false, TaxOffice, 0, LABOR_ADMINISTRATION, 26}},
    {BUILD_LARGE_BRIDGE, {1, true, None, 0, LABOR_NONE, 28}},
    {BUILD_NO_ACCESS, {1, false, Roadblock, 0, LABOR_NONE, 23}},

    {BUILD_AVENUE, {1, false, AvenueGhost, 0, LABOR_NONE, 20}},
    {BUILD_BOULEVARD, {1, true, AvenueGhost, 0, LABOR_NONE, 20}},
    {BUILD_COMMEMORATIVE, {3, false, Commemoratives, 0, LABOR_NONE, 22}},
    {BUILD_REC_AREA1, {1, true, SmallRecreation, 0, LABOR_NONE, 20}},
    {BUILD_GARDENS, {1, true, Gardens, 0, LABOR_NONE, 20}},
    {BUILD_DORIC_COLUMN, {1, true, Columns, 0, LABOR_NONE, 20}},
    {BUILD_IONIC_COLUMN, {1, true, Columns, 1, LABOR_NONE, 20}},
    {BUILD_CORIN_COLUMN, {1, true, Columns, 2, LABOR_NONE, 20}},

    {BUILD_WALL, {1, false, Wall, 15, LABOR_NONE, 31}},
    {BUILD_GATEHOUSE, {2, true, GateTower, 1, LABOR_NONE, 31}},
    {BUILD_TOWER, {2, true, Tower, 0, LABOR_CREWS, 31}},
    {BUILD_HORSE_RANCH, {3, true, HorseRanch, 0, LABOR_MILITARY, 34}},
    {BUILD_HORSE_CORRAL, {4, true, HorseCorral, 0, LABOR_NONE, 34}},
    {BUILD_ARMORY, {2, false, Armory, 0, LABOR_MILITARY, 33}},
    {BUILD_WARSHIP_WHARF, {3, false, WarshipWharf, 0, LABOR_CREWS, 32}},

    {BUILD_RUIN, {1, false, None, 0, LABOR_NONE, 0}},
    // The last row is blank through and through, its labour category included.
    {BUILD_MAP_DISEMBARK_POINT, {0, false, None, 0, LABOR_FOOD, 0}},
};

constexpr auto kTypeInfo = [] {
    Slots<BuildingTypeInfo, kBuildingTypeCount> table{};
    // Every row is blanked by hand: the compiler's constant evaluation is not trusted to give each element its
    // default member values.
    table.fill(BuildingTypeInfo{});
    for (const TypeRows& rows : kTypeRows) {
        for (int type = rows.first; type <= rows.last; ++type) table[type] = rows.info;
    }
    return table;
}();

}  // namespace

const BuildingTypeInfo& building_type_info(int type) { return kTypeInfo[type]; }

}  // namespace orvo
