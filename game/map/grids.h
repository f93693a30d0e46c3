#pragma once

#include <cstdint>

#include "game/map/map_geometry.h"
#include "game/map/terrain_flags.h"

namespace orvo {

// One value for each cell, laid out as T[51984]. Any index is safe: off the grid a read gives `Outside` and a write
// is dropped.
template <class T, T Outside = T{}>
struct Grid {
    T cells[kGridCells];

    static constexpr bool holds(int tile) { return static_cast<unsigned>(tile) < static_cast<unsigned>(kGridCells); }

    T& operator[](int tile) {
        if (holds(tile)) [[likely]]
            return cells[tile];
        return spare = Outside;
    }
    T operator[](int tile) const { return holds(tile) ? cells[tile] : Outside; }

    void fill(T value) { std::fill(begin(), end(), value); }
    static constexpr int size() { return kGridCells; }
    T* data() { return cells; }
    const T* data() const { return cells; }
    T* begin() { return cells; }
    T* end() { return cells + kGridCells; }
    const T* begin() const { return cells; }
    const T* end() const { return cells + kGridCells; }
    friend bool operator==(const Grid&, const Grid&) = default;

private:
    static inline T spare;
};

// `draw_bits`: where a tile lies in its footprint.
constexpr std::uint8_t DRAW_COLUMN = 0x07;
constexpr std::uint8_t DRAW_ROW = 0x38;
constexpr int kDrawRowShift = 3;
constexpr std::uint8_t DRAW_POSITION = DRAW_COLUMN | DRAW_ROW;
constexpr std::uint8_t DRAW_ANCHOR = 0x40;  // the footprint's image is drawn at this tile
constexpr std::uint8_t DRAW_SIDE = 0x80;    // the side tile of an avenue or boulevard; the centre of a quarry stroke

// `tile_marks`.
constexpr std::uint8_t MARK_SIZE = 0x0f;     // the footprint's side - 1
constexpr std::uint8_t MARK_PREVIEW = 0x10;  // covered by the construction preview
constexpr std::uint8_t MARK_SECOND_GROUND = 0x20;
constexpr std::uint8_t MARK_BRIDGE = 0x40;  // a bridge that is about to be cleared
constexpr std::uint8_t MARK_QUAKE = 0x80;   // on rock: left by an earthquake; on a road without rock: paved

// `movement_classes`: a search enters the tiles that share a bit with its mask.
using MovementClasses = std::uint16_t;
constexpr MovementClasses MOVE_SLOPE = 0x1;
constexpr MovementClasses MOVE_IMPASSABLE = 0x2;
constexpr MovementClasses MOVE_ROAD = 0x4;
constexpr MovementClasses MOVE_UNUSED = 0x8;  // in most masks, on no tile
constexpr MovementClasses MOVE_OPEN = 0x10;
constexpr MovementClasses MOVE_MONUMENT = 0x20;
constexpr MovementClasses MOVE_CORRAL = 0x40;
constexpr MovementClasses MOVE_REGROWING = 0x80;
constexpr MovementClasses MOVE_RAMP_ROAD = 0x100;

// `passability`.
constexpr std::uint8_t PASS_GROUND = 0;
constexpr std::uint8_t PASS_BUILDING = 1;
constexpr std::uint8_t PASS_RAMP = 2;
constexpr std::uint8_t PASS_WALL = 3;
constexpr std::uint8_t PASS_GATE = 4;
constexpr std::uint8_t PASS_BRIDGE = 5;
constexpr std::uint8_t PASS_WATER = 254;
constexpr std::uint8_t PASS_BLOCKED = 255;

// `ship_water`.
constexpr std::uint8_t SHIP_OPEN_WATER = 0;
constexpr std::uint8_t SHIP_SHORE_WATER = 251;
constexpr std::uint8_t SHIP_BORDER_WATER = 254;
constexpr std::uint8_t SHIP_NO_WATER = 255;

// `wall_walk`.
constexpr std::uint8_t WALL_WALKABLE = 0;
constexpr std::uint8_t WALL_NOT_WALKABLE = 255;

constexpr int kFullyGrown = 255;         // `regrowth`
constexpr int kQuarryMiddleLevel = 100;  // `regrowth` of a quarry tile that has been dug once
constexpr int kMaxScrubAmount = 96;      // `scrub_amount`
constexpr int kMaxHeight = 16;           // `height`
constexpr int kMaxDesirability = 100;

// Where a tile lies on a beach that reaches the water, or on the bank around it.
struct DepthRecord {
    std::uint8_t level = 0;  // 30 at the water's edge, less inland; 0 for a tile without a record
    bool own_beach = false;
    friend constexpr bool operator==(DepthRecord, DepthRecord) = default;
};

// Everything that is known per tile. All grids take the same tile index.
struct MapGrids {
    Grid<TerrainFlags, TERRAIN_OUTSIDE_TILE> terrain;
    Grid<std::int16_t> building_id;
    Grid<std::int16_t> first_figure;
    Grid<std::int32_t> terrain_image;  // an image id; 0 for none
    Grid<std::uint8_t> draw_bits;
    Grid<std::uint8_t> tile_marks;
    Grid<std::uint8_t> info_mark;
    Grid<std::uint8_t> structure_piece;  // a bridge's piece code, or a building's animation frame
    Grid<std::uint8_t> random_byte;
    Grid<std::int8_t> desirability;
    Grid<std::uint8_t> paint_lock;  // the editor paints no water or beach here
    Grid<std::int16_t> wall_damage;
    Grid<std::uint8_t> rubble_type;  // the building type that stood here
    Grid<std::uint8_t> road_network;
    Grid<std::uint8_t> road_fill_scratch;
    Grid<std::uint8_t> search_scratch;
    Grid<std::uint8_t> meadow_level;
    Grid<std::uint8_t> scrub_amount;
    Grid<std::uint8_t> regrowth;
    Grid<std::uint8_t> height;
    Grid<std::uint8_t> height_layer2;    // the heights projected along the view's diagonal
    Grid<std::uint32_t> service_trails;  // nine 3-bit counters
    Grid<std::uint8_t> undo_backup_a;    // `info_mark` at the last press of a construction tool
    Grid<std::uint8_t> undo_backup_b;    // `structure_piece` likewise

