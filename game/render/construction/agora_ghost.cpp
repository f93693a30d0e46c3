#include "game/render/construction/agora_ghost.h"

#include "game/economy/agora/agora.h"
#include "game/economy/agora/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/render/construction/ghost.h"
#include "game/render/draw/sprites.h"

namespace orvo {

namespace {

constexpr int kSlotSide = 2;
constexpr int kPavingVariants = 3;

void draw_slot_ghost(const AgoraShape& shape, const AgoraTile& entry, int variant) {
    // The layout is turned with the view, so a slot's first tile is the one by which it is held.
    draw_ghost_image(first_image(ImageGroup::AgoraEmptySlot) + variant % kPavingVariants,
                     ghost_position(agora_entry_tile(shape, entry)));
}

}  // namespace

void agora_draw_placement(int type, TilePos held) {
    AgoraShape shape = agora_shape_init(type, 0, true, held.x, held.y);
    const bool fits = agora_placement_fits(shape, true) && !is_too_deep_in_debt();
    int index = 0;
    for (const AgoraTile& entry : shape.layout(construction.orientation)) {
        const TilePos pos = agora_entry_tile(shape, entry);
        if (!fits) {
            draw_tile_marker(ghost_position(pos), true);
        } else if (entry.is_slot_anchor) {
            draw_slot_ghost(shape, entry, index / (kSlotSide * shape.row_width()));
        } else if (!entry.is_stall) {
            draw_ghost_image(first_image(ImageGroup::AgoraRoad) + grids.random_byte[tile_index(pos)] % kPavingVariants,
                             ghost_position(pos));
        }
        ++index;
    }
}

void agora_draw_preview(int stall_type, TilePos held) {
    const TilePos slot = footprint_top_left(held.x, held.y, kSlotSide);
    if (agora_empty_slot_at_tile(stall_type, slot.x, slot.y).fits) {
        return draw_ghost_image(first_image(agora_stall_kind(stall_type)->stall_images), ghost_position(held));
    }
    for (int k = 0; k < kSlotSide * kSlotSide; ++k)
        draw_tile_marker(ghost_position(held) + footprint_tile_screen(k), true);
}

}  // namespace orvo
