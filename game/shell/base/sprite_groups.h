#pragma once

// What any code may ask of the loaded sprite sets. An image id is slot x 0x4000 + the image's index in its set, and 0
// means no image. A query about an image that does not exist answers for the first image of its slot.

#include <cstdint>
#include <string_view>

#include "game/shell/base/geometry.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

constexpr int kSpriteSlotCount = 29;
constexpr int kImagesPerSlot = 0x4000;
constexpr int kGroupsPerSlot = 512;

enum SpriteSlot : int {
    SLOT_NEXT = -1,  // whichever slot the start-up list has reached
    SLOT_SYSTEM = 0,
    SLOT_INTERFACE = 1,
    SLOT_GENERAL = 2,
    SLOT_TERRAIN = 3,
    SLOT_SANCTUARY = 4,     // and 5
    SLOT_FIRST_STATUE = 6,  // to 11
    SLOT_STATUE_CONSTRUCTION = 12,
    SLOT_WORLD_MAP = 13,
    SLOT_AMBIENT = 14,
    SLOT_FONTS = 15,
    SLOT_DESTRUCTION = 16,
    SLOT_ENEMY = 17,
    SLOT_FIRST_GOD = 18,  // to 25
    SLOT_HERO = 26,
    SLOT_MONSTER = 27,
    SLOT_FIGURES = 28,
};

// The group with this number, counted from 1, in whatever set a slot holds.
constexpr ImageGroup image_group_in_slot(int slot, int number) {
    return static_cast<ImageGroup>(slot * kGroupsPerSlot + number);
}

// The same group of another slot, for the sets that take turns among several slots.
constexpr ImageGroup image_group_in_slot(int slot, ImageGroup group) {
    return image_group_in_slot(slot, static_cast<int>(group) % kGroupsPerSlot);
}

// The id of a group's first image; 0 for ImageGroup::None. A group past the set's last stands for its first.
int sprite_group_first_id(ImageGroup group);

inline int first_image(ImageGroup group) { return sprite_group_first_id(group); }

// The number of groups in the set that a slot holds; 0 for an empty slot.
int sprite_slot_group_count(int slot);

int sprite_group_frame_count(ImageGroup group);
int sprite_group_images_per_frame(ImageGroup group);

// The image of a frame (taken as a byte) and a direction, each limited to the group's last.
int sprite_group_frame_image(ImageGroup group, int frame, int direction);

// The `pace` of sprite_group_advance_frame: a percentage of the group's own speed, or a step at every call.
constexpr int kStepEveryCall = 0;
constexpr int kStepAtGroupSpeed = 100;

// Steps a frame counter that the caller keeps, wrapping at the group's frame count, and gives the image to show.
int sprite_group_advance_frame(ImageGroup group, std::uint8_t& counter, int direction, int pace = kStepAtGroupSpeed);

// The same for the wider counter of a building, whose low byte is the frame.
int sprite_group_advance_frame(ImageGroup group, std::int32_t& counter, int direction, int pace = kStepAtGroupSpeed);

// Whether animations of a speed class (0..50, a step every 20 x class ms) move on in this frame.
bool animation_class_steps(int speed_class);
void reset_animation_clocks();
void step_animation_clocks(std::uint32_t frame_time_ms);

struct ImageSize {
    int width = 0;
    int height = 0;
};

// 0 x 0 for an id that names no image.
ImageSize sprite_image_size(int image);

// The point of an image that is laid on the place where it is drawn.
Point image_anchor_offsets(int image);

// The number of animation frames that follow an image.
int image_frame_count(int image);

// Loads "data\NAME.rq3" and "data\NAME.555" into a slot, unless the slot holds that set already.
bool load_sprite_set(std::string_view name, int slot);

// False when the slot was empty.
bool unload_sprite_set(int slot);

// Empties the slots of the gods, the hero and the monster.
void unload_optional_sprite_sets();

}  // namespace orvo
