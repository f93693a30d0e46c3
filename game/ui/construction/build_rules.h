#pragma once

namespace orvo {

// The words of `scenario.allowed`.
enum Permission {
    ALLOW_MINT = 1,
    ALLOW_OIL_PRESS = 3,
    ALLOW_LARGE_AGORA = 4,
    ALLOW_FISHING_WHARF = 5,
    ALLOW_GRANARY = 7,
    ALLOW_SMALL_AGORA = 8,
    ALLOW_STOREHOUSE = 9,
    ALLOW_TRADE = 10,
    ALLOW_STADIUM = 11,
    ALLOW_THEATRE = 12,
    ALLOW_GYMNASIUM = 13,
    ALLOW_WINERY = 14,
    ALLOW_SCULPTURE_STUDIO = 15,
    ALLOW_PODIUM = 16,
    ALLOW_COLLEGE = 17,
    ALLOW_FOUNTAIN = 18,
    ALLOW_HORSES = 19,
    ALLOW_DRAMA_SCHOOL = 20,
    ALLOW_MAINTENANCE_OFFICE = 21,
    ALLOW_INFIRMARY = 22,
    ALLOW_TAX_OFFICE = 23,
    ALLOW_GUARDPOST = 24,
    ALLOW_PALACE = 25,
    ALLOW_HEROES_HALL = 26,
    ALLOW_ROADBLOCK = 27,
    ALLOW_BRIDGE = 28,
    ALLOW_COLUMNS = 29,
    ALLOW_GARDENS = 30,
    ALLOW_AVENUE = 31,
    ALLOW_BOULEVARD = 32,
    ALLOW_WALL = 33,
    ALLOW_TOWER = 34,
    ALLOW_GATEHOUSE = 35,
    ALLOW_BENCH = 36,
    ALLOW_FLOWER_GARDEN = 37,
    ALLOW_GAZEBO = 38,
    ALLOW_HEDGE_MAZE = 39,
    ALLOW_LARGE_RECREATION = 40,
    ALLOW_ARMORY = 41,
    ALLOW_WARSHIP_WHARF = 42,
    ALLOW_ELITE_HOUSING = 43,
};

// Whether the scenario, the world and the gods let the player build this type now. False for the menu's headings, and
// for what is chosen by number: trade buildings and commemorative monuments.
bool is_building_type_allowed(int type);

}  // namespace orvo
