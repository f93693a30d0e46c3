#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/figures/figure_types.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kMaxFigures = 2000;     // ids 1..1999; 0 means no figure
constexpr int kSubStepsPerTile = 15;  // positions are held in fifteenths of a tile
constexpr int kPlayerRuler = 1;       // the `ruler` of the figures of the player's city

enum class FigureState : uint8_t {
    Free,
    Alive,
    Remove,  // removed at the end of its next update
};

// The two actions that mean the same for every type. Each family of figures numbers the others in an enum of its own.
enum class FigureAction : uint8_t { Dying = 4, Fighting = 5 };

// An action number. It is set from and compared with any family's enum, and reads as a number:
//
//     cart.action = CartAction::GoingHome;
//     if (cart.action == FigureAction::Dying) ...
//     switch (cart.action.as<CartAction>()) ...
struct ActionByte {
    uint8_t value;

    ActionByte() = default;
    template <class Action>
    requires std::is_enum_v<Action> || std::is_integral_v<Action>
    constexpr ActionByte(Action action) : value(static_cast<uint8_t>(action)) {}

    constexpr operator int() const { return value; }

    template <class Action>
    constexpr Action as() const {
        return static_cast<Action>(value);
    }

    template <class Action>
    requires std::is_enum_v<Action>
    constexpr bool operator==(Action action) const { return value == static_cast<int>(action); }

    template <class... Actions>
    constexpr bool is_any(Actions... actions) const {
        return ((value == static_cast<int>(actions)) || ...);
    }
};

// What a move leaves in `direction` in place of a direction 0..7.
enum MoveResult : int8_t {
    MOVE_ARRIVED = 8,
    MOVE_REPLAN = 9,      // the tile ahead cannot be entered: plan again
    MOVE_LOST = 10,       // there is no route
    MOVE_ATTACKING = 11,  // attacking the obstacle ahead
};

// Which ground a land figure's routes may use.
enum RouteMode : uint8_t {
    ROUTE_OPEN_GROUND = 0,
    ROUTE_ROADS = 1,
    ROUTE_SMASH_THROUGH = 2,  // straight over land, breaking what is in the way
    ROUTE_PREFER_ROADS = 3,   // roads, else open ground
    ROUTE_WALLS = 4,
    ROUTE_CLEAR_GROUND = 5,
    ROUTE_LAND_OR_SHORE = 6,
    ROUTE_MONUMENT_SITE = 7,  // roads and building sites
    ROUTE_ATTACK_ALL = 8,     // invaders who break buildings and walls
    ROUTE_CORRAL = 9,
    ROUTE_ATTACK_WALLS = 10,  // invaders who break only walls
    ROUTE_QUARRY = 11,        // roads, else open ground and marble
    ROUTE_NO_ATTACK = 12,     // invaders who break nothing
    ROUTE_PROCESSION = 13,    // roads and sanctuary ground, else open ground too
    ROUTE_PAVED = 14,
    ROUTE_MEADOW = 15,
    ROUTE_CLEAR_OR_SMASH = 16,  // clear ground, else through buildings
};

enum WaterMode : uint8_t {
    WATER_MODE_LAND = 0,
    WATER_MODE_SHIP = 1,      // four directions
    WATER_MODE_DIAGONAL = 2,  // eight directions: flotsam and sea monsters
    WATER_MODE_SHORE = 3,     // shallow water only
};

// The bits of `flags` that mean the same for every type; gods, monsters and heroes name their other bits themselves.
enum FigureFlag : uint32_t {
    FIGURE_TARGETED = 0x2,  // some figure has this one as its `target`
    FIGURE_DEFEATED = 0x10,
    FIGURE_NO_DEATH_MESSAGE = 0x80,  // monsters
    FIGURE_FORCE_ROUTE = 0x100,      // hostile gods and monsters: the last route failed, so break through
    FIGURE_GIFT_PORTER = 0x800,
};

// What an agora's buyer is to fetch, and what it has got so far.
struct BuyerList {
    static constexpr int kLength = 5;
    static constexpr int kEmpty = -1;

