#pragma once

#include "game/figures/figure.h"
#include "game/figures/ships/ship_searches.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// What the player's and the enemy's fighting ships share.

// The values of `ship_action` within a fight.
enum ShipTactic : int32_t {
    SHIP_ATTACKING = 7,
    SHIP_RETREATING = 8,
    SHIP_EVADING = 9,
    SHIP_SEEKING = 11,
    SHIP_HOLDING = 13,
    SHIP_GUARDING = 17,
};

constexpr int kAnyDistance = 228;
constexpr int kRethinkTicks = 50;
constexpr int kStoppedShip = 2;  // in `stop_byte`

// The nearest water without a figure; the tile itself when there is none.
TilePos free_water_near(TilePos tile);

// One tick at the ship's speed, which a chasing ship doubles for some tiles after each turn. Drops a route that has
// failed, and gives `direction`.
int trireme_move(Figure& ship, bool chase);

// Stops where it is.
void heave_to(Figure& ship);

void note_origin(Figure& ship);

// Starts the ship going down, unless it is sinking already.
void start_sinking(Figure& ship);

bool is_in_range(const Figure& ship, const Figure& target);

// Counts towards the next shot; true when one is due.
bool shot_is_due(Figure& ship);
// Shooting that lets the shot's phase run on for a while after the shot.
bool shot_is_due_in_phase(Figure& ship);
void fire_at(Figure& ship, TilePos at);
void fire_at(Figure& ship, const Figure& target);
// The two together, on a target in range.
void shoot_if_in_range(Figure& ship, const Figure& target);

// Chases its target, stopping short of it, and rams any foe in the way. False while it lies still.
bool ship_close_in(Figure& ship);

// Counts a ship's wait after a retreat; true when it is time to look around again.
bool pause_is_over(Figure& ship);

// Sets a course away from the nearest ship of that side. False when none is near.
bool ship_retreat_from(Figure& ship, ShipSide side);

// The ship going down, and the splash where it was.
int sinking_image(const Figure& ship, ImageGroup group);

// An enemy ship's oars go round in four ticks: a frame each tick, in 16 headings.
int fleet_rowing_image(Figure& ship, ImageGroup group);

}  // namespace orvo
