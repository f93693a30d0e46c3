#pragma once

#include <cstdint>

namespace art {

// A number in [0, 1) that depends only on the arguments, so that every run paints the same.
constexpr float hash01(int a, int b = 0, int c = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u ^
                      (static_cast<std::uint32_t>(c) + 1) * 0xC2B2AE3Du;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h = (h ^ h >> 12) * 0x297A2D39u;
    return static_cast<float>((h ^ h >> 15) >> 8) / (1 << 24);
}

// Smooth noise in [0, 1) with features one unit wide.
float noise(float x, float y, float z = 0);

// The same in two dimensions, repeating every `period` units, for textures that must tile.
float tiling_noise(float x, float y, int period, int seed = 0);

// Several octaves of noise, each twice as fine and half as strong.
float fractal_noise(float x, float y, float z = 0, int octaves = 3);

// A repeatable run of chance numbers. Draw one per statement, or inside braces: arguments have no fixed order.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    float between(float low, float high) { return low + (high - low) * hash01(seed_, ++throws_); }
    int below(int count) { return static_cast<int>(between(0, static_cast<float>(count))); }
    bool chance(float share) { return between(0, 1) < share; }

private:
    int seed_;
    int throws_ = 0;
};

}  // namespace art
