#include "content/art/kit/image.h"

#include <cmath>

namespace art {
namespace {

constexpr float kFaint = 0.02f;

void blur_line(float* first, int count, int stride, int radius, std::vector<float>& sums) {
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
    for (int i = 0; i < count; ++i) {
        const int from = std::max(i - radius, 0);
        const int to = std::min(i + radius + 1, count);
        first[i * stride] = (sums[to] - sums[from]) / (to - from);
    }
}

}  // namespace

Pixel over(Pixel top, Pixel bottom) {
    const float showing = bottom.alpha * (1 - top.alpha);
    const float alpha = top.alpha + showing;
    const Colour sum = top.colour * top.alpha + bottom.colour * (showing * (1 - top.shadow));
    return {alpha > 0 ? sum * (1 / alpha) : Colour{}, alpha, std::max(top.shadow, bottom.shadow)};
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height), pixels_(width * height, fill) {}

Image Image::from(int width, int height, const std::function<Pixel(int, int)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = shade(x, y);
    }
    return image;
}

Pixel Image::get(int x, int y) const {
    return Rect{0, 0, width_, height_}.contains({x, y}) ? pixels_[y * width_ + x] : Pixel{};
}

void Image::draw(const Image& other, Point place, float opacity) {
    for (int y = std::max(place.y, 0); y < std::min(place.y + other.height_, height_); ++y) {
        for (int x = std::max(place.x, 0); x < std::min(place.x + other.width_, width_); ++x) {
            const Pixel top = other.get(x - place.x, y - place.y);
            at(x, y) = over({top.colour, top.alpha * opacity, top.shadow * opacity}, at(x, y));
        }
    }
}

Rect Image::bounds() const {
    Point low{width_, height_};
    Point high{-1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Pixel pixel = get(x, y);
            if (pixel.alpha < kFaint && pixel.shadow < kFaint) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), std::max(high.y, y)};
        }
    }
    return high.x < 0 ? Rect{0, 0, 1, 1} : Rect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

Image Image::cropped(Rect area) const {
    return from(area.width, area.height, [&](int x, int y) { return get(area.x + x, area.y + y); });
}

Image Image::mirrored() const {
    return from(width_, height_, [&](int x, int y) { return get(width_ - 1 - x, y); });
}

Image Image::shrunk(int factor) const {
    return from(width_ / factor, height_ / factor, [&](int x, int y) {
        Pixel sum;
        for (int j = 0; j < factor; ++j) {
            for (int i = 0; i < factor; ++i) {
                const Pixel& pixel = pixels_[(y * factor + j) * width_ + x * factor + i];
                sum = {sum.colour + pixel.colour * pixel.alpha, sum.alpha + pixel.alpha, sum.shadow + pixel.shadow};
            }
        }
        const float count = factor * factor;
        return Pixel{sum.alpha > 0 ? sum.colour * (1 / sum.alpha) : Colour{}, sum.alpha / count, sum.shadow / count};
    });
}

Image Image::fitted(int width, int height) const {
    constexpr int kSamples = 6;
    const float step =
        std::max({1.f, static_cast<float>(width_) / width, static_cast<float>(height_) / height}) / kSamples;
    const auto source = [&](int sample, int size, int own_size) {
        return static_cast<int>(std::floor((sample + 0.5f - size * kSamples / 2.f) * step + own_size / 2.f));
    };
    const auto sample = [&](int x, int y) { return get(source(x, width, width_), source(y, height, height_)); };
    return from(width * kSamples, height * kSamples, sample).shrunk(kSamples);
}

Image Image::mapped(const std::function<Pixel(Pixel)>& change) const {
    return from(width_, height_, [&](int x, int y) { return change(get(x, y)); });
}

void box_blur(std::vector<float>& values, int width, int radius) {
    const int height = static_cast<int>(values.size()) / width;
    std::vector<float> sums;
    for (int y = 0; y < height; ++y) blur_line(&values[y * width], width, 1, radius, sums);
    for (int x = 0; x < width; ++x) blur_line(&values[x], height, width, radius, sums);
}

}  // namespace art
