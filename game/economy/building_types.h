#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvo {

// What a building is, and what a construction tool builds. The numbers are stored in saved games and index the models.
// Some are only headings of the build menu or tools of the map editor.
enum BuildingType : std::int16_t {
    BUILD_NOTHING = 0,
    BUILD_UNDO = 1,
    BUILD_HOUSE1 = 2,
    BUILD_HOUSE2 = 3,
    BUILD_HOUSE3 = 4,
    BUILD_HOUSE4 = 5,
    BUILD_HOUSE5 = 6,
    BUILD_HOUSE6 = 7,
    BUILD_HOUSE7 = 8,
    BUILD_ELITE_VACANT = 9,
    BUILD_ELITE_HOUSE0 = 10,
    BUILD_ELITE_HOUSE1 = 11,
    BUILD_ELITE_HOUSE2 = 12,
    BUILD_ELITE_HOUSE3 = 13,
    BUILD_ELITE_HOUSE4 = 14,
    BUILD_REC_AREA = 15,
    BUILD_REC_AREA_16 = 16,
    BUILD_REC_AREA_17 = 17,
    BUILD_REC_AREA_18 = 18,
    BUILD_REC_AREA_19 = 19,
    BUILD_REC_AREA_20 = 20,
    BUILD_REC_AREA_21 = 21,
    BUILD_REC_AREA_22 = 22,
    BUILD_REC_AREA_23 = 23,
    BUILD_UNUSED = 24,
    BUILD_UNUSED_25 = 25,
    BUILD_UNUSED_26 = 26,
    BUILD_UNUSED_27 = 27,
    BUILD_ROAD = 28,
    BUILD_DIG = 29,
    BUILD_FARMS = 30,
    BUILD_WHEAT_FARM = 31,
    BUILD_ONION_FARM = 32,
    BUILD_CARROT_FARM = 33,
    BUILD_ORCHARDS = 34,
    BUILD_GRAPEVINE = 35,
    BUILD_OLIVE_TREE = 36,
    BUILD_ORCHARD = 37,
    BUILD_HERDING = 38,
    BUILD_GOAT = 39,
    BUILD_SHEEP = 40,
    BUILD_SHEEP_FARM = 41,
    BUILD_GOAT_FARM = 42,
    BUILD_HUNTING_SEA = 43,
    BUILD_FISHING_WHARF = 44,
    BUILD_URCHIN_COLLECTOR = 45,
    BUILD_HUNTING_LODGE = 46,
    BUILD_RAW_MATERIALS = 47,
    BUILD_MINT = 48,
    BUILD_STONECUTTER_WORKHOUSE = 49,
    BUILD_FOUNDRY = 50,
    BUILD_TIMBER_MILL = 51,
    BUILD_WORKSHOPS = 52,
    BUILD_WINERY = 53,
    BUILD_OIL_PRESS = 54,
    BUILD_SCULPTURE_STUDIO = 55,
    BUILD_CONSTRUCTION_GUILD = 56,
    BUILD_GRANARY = 57,
    BUILD_STOREHOUSE = 58,
    BUILD_STOREHOUSE_BAY = 59,
    BUILD_DOCK = 60,
    BUILD_DOCK_HOUSE = 61,
    BUILD_TRADING_POST = 62,
    BUILD_AGORA_SMALL = 63,
    BUILD_AGORA_LARGE = 64,
    BUILD_AGORA_ROAD = 65,
    BUILD_EMPTY_VENDOR = 66,
    BUILD_AGORAS = 67,
    BUILD_FOOD_VENDOR = 68,
    BUILD_FLEECE_VENDOR = 69,
    BUILD_OIL_VENDOR = 70,
    BUILD_WINE_VENDOR = 71,
    BUILD_ARMS_VENDOR = 72,
    BUILD_HORSE_TRAINER = 73,
    BUILD_FOUNTAIN1 = 74,
    BUILD_FOUNTAIN2 = 75,
    BUILD_INFIRMARY = 76,
    BUILD_COLLEGE = 77,
    BUILD_DRAMA_SCHOOL = 78,
    BUILD_GYMNASIUM = 79,
    BUILD_STADIUM = 80,
    BUILD_PODIUM = 81,
    BUILD_THEATRE = 82,
    BUILD_LARGE_SANC = 83,
    BUILD_LARGE_SANC_ORVO = 84,
    BUILD_LARGE_SANC_POSEIDON = 85,
    BUILD_LARGE_SANC_DEMETER = 86,
    BUILD_LARGE_SANC_APOLLO = 87,
    BUILD_LARGE_SANC_ARTEMIS = 88,
    BUILD_LARGE_SANC_ARES = 89,
    BUILD_LARGE_SANC_APHRODITE = 90,
    BUILD_LARGE_SANC_HERMES = 91,
    BUILD_LARGE_SANC_ATHENA = 92,
    BUILD_LARGE_SANC_HEPHAISTOS = 93,
    BUILD_LARGE_SANC_DIONYSUS = 94,
    BUILD_LARGE_SANC_HADES = 95,
    BUILD_LARGE_SANC_GOD13 = 96,
    BUILD_LARGE_SANC_GOD14 = 97,
    BUILD_LARGE_SANC_GOD15 = 98,
    BUILD_SMALL_SANC = 99,
    BUILD_SMALL_SANC_ORVO = 100,
    BUILD_SMALL_SANC_POSEIDON = 101,
    BUILD_SMALL_SANC_DEMETER = 102,
    BUILD_SMALL_SANC_APOLLO = 103,
    BUILD_SMALL_SANC_ARTEMIS = 104,
    BUILD_SMALL_SANC_ARES = 105,
    BUILD_SMALL_SANC_APHRODITE = 106,
    BUILD_SMALL_SANC_HERMES = 107,
    BUILD_SMALL_SANC_ATHENA = 108,
    BUILD_SMALL_SANC_HEPHAISTOS = 109,
    BUILD_SMALL_SANC_HESTIA = 110,
    BUILD_SMALL_SANC_HADES = 111,
    BUILD_SMALL_SANC_GOD13 = 112,
    BUILD_SMALL_SANC_GOD14 = 113,
    BUILD_SMALL_SANC_GOD15 = 114,
    BUILD_ORACLE = 115,
    BUILD_ALTAR = 116,
    BUILD_PALACE = 117,
    BUILD_AVENUE = 118,
    BUILD_COMMEMORATIVE = 119,
    BUILD_LARGE_BRIDGE = 120,
    BUILD_SUPER_OFFICE = 121,
    BUILD_TAX_OFFICE = 122,
    BUILD_NO_ACCESS = 123,
    BUILD_GUARDPOST = 124,
    BUILD_HEROES_HALL = 125,
    BUILD_BOULEVARD = 126,
    BUILD_REC_AREA1 = 127,
    BUILD_GARDENS = 128,
    BUILD_DORIC_COLUMN = 129,
    BUILD_WALL = 130,
    BUILD_GATEHOUSE = 131,
    BUILD_TOWER = 132,
    BUILD_HORSE_RANCH = 133,
    BUILD_HORSE_CORRAL = 134,
    BUILD_ARMORY = 135,
    BUILD_WARSHIP_WHARF = 136,
    BUILD_TEMP_SMALL0 = 137,
    BUILD_TEMP_SMALL1 = 138,
    BUILD_TEMP_SMALL2 = 139,
    BUILD_TEMP_SMALL3 = 140,
    BUILD_TEMP_SMALL4 = 141,
    BUILD_TEMP_LARGE0 = 142,
    BUILD_TEMP_LARGE1 = 143,
    BUILD_MAP_QUARRY = 144,
    BUILD_IONIC_COLUMN = 145,
    BUILD_CORIN_COLUMN = 146,
    BUILD_TEMP_SMALL5 = 147,
    BUILD_TEMP_SMALL6 = 148,
    BUILD_TEMP_SMALL7 = 149,
    BUILD_TEMP_SMALL8 = 150,
    BUILD_TEMP_SMALL9 = 151,
    BUILD_TEMP_LARGE5 = 152,
    BUILD_TEMP_LARGE6 = 153,
    BUILD_TEMP_LARGE7 = 154,
    BUILD_TEMP_LARGE8 = 155,
    BUILD_TEMP_LARGE9 = 156,
    BUILD_MONUMENTS = 157,
    BUILD_xxx = 158,
    BUILD_UNUSED_159 = 159,
    BUILD_UNUSED_160 = 160,
    BUILD_TEMP_UPGRADE1 = 161,
    BUILD_TEMP_UPGRADE2 = 162,
    BUILD_PLAIN_MONUMENT = 163,
    BUILD_THINGAMABOB = 164,
    BUILD_UNUSED_165 = 165,
    BUILD_UNUSED_166 = 166,
    BUILD_UNUSED_167 = 167,
    BUILD_MAP_DISASTER_POINT = 168,
    BUILD_RUIN = 169,
    BUILD_MAP_DIRT = 170,
    BUILD_MAP_TREES = 171,
    BUILD_MAP_WATER = 172,
    BUILD_MAP_EARTHQUAKE = 173,
    BUILD_MAP_SCRUB = 174,
    BUILD_MAP_ROCKS = 175,
    BUILD_MAP_MEADOW = 176,
    BUILD_MAP_PLATEAU = 177,
    BUILD_MAP_ANTI_PLATEAU = 178,
    BUILD_MAP_ROAD = 179,
    BUILD_MAP_INVASION_POINT = 180,
    BUILD_MAP_ENTRY_POINT = 181,
    BUILD_MAP_EXIT_POINT = 182,
    BUILD_MAP_RAMP = 183,
    BUILD_MAP_RIVER_IN = 184,
    BUILD_MAP_RIVER_OUT = 185,
    BUILD_MAP_FISHING_POINT = 186,
    BUILD_MAP_KILLER_POINT = 187,
    BUILD_MAP_BEACH = 188,
    BUILD_MAP_URCHIN_POINT = 189,
    BUILD_MAP_PREY_POINT = 190,
    BUILD_MAP_ELEVATION = 191,
    BUILD_MAP_ORDINARY_ROCK = 192,
    BUILD_MAP_COPPER_ROCK = 193,
    BUILD_MAP_SILVER_ROCK = 194,
    BUILD_MAP_CLIFF_ROCK = 195,
    BUILD_MAP_MARSHLAND = 196,
    BUILD_MAP_MONSTER_POINT = 197,
    BUILD_MAP_DISEMBARK_POINT = 198,
};