    Slots<int32_t, kLength> items;    // stock slots of the agora
    Slots<int32_t, kLength> visited;  // buildings; `sources_visited` of them
    Slots<int32_t, kLength> amounts;  // all food counts in the first
};

// The visual effect that a FIG_AMBIENT figure carries.
struct EffectRecord {
    uint8_t kind;
    uint8_t variant;  // picks one of several consecutive image groups
    uint8_t flags;
    int8_t sub_x;  // 120 units to a tile
    int8_t sub_y;
    uint8_t reserved_5;
    int16_t height;  // eighths of a pixel
    int8_t speed_x;  // or the heading 0..255 of a polar motion
    int8_t speed_y;  // or the speed of a polar motion
    int16_t speed_z;
    int16_t param1;
    int16_t param2;
    int16_t param3;
    int16_t reserved_18;
};

// Anything that moves on the map. The members of a union are one word that different types use for different things.
struct Figure {
    uint8_t formation_flag;  // soldiers: index of the shift from their place in the formation, 0 = none
    uint8_t anim_frame;
    uint8_t dispatch_flag;  // triremes and heroes: chosen to be sent abroad
    uint8_t work_flag;      // flotsam and gods
    int32_t image;
    int16_t next_on_tile;
    FigureType type;
    uint8_t kind;            // the good carried, or which god, monster or hero
    uint8_t draw_offset_on;  // drawn at (`x15`, `y15`) and not by its progress across the tile
    uint8_t spawn_flag;
    FigureState state;
    uint8_t ruler;
    ActionByte previous_action;
    int8_t direction;  // 0..7 or a MoveResult
    int8_t heading;    // direction of the last whole step
    int8_t attack_direction;
    int16_t x;
    int16_t y;
    int16_t previous_x;
    int16_t previous_y;
    uint8_t launch_steps;  // missiles: sub-steps left of the launch; effects: drawn height
    uint8_t on_structure;  // on a wall, a gate or another raised structure
    uint8_t reserved_30[2];
    int32_t grid_index;
    int16_t dest_x;
    int16_t dest_y;
    int32_t formation_tile;
    int16_t origin_x;  // where it was created, and where walkers return to
    int16_t origin_y;
    int16_t target_x;
    int16_t target_y;
    ActionByte action_param;  // the action that follows the present one
    uint8_t reserved_53;
    int16_t action_timer;
    ActionByte action;
    uint8_t tile_progress;  // sub-steps since the last tile centre; 15 at a centre
    int16_t route_slot;
    int16_t route_step;
    int16_t route_length;
    uint8_t lift;
    uint8_t on_road;
    int16_t roam_limit;
    int16_t roam_distance;
    uint8_t roam_ready;
    uint8_t roam_turn;
    int8_t roam_turn_step;
    int8_t roam_turn_count;
    int16_t x15;
    int16_t y15;
    int16_t dest_x15;
    int16_t dest_y15;
    int16_t flight_dx;
    int16_t flight_dy;
    int16_t flight_error;
    uint8_t flight_major_axis;
    uint8_t type_counter;
    int16_t agent_for;  // the home building; a missile's shooter
    union {
        int16_t immigrant_to;  // the house that a migrant moves into
        int16_t follower;      // gods and their followers: the next figure of the train
        uint16_t drives;       // wolves: four drives of four bits
        int16_t restlessness;  // boars
        int16_t resource_x;    // miners
    };
    int16_t destination_building;
    int16_t company;
    uint8_t company_slot;
    uint8_t company_byte;
    uint8_t people;
    uint8_t ghost;          // not drawn, and takes no part in fights
    uint8_t coverage_flag;  // service walkers: the highest risk met lately; carts: why they wait
    uint8_t reserved_103;
    union {
        int16_t type_value;
        int16_t leader;        // the figure that this one walks behind
        int16_t duel_counter;  // heroes
    };
    uint8_t fight_timer;
    uint8_t reload;
    int8_t sub_x;  // where `extra_image` is drawn, in pixels from the figure
    int8_t sub_y;
    uint8_t trade_city;
    union {
        uint8_t trade_byte;   // traders: loads bought from the city
        uint8_t herder_load;  // 100 after shearing or milking
    };
    int16_t name;  // entry of its name group
    RouteMode route_mode;
    uint8_t reserved_115;
    int16_t amount;
    WaterMode water_mode;
    uint8_t lift_ticks;
    uint8_t height;
    uint8_t target_height;
    uint8_t cart_byte1;  // the good that it is about to carry; porters: the stock slot carried
    uint8_t cart_byte2;  // stands still for want of a destination
    uint8_t voice;
    int8_t speech;
    uint8_t variant;
    uint8_t trade_ledger;
    uint8_t ship_byte;
    uint8_t reserved_129;
    int16_t target;
    int16_t targeted_by;
    int16_t serial;  // tells apart the figures that have had one id
    int16_t target_serial;
    uint8_t reserved_138;
    uint8_t opponent_count;
    int16_t opponent1;
    int16_t opponent2;
    int16_t opponent;
    uint8_t effect_byte;
    uint8_t jobs_in_a_row;    // artisans
    uint8_t sources_visited;  // buyers
    uint8_t stop_byte;        // ships: 2 stops the sailing animation
    uint8_t reserved_150[2];
    int32_t damage;
    BuyerList shopping;
    int16_t resource_y;                // miners
    uint16_t tint;                     // a 16-bit colour, 0 = none
    uint8_t monster_mode;              // how restless a monster is, 0..3
    Slots<uint8_t, 3> target_choices;  // monsters: the categories that they go for, in order
    uint8_t look_timer;                // monsters: ticks until they next look about
    uint8_t hit_timer;
    int16_t hero_opponent;  // monsters: the hero who has claimed them
    int16_t escort_limit;   // monsters: ticks for which they follow their god
    int16_t escort_ticks;
    uint8_t reserved_232[24];
    union {
        int32_t fight_rounds;
        int32_t chase_ticks;  // monsters: since they last took aim
    };
    int32_t day_stamp;
    int32_t attack_timer;
    uint32_t flags;
    uint8_t reserved_272[12];
    int32_t previous_grid_index;
    int16_t smashes_left;
    uint8_t reserved_290[6];
    union {
        int32_t hull;
        int32_t priest_cart;
    };
    union {
        int32_t full_hull;
        int32_t attacks_left;  // hostile gods
    };
    uint8_t troops_aboard;  // enemy transports
    uint8_t reserved_305;
    union {
        int16_t unit_number;  // the scenario event that a trireme or hero is sent to, -1 = none
        int16_t curses_left;  // hostile gods
    };
    int32_t straight_moves;  // ships: tiles sailed since the last turn
    union {
        int32_t last_missile;   // gods
        int32_t herder;         // sheep and goats: the herder or priest that has claimed them
        int32_t hunting_lodge;  // boars: the lodge whose hunter has claimed them
    };
    union {
        int32_t fallback_count;  // horsemen
        int32_t prey_type;       // hostile gods
        int32_t fill_month;      // sheep and goats: the month in which fleece or milk last grew
        int32_t animals_assigned;
    };
    int32_t type_value32;
    int32_t grazing_counter;
    uint8_t reserved_328[4];
    int16_t roam_start_x;
    int16_t roam_start_y;
    int16_t missile_x;  // enemy archers: the tile that the shot is aimed at
    int16_t missile_y;
    uint8_t lost_ticks;
    uint8_t reserved_341[7];
    union {
        int32_t ship_action;
        int32_t image_variant;  // flames and debris
        int32_t priest_number;
    };
    uint8_t speed_phase;
    uint8_t reserved_353[3];
    union {
        int32_t formation_pos;
        int32_t ramming_pause;   // warships
        int32_t carried_animal;  // priests: its figure type
        int32_t last_animal;     // herders
    };
    union {
        int32_t herd_counter;
        int32_t effect_value;
    };
    union {
        EffectRecord effect;
        uint8_t effect_kind;
        struct {
            int32_t troop_count;  // enemy transports
            int32_t troop_serial;
            int32_t troop_kind;
            int32_t troop_preference;
            int32_t army_event;  // invaders: the scenario event that sent them
        };
    };
    int32_t extra_image;  // a cart, a load, a shadow or another second image

