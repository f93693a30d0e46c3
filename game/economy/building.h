#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/economy/building_types.h"
#include "game/economy/goods.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

// Buildings are removed by their state; `buildings_sweep_states` carries the removal out once a day.
enum class BuildingState : std::uint8_t {
    Free = 0,
    InUse = 1,
    Removed = 2,     // its footprint must still be released
    Created = 3,     // in use from the next sweep on
    Destroyed = 4,   // off the grids already; its residents leave the city
    Gone = 5,        // only the record is left
    Demolished = 6,  // removed by the player
};

// Indexes of a house's `coverage`. The gaps belong to other fields.
enum Coverage : std::uint8_t {
    COVERAGE_COMPETITOR = 0,
    COVERAGE_PHILOSOPHER = 1,
    COVERAGE_ATHLETE = 3,
    COVERAGE_FIFTH_SERVICE = 4,
    COVERAGE_ACTOR = 5,
    COVERAGE_WATER = 11,
    COVERAGE_HEALER = 12,
};

// Bits of `kind_flags`; what they mean depends on the kind of building.
constexpr std::uint16_t kWharfProductionOff = 0x1;
constexpr std::uint16_t kHallLongRest = 0x4;
constexpr std::uint16_t kGuardianResting = 0x8;
constexpr std::uint16_t kUrchinCollectorDelayed = 0x10;

// Values of a warship wharf's `wharf_state`. The high four bits tell the job.
constexpr std::uint16_t kWharfJobMask = 0xF000;
constexpr std::uint16_t kWharfBuilding = 0x1039;
constexpr std::uint16_t kWharfRepairing = 0x2039;

constexpr int kPlayerOwner = 1;
constexpr int kBuildingCount = 4000;
constexpr int kMaxChainParts = 500;      // no walk along part links goes further
constexpr int kRanchHorses = 6;          // in the first slots of its `stock`
constexpr int kRoadBesideFootprint = 1;  // values of `road_adjacent`
constexpr int kRoadBesideYard = 2;
constexpr int kNoAccessWarning = 2;  // value of `access_warning`

// One structure on the map, or one part of it. Saved whole. Fields that share a union belong to different kinds of
// building.
struct Building {
    BuildingState state;
    std::uint8_t owner;
    std::uint8_t reserved_2;
    std::uint8_t size;                // side of the footprint, in tiles
    std::uint8_t keeps_frozen_image;  // a house is not redrawn while evolution is frozen
    std::uint8_t is_house;
    std::int16_t x;
    std::int16_t y;
    std::int16_t reserved_10;
    std::int32_t tile_index;
    BuildingType type;
    // House: its level. Bay: its good. Workshop: its `InputKind`. Dock, dock house, trading post: the world city.
    // Monument: the part's index. Statue: its kind. Heroes' hall: the hero.
    std::int16_t sub_type;
    std::uint8_t roadnet;  // road network of its road tile
    std::uint8_t reserved_21;
    std::int16_t serial;
    std::int16_t access;  // 0 without a road, else 100; service buildings add the houses served, up to 300
    std::int16_t reserved_26;
    std::int16_t pop;
    std::int16_t spare_room;      // negative when overcrowded
    std::int16_t entry_distance;  // from its road tile to the map's entry; 0 when cut off
    std::int16_t max_pop;
    std::int16_t days_unconnected;
    std::int16_t road_x;
    std::int16_t road_y;
    std::int16_t agent;  // figure ids: its main walker...
    union {
        std::int16_t second_agent;
        std::int16_t animated_spot;  // elite house: where the view shows some life
    };
    std::int16_t immigrant;    // ...the immigrant on the way here...
    std::int16_t burn_figure;  // ...and the fire fighter assigned to it
    union {
        std::uint8_t spawn_counter;   // walker passes since it last sent someone
        std::uint8_t offering_level;  // sanctuary: months until it falls idle without an offering
    };
    std::uint8_t empty_counter;  // stonecutter: walker passes without stock
    std::uint8_t random_bits;    // direction in which its last roamer set out
    std::uint8_t has_water;
    std::uint8_t patrol_direction;  // tower
    std::uint8_t urchin_point;      // urchin quay: 0 not searched yet, k + 1 point k, 255 none in reach
    std::int16_t parent_part;
    std::int16_t next_part;
    std::int16_t goods;         // stock of its input or product; a bay's amount; an orchard's olives
    std::int16_t second_buyer;  // stall: figure id
    std::int16_t employees;
    std::uint8_t labor_category;
    std::uint8_t good;           // the `GoodType` that it produces
    std::uint8_t road_adjacent;  // 0 no road, 1 beside the footprint, 2 beside the whole yard of a storage building
    std::uint8_t carrier_blocked;
    std::int16_t damage;     // it collapses at 1000
    std::int16_t fire_risk;  // it catches fire at 1000
    std::int16_t burning;    // days on fire
    std::uint8_t type_flag;  // set: it does not catch fire from a neighbour (also the mark of a ruin)
    std::uint8_t random_byte;
    std::uint8_t tax_coverage;       // days for which it still pays
    std::uint8_t soldiers_deployed;  // elite house: how many of its soldiers are out
    union {
        std::int16_t company_slot;  // monument part: the company raised there
        // A sanctuary's main part and its altar: an offering was made and its fire still burns.
        std::int16_t offering_made;
    };
    std::int16_t reserved_82;

