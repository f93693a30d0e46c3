#pragma once

#include <functional>
#include <vector>

#include "content/art/kit/colour.h"
#include "game/shell/base/geometry.h"

namespace art {

using orvo::Point;
using orvo::Rect;

struct Pixel {
    Colour colour{};   // not multiplied by the coverage
    float alpha = 0;   // coverage
    float shadow = 0;  // how much of the light is taken from whatever lies behind
};

// `top` laid over `bottom`.
Pixel over(Pixel top, Pixel bottom);

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // An image whose pixel (x, y) is `shade(x, y)`.
    static Image from(int width, int height, const std::function<Pixel(int, int)>& shade);

    int width() const { return width_; }
    int height() const { return height_; }

    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    // Clear outside the image.
    Pixel get(int x, int y) const;

    // Lays another image over this one.
    void draw(const Image& other, Point at, float opacity = 1);

    // The smallest rectangle around all that is not clear.
    Rect bounds() const;

    Image cropped(Rect area) const;
    Image mirrored() const;
    // Each pixel is the mean of a square of `factor` x `factor`.
    Image shrunk(int factor) const;
    // Made smaller as need be, in proportion, and centred in an image of this size.
    Image fitted(int width, int height) const;
    Image mapped(const std::function<Pixel(Pixel)>& change) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Averages each value with those up to `radius` away.
void box_blur(std::vector<float>& values, int width, int radius);

}  // namespace art
