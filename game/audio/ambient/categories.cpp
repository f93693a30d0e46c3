#include "game/audio/ambient/categories.h"

#include <utility>

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/map/grids.h"
#include "game/shell/base/string_utils.h"

namespace orvo {
namespace {

using enum SoundCategory;

// The orchard's keyword is spelled so in the files.
constexpr std::pair<std::string_view, SoundCategory> kKeywords[] = {
    {"COMMON_HOUSING", CommonHousing},
    {"ELITE_HOUSING", EliteHousing},
    {"FARMING", Farming},
    {"FARMLAND", Farming},
    {"ORHCARD", Orchard},
    {"SHEEP_FARM", SheepFarm},
    {"GOAT_FARM", GoatFarm},
    {"SEA", Sea},
    {"TRIREME_WHARF", TriremeWharf},
    {"HUNTING", Hunting},
    {"TIMBER_MILL", TimberMill},
    {"STONE_CUTTER", StoneCutter},
    {"MINT", Mint},
    {"FOUNDRY", Foundry},
    {"WORKSHOPS", Workshops},
    {"STORAGE", Storage},
    {"AGORA_FOOD", AgoraFood},
    {"AGORA_FLEECE", AgoraFleece},
    {"AGORA_OIL", AgoraOil},
    {"AGORA_WINE", AgoraWine},
    {"AGORA_ARMS", AgoraArms},
    {"AGORA_HORSE", AgoraHorse},
    {"TRADE", Trade},
    {"MUNICIPAL", Municipal},
    {"PALACE", Palace},
    {"DEFENSIVE", Defensive},
    {"INFIRMARY", Infirmary},
    {"THEATRE", Theatre},
    {"DRAMA", Drama},
    {"PHILOSOPHY", Philosophy},
    {"GYMNASIUM", Gymnasium},
    {"STADIUM", Stadium},
    {"SANCTUARY", Sanctuary},
    {"ARMORY", Armory},
    {"HORSE_RANCH", HorseRanch},
    {"BEAUTIFICATION", Beautification},
    {"DESERT", Desert},
    {"MEADOW", Meadow},
    {"BEACH", Beach},
    {"ROCKY", Rocky},
    {"VEGETATION", Vegetation},
    {"WATER", Water},
    {"LAVA", Lava},
    {"MARBLE_QUARRY", MarbleQuarry},
    {"BOAR", Boar},
    {"GOAT", Goat},
    {"WOLF", Wolf},
    {"SHEEP", Sheep},
    {"FOUNTAIN", Fountain},
    {"ARTISAN", Artisan},
    {"MAINTENANCE_OFFICE", MaintenanceOffice},
};

struct BuildingCategory {
    SoundCategory category;
    BuildingType first;
    BuildingType last = first;
};

constexpr BuildingCategory kBuildingCategories[] = {
    {CommonHousing, BUILD_HOUSE1, BUILD_HOUSE7},
    {EliteHousing, BUILD_ELITE_VACANT, BUILD_ELITE_HOUSE4},
    {Beautification, BUILD_REC_AREA, BUILD_REC_AREA_23},
    {Beautification, BUILD_AVENUE},
    {Beautification, BUILD_REC_AREA1, BUILD_GARDENS},
    {Farming, BUILD_WHEAT_FARM, BUILD_CARROT_FARM},
    {Orchard, BUILD_GRAPEVINE, BUILD_ORCHARD},
    {SheepFarm, BUILD_SHEEP_FARM},
    {GoatFarm, BUILD_GOAT_FARM},
    {Sea, BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR},
    {Sea, BUILD_DOCK, BUILD_DOCK_HOUSE},
    {Hunting, BUILD_HUNTING_LODGE},
    {Mint, BUILD_MINT},
    {MarbleQuarry, BUILD_STONECUTTER_WORKHOUSE},
    {Foundry, BUILD_FOUNDRY},
    {Foundry, BUILD_SCULPTURE_STUDIO},
    {TimberMill, BUILD_TIMBER_MILL},
    {Workshops, BUILD_WINERY, BUILD_OIL_PRESS},
    {Artisan, BUILD_CONSTRUCTION_GUILD},
    {Storage, BUILD_GRANARY, BUILD_STOREHOUSE_BAY},
    {Trade, BUILD_TRADING_POST},
    {AgoraFood, BUILD_FOOD_VENDOR},
    {AgoraFleece, BUILD_FLEECE_VENDOR},
    {AgoraOil, BUILD_OIL_VENDOR},
    {AgoraWine, BUILD_WINE_VENDOR},
    {AgoraArms, BUILD_ARMS_VENDOR},
    {AgoraHorse, BUILD_HORSE_TRAINER},
    {Fountain, BUILD_FOUNTAIN1, BUILD_FOUNTAIN2},
    {Infirmary, BUILD_INFIRMARY},
    {Philosophy, BUILD_COLLEGE},
    {Philosophy, BUILD_PODIUM},
    {Drama, BUILD_DRAMA_SCHOOL},
    {Gymnasium, BUILD_GYMNASIUM},
    {Stadium, BUILD_STADIUM},
    {Theatre, BUILD_THEATRE},
    {Sanctuary, BUILD_LARGE_SANC, BUILD_LARGE_SANC_HADES},
    {Sanctuary, BUILD_LARGE_SANC_GOD14, BUILD_SMALL_SANC_HADES},
    {Sanctuary, BUILD_SMALL_SANC_GOD14, BUILD_ALTAR},
    {Sanctuary, BUILD_HEROES_HALL},
    {Palace, BUILD_PALACE},
    {MaintenanceOffice, BUILD_SUPER_OFFICE},
    {Municipal, BUILD_TAX_OFFICE},
    {Defensive, BUILD_GUARDPOST},
    {Defensive, BUILD_GATEHOUSE, BUILD_TOWER},
    {HorseRanch, BUILD_HORSE_RANCH, BUILD_HORSE_CORRAL},
    {Armory, BUILD_ARMORY},
    {TriremeWharf, BUILD_WARSHIP_WHARF},
};

// The first that a tile has counts.
constexpr std::pair<TerrainFlags, SoundCategory> kTerrainCategories[] = {
    {TERRAIN_TREES, Vegetation}, {TERRAIN_ROCK, Rocky},  {TERRAIN_WATER, Water},
    {TERRAIN_MEADOW, Meadow},    {TERRAIN_BEACH, Beach}, {TERRAIN_REGROWING, MarbleQuarry},
    {TERRAIN_LAVA, Lava},
};

std::optional<SoundCategory> building_ambient_category(int type) {
    for (const BuildingCategory& row : kBuildingCategories) {
        if (type >= row.first && type <= row.last) return row.category;
    }
    return std::nullopt;
}

std::optional<SoundCategory> animal_ambient_category(int type) {
    switch (type) {
        case FIG_BOAR: return Boar;
        case FIG_GOAT: return Goat;
        case FIG_WOLF: return Wolf;
        case FIG_SHEEP: return Sheep;
        default: return std::nullopt;
    }
}

SoundCategory terrain_ambient_category(TerrainFlags terrain) {
    if (terrain & TERRAIN_OUTSIDE_MAP) terrain &= ~TERRAIN_WATER;
    for (const auto& [flag, category] : kTerrainCategories) {
        if (terrain & flag) return category;
    }
    return Desert;
}

}  // namespace

std::optional<SoundCategory> category_named(std::string_view keyword) {
    for (const auto& [name, category] : kKeywords) {
        if (equal_ignoring_case(name, keyword)) return category;
    }
    return std::nullopt;
}

std::optional<SoundCategory> tile_ambient_category(int tile) {
    if (const int building = grids.building_id[tile]) return building_ambient_category(buildings[building].type);
    const auto animal = animal_ambient_category(figures[grids.first_figure[tile]].type);
    return animal ? animal : terrain_ambient_category(grids.terrain[tile]);
}

}  // namespace orvo