    union {
        struct {  // producers, storage, agoras
            union {
                std::int16_t progress;   // of the product, the crop, the boat or the coins
                std::int16_t unloading;  // urchin quay
            };
            // Granary: by good, with the free space in slot 0. Agora: by `StockSlot`. Ranch: its horses' figure ids.
            Slots<std::int16_t, kGoodTableSize> stock;
            std::uint8_t pause_days;
            std::uint8_t farm_timer;
            std::uint8_t stocked_goods_count;  // ranch: its horses
            std::uint8_t slot_fetched_first;   // agora
            std::uint16_t harvest;             // farm: bit 15 is "ripe"; a tree's low byte counts its tended days
            std::int32_t no_source_reason;     // stall: a `NoSourceReason`
        };
        Slots<std::int16_t, kStockSlotCount> store;  // house: its goods, by `StockSlot`
        struct {                                     // houses and heroes' halls
            std::uint8_t reserved_house_store[24];
            Slots<std::uint8_t, 13> coverage;  // days left, by `Coverage`
            std::uint8_t food_kinds_eaten;     // last month; not 0 means "fed"
            std::int8_t culture;
            std::uint8_t healed;
            std::uint8_t devolve_days;
            std::uint8_t evolve_status;      // an `EvolveStatus`
            std::uint8_t special_collector;  // the last tax collector takes four times as much
            std::uint8_t tax_bonus;
            std::int32_t year_tax;
            std::uint8_t second_water;
            std::uint8_t plague;  // while set, the house takes nobody in
        };
        struct {  // monument parts
            std::int32_t reserved_monument_84;
            std::int32_t phase;
            std::int32_t worker;  // figure id of the artisan booked for it
            std::int32_t work_step;
            std::int32_t reserved_monument_100;
            std::uint8_t completion_announced;
            std::uint8_t damaged;
            std::int16_t reserved_monument_106;
            std::int32_t base_height;
            std::int32_t delivered_timber;
            std::int32_t delivered_marble;
            std::int32_t delivered_sculpture;
            Slots<std::int32_t, 8> carts;  // figure ids
            std::uint8_t rotation;
            std::uint8_t destroyed;
            std::int8_t priests_coming;  // offering part
            std::uint8_t offering_fire;  // offering part: 0 none, 1 an animal, 2 food
            std::uint8_t god_walk_countdown;
            std::uint8_t priests_out;
            std::int16_t reserved_monument_162;
            std::int32_t partner;  // the part whose marble cart this one shares
        };
    };

    union {
        std::uint8_t figures_out;  // its gatherers, performers, artisans or horses now out
        std::uint8_t shows;        // farm: how many of its three countdowns run
    };
    std::uint8_t show_days;  // venue: days of shows left. Stonecutter: marble carts under way
    std::uint8_t second_countdown;
    std::uint8_t third_countdown;
    std::uint8_t orientation;  // also an agora's layout variant
    std::uint8_t show_frame;
    Slots<std::uint8_t, 5> show_counters;  // stadium: frames of the crowds (0, 2, 3, 4) and of the ball (1)
    std::uint8_t show_variant;
    std::uint8_t placed_rotation;  // agora: the view rotation when it was placed
    std::uint8_t reserved_181;
    union {
        // Figure id: a wharf's boat or trireme, a dock's moored ship, a tower's ballista, a storehouse's delivery man.
        std::int16_t boat_slot;
        std::int16_t show_state;  // stadium
    };
    std::int16_t second_boat_slot;  // a warship wharf's new trireme; a storage building's second warehouseman
    std::uint16_t wharf_state;
    union {
        std::uint16_t kind_flags;
        std::uint16_t production_flags;  // the same word, as a warship wharf calls it
    };
    union {
        Slots<std::int16_t, 5> sold_marks;     // agora: not 0 once a stall's goods have reached a house
        Slots<std::int16_t, 4> trade_walkers;  // dock house, trading post: figure ids
    };
    std::int16_t deliveries_under_way;
    std::int16_t amount_under_way;  // warship wharf: armour deliveries under way
    std::uint8_t wait_counter;      // house: sentiment updates since it was last fed, at most 3
    std::uint8_t fire_cause;
    std::int8_t desirability;
    std::uint8_t desirability_mark;  // set while the clearing tool has marked it; the view then tints it red
    std::uint8_t waterside;
    std::uint8_t storage_id;
    std::uint8_t condition;
    std::uint8_t access_warning;
    std::int32_t kind_timer;      // urchin quay: passes delayed. Sanctuary, lair: days of rest left
    std::int16_t owner_monument;  // the monument that planted this tree
    std::uint8_t unfinished_monument;
    std::uint8_t blessing;      // days since a god blessed it; its next load or walker is bigger
    std::int16_t second_goods;  // an orchard's grapes; a warship wharf's armour
    std::int16_t second_input_kind;
    std::int32_t work_state;  // dock, trading post: 0 idle, else what the visiting trader is doing
    std::int32_t work_timer;
    std::int16_t wharf_counter;
    std::int16_t reserved_234;
    std::int32_t animation_counter;
    std::uint32_t problem_flags;
    std::int32_t house_value;  // unrest, 0..100; it breeds criminals
    std::int32_t plague_days;
    Slots<std::int32_t, 2> plague_counters;
    std::uint8_t reserved_260[20];

