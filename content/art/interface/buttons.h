#pragma once

#include "content/art/interface/emblems.h"
#include "content/art/kit/gallery.h"

namespace art {

// A drawn button is four images in this order.
enum class ButtonState { Normal, Hover, Pressed, Disabled };
constexpr int kButtonStates = 4;

// A stone button with a picture on it.
Image stone_button(int width, int height, ButtonState state, const Image& face = {});

struct ButtonPicture {
    int width;
    int height;
    std::optional<Emblem> sign{};
};

// A group that is a run of buttons, each in its four states.
void paint_buttons(Gallery& gallery, ImageGroup group, std::vector<ButtonPicture> buttons);

// A group that is a run of signs of one size.
void paint_emblems(Gallery& gallery, ImageGroup group, int size, std::vector<Emblem> signs);

}  // namespace art
