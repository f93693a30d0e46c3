#pragma once

// What the rest of the game asks of the monuments: the sanctuaries, the palace and the plain monument. A monument is a
// run of building records with consecutive ids, one for each part of its layout; `building` may be any of them.

#include <cstdint>
#include <optional>

#include "game/map/map_geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

// Reads the layouts and the artisans' paths; false when any file is missing.
bool load_monuments();

bool is_monument_type(int type);
// The god of a sanctuary, -1 for any other building.
int monument_god_index(int building);
// 0 for a type without a layout.
int monument_layout_part_count(int type);
int monument_extra_part_count(int type);
// The id of the monument's first part.
int monument_root(int building);

TilePos monument_origin_tile(int building);
TileRect monument_bounds(int building);
TileRect monument_bounds_at(int type, int x, int y, int rotation);

// --- Placement ---

// The marble and the timber that are taken from the stores when the monument is placed.
int monument_cost(int type);
int monument_total_materials(int type);

// Whether it fits with its origin on this tile index, turned as the construction tool is.
bool monument_can_place(int tile, int type);
// Lays out the monument. The root is created first, with a run of free ids reserved behind it.
void monument_create(int x, int y, int root);
// Puts the part's picture and footprint on the map; with `relayer`, the root also restores the monument's heights.
void monument_refresh_part(int building, bool relayer);
// When the monument is complete: brings out its rocks, olive trees, vines and meadow.
void monument_activate_extra_parts(int building);
void monument_remove_from_map(int root);
// The root of the monument whose grounds cover this tile index, or 0.
int monument_extra_part_at_tile(int tile);
// The image of monument ground that slopes up to a raised part, or 0.
int monument_slope_image(int tile);

// One bit for each tile of the ring around Demeter's sanctuary that she turned into meadow.
extern Slots<std::uint8_t, 17> meadow_ring_memory;

// --- Single parts; all answer 0 or false for a building that is none ---

struct PartImage {
    int image = 0;
    bool as_ground = false;     // laid tile by tile, not as one building picture
    bool corners_only = false;  // ground that shows on the corner tiles alone
};

PartImage part_image_of_building(int building);
int part_size_of_building(int building);
// Not started yet, or paving: walkable and no target.
bool monument_part_is_open_ground(int building);
// Once started it counts as a building, which can be attacked; any other started part merely blocks its tile.
bool monument_part_is_solid(int building);
bool monument_part_is_damaged(int building);
bool monument_part_takes_offerings(int building);
bool monument_part_is_main_block(int building);
bool monument_part_follows_main_block(int building);
// The parts at which companies are raised.
bool monument_part_is_kind_5_or_109(int building);
// The part was struck: it starts again, or the palace falls as a whole.
void monument_part_on_destroyed(int building);

// --- Construction ---

enum WorkCategory : int { WORK_OTHER, WORK_FLOOR, WORK_TEMPLE, WORK_STATUE, WORK_SCULPTURE };

struct MonumentSummary {
    int percent;
    int timber_needed, timber_delivered, timber_missing;
    int marble_needed, marble_delivered, marble_missing;
    int sculpture_needed, sculpture_delivered, sculpture_missing;
    int parts_waiting;  // unfinished parts without an artisan
    int parts_in_work;
    int marble_balance;
    int timber_lacking, marble_lacking, sculpture_lacking;  // what the parts in work have not even on its way
    int category;                                           // a WorkCategory
    bool any_destroyed;
    int artisan;  // one who is at work, or 0
};

// The percent complete; 100 for a monument that needs no work.
int monument_progress(int building, MonumentSummary* summary = nullptr);

// Books a part of any monument, or of this one, for the artisan and sends him there. Returns the part, or 0.
int monument_find_work(int artisan);
int monument_next_artisan_part(int root, int artisan);
bool is_artisan_for_part(int figure, int building);
// Clears a stale booking.
bool artisan_at_work(int building);
// One tick of work. The artisan takes `next_action` when the phase is done.
void monument_part_work(int building, int artisan, int next_action);

// Whether the part wants this cart's load; if so the cart is booked.
bool monument_part_accept_delivery(int building, int cart);
// Sends for one cart of something that the part lacks.
bool monument_part_request_materials(int building);
// Unloads the carts that have arrived; true when the present phase lacks nothing.
bool monument_part_materials_complete(int building);

// --- Where figures go ---

// Where an artisan stands to work on the part.
std::optional<TilePos> monument_part_work_tile(int building);
// The best road tile beside a monument, standing or planned.
std::optional<TilePos> monument_exit_tile(int building);
std::optional<TilePos> monument_road_tile_at(int type, int x, int y, int rotation);
// The road tile nearest to the front of the sanctuary's temple.
std::optional<TilePos> god_standing_place(int building);

}  // namespace orvo
