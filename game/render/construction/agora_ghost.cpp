#include "game/render/construction/agora_ghost.h"

#include "game/economy/agora/agora.h"
#include "game/economy/agora/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/render/city/geometry.h"
#include "game/render/construction/ghost.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

namespace {

constexpr int kSlotSide = 2;
constexpr int kPavingVariants = 3;
// The agora's tiles and its stalls are shown in a purer green than other buildings' ghosts.
constexpr Pixel kAgoraTint = 0x07E0;

void draw_agora_ghost_image(int image, Point at) {
    const ScopedTint tint(kAgoraTint);
    draw_sprite_and_top(image, at.x, at.y);
}

// Every tile of the layout is drawn from the anchor, at the anchor's height.
Point entry_screen_position(const AgoraShape& shape, const AgoraTile& entry) {
    const int dx = entry.offset.x;
    const int dy = entry.offset.y;
    const int rotation = view_orientation();
    const int across = rotation == 2 || rotation == 6 ? dy - dx : dx - dy;
    return tile_to_screen(shape.anchor.x, shape.anchor.y) -
           Point{0, kPixelsPerHeightLevel * grids.height[tile_index(shape.anchor)]} +
           Point{kHalfCellWidth * across, kRowHeight * (dx + dy)};
}

}  // namespace

void agora_draw_placement(int type, TilePos held) {
    AgoraShape shape = agora_shape_init(type, 0, true, held.x, held.y);
    const bool fits = agora_placement_fits(shape, true);
    int index = 0;
    for (const AgoraTile& entry : shape.layout(construction.orientation)) {
        const Point at = entry_screen_position(shape, entry);
        if (!fits) {
            draw_tile_marker(at, true);
        } else if (entry.is_slot_anchor) {
            draw_agora_ghost_image(first_image(ImageGroup::AgoraEmptySlot) + index / (kSlotSide * shape.row_width()),
                                   at);
        } else if (!entry.is_stall) {
            const int tile = tile_index(agora_entry_tile(shape, entry));
            draw_agora_ghost_image(first_image(ImageGroup::AgoraRoad) + grids.random_byte[tile] % kPavingVariants, at);
        }
        ++index;
    }
}

void agora_draw_preview(int stall_type, TilePos held) {
    const TilePos slot = footprint_top_left(held.x, held.y, kSlotSide);
    if (agora_empty_slot_at_tile(stall_type, slot.x, slot.y).fits) {
        return draw_agora_ghost_image(first_image(agora_stall_kind(stall_type)->stall_images), ghost_position(held));
    }
    for (int k = 0; k < kSlotSide * kSlotSide; ++k)
        draw_tile_marker(ghost_position(held) + footprint_tile_screen(k), true);
}

}  // namespace orvo
