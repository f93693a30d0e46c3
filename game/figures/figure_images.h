#pragma once

#include "game/figures/figure.h"
#include "game/shell/base/image_groups.h"

// The layouts that the image groups of figures share.

namespace orvo {

constexpr int kWalkFrames = 12;
constexpr int kImagesPerFrame = 8;  // one for each direction

// A map direction as the rotated view shows it, 0..7.
int view_direction(int direction);

// The view direction of the way the figure looks.
int figure_view_direction(const Figure& figure);

// Counts `anim_frame` up and round.
void advance_anim_frame(Figure& figure, int frames = kWalkFrames);

// Image `frame` x 8 + `view` of a group.
int directed_image(ImageGroup group, int frame, int view);

// The image for the figure's `anim_frame` and the way it looks.
int walking_image(const Figure& figure, ImageGroup group);

// A frame of a group without directions, such as a dying group; it stays on the last one.
int held_frame_image(ImageGroup group, int frame);

// Advances `anim_frame` through a group at the group's own length, and gives the image for a view direction.
int animated_image(Figure& figure, ImageGroup group, int view, int speed = 100);

// An image of a ship's sailing group, which has 16 headings and a frame for every third `anim_frame`.
int sailing_image(const Figure& ship, ImageGroup group);

// The ticks for which a dying figure shows each frame.
enum class Fall { Quick = 1, Slow = 2 };

// Sets the image of a figure that walks or is dying; the second takes the groups from the figure type table.
void show_walker(Figure& figure, ImageGroup walking, ImageGroup dying, Fall fall);
void show_walker(Figure& figure, Fall fall);

}  // namespace orvo
