#include "game/render/animation/placement.h"

#include "game/render/city/view_cell.h"
#include "game/render/sprites/sprite_set.h"

namespace orvo {

int image_half_width(int image) { return (sprite_image_record(image).width + 1) / 2; }

BuildingFrame building_frame(Point at, int base_image, bool mirrored) {
    return {at, image_half_width(base_image), mirrored};
}

void draw_building_image_at(const BuildingFrame& frame, int image, Point offset) {
    const ImageRecord& record = sprite_image_record(image);
    if (!frame.mirrored) return draw_sprite_facing(image, frame.at + offset - record.offset, false);

    const Point anchor = frame.at + Point{2 * frame.half_width - offset.x, offset.y};
    if (record.alias_offset != 0) {
        // The image is a flipped copy, so its original needs no flipping.
        const int original = image + record.alias_offset;
        return draw_sprite_facing(original, anchor - image_anchor_offsets(original), false);
    }
    draw_sprite_mirrored(image, anchor.x + record.offset.x - record.width, anchor.y - record.offset.y);
}

void draw_building_extra_image(int building_id, int image, Point at, Point offset) {
    const bool mirrored = is_building_mirrored(building_id);
    if (mirrored) {
        const int base_image = grids.terrain_image[buildings[building_id].tile_index];
        offset.x = 2 * (image_half_width(base_image) - image_half_width(image)) - offset.x;
    }
    const ScopedTint tint(highlight_tint(building_id));
    draw_sprite_facing(image, at + offset, mirrored);
}

void draw_fixed_animation(int building_id, const BuildingFrame& frame, ImageGroup group, Point offset, int direction) {
    const int image = sprite_group_advance_frame(group, buildings[building_id].animation_counter, direction);
    draw_building_image_at(frame, image, offset);
}

ImageGroup idle_worker_images(int building_id) {
    return grids.random_byte[buildings[building_id].tile_index] % 2 ? ImageGroup::WorkerIdle2 : ImageGroup::WorkerIdle;
}

}  // namespace orvo