constexpr int kBuildingTypeCount = 199;

constexpr bool is_house_type(int type) { return type >= BUILD_HOUSE1 && type <= BUILD_ELITE_HOUSE4; }
constexpr bool is_common_house(int type) { return type >= BUILD_HOUSE1 && type <= BUILD_HOUSE7; }
constexpr bool is_elite_house(int type) { return type >= BUILD_ELITE_VACANT && type <= BUILD_ELITE_HOUSE4; }
constexpr int house_level_of_type(int type) { return type - BUILD_HOUSE1; }

constexpr bool is_crop_farm_type(int type) { return type >= BUILD_WHEAT_FARM && type <= BUILD_CARROT_FARM; }
constexpr bool is_orchard_tree_type(int type) { return type == BUILD_GRAPEVINE || type == BUILD_OLIVE_TREE; }
constexpr bool is_farm_type(int type) { return is_crop_farm_type(type) || is_orchard_tree_type(type); }

constexpr bool is_agora_type(int type) { return type == BUILD_AGORA_SMALL || type == BUILD_AGORA_LARGE; }
constexpr bool is_agora_stall_type(int type) { return type >= BUILD_FOOD_VENDOR && type <= BUILD_HORSE_TRAINER; }

// The buildings in which traders buy and sell.
constexpr bool is_trade_building_type(int type) { return type == BUILD_DOCK_HOUSE || type == BUILD_TRADING_POST; }
// The buildings that keep their goods in bays.
constexpr bool is_bay_storage_type(int type) { return type == BUILD_STOREHOUSE || is_trade_building_type(type); }

// The buildings that are supplied with an input by cart.
constexpr bool is_workshop_type(int type) {
    return type == BUILD_WINERY || type == BUILD_OIL_PRESS || type == BUILD_SCULPTURE_STUDIO ||
           type == BUILD_HORSE_RANCH || type == BUILD_ARMORY || type == BUILD_WARSHIP_WHARF;
}

// The buildings that stand half in the water.
constexpr bool is_waterside_type(int type) {
    return type == BUILD_FISHING_WHARF || type == BUILD_URCHIN_COLLECTOR || type == BUILD_DOCK ||
           type == BUILD_WARSHIP_WHARF;
}

// The sanctuaries of the twelve gods, in god order.
constexpr bool is_large_sanctuary_type(int type) {
    return type >= BUILD_LARGE_SANC_ORVO && type <= BUILD_LARGE_SANC_HADES;
}

// The type's entry in `BuildingTypeNames`, such as "BUILD_WHEAT_FARM"; empty for a number that is no type.
std::string_view building_type_name(int type);
std::optional<BuildingType> building_type_named(std::string_view name);

}  // namespace orvo
