#include "game/map/grids.h"

#include "game/economy/calendar.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/patterns.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/shell/base/random.h"

namespace orvo {

MapGrids grids;

namespace {

constexpr int kTrailKinds = 9;
constexpr int kTrailBits = 3;
constexpr std::uint32_t kFreshTrail = 7;
constexpr int kDaysPerTrailStep = 8;
constexpr int kPlaceholderImage = 6;

bool is_trail_kind(int kind) { return kind >= 0 && kind < kTrailKinds; }

template <class... Grids>
void zero(Grids&... each) {
    (each.fill(0), ...);
}

}  // namespace

void clear_map_grids() {
    zero(grids.terrain_image, grids.draw_bits, grids.building_id, grids.terrain, grids.meadow_level, grids.info_mark,
         grids.first_figure, grids.tile_marks, grids.structure_piece, grids.random_byte, grids.desirability,
         grids.paint_lock, grids.wall_damage, grids.rubble_type, grids.search_scratch, grids.road_network,
         grids.road_fill_scratch, grids.scrub_amount);
    entry_exit_markers = {};
    reset_heights();
    grids.regrowth.fill(kFullyGrown);
    reset_terrain_depth();
    reset_pattern_cycles();
    mark_outside_tiles();
    seed_tile_random_bytes();
    set_plain_ground_images();
}

void mark_outside_tiles() {
    for (int tile = 0; tile < kGridCells; ++tile) {
        if (is_index_outside_playable_area(tile)) grids.terrain[tile] = TERRAIN_OUTSIDE_TILE;
    }
}

void seed_tile_random_bytes() {
    for (std::uint8_t& byte : grids.random_byte) byte = static_cast<std::uint8_t>(random_next());
}

void set_plain_ground_images() {
    for_each_playable_tile([](int, int, int tile) {
        grids.terrain_image[tile] = plain_ground_image(tile);
        if (grids.random_byte[tile] & 1) grids.tile_marks[tile] |= MARK_SECOND_GROUND;
    });
}

void reset_playable_images() {
    for_each_playable_tile([](int, int, int tile) { grids.terrain_image[tile] = kPlaceholderImage; });
}

int get_service_trail(int kind, int tile) {
    return is_trail_kind(kind) ? (grids.service_trails[tile] >> (kTrailBits * kind)) & kFreshTrail : 0;
}

void mark_service_trail(int kind, int tile) {
    if (is_trail_kind(kind)) grids.service_trails[tile] |= kFreshTrail << (kTrailBits * kind);
}

// On the last of every eight days of the calendar, which a saved game keeps, so that a loaded city fades its trails
// on the days that it would have.
void decay_service_trails() {
    if ((calendar.total_days + 1) % kDaysPerTrailStep != 0) return;
    for_each_playable_tile([](int, int, int tile) {
        if (grids.service_trails[tile] == 0) return;
        for (int kind = 0; kind < kTrailKinds; ++kind) {
            if (get_service_trail(kind, tile) > 0) grids.service_trails[tile] -= 1u << (kTrailBits * kind);
        }
    });
}

}  // namespace orvo
