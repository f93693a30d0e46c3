#include "game/figures/figure_images.h"

#include <algorithm>

#include "game/figures/figure_table.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

int view_direction(int direction) { return (direction - view_orientation()) & (kImagesPerFrame - 1); }

int figure_view_direction(const Figure& figure) { return view_direction(figure.facing()); }

void advance_anim_frame(Figure& figure, int frames) {
    if (++figure.anim_frame >= frames) figure.anim_frame = 0;
}

int directed_image(ImageGroup group, int frame, int view) {
    return first_image(group) + frame * kImagesPerFrame + view;
}

int walking_image(const Figure& figure, ImageGroup group) {
    // A longer animation may have left the counter beyond this group's end.
    const int frames = std::max(sprite_group_frame_count(group), 1);
    return directed_image(group, figure.anim_frame % frames, figure_view_direction(figure));
}

int held_frame_image(ImageGroup group, int frame) {
    return first_image(group) + std::clamp(frame, 0, std::max(sprite_group_frame_count(group) - 1, 0));
}

int animated_image(Figure& figure, ImageGroup group, int view, int speed) {
    return sprite_group_advance_frame(group, figure.anim_frame, view, speed);
}

int sailing_image(const Figure& ship, ImageGroup group) {
    constexpr int kHeadings = 16;
    constexpr int kTicksPerFrame = 3;
    const int frame = ship.anim_frame % kWalkFrames / kTicksPerFrame;
    return first_image(group) + frame * kHeadings + figure_view_direction(ship) * 2 + 1;
}

void show_walker(Figure& figure, ImageGroup walking, ImageGroup dying, Fall fall) {
    figure.image = figure.is_dying() ? held_frame_image(dying, figure.action_timer / static_cast<int>(fall))
                                     : walking_image(figure, walking);
}

void show_walker(Figure& figure, Fall fall) {
    const FigureImageGroups& groups = figure_type_info(figure.type).image_groups;
    show_walker(figure, groups.walking, groups.dying, fall);
}

}  // namespace orvo