    int id() const;

    bool is_free() const { return state == FigureState::Free; }
    bool is_alive() const { return state == FigureState::Alive; }
    bool is_dying() const { return action == FigureAction::Dying; }
    bool is_fighting() const { return action == FigureAction::Fighting; }
    bool is_defeated() const { return (flags & FIGURE_DEFEATED) != 0; }
    void mark_removed() { state = FigureState::Remove; }

    void start_dying() {
        action = FigureAction::Dying;
        action_timer = 0;
    }

    TilePos tile() const { return {x, y}; }
    TilePos previous_tile() const { return {previous_x, previous_y}; }
    TilePos destination() const { return {dest_x, dest_y}; }
    TilePos origin() const { return {origin_x, origin_y}; }
    TilePos target_tile() const { return {target_x, target_y}; }

    void set_destination(TilePos to) {
        dest_x = static_cast<int16_t>(to.x);
        dest_y = static_cast<int16_t>(to.y);
    }

    // The way it looks: `direction`, or `heading` while `direction` holds a move result.
    int facing() const { return direction < MOVE_ARRIVED ? direction : heading; }
};

static_assert(std::is_trivial_v<Figure> && sizeof(Figure) == 388);
static_assert(offsetof(Figure, type) == 10 && offsetof(Figure, x) == 20 && offsetof(Figure, grid_index) == 32);
static_assert(offsetof(Figure, action) == 56 && offsetof(Figure, x15) == 74 && offsetof(Figure, agent_for) == 90);
static_assert(offsetof(Figure, type_value) == 104 && offsetof(Figure, amount) == 116);
static_assert(offsetof(Figure, target) == 130 && offsetof(Figure, damage) == 152 && offsetof(Figure, flags) == 268);
static_assert(offsetof(Figure, hull) == 296 && offsetof(Figure, last_missile) == 312);
static_assert(offsetof(Figure, roam_start_x) == 332 && offsetof(Figure, ship_action) == 348);
static_assert(offsetof(Figure, effect) == 364 && offsetof(Figure, army_event) == 380);
static_assert(offsetof(Figure, extra_image) == 384);

