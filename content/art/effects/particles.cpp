#include "content/art/effects/particles.h"

#include "content/art/kit/noise.h"
#include "content/art/modeller/space.h"

namespace art {
namespace {

// Particles of a loop are born evenly spread over it.
float age_of(int particle, int count, float phase) {
    return std::fmod(phase + static_cast<float>(particle) / count, 1.f);
}

}  // namespace

void Cloud::puff(Vec2 centre, float radius, Colour colour, float opacity) {
    const int reach = static_cast<int>(radius) + 2;
    const Point corner{static_cast<int>(std::floor(centre.x)) - reach, static_cast<int>(std::floor(centre.y)) - reach};
    const Image disc = Image::from(2 * reach + 1, 2 * reach + 1, [&](int x, int y) {
        const float out = std::hypot(corner.x + x + 0.5f - centre.x, corner.y + y + 0.5f - centre.y);
        return Pixel{colour, clamp01(opacity) * smooth_step(radius + 0.6f, 0.35f * radius, out)};
    });
    image_.draw(disc, corner + Point{kReach, kReach});
}

void Cloud::sparkle(Vec2 centre, float radius, Colour colour) {
    for (float out = -radius; out <= radius; ++out) {
        const float strength = 1 - std::abs(out) / (radius + 0.5f);
        puff({centre.x + out, centre.y}, 0.6f, colour, strength);
        puff({centre.x, centre.y + out}, 0.6f, colour, strength);
    }
    puff(centre, 0.35f * radius, kWhite);
}

void Cloud::draw(const Sprite& sprite, float opacity) {
    image_.draw(sprite.image, Point{kReach, kReach} - sprite.anchor, opacity);
}

Sprite Cloud::sprite(Point anchor_shift) const {
    const Rect used = image_.bounds();
    return blended(image_.cropped(used), Point{kReach - used.x, kReach - used.y} + anchor_shift);
}

void add_fire(Cloud& cloud, float phase, float size, int seed) {
    constexpr int kTongues = 44;
    constexpr Colour kLayers[] = {rgb(0xD8380C), rgb(0xF8901C), rgb(0xFFE878)};
    for (int layer = 0; layer < 3; ++layer) {
        const float shrink = 1 - 0.27f * layer;
        for (int i = 0; i < kTongues; ++i) {
            const float age = age_of(i, kTongues, phase);
            const float x =
                size * (hash01(i, seed) - 0.5f) * (1 - 0.7f * age) * shrink + 0.08f * size * std::sin(9 * age + i);
            cloud.puff({x, -1.6f * size * age * shrink * (0.6f + 0.5f * hash01(seed, i))},
                       0.24f * size * (1 - age) * shrink + 0.4f, kLayers[layer], 0.85f);
        }
    }
}

void add_smoke(Cloud& cloud, Vec2 source, float phase, float height, Colour colour, int seed) {
    constexpr int kPuffs = 12;
    for (int i = 0; i < kPuffs; ++i) {
        const float age = age_of(i, kPuffs, phase);
        const Vec2 place{source.x + height * age * (0.4f * hash01(i, seed) - 0.05f), source.y - height * age};
        cloud.puff(place, height * (0.06f + 0.17f * age), colour * (0.85f + 0.3f * hash01(seed, i)),
                   0.5f * std::sin(age * kPi));
    }
}

void add_sparkles(Cloud& cloud, float phase, float width, float height, Colour colour) {
    constexpr int kSparkles = 12;
    for (int i = 0; i < kSparkles; ++i) {
        const float age = age_of(i, kSparkles, phase);
        cloud.sparkle({width * (hash01(i) - 0.5f), -height * age}, 4.5f * std::sin(age * kPi), colour);
    }
}

void add_splash(Cloud& cloud, float progress, float size, Colour colour, int seed) {
    for (int i = 0; i < 18; ++i) {
        const float out = size * (hash01(i, seed) - 0.5f), up = size * (0.4f + 0.6f * hash01(seed, i));
        cloud.puff({out * (0.2f + progress), -4 * up * progress * (1 - progress) + 0.2f * size * progress * hash01(i)},
                   0.8f + 1.6f * (1 - progress), colour * (0.8f + 0.4f * hash01(i, 9)));
    }
}

}  // namespace art