    // Derived, never saved.
    Grid<DepthRecord> depth_records;
    Grid<MovementClasses, MOVE_IMPASSABLE> movement_classes;
    Grid<std::uint8_t, PASS_BLOCKED> passability;
    Grid<std::uint8_t, SHIP_NO_WATER> ship_water;
    Grid<std::uint8_t, WALL_NOT_WALKABLE> wall_walk;
    // What the last route search found: 1 at its start, 0 where it did not come. Only the searches write it.
    Grid<std::int32_t> route_distance;
};

extern MapGrids grids;

// True when the tile has any bit of `mask`.
inline bool terrain_has(int tile, TerrainFlags mask) { return (grids.terrain[tile] & mask) != 0; }

// The sloping bank around a beach, on which nothing is built.
inline bool is_beach_bank(int tile) {
    const DepthRecord record = grids.depth_records[tile];
    return record.level != 0 && !record.own_beach;
}

inline bool is_quake_rock(int tile) { return terrain_has(tile, TERRAIN_ROCK) && (grids.tile_marks[tile] & MARK_QUAKE); }

// Makes the tile a footprint of its own, which draws its own image.
inline void finish_tile(int tile) {
    grids.tile_marks[tile] &= ~MARK_SIZE;
    grids.draw_bits[tile] |= DRAW_ANCHOR;
}

inline void set_tile_image(int tile, int image) {
    grids.terrain_image[tile] = image;
    finish_tile(tile);
}

inline void set_terrain(int tile, TerrainFlags flags, bool on) {
    grids.terrain[tile] = on ? grids.terrain[tile] | flags : grids.terrain[tile] & ~flags;
}

// Resets every grid to flat, empty ground for the current map size. Draws 51,984 random numbers.
void clear_map_grids();
void mark_outside_tiles();
void seed_tile_random_bytes();
void set_plain_ground_images();
// Gives every playable tile a placeholder image that the next ground pass replaces.
void reset_playable_images();

// Each kind of service walker leaves a trail, 7 when fresh, that fades by one every eight days. A kind below 0 has
// none.
int get_service_trail(int kind, int tile);
void mark_service_trail(int kind, int tile);
void decay_service_trails();  // daily

}  // namespace orvo
