#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/texture_table.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

// The rings begin at up to this many twentieths below the shore.
constexpr int kDropSteps = 20;
constexpr int kDeepestDrop = 10;

// Adds one ring of points around all that had a texture before it.
void grow_ring(Landscape& land, TextureRange ring, int height, ShiftRegisterRandom& random) {
    const TextureMap numbers = textures_of(land);
    const TextureRange earlier{0, ring.first_entry};
    for (const Point point : by_columns(numbers.interior())) {
        if (!earlier.holds(numbers[point])) continue;
        for (const Point side : kSides) {
            if (numbers[point + side] != 0) continue;
            numbers[point + side] = ring.any(random);
            heights_of(land)[point + side] = static_cast<std::uint8_t>(height);
        }
    }
}

}  // namespace

int LS_setWaterTextures(Landscape* landscape, uint32_t seed, Material* material, uint8_t rings, uint8_t minAlpha,
                        uint8_t maxAlpha, uint8_t coastDrop, uint8_t shoreHeight) {
    if (any_bad(landscape, material) || rings == 0 || minAlpha > maxAlpha || material->textureCount < 1)
        return QV_IllegalParameter;
    ShiftRegisterRandom random(seed);
    if (const int status = LS_setHeightMapOrigin(landscape, shoreHeight)) return status;

    const float steepness = float{kDropSteps} / (kDropSteps - std::clamp(coastDrop - 1, 0, kDeepestDrop));
    const int alpha_range = maxAlpha - minAlpha, texture_count = material->textureCount;
    for (int ring = 1; ring <= rings; ++ring) {
        const float shallowness = (rings - ring) / (rings * steepness);  // 0 in the last ring
        const int alpha = truncated(minAlpha + (alpha_range - alpha_range * shallowness));
        TextureRange textures;
        if (const int status = append_water_ring(*landscape, *material, texture_count, alpha, textures)) return status;
        grow_ring(*landscape, textures, truncated(shoreHeight * shallowness), random);
    }
    sink_sea(*landscape, land_of(*landscape), size_of(*landscape).quads());
    return QV_OK;
}
