#include "content/maps/region.h"

#include <cmath>
#include <cstdint>

namespace orvo::maps {

namespace {

struct Spot {
    double x, y;
};

double lattice(int x, int y, int seed) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                         static_cast<std::uint32_t>(seed) * 2246822519u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return ((hash ^ (hash >> 16)) & 0xffff) / 65535.0;
}

double smooth_lattice(double x, double y, int seed) {
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const auto along = [&](int row) {
        return std::lerp(lattice(left, row, seed), lattice(left + 1, row, seed), ease(x - left));
    };
    return std::lerp(along(top), along(top + 1), ease(y - top));
}

// Moves a tile by up to `amount`, and its neighbours alike, so that a regular outline comes out natural.
Spot warped(int x, int y, double amount, double scale) {
    const auto shift = [=](int seed) {
        return amount * (2 * noise(x, y, scale, seed) - 1) +
               0.4 * amount * (2 * noise(x, y, scale / 2.5, seed + 2) - 1);
    };
    return {x + shift(1), y + shift(2)};
}

double distance_to_line(Spot spot, TilePos from, TilePos to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double along = std::clamp(((spot.x - from.x) * dx + (spot.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(spot.x - from.x - along * dx, spot.y - from.y - along * dy);
}

}  // namespace

Region Region::grown(int tiles) const {
    return where([&](int x, int y) {
        return any_tile(TileRect::around(x, y, tiles), [this](int, int, int tile) { return tiles_[tile]; });
    });
}

Region Region::shrunk(int tiles) const { return everywhere() - (everywhere() - *this).grown(tiles); }

Region Region::rounded() const { return grown(1).shrunk(2).grown(1); }

double noise(double x, double y, double scale, int seed) {
    return 0.7 * smooth_lattice(x / scale, y / scale, seed) +
           0.3 * smooth_lattice(2.3 * x / scale, 2.3 * y / scale, -seed);
}

Region everywhere() { return box(whole_map()); }

Region box(TileRect rect) {
    return Region::where([rect](int x, int y) { return rect.contains(x, y); });
}

Region blob(TilePos centre, double radius) {
    return Region::where([=](int x, int y) {
        const Spot spot = warped(x, y, std::min(0.6 * radius, 6.0), std::clamp(radius, 3.0, 10.0));
        return std::hypot(spot.x - centre.x, spot.y - centre.y) <= radius;
    });
}

Region band(std::initializer_list<TilePos> points, double width) {
    return Region::where([=](int x, int y) {
        const Spot spot = warped(x, y, std::clamp(width / 4, 3.0, 7.0), 13);
        const auto is_near = [=](TilePos from, TilePos to) { return distance_to_line(spot, from, to) <= width / 2; };
        return std::adjacent_find(points.begin(), points.end(), is_near) != points.end();
    });
}

Region patches(double scale, double share, int seed) {
    return Region::where([=](int x, int y) { return noise(x, y, scale, seed) < 0.2 + 0.6 * share; });
}

}  // namespace orvo::maps
