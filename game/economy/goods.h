#pragma once

#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

enum GoodType : std::int16_t {
    GOOD_NONE = 0,
    GOOD_URCHIN = 1,
    GOOD_FISH = 2,
    GOOD_GAME = 3,
    GOOD_GOAT_PRODUCE = 4,
    GOOD_CARROTS = 5,
    GOOD_ONIONS = 6,
    GOOD_WHEAT = 7,
    GOOD_TIMBER = 8,
    GOOD_FOUNDRY_METAL = 9,
    GOOD_MARBLE = 10,
    GOOD_GRAPES = 11,
    GOOD_OLIVES = 12,
    GOOD_FLEECE = 13,
    GOOD_HORSES = 14,
    GOOD_ARMOUR = 15,
    GOOD_SCULPTURE = 16,
    GOOD_OIL = 17,
    GOOD_WINE = 18,
    GOOD_MINT_PRODUCT = 19,  // coins: they go to the treasury and never into storage
    GOOD_ANY_FOOD = 21,      // only in requests to take goods
};

constexpr int kFirstFood = GOOD_URCHIN;
constexpr int kLastFood = GOOD_WHEAT;
constexpr int kFirstGood = GOOD_URCHIN;
constexpr int kLastStoredGood = GOOD_WINE;
constexpr int kStoredGoodCount = kLastStoredGood + 1;  // size of a table over the goods 0..18
constexpr int kGoodTableSize = 36;                     // size of the saved per-good tables

constexpr int kUnitsPerLoad = 100;
constexpr int kBayCapacity = 400;

constexpr bool is_food_good(int good) { return good >= kFirstFood && good <= kLastFood; }
constexpr bool is_storable_good(int good) { return good >= kFirstGood && good <= kLastStoredGood; }
// Heavy goods travel by ox cart.
constexpr bool is_heavy_good(int good) { return good == GOOD_TIMBER || good == GOOD_MARBLE || good == GOOD_SCULPTURE; }
// The units in one load: a sculpture fills a whole bay.
constexpr int load_size(int good) { return good == GOOD_SCULPTURE ? kBayCapacity : kUnitsPerLoad; }

// What a workshop makes the good from; GOOD_NONE for a good that no workshop makes.
constexpr GoodType raw_material_of(int good) {
    switch (good) {
        case GOOD_ARMOUR:
        case GOOD_SCULPTURE: return GOOD_FOUNDRY_METAL;
        case GOOD_OIL: return GOOD_OLIVES;
        case GOOD_WINE: return GOOD_GRAPES;
        default: return GOOD_NONE;
    }
}

// Houses, agoras and the walkers between them keep goods by slot, not by good.
enum StockSlot : std::int8_t {
    SLOT_NONE = -1,
    SLOT_WHEAT = 0,
    SLOT_ONIONS = 1,
    SLOT_CARROTS = 2,
    SLOT_GOAT_PRODUCE = 3,
    SLOT_GAME = 4,
    SLOT_URCHIN = 5,
    SLOT_FISH = 6,
    SLOT_WINE = 8,
    SLOT_OIL = 9,
    SLOT_FLEECE = 10,
    SLOT_ARMOUR = 11,
    SLOT_HORSES = 15,
};

constexpr int kStockSlotCount = 16;

constexpr StockSlot stock_slot_of_good(int good) {
    switch (good) {
        case GOOD_WHEAT: return SLOT_WHEAT;
        case GOOD_ONIONS: return SLOT_ONIONS;
        case GOOD_CARROTS: return SLOT_CARROTS;
        case GOOD_GOAT_PRODUCE: return SLOT_GOAT_PRODUCE;
        case GOOD_GAME: return SLOT_GAME;
        case GOOD_URCHIN: return SLOT_URCHIN;
        case GOOD_FISH: return SLOT_FISH;
        case GOOD_WINE: return SLOT_WINE;
        case GOOD_OIL: return SLOT_OIL;
        case GOOD_FLEECE: return SLOT_FLEECE;
        case GOOD_ARMOUR: return SLOT_ARMOUR;
        case GOOD_HORSES: return SLOT_HORSES;
        default: return SLOT_NONE;
    }
}

constexpr GoodType good_of_stock_slot(int slot) {
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        if (slot != SLOT_NONE && stock_slot_of_good(good) == slot) return static_cast<GoodType>(good);
    }
    return GOOD_NONE;
}

// What a workshop takes in; kept in its `sub_type`.
enum InputKind : std::int16_t {
    INPUT_NONE = 0,
    INPUT_WHEAT = 1,
    INPUT_TIMBER = 2,
    INPUT_METAL = 3,
    INPUT_GRAPES = 4,
    INPUT_OLIVES = 5,
    INPUT_FLEECE = 6,
    INPUT_ARMOUR = 7,
    INPUT_MARBLE = 8,
    INPUT_SCULPTURE = 9,
};

constexpr Slots<GoodType, 10> kGoodOfInputKind = {{GOOD_NONE, GOOD_WHEAT, GOOD_TIMBER, GOOD_FOUNDRY_METAL, GOOD_GRAPES,
                                                   GOOD_OLIVES, GOOD_FLEECE, GOOD_ARMOUR, GOOD_MARBLE, GOOD_SCULPTURE}};

constexpr InputKind input_kind_of_good(int good) {
    for (int kind = INPUT_WHEAT; kind <= INPUT_SCULPTURE; ++kind) {
        if (kGoodOfInputKind[kind] == good) return static_cast<InputKind>(kind);
    }
    return INPUT_NONE;
}

}  // namespace orvo