extern Slots<Figure, kMaxFigures> figures;
extern int current_figure;  // the figure that the action and image routines work on
extern int highest_figure_id;
extern int highest_figure_id_ever;
extern int32_t figure_serial;  // the next creation serial; saved

// The next name of each text group; saved.
constexpr int kNameCounters = 334;
extern Slots<int32_t, kNameCounters> figure_name_counter;

inline int Figure::id() const { return figures.id_of(*this); }

// The records 1..1999, free ones included: `for (Figure& figure : all_figures())`.
struct FigureRange {
    Figure* begin() const { return figures.begin() + 1; }
    Figure* end() const { return figures.end(); }
};
inline FigureRange all_figures() { return {}; }

// The id of a new figure, or 0 when all ids are taken. With `link` it joins its tile's chain at once.
int create_figure(int ruler, FigureType type, int x, int y, int direction, bool link);

// Frees a figure at once and clears every reference to it that buildings, companies and world cities hold.
void remove_figure(int id);

// Has the update pass remove the figure.
void mark_figure_removed(int id);

void clear_all_figures();

// After a load: rebuilds the ring of free ids and the counts of soldiers and effects.
void rebuild_figure_ids();

void assign_figure_name(int id);

// Gives the figure the next name of a text group.
void take_name_index(int id, int group);

// Whether its `target` is still the figure that was chosen, alive and not dying.
bool figure_target_valid(int id);

}  // namespace orvo
