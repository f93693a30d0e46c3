#pragma once

#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/shapes/outline.h"
#include "media/rastel/landscape/texture_table.h"

// What islands, cliffs and beaches share: painting discs along a coast, and sloping the land under them.
namespace qv {

// The discs of a wide band have their two radii scaled by these.
constexpr double kWideInnerScale = 2.3, kWideOuterScale = 2.4;

struct CoastBrush {
    TextureList textures;
    int min_radius, max_radius;
    bool wide = false;

    bool is_usable() const { return min_radius >= 1 && min_radius <= max_radius && textures.is_usable(); }
};

class CoastPainter {
public:
    // `random` draws the radii. Every disc starts its own generator from `seed`.
    CoastPainter(Landscape& land, const Path& coast, ShiftRegisterRandom& random, std::uint32_t seed)
        : land_(land), coast_(coast), random_(random), seed_(seed) {}

    // The index that lies so many points further along the coast.
    int ahead_of(int index, std::int64_t steps) const;

    // Paints discs from `index` on, which moves with them, until it has passed `length` points or meets the map's
    // outermost ring.
    int walk(int& index, double length, const CoastBrush& brush);

private:
    Landscape& land_;
    const Path& coast_;
    ShiftRegisterRandom& random_;
    std::uint32_t seed_;
};

// Takes back the paint that fell on quads outside the land.
void wash_sea(Landscape& landscape, const Mask& land);

// Washes the sea, and gives each quad whose texture differs from `unsloped` a height between the water's and that of
// the nearest land whose texture does not. `old_heights` is room for a copy.
void slope_painted_land(Landscape& landscape, const Mask& land, const TextureMap& unsloped,
                        const HeightMap& old_heights, int flatness);

}  // namespace qv
