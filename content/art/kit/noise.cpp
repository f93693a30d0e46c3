#include "content/art/kit/noise.h"

#include <cmath>

#include "content/art/kit/colour.h"

namespace art {
namespace {

struct Cell {
    int index;
    float blend;

    explicit Cell(float position)
        : index(static_cast<int>(std::floor(position))), blend(smooth_step(0, 1, position - index)) {}
};

template <class Corner>
float blend_corners(Cell x, Cell y, Corner corner) {
    return mix(mix(corner(x.index, y.index), corner(x.index + 1, y.index), x.blend),
               mix(corner(x.index, y.index + 1), corner(x.index + 1, y.index + 1), x.blend), y.blend);
}

}  // namespace

float noise(float x, float y, float z) {
    const Cell depth(z);
    const auto layer = [&](int k) {
        return blend_corners(Cell(x), Cell(y), [k](int i, int j) { return hash01(i, j, k); });
    };
    return depth.blend == 0 ? layer(depth.index) : mix(layer(depth.index), layer(depth.index + 1), depth.blend);
}

float tiling_noise(float x, float y, int period, int seed) {
    const auto wrap = [period](int i) { return (i % period + period) % period; };
    return blend_corners(Cell(x), Cell(y), [&](int i, int j) { return hash01(wrap(i), wrap(j), seed); });
}

float fractal_noise(float x, float y, float z, int octaves) {
    float sum = 0;
    float total = 0;
    for (float scale = 1; octaves-- > 0; scale *= 2) {
        sum += noise(x * scale + 17 * scale, y * scale, z * scale) / scale;
        total += 1 / scale;
    }
    return sum / total;
}

}  // namespace art
