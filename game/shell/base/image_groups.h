#pragma once

#include <cstdint>

namespace orvo {

// The one table of image groups, a file for each sprite set. The game takes the names from it and the content packer
// the layout. A row is
//
//     IMAGE_GROUP(id, name, images, frames, directions)  // what it shows
//
// The id is slot x 512 + the group's number, counted from 1. `frames` and `directions` are the frame count and the
// images per frame of the group's first image; both are 0 for a group that does not animate. The rows of a slot that
// takes turns among several sets (gods, heroes, monsters, statues) describe each of those sets.
enum class ImageGroup : std::int32_t {
    None = 0,
#define IMAGE_GROUP(id, name, images, frames, directions) name = id,
#include "game/shell/base/image_groups/all.def"
#undef IMAGE_GROUP
};

// The group `steps` places further on, for families that lie side by side.
constexpr ImageGroup operator+(ImageGroup group, int steps) {
    return static_cast<ImageGroup>(static_cast<std::int32_t>(group) + steps);
}

}  // namespace orvo
