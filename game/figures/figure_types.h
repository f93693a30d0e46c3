#pragma once

#include <cstdint>

namespace orvo {

// The rows of the figure type table. The numbers are stored in saved games.
enum FigureType : uint8_t {
    FIG_NULL = 0,
    FIG_IMMIGRANT = 1,
    FIG_EMMIGRANT = 2,
    FIG_VAGRANT = 3,
    FIG_CART = 4,
    FIG_GROWER = 5,
    FIG_AMBIENT = 6,
    FIG_CLERK = 7,
    FIG_SUPERINTENDENT = 8,
    FIG_WAREHOUSEMAN = 9,
    FIG_FIRE = 10,
    FIG_RABBLE = 11,
    FIG_HOPLITE = 12,
    FIG_HORSEMAN = 13,
    FIG_STANDARD = 14,
    FIG_COMPETITOR = 15,
    FIG_PHILOSOPHER = 16,
    FIG_ATHLETE = 17,
    FIG_ACTOR = 18,
    FIG_CARAVAN = 19,
    FIG_TRADESHIP = 20,
    FIG_VAN_FOLLOWER = 21,
    FIG_DISGRUNT_CITIZEN = 22,
    FIG_THIEF = 23,
    FIG_XGUY = 24,
    FIG_FISHING_BOAT = 25,
    FIG_PEDDLER = 26,
    FIG_MUGGER = 27,
    FIG_OXCART = 28,
    FIG_VANDAL = 29,
    FIG_SHEARER = 30,
    FIG_MILKER = 31,
    FIG_HEALER = 32,
    FIG_WORKER = 33,
    FIG_MAP_FLAG = 34,
    FIG_FLOTSAM = 35,
    FIG_DELIVERYMAN = 36,
    FIG_AGORAVENDOR = 37,
    FIG_NOBLEMAN = 38,
    FIG_WALLGUY = 39,
    FIG_ENEMY_ARCHER = 40,
    FIG_ENEMY_INFANTRY = 41,
    FIG_ENEMY_HORSEMAN = 42,
    FIG_HORSE = 43,
    FIG_URCHIN_COLLECTOR = 44,
    FIG_PLAYER_MISSILE = 45,
    FIG_BALLISTA = 46,
    FIG_VENDOR_ASSISTANT = 47,
    FIG_SHIPWRECK = 48,
    FIG_SHEEP = 49,
    FIG_GOAT = 50,
    FIG_BOAR = 51,
    FIG_ENEMY_MISSILE = 52,
    FIG_HUNTER = 53,
    FIG_HUNTER_SPEAR = 54,
    FIG_WOODCUTTER = 55,
    FIG_CONTESTANT = 56,
    FIG_TRIREME = 57,
    FIG_ARTISAN = 58,
    FIG_WOLF = 59,
    FIG_WATERBEARER = 60,
    FIG_WATCHMAN = 61,
    FIG_MINER = 62,
    FIG_ENEMY_TRANSPORT = 63,
    FIG_ENEMY_WARSHIP = 64,
    FIG_PRIEST = 65,
    FIG_PLAGUE_DUDE = 66,
    FIG_GOD = 67,
    FIG_MONSTER = 68,
    FIG_HERO = 69,
    FIG_TURNED_TO_STONE = 70,
    FIG_PIPER_FOLLOWER = 71,
};

constexpr int kFigureTypeCount = 72;

constexpr bool is_player_soldier_type(int type) {
    return type == FIG_RABBLE || type == FIG_HOPLITE || type == FIG_HORSEMAN;
}

constexpr bool is_enemy_soldier_type(int type) {
    return type == FIG_ENEMY_ARCHER || type == FIG_ENEMY_INFANTRY || type == FIG_ENEMY_HORSEMAN;
}

constexpr bool is_enemy_ship_type(int type) { return type == FIG_ENEMY_TRANSPORT || type == FIG_ENEMY_WARSHIP; }

// An enemy soldier or an enemy ship.
constexpr bool is_invader_type(int type) { return is_enemy_soldier_type(type) || is_enemy_ship_type(type); }

// The boats and ships that lose hull points where other figures take damage.
constexpr bool is_hulled_type(int type) {
    return type == FIG_FISHING_BOAT || type == FIG_TRIREME || is_enemy_ship_type(type);
}

// The figures that push a cart or lead an ox-cart train.
constexpr bool is_carrier_type(int type) {
    return type == FIG_CART || type == FIG_WAREHOUSEMAN || type == FIG_DELIVERYMAN;
}

constexpr bool is_criminal_type(int type) {
    return type == FIG_DISGRUNT_CITIZEN || type == FIG_THIEF || type == FIG_MUGGER || type == FIG_VANDAL;
}

// A god, a monster or a hero.
constexpr bool is_mythic_type(int type) { return type == FIG_GOD || type == FIG_MONSTER || type == FIG_HERO; }

// An empty slot, a fire, a flag or a missile: no one that a blow or a shot could be aimed at.
constexpr bool is_never_a_target_type(int type) {
    switch (type) {
        case FIG_NULL:
        case FIG_AMBIENT:
        case FIG_FIRE:
        case FIG_STANDARD:
        case FIG_MAP_FLAG:
        case FIG_FLOTSAM:
        case FIG_PLAYER_MISSILE:
        case FIG_ENEMY_MISSILE: return true;
        default: return false;
    }
}

}  // namespace orvo
