#pragma once

#include <optional>
#include <span>

#include "game/economy/building_types.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// One tile of an agora's layout.
struct AgoraTile {
    TilePos offset;
    bool is_stall = false;        // else it lies on the road
    bool is_slot_anchor = false;  // the top-left tile of a 2 x 2 slot
};

// An agora's layout at a place: one being placed, or one that stands.
struct AgoraShape {
    BuildingType building_type = BUILD_AGORA_SMALL;
    int building = 0;
    TilePos anchor;
    int variant = 0;
    bool fits = false;
    bool placing = false;

    int variant_count() const;
    int row_width() const;
    std::span<const AgoraTile> layout(int of_variant) const;
};

// With `placing` the shape lies at (x, y), turned as the construction tool is; else it is that of the building.
AgoraShape agora_shape_init_small(int building_id, bool placing, int x, int y);
AgoraShape agora_shape_init_large(int building_id, bool placing, int x, int y);
// Either of the two, by the type.
AgoraShape agora_shape_init(int type, int building_id, bool placing, int x, int y);

// Finds a variant that fits and turns the shape and the construction tool to it. With `search` it also tries anchors
// nearby; without, the layout must cover `cursor_tile`.
bool agora_placement_fits(AgoraShape& shape, bool search, int cursor_tile = 0);
// The map tile of a layout entry while placing, which depends on the view rotation.
TilePos agora_entry_tile(const AgoraShape& shape, const AgoraTile& entry);
// Creates the slots of a new agora, or redraws those of one that stands.
void agora_build_parts(AgoraShape& shape);

// Draws a slot or a stall on the map as what it now is.
void agora_redraw_slot(int slot_id);

// The road tile from which the peddler sets out.
TilePos agora_anchor_tile(const AgoraShape& shape);
TilePos agora_anchor_tile(int agora_id);

// Both corners are inside.
struct AgoraBounds {
    TilePos min;
    TilePos max;
};

AgoraBounds agora_shape_bounds(const AgoraShape& shape);
// Nothing for a building that is no agora.
std::optional<AgoraBounds> agora_bounds(int building_id);

struct SlotTest {
    bool is_slot = false;  // an empty slot has its anchor on the tile
    bool fits = false;     // and its agora has no such stall yet
};

SlotTest agora_empty_slot_at_tile(int stall_type, int x, int y);
// With `convert` the empty slot on the tile becomes a stall. Either way it is redrawn.
void agora_convert_part(int stall_type, int x, int y, bool convert);
// Gives the road strip of a removed agora back.
void agora_clear_road_tiles(int agora_id);

}  // namespace orvo