    bool in_use() const { return state == BuildingState::InUse; }
    bool in_use_or_new() const { return in_use() || state == BuildingState::Created; }
    bool is_main_part() const { return parent_part <= 0; }
    TilePos pos() const { return {x, y}; }
    TilePos road_tile() const { return {road_x, road_y}; }
    void set_road_tile(TilePos tile) {
        road_x = static_cast<std::int16_t>(tile.x);
        road_y = static_cast<std::int16_t>(tile.y);
    }
    // The goods of a house or an agora, by `StockSlot`.
    std::int16_t& slot_stock(int slot) { return is_house ? store[slot] : stock[slot]; }
    int slot_stock(int slot) const { return is_house ? store[slot] : stock[slot]; }
};

static_assert(sizeof(Building) == 280 && std::is_trivially_copyable_v<Building>);
static_assert(offsetof(Building, size) == 3 && offsetof(Building, is_house) == 5);
static_assert(offsetof(Building, x) == 6 && offsetof(Building, tile_index) == 12);
static_assert(offsetof(Building, type) == 16 && offsetof(Building, access) == 24);
static_assert(offsetof(Building, pop) == 28 && offsetof(Building, entry_distance) == 32);
static_assert(offsetof(Building, road_x) == 38 && offsetof(Building, animated_spot) == 44);
static_assert(offsetof(Building, offering_level) == 50 && offsetof(Building, has_water) == 53);
static_assert(offsetof(Building, parent_part) == 56 && offsetof(Building, goods) == 60);
static_assert(offsetof(Building, employees) == 64 && offsetof(Building, damage) == 70);
static_assert(offsetof(Building, company_slot) == 80 && offsetof(Building, offering_made) == 80);
static_assert(offsetof(Building, progress) == 84);
static_assert(offsetof(Building, store) == 84 && offsetof(Building, stock) == 86);
static_assert(offsetof(Building, phase) == 88 && offsetof(Building, completion_announced) == 104);
static_assert(offsetof(Building, coverage) == 108 && offsetof(Building, base_height) == 108);
static_assert(offsetof(Building, carts) == 124 && offsetof(Building, plague) == 133);
static_assert(offsetof(Building, rotation) == 156 && offsetof(Building, offering_fire) == 159);
static_assert(offsetof(Building, partner) == 164 && offsetof(Building, show_days) == 169);
static_assert(offsetof(Building, orientation) == 172 && offsetof(Building, boat_slot) == 182);
static_assert(offsetof(Building, wharf_state) == 186 && offsetof(Building, desirability_mark) == 207);
static_assert(offsetof(Building, owner_monument) == 216 && offsetof(Building, unfinished_monument) == 218);
static_assert(offsetof(Building, second_goods) == 220 && offsetof(Building, work_state) == 224);
static_assert(offsetof(Building, animation_counter) == 236 && offsetof(Building, house_value) == 244);

extern Slots<Building, kBuildingCount> buildings;  // id 0 is never used
extern std::int32_t highest_building_id;           // bounds every loop over buildings
extern std::int32_t highest_building_id_ever;
extern std::int32_t building_serial_counter;
extern Slots<std::uint8_t, 40> commemorative_counts;  // placed statues, by kind

inline int building_id_of(const Building& building) { return buildings.id_of(building); }

// Calls visit(Building&) for every building in use, in id order. Buildings created meanwhile are reached too.
template <class Visit>
void for_each_building(Visit&& visit) {
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        if (buildings[id].in_use()) visit(buildings[id]);
    }
}

template <class Visit>
void for_each_building_of_type(int type, Visit&& visit) {
    for_each_building([&](Building& building) {
        if (building.type == type) visit(building);
    });
}

template <class Visit>
void for_each_house(Visit&& visit) {
    for_each_building([&](Building& building) {
        if (building.is_house) visit(building);
    });
}

// Calls visit(Building&) for a building and for each part that follows it. The visit may unlink the part.
template <class Visit>
void for_each_part(int first_id, Visit&& visit) {
    for (int id = first_id, steps = 0; id > 0 && steps < kMaxChainParts; ++steps) {
        Building& part = buildings[id];
        id = part.next_part;
        visit(part);
    }
}

}  // namespace orvo
