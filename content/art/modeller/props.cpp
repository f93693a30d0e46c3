#include "content/art/modeller/props.h"

#include "content/art/kit/noise.h"

namespace art {
namespace {

constexpr Colour kBark = rgb(0x6B5238);

struct TreeShape {
    float trunk_height;
    float spread;
    float crown_height;
    float clump_size;
    int clumps;
};

// A leaning trunk that forks into clumps of leaves.
Model branching_tree(const TreeShape& shape, int seed, Colour leaves) {
    Dice dice(seed);
    Model tree;
    const Vec3 fork{dice.between(-0.06f, 0.06f), dice.between(-0.06f, 0.06f), shape.trunk_height};
    tree.limb({}, fork, 0.052f, 0.034f, rough_stone(kBark));
    for (int i = 0; i < shape.clumps; ++i) {
        const float rise = (i + 0.5f) / shape.clumps;
        const float reach = shape.spread * std::sqrt(1 - rise * rise) * dice.between(0.75f, 1);
        const Vec3 clump = fork + turned(137.5f * (i + seed))({reach, 0, 0.1f + shape.crown_height * rise});
        const float size = shape.clump_size * dice.between(0.8f, 1.15f);
        const Colour tint = leaves * dice.between(0.88f, 1.12f);
        tree.limb(fork, clump, 0.024f, 0.01f, kBark).lump(clump, {size, size, 0.78f * size}, foliage(tint), seed + i);
    }
    return tree;
}

}  // namespace

Model cypress(int seed) {
    Dice dice(seed);
    const float height = dice.between(1.25f, 1.65f);
    Model tree;
    tree.rod({}, {0, 0, 0.2f}, 0.03f, kBark);
    for (int i = 0; i < 5; ++i) {
        const float width = 0.15f * (1 - 0.042f * i * i);
        tree.lump({0, 0, height * (0.28f + 0.14f * i)}, {width, width, 0.2f * height}, foliage(kCypress), seed + i);
    }
    return tree;
}

Model olive_tree(int seed, Colour leaves) { return branching_tree({0.3f, 0.24f, 0.36f, 0.14f, 11}, seed, leaves); }
Model broadleaf_tree(int seed, Colour leaves) { return branching_tree({0.46f, 0.26f, 0.62f, 0.17f, 15}, seed, leaves); }
Model pine_tree(int seed) { return branching_tree({0.92f, 0.28f, 0.2f, 0.15f, 12}, seed, rgb(0x42733A)); }

Model bush(int seed, Colour leaves) {
    Model shrub;
    for (int i = 0; i < 3; ++i) {
        shrub.lump(turned(120.f * i + 40 * seed)({0.05f, 0, 0.06f + 0.02f * i}), {0.1f, 0.1f, 0.09f}, foliage(leaves),
                   seed + i);
    }
    return shrub;
}

Model flowering_bush(int seed, Colour flowers) {
    Model shrub = bush(seed);
    for (int i = 0; i < 14; ++i) {
        shrub.ball((at(0, 0, 0.07f) * turned(137.5f * (i + seed)) * pitched(6.5f * i))({0, 0, 0.135f}), 0.022f,
                   flowers);
    }
    return shrub;
}

Model boulder(int seed, Colour colour) {
    return Model().lump({0, 0, 0.07f}, {0.2f, 0.17f, 0.16f}, rough_stone(colour), seed, true);
}

Model jar(Colour colour) {
    return Model()
        .lathe({}, {{0.04f, 0}, {0.082f, 0.07f}, {0.092f, 0.14f}, {0.05f, 0.205f}, {0.062f, 0.23f}}, colour)
        .cylinder({0, 0, 0.21f}, 0.046f, 0.012f, colour * 0.3f);
}

Model amphora(Colour colour) {
    Model vessel;
    vessel.lathe({}, {{0.03f, 0}, {0.02f, 0.02f}, {0.06f, 0.12f}, {0.066f, 0.18f}, {0.024f, 0.23f}, {0.032f, 0.3f}},
                 colour);
    vessel.cylinder({0, 0, 0.135f}, 0.067f, 0.035f, kInk);
    for (float side : {-1.f, 1.f}) vessel.rod({side * 0.06f, 0, 0.19f}, {side * 0.04f, 0, 0.28f}, 0.01f, colour);
    return vessel;
}

Model sack(Colour colour) {
    return Model().lathe({}, {{0.06f, 0}, {0.085f, 0.05f}, {0.075f, 0.13f}, {0.022f, 0.18f}, {0.04f, 0.21f}}, colour);
}

Model basket(Colour contents) {
    return Model()
        .lathe({}, {{0.065f, 0}, {0.1f, 0.1f}, {0.09f, 0.1f}}, thatch(kTimber * 1.25f))
        .dome({0, 0, 0.09f}, 0.088f, 0.055f, rough_stone(contents));
}

Model crate() { return Model().box({-0.09f, -0.09f, 0.09f, 0.09f}, 0, 0.16f, planks(kTimber * 1.15f)); }

Model log_pile(int rows) {
    constexpr float kRadius = 0.045f, kHalfLength = 0.26f;
    Model pile;
    for (int layer = 0; layer < rows; ++layer) {
        for (int i = 0; i < rows - layer; ++i) {
            const float y = kRadius * (2 * i + layer + 1 - rows), z = kRadius * (1 + 1.7f * layer);
            pile.rod({-kHalfLength, y, z}, {kHalfLength, y, z}, kRadius, rough_stone(kBark * 1.2f));
            pile.rod({-kHalfLength - 0.004f, y, z}, {kHalfLength + 0.004f, y, z}, 0.8f * kRadius, rgb(0xE8C88C));
        }
    }
    return pile;
}

Model flame(float phase) {
    Model fire;
    for (int tongue = 0; tongue < 4; ++tongue) {
        const float beat = std::sin((phase + 0.3f * tongue) * kFullTurn);
        const Vec3 root = turned(90.f * tongue)({0.025f, 0, 0.02f});
        fire.limb(root, root + Vec3{0.015f * beat, 0, 0.13f + 0.045f * beat}, 0.034f, 0.004f, glowing(rgb(0xF7861E)));
    }
    return fire.limb({0.03f, 0.03f, 0.04f}, {0.035f, 0.035f, 0.13f}, 0.028f, 0.004f, glowing(rgb(0xFFE066)));
}

Model brazier(float phase) {
    constexpr float kBowl = 0.3f;
    Model tripod;
    for (int leg = 0; leg < 3; ++leg) tripod.rod(turned(120.f * leg)({0.07f, 0, 0}), {0, 0, kBowl}, 0.012f, metal());
    tripod.lathe({0, 0, kBowl - 0.04f}, {{0, 0}, {0.06f, 0.02f}, {0.085f, 0.06f}}, metal());
    return tripod.add(flame(phase), at(0, 0, kBowl));
}

void fence(Model& model, Vec3 from, Vec3 to, float height) {
    const int gaps = std::max(1, static_cast<int>(length(to - from) / 0.3f));
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 foot = mix(from, to, static_cast<float>(i) / gaps);
        model.rod(foot, foot + kUp * height, 0.018f, kDarkTimber);
    }
    for (float rail : {0.45f, 0.85f})
        model.rod(from + kUp * (rail * height), to + kUp * (rail * height), 0.012f, kTimber);
}

}  // namespace art
