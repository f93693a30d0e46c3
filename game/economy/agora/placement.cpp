#include "game/economy/agora/placement.h"

#include <algorithm>
#include <array>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/terrain/road_images.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kLength = 6;  // tiles along the road
constexpr int kSmallWidth = 3;
constexpr int kLargeWidth = 5;
constexpr int kSlotSide = 2;
constexpr int kImageVariants = 3;
constexpr int kSearchReach = 5;
constexpr int kPeddlerRoadTile = 3;  // counted from 0
constexpr TerrainFlags kBlocksStall =
    NATURAL_OBSTACLES | TERRAIN_BUILDING | TERRAIN_ROAD | TERRAIN_BEACH | TERRAIN_MONUMENT_GROUND;

// The tiles of an agora, one cross-section after another. The road takes the place `road` in each.
template <int width>
constexpr std::array<AgoraTile, width * kLength> make_layout(int road, bool along_x) {
    std::array<AgoraTile, width * kLength> tiles;
    for (int along = 0; along < kLength; ++along) {
        for (int across = 0; across < width; ++across) {
            const bool starts_slot = along % kSlotSide == 0 && (across == road - kSlotSide || across == road + 1);
            tiles[along * width + across] = {along_x ? TilePos{along, across} : TilePos{across, along}, across != road,
                                             starts_slot};
        }
    }
    return tiles;
}

// Variants 0 and 2, and 1 and 3, mirror each other.
constexpr std::array kSmallLayouts = {make_layout<kSmallWidth>(2, false), make_layout<kSmallWidth>(0, true),
                                      make_layout<kSmallWidth>(0, false), make_layout<kSmallWidth>(2, true)};
constexpr std::array kLargeLayouts = {make_layout<kLargeWidth>(2, false), make_layout<kLargeWidth>(2, true)};

bool tile_fits(const AgoraTile& entry, int tile) {
    if (entry.is_stall) return !terrain_has(tile, kBlocksStall) && !is_beach_bank(tile);
    return terrain_has(tile, TERRAIN_ROAD) && grids.building_id[tile] == 0;
}

// With a cursor tile, a variant counts only once the test has come across that tile.
bool fits_at_anchor(AgoraShape& shape, std::optional<int> cursor_tile) {
    bool met_cursor = !cursor_tile;
    for (int variant = 0; variant < shape.variant_count(); ++variant) {
        const std::span<const AgoraTile> layout = shape.layout(variant);
        const bool all_fit = std::all_of(layout.begin(), layout.end(), [&](const AgoraTile& entry) {
            const TilePos pos = agora_entry_tile(shape, entry);
            if (!is_on_map(pos.x, pos.y)) return false;
            met_cursor |= tile_index(pos) == cursor_tile;
            return tile_fits(entry, tile_index(pos));
        });
        if (!all_fit || !met_cursor) continue;
        shape.variant = construction.orientation = variant;
        return true;
    }
    return false;
}

bool fits_near_anchor(AgoraShape& shape) {
    const TilePos cursor = shape.anchor;
    for (int up = 0; up <= kSearchReach; ++up) {
        for (int left = 0; left <= kSearchReach; ++left) {
            shape.anchor = cursor - TilePos{left, up};
            if (fits_at_anchor(shape, tile_index(cursor))) return true;
        }
    }
    shape.anchor = cursor;
    return false;
}

// While it is placed, a layout runs whichever way the view is turned; it stands with its anchor at the top left.
void anchor_at_top_left(AgoraShape& shape) {
    const std::span<const AgoraTile> layout = shape.layout(shape.variant);
    const TilePos far_corner = agora_entry_tile(shape, layout.back());
    shape.anchor = {std::min(shape.anchor.x, far_corner.x), std::min(shape.anchor.y, far_corner.y)};
    const bool starts_with_road = !layout.front().is_stall;
    if (starts_with_road != terrain_has(tile_index(shape.anchor), TERRAIN_ROAD)) shape.variant ^= 2;
}

int varied_image(ImageGroup group, int tile) { return first_image(group) + grids.random_byte[tile] % kImageVariants; }

void take_over_road(int agora_id, int tile) {
    grids.terrain_image[tile] = varied_image(ImageGroup::AgoraRoad, tile);
    finish_tile(tile);
    grids.building_id[tile] = static_cast<std::int16_t>(agora_id);
    grids.terrain[tile] |= TERRAIN_BUILDING;
}

// Returns the new slot, or 0.
int add_slot(int previous_id, TilePos pos) {
    const int id = building_create(BUILD_EMPTY_VENDOR, pos.x, pos.y);
    if (!id) return 0;
    add_building_to_undo(id);
    buildings[previous_id].next_part = static_cast<std::int16_t>(id);
    buildings[id].parent_part = static_cast<std::int16_t>(previous_id);
    return id;
}

void store_placement(const AgoraShape& shape) {
    Building& agora = buildings[shape.building];
    agora.orientation = static_cast<std::uint8_t>(shape.variant);
    agora.placed_rotation = static_cast<std::uint8_t>(view_orientation());
    agora.x = static_cast<std::int16_t>(shape.anchor.x);
    agora.y = static_cast<std::int16_t>(shape.anchor.y);
    agora.tile_index = tile_index(shape.anchor);
}

AgoraShape shape_of(int agora_id) { return agora_shape_init(buildings[agora_id].type, agora_id, false, 0, 0); }

}  // namespace

int AgoraShape::variant_count() const {
    return static_cast<int>(building_type == BUILD_AGORA_LARGE ? kLargeLayouts.size() : kSmallLayouts.size());
}

int AgoraShape::row_width() const { return building_type == BUILD_AGORA_LARGE ? kLargeWidth : kSmallWidth; }

