// A building's image may be followed by the frames of an animation. The frame is kept in its tile's `structure_piece`.

#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/models.h"
#include "game/map/grids.h"
#include "game/render/animation/building_animation.h"
#include "game/render/sprites/sprite_set.h"

namespace orvo {
namespace {

constexpr std::uint8_t kRunningBackwards = 0x80;
constexpr std::uint8_t kFrameMask = 0x7F;

// Counted in draws for each frame of the animation.
constexpr int kRecreationCycle = 100;
constexpr int kRecreationPlaying = 25;

bool is_recreation_area(int type) {
    return (type >= BUILD_REC_AREA && type <= BUILD_REC_AREA_23) || type == BUILD_REC_AREA1;
}

bool recreation_area_plays(Building& area, int frames) {
    const int count = area.animation_counter;
    area.animation_counter = count >= 0 && count < kRecreationCycle * frames - 1 ? count + 1 : 0;
    return area.animation_counter < kRecreationPlaying * frames;
}

bool type_allows_animation(Building& building, int frames) {
    if (is_recreation_area(building.type)) return recreation_area_plays(building, frames);
    if (is_agora_stall_type(building.type)) return agora_stall_has_stock(building_id_of(building));
    if (is_workshop_type(building.type)) return building.employees > 0;
    switch (building.type) {
        case BUILD_GRANARY:
        case BUILD_STOREHOUSE:
        case BUILD_TRADING_POST:
        case BUILD_FOUNTAIN1:
        case BUILD_FOUNTAIN2: return building.employees > 0;
        case BUILD_STADIUM:
        case BUILD_PODIUM:
        case BUILD_THEATRE: return building.show_days != 0;
        default: return building.type != BUILD_NOTHING;
    }
}

bool building_animates(Building& building, int frames) {
    if (building.type == BUILD_DOCK_HOUSE) return buildings[building.parent_part].employees > 0;
    return type_allows_animation(building, frames) && (building.employees > 0 || workers_needed(building) == 0);
}

// Each end frame shows twice.
int step_back_and_forth(int state, int frames) {
    const int frame = state & kFrameMask;
    if (state & kRunningBackwards) return frame > 1 ? (frame - 1) | kRunningBackwards : 1;
    return frame < frames ? frame + 1 : frames | kRunningBackwards;
}

int step_round(int state, int frames) { return state < frames ? state + 1 : 1; }

}  // namespace

int building_tile_frame(int image, int tile) {
    const ImageRecord& record = sprite_image_record(image);
    const int id = grids.building_id[tile];
    if (id == 0 || !building_animates(buildings[id], record.frame_count)) return 0;

    std::uint8_t& state = grids.structure_piece[tile];
    if (animation_class_steps(record.speed_class)) {
        const int frames = std::min<int>(record.frame_count, kFrameMask);
        state = static_cast<std::uint8_t>(record.ping_pong ? step_back_and_forth(state, frames)
                                                           : step_round(state, frames));
    }
    return state & kFrameMask;
}

}  // namespace orvo
