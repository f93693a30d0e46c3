#include "content/art/terrain/hillside.h"

#include <optional>
#include <vector>

#include "content/art/kit/noise.h"

namespace art {
namespace {

constexpr int kStepPixels = 30;
constexpr int kTallestSteps = 2;
constexpr float kStepInUnits = kStepPixels / kPixelsPerHeight;

// Follows the line of sight through a pixel from the near edge to where it meets the land. The z is in steps.
std::optional<Vec3> land_behind(int tiles, const Heights& heights, float screen_x, float screen_y) {
    constexpr float kStride = 0.008f;
    constexpr float kOverlap = 0.03f;
    const float across = screen_x / kTileStepX;
    for (float down = 2 * tiles - std::abs(across); down > std::abs(across) - kOverlap; down -= kStride) {
        const float x = (down + across) / 2, y = (down - across) / 2;
        const float z = (down * kTileStepY - screen_y) / kStepPixels;
        if (z <= heights(x, y)) return z < -kOverlap ? std::nullopt : std::optional(Vec3{x, y, z});
    }
    return std::nullopt;
}

// Warm limestone in beds, with cracks.
Colour cliff_rock(Vec3 p, int seed) {
    const float beds = noise(0.5f, p.z * 7 + 1.5f * tile_grain(p.x, p.y, 4, seed), 0.5f);
    const float cracks = smooth_step(0.1f, 0.32f, tile_grain(p.x + 0.2f * p.z, p.y, 9, seed));
    const float grit = noise((p.x - p.y) * 17, p.z * 19, static_cast<float>(seed));
    return mix(rgb(0xA89070), rgb(0xD8C8A8), beds) * ((1 - 0.3f * cracks) * (0.88f + 0.24f * grit));
}

Colour land_colour(Vec3 p, const Heights& heights, const Ground& cover, int seed) {
    constexpr float kNudge = 0.015f;
    const float rise_x = (heights(p.x + kNudge, p.y) - heights(p.x - kNudge, p.y)) / (2 * kNudge);
    const float rise_y = (heights(p.x, p.y + kNudge) - heights(p.x, p.y - kNudge)) / (2 * kNudge);
    const bool cut_face = p.z < heights(p.x, p.y) - 0.08f;
    const Vec3 normal = cut_face ? Vec3{0.7f, 0.7f, 0} : unit({-rise_x * kStepInUnits, -rise_y * kStepInUnits, 1});
    // Of a cliff that faces away, only its worn brow can be seen.
    constexpr float kBrow = 0.36f;
    const float drop =
        p.z - std::min(heights(std::max(p.x - kBrow, 0.f), p.y), heights(p.x, std::max(p.y - kBrow, 0.f)));
    const float grain = 0.2f * speckle(p.x, p.y, seed);
    const float brow = smooth_step(0.42f, 0.6f, drop + grain);
    const float bare = std::max(smooth_step(0.68f, 0.55f, normal.z + grain), brow);

    // Level ground keeps its own colour, so that it joins the flat tiles.
    const Vec3 sun = unit(View{}.sun);
    const float light = 1 + 0.46f * (std::max(dot(normal, sun), -0.1f) - sun.z);
    return mix(cover(p.x, p.y), cliff_rock(p, seed) * (1 - 0.22f * brow), bare) *
           Colour{light, light, mix(light, 1, 0.15f)};
}

// How far above the land a line of sight passes where it leaves the footprint at the back: some way beyond the brow of
// a cliff that faces away, and nothing where the land behind is as high.
float clearance_at_back(int tiles, const Heights& heights, float screen_x, float screen_y) {
    const float across = screen_x / kTileStepX, down = std::abs(across);
    const float x = std::clamp((down + across) / 2, 0.f, static_cast<float>(tiles));
    const float y = std::clamp((down - across) / 2, 0.f, static_cast<float>(tiles));
    return (down * kTileStepY - screen_y) / kStepPixels - heights(x, y);
}

// A cliff that faces away hides its face. Its brow shows as a light lip, and the low land just behind it, which another
// tile shows, lies in its shade.
constexpr float kDrop = 0.4f;
constexpr float kClearance = 0.2f;
constexpr int kShadeRows = 3;

bool is_brow(const std::optional<Vec3>& hit, float clearance_above) {
    return hit && hit->z > kDrop && clearance_above > kClearance;
}

float light_at_brow(const std::vector<std::optional<Vec3>>& hits, const std::vector<float>& clearances, int width,
                    int x, int y) {
    constexpr float kLight[] = {1.24f, 1.14f, 1.05f};
    const std::optional<Vec3>& here = hits[y * width + x];
    for (int up = 1; up <= static_cast<int>(std::size(kLight)) && y - up >= 0; ++up) {
        const int above = (y - up) * width + x;
        if (hits[above]) {
            if (here->z - hits[above]->z > kDrop) return kLight[up - 1];
            continue;
        }
        return is_brow(here, clearances[above]) ? kLight[up - 1] : 1;
    }
    return 1;
}

bool in_shade_of_brow(const std::vector<std::optional<Vec3>>& hits, const std::vector<float>& clearances, int width,
                      int x, int y) {
    const int rows = static_cast<int>(hits.size()) / width;
    for (int down = 1; down <= kShadeRows && y + down < rows; ++down) {
        const std::optional<Vec3>& below = hits[(y + down) * width + x];
        if (below) return is_brow(below, clearances[y * width + x]);
    }
    return false;
}

}  // namespace

Sprite hillside_sprite(int tiles, const Heights& heights, const Ground& cover, int seed) {
    constexpr int kRise = kTallestSteps * kStepPixels + 2;
    const Image flat = tile_sprite(tiles, cover).image;
    const int width = flat.width(), height = flat.height() + kRise;
    std::vector<std::optional<Vec3>> hits(static_cast<std::size_t>(width) * height);
    std::vector<float> clearances(hits.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float screen_x = x + 0.5f - width / 2, screen_y = y + 0.5f - kRise;
            hits[y * width + x] = land_behind(tiles, heights, screen_x, screen_y);
            clearances[y * width + x] = clearance_at_back(tiles, heights, screen_x, screen_y);
        }
    }
    const Image land = Image::from(width, height, [&](int x, int y) {
        const std::optional<Vec3>& hit = hits[y * width + x];
        if (!hit) return in_shade_of_brow(hits, clearances, width, x, y) ? Pixel{{}, 0, 1} : Pixel{};
        return Pixel{land_colour(*hit, heights, cover, seed) * light_at_brow(hits, clearances, width, x, y), 1};
    });
    const int unused = std::min(land.bounds().y, kRise);
    Sprite sprite{SpriteKind::Tile};
    sprite.top = land.cropped({0, unused, land.width(), land.height() - unused});
    sprite.image = Image(land.width(), sprite.top.height());
    sprite.image.draw(flat, {0, kRise - unused});
    sprite.image.draw(sprite.top, {});
    return sprite;
}

}  // namespace art
