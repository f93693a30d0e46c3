#include "content/art/modeller/grounds.h"

#include "content/art/kit/noise.h"

namespace art {
namespace {

float distance_to_rim(float x, float y, float side) { return std::min({x, y, side - x, side - y}); }

}  // namespace

float speckle(float x, float y, int seed) { return noise((x - y) * 19, (x + y) * 13, static_cast<float>(seed)) - 0.5f; }

float ripples(float x, float y, float phase) {
    const auto swell = [&](int seed) { return noise((x - y) * 3.2f, (x + y) * 8, static_cast<float>(seed)) - 0.5f; };
    const float height = swell(1) * std::cos(phase * kFullTurn) + swell(2) * std::sin(phase * kFullTurn);
    // Tiles step through their frames apart from each other, so the waves die away at the rim.
    const float inside = smooth_step(-0.04f, 0.12f, distance_to_rim(x - std::floor(x), y - std::floor(y), 1));
    return inside * (smooth_step(0.2f, 0.5f, height) + 0.3f * height);
}

float tile_grain(float x, float y, int fineness, int seed) {
    const float inside = smooth_step(0, 0.2f, distance_to_rim(x - std::floor(x), y - std::floor(y), 1));
    const float shared = tiling_noise(x * fineness, y * fineness, fineness) - 0.5f;
    const float own = noise(x * fineness, y * fineness, static_cast<float>(seed + 1)) - 0.5f;
    // The shared part repeats on every tile, so it is kept faint.
    return mix(0.35f * shared, own, inside);
}

Ground open_land(int seed) {
    return [=](float x, float y) {
        const float grass = 0.55f + 0.55f * tile_grain(x, y, 4, seed) + 0.9f * speckle(x, y, seed);
        return mix(rgb(0xC6B272), rgb(0xA3A458), grass) * (1 + 0.09f * speckle(x, y, seed + 50));
    };
}

Ground lawn(int seed) {
    return [=](float x, float y) {
        return mix(rgb(0x5F9038), rgb(0x8CB04C), 0.5f + 0.5f * tile_grain(x, y, 5, seed) + speckle(x, y, seed));
    };
}

Ground trodden_earth(int seed) {
    return [=](float x, float y) {
        return rgb(0xCFB07A) * (1 + 0.1f * tile_grain(x, y, 4, seed) + 0.1f * speckle(x, y, seed));
    };
}

Ground paving(Colour colour, int per_tile) {
    return [=](float x, float y) {
        const float u = x * per_tile, v = y * per_tile;
        const float to_joint = distance_to_rim(u - std::floor(u), v - std::floor(v), 1) / per_tile;
        const float flag = hash01(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
        return colour * (to_joint < 0.014f ? 0.8f : 0.95f + 0.09f * flag + 0.05f * speckle(x, y, 0));
    };
}

Ground yard(int tiles, Ground floor) {
    return [=, land = open_land()](float x, float y) {
        const float inside = distance_to_rim(x, y, static_cast<float>(tiles)) + 0.16f * (noise(x * 7, y * 7) - 0.5f);
        return mix(land(x, y), floor(x, y), smooth_step(0.03f, 0.16f, inside));
    };
}

Ground with_patch(Ground outer, Plot plot, Ground inner) {
    return [=](float x, float y) {
        return x >= plot.x0 && x < plot.x1 && y >= plot.y0 && y < plot.y1 ? inner(x, y) : outer(x, y);
    };
}

}  // namespace art