std::span<const AgoraTile> AgoraShape::layout(int of_variant) const {
    const int index = of_variant & (variant_count() - 1);
    if (building_type == BUILD_AGORA_LARGE) return kLargeLayouts[index];
    return kSmallLayouts[index];
}

AgoraShape agora_shape_init(int type, int building_id, bool placing, int x, int y) {
    AgoraShape shape;
    shape.building_type = type == BUILD_AGORA_LARGE ? BUILD_AGORA_LARGE : BUILD_AGORA_SMALL;
    shape.building = building_id;
    shape.placing = placing;
    if (placing) construction.orientation &= shape.variant_count() - 1;
    shape.anchor = placing ? TilePos{x, y} : buildings[building_id].pos();
    shape.variant = placing ? construction.orientation : buildings[building_id].orientation;
    return shape;
}

AgoraShape agora_shape_init_small(int building_id, bool placing, int x, int y) {
    return agora_shape_init(BUILD_AGORA_SMALL, building_id, placing, x, y);
}

AgoraShape agora_shape_init_large(int building_id, bool placing, int x, int y) {
    return agora_shape_init(BUILD_AGORA_LARGE, building_id, placing, x, y);
}

TilePos agora_entry_tile(const AgoraShape& shape, const AgoraTile& entry) {
    const int rotation = view_orientation();
    const int x_sign = rotation == 2 || rotation == 4 ? -1 : 1;
    const int y_sign = rotation == 4 || rotation == 6 ? -1 : 1;
    return shape.anchor + TilePos{x_sign * entry.offset.x, y_sign * entry.offset.y};
}

bool agora_placement_fits(AgoraShape& shape, bool search, int cursor_tile) {
    shape.fits =
        search ? fits_at_anchor(shape, std::nullopt) || fits_near_anchor(shape) : fits_at_anchor(shape, cursor_tile);
    return shape.fits;
}

void agora_build_parts(AgoraShape& shape) {
    if (shape.placing) {
        agora_placement_fits(shape, true);
        anchor_at_top_left(shape);
    }
    int part = shape.building;
    for (const AgoraTile& entry : shape.layout(shape.variant)) {
        const TilePos pos = shape.anchor + entry.offset;
        if (!entry.is_stall) take_over_road(shape.building, tile_index(pos));
        if (!entry.is_slot_anchor || !part) continue;
        part = shape.placing ? add_slot(part, pos) : buildings[part].next_part;
        if (part) agora_redraw_slot(part);
    }
    if (shape.placing) store_placement(shape);
}

void agora_redraw_slot(int slot_id) {
    const Building& slot = buildings[slot_id];
    const AgoraStallKind* kind = agora_stall_kind(slot.type);
    const int image =
        kind ? first_image(kind->stall_images) : varied_image(ImageGroup::AgoraEmptySlot, slot.tile_index);
    mark_footprint_on_grids(slot_id, slot.x, slot.y, kSlotSide, kSlotSide, image, TERRAIN_BUILDING);
}

namespace {

// Shows the slot on the tile as a stall of the given type, whatever stands there.
void draw_slot_as(int slot_id, int stall_type) {
    const Building& slot = buildings[slot_id];
    const AgoraStallKind* kind = agora_stall_kind(stall_type);
    const int image = first_image(kind ? kind->stall_images : ImageGroup::AgoraEmptySlot);
    mark_footprint_on_grids(slot_id, slot.x, slot.y, kSlotSide, kSlotSide, image, TERRAIN_BUILDING);
}

}  // namespace

TilePos agora_anchor_tile(const AgoraShape& shape) {
    int road_tiles = 0;
    for (const AgoraTile& entry : shape.layout(shape.variant)) {
        if (!entry.is_stall && road_tiles++ == kPeddlerRoadTile) return shape.anchor + entry.offset;
    }
    return shape.anchor;
}

TilePos agora_anchor_tile(int agora_id) { return agora_anchor_tile(shape_of(agora_id)); }

AgoraBounds agora_shape_bounds(const AgoraShape& shape) {
    return {shape.anchor, shape.anchor + shape.layout(shape.variant).back().offset};
}

std::optional<AgoraBounds> agora_bounds(int building_id) {
    if (!is_agora_type(buildings[building_id].type)) return std::nullopt;
    return agora_shape_bounds(shape_of(building_id));
}

SlotTest agora_empty_slot_at_tile(int stall_type, int x, int y) {
    const int id = grids.building_id[tile_index(x, y)];
    if (buildings[id].type != BUILD_EMPTY_VENDOR || buildings[id].pos() != TilePos{x, y}) return {};
    return {true, agora_lacks_part_type(id, stall_type)};
}

void agora_convert_part(int stall_type, int x, int y, bool convert) {
    const int id = grids.building_id[tile_index(x, y)];
    if (!id) return;
    const AgoraStallKind* kind = agora_stall_kind(stall_type);
    if (convert && kind && buildings[id].type == BUILD_EMPTY_VENDOR) {
        building_start_as(id, stall_type, buildings[id].x, buildings[id].y);
        add_building_to_undo(id);
        agora_enable_good(agora_of_part(id), kind->good);
    }
    draw_slot_as(id, stall_type);
}

void agora_clear_road_tiles(int agora_id) {
    for_each_playable_tile([&](int, int, int tile) {
        if (grids.building_id[tile] != agora_id || !terrain_has(tile, TERRAIN_ROAD | TERRAIN_FLOODED_ROAD)) return;
        grids.building_id[tile] = 0;
        grids.structure_piece[tile] = 0;
        grids.terrain[tile] &= ~TERRAIN_BUILDING;
    });
    refresh_all_road_images();
}

}  // namespace orvo
