#include "game/render/buildings/stall_wares.h"

#include "game/economy/agora/agora.h"
#include "game/render/animation/placement.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

void agora_stall_draw_goods(int stall_id, int x, int y) {
    const AgoraStallKind* kind = agora_stall_kind(buildings[stall_id].type);
    if (!kind || !agora_stall_has_stock(stall_id)) return;
    draw_building_extra_image(stall_id, first_image(kind->goods_images), {x, y}, kind->goods_offset);
}

}  // namespace orvo
