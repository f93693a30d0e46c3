#pragma once

// Placing the extra images of a building. `at` is where the view draws the building's anchor tile.

#include "game/shell/base/geometry.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// How the building that is being drawn lies on the screen.
struct BuildingFrame {
    Point at;
    int half_width = 0;  // of its base image
    bool mirrored = false;
};

// Half of an image's width, rounded up.
int image_half_width(int image);

BuildingFrame building_frame(Point at, int base_image, bool mirrored);

// Lays the image's anchor point `offset` away from the frame's corner, and flips both with the building.
void draw_building_image_at(const BuildingFrame& frame, int image, Point offset);

// Lays the image's top-left corner `offset` away from `at`, flipped and highlighted with the building.
void draw_building_extra_image(int building_id, int image, Point at, Point offset);

// Steps a group with the building's animation counter and draws it by draw_building_image_at.
void draw_fixed_animation(int building_id, const BuildingFrame& frame, ImageGroup group, Point offset,
                          int direction = 0);

// One of the two men who stand about a workshop with nothing to do.
ImageGroup idle_worker_images(int building_id);

}  // namespace orvo
