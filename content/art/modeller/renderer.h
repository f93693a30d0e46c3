#pragma once

#include "content/art/kit/image.h"
#include "content/art/modeller/model.h"

namespace art {

// Screen pixels for one unit of height, in the game's view.
constexpr float kPixelsPerHeight = 36.742f;

// What becomes of the level z = 0.
enum class Floor {
    Shadows,  // it hides what lies below it, and the image holds the shadows that fall on it
    Hides,    // the same without shadows
    None,
};

// Left alone, the game's own view and light.
struct View {
    float zoom = 1;
    float elevation = 30;  // degrees above the horizon
    float bearing = 0;     // degrees that the viewer has walked round, clockwise
    Vec3 sun{-0.30f, 0.58f, 0.76f};
    Colour sunlight{0.60f, 0.55f, 0.44f};
    Colour skylight{0.60f, 0.62f, 0.68f};
    Floor floor = Floor::Shadows;
    float shadow_detail = 16;  // a large scene needs less, to fit in memory
    int samples = 4;           // each way, for every pixel
};

// Where a point falls, in pixels from the image of the origin (as x and y), and how near it is (as z).
Vec3 project(Vec3 point, const View& view = {});

struct Rendering {
    Image image;
    Point origin;  // the place in the image of the model's origin
};

// The whole model and its shadow.
Rendering render(const Model& model, const View& view = {});

// Only a window of the screen, given from the image of the origin.
Image render_window(const Model& model, Rect window, const View& view = {});

}  // namespace art
