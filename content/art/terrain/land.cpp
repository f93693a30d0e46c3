#include "content/art/kit/noise.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Ground, scrub, meadow and woods.
namespace art {
namespace {

constexpr int kScrubLevels = 12;
constexpr int kTreeVariants = 8;

Vec3 somewhere(Dice& dice, float margin) {
    return {dice.between(margin, 1 - margin), dice.between(margin, 1 - margin), 0};
}

// A few stones and tufts, painted flat so that walkers are never hidden by them.
Ground littered(Ground ground, int seed) {
    struct Speck {
        Vec3 place;
        bool is_stone;
    };
    Dice dice(seed);
    std::vector<Speck> specks(dice.below(3));
    for (Speck& speck : specks) speck = {somewhere(dice, 0.15f), dice.chance(0.35f)};
    return [=](float x, float y) {
        for (const auto& [place, is_stone] : specks) {
            if (std::hypot(x - place.x, y - place.y) < 0.035f) return is_stone ? rgb(0xD8D0B8) : rgb(0x7F9044);
            if (std::hypot(x - place.x - 0.035f, y - place.y) < 0.035f) return ground(x, y) * 0.84f;
        }
        return ground(x, y);
    };
}

// Between 0 and 1, in clumps a third of a tile wide. Near its rim every tile has the same clumps, so that they meet
// across the edges at full strength, and inside each has its own.
float meadow_clumps(float x, float y, int seed) {
    constexpr int kCoarse = 3, kFine = 7, kSharedSeed = 71;
    constexpr float kFineShare = 0.4f, kRimWidth = 0.25f;
    const float shared = mix(tiling_noise(x * kCoarse, y * kCoarse, kCoarse, kSharedSeed),
                             tiling_noise(x * kFine, y * kFine, kFine, kSharedSeed + 1), kFineShare);
    const float own = mix(noise(x * kCoarse, y * kCoarse, static_cast<float>(seed)),
                          noise(x * kFine, y * kFine, static_cast<float>(seed + 1)), kFineShare);
    // Noise seldom strays far from a half, so it is spread out.
    constexpr float kSpread = 2.6f;
    const float inside = smooth_step(0, kRimWidth, std::min({x, y, 1 - x, 1 - y}));
    return clamp01(0.5f + kSpread * (mix(shared, own, inside) - 0.5f));
}

// Lush grass with flowers: the land that farms need. `richness` runs from 0 to 1. `cover` is the share of the tile
// that the meadow takes; the rest shows the land beneath.
Ground meadow(float richness, float scrub, int seed, float cover = 1) {
    return [=, below = scrub_land(scrub, seed)](float x, float y) {
        constexpr Colour kFlowers[] = {rgb(0xA678C8), rgb(0xF2E27A), rgb(0xB98AD6), rgb(0xF6F2E4), rgb(0xD8503C)};
        constexpr float kSoftness = 0.07f;
        const float clumps = meadow_clumps(x, y, seed);
        const float grown = cover >= 1 ? 1 : smooth_step(1 - cover - kSoftness, 1 - cover + kSoftness, clumps);
        const Colour grass =
            mix(rgb(0x5C963C), rgb(0x86B44A), 0.5f + speckle(x, y, seed) + 0.5f * tile_grain(x, y, 5, seed));
        const Colour ground =
            mix(below(x, y), grass, grown * (0.4f + 0.6f * richness + 0.6f * speckle(x, y, seed + 1)));
        const int column = static_cast<int>(std::floor((x - y) * 15)), row = static_cast<int>(std::floor((x + y) * 15));
        const float bloom = grown * (0.025f + 0.06f * richness) * (1 + 2 * tile_grain(x, y, 3, seed + 2));
        if (hash01(column, row, seed) > bloom) return ground;
        return mix(ground, kFlowers[static_cast<int>(hash01(row, column, seed) * std::size(kFlowers))], 0.85f);
    };
}

// The game makes a meadow tile richer the more meadow lies around it, and gives it more scrub for each ring of green
// land around it, so both are least at the rim of a meadow. There it breaks up into clumps over the land beneath, and
// its edge frays into the land beside.
float meadow_cover(int richness, int scrub_level) {
    constexpr float kCoverByRichness[] = {0.45f, 0.75f, 1};
    constexpr float kCoverByRing[] = {0.45f, 0.75f};
    const int ring = (scrub_level - 1) / 2;
    const float by_ring = scrub_level > 0 && ring < static_cast<int>(std::size(kCoverByRing)) ? kCoverByRing[ring] : 1;
    return std::min(kCoverByRichness[richness], by_ring);
}

Model shrubs(int seed) {
    Dice dice(seed);
    Model shrubs;
    for (int count = dice.below(3); count > 0; --count) {
        const Vec3 place = somewhere(dice, 0.25f);
        shrubs.add(bush(seed + count, count == 1 ? kOlive : kLeaf), at(place) * scaled(dice.between(0.6f, 1)));
    }
    return shrubs;
}

Model any_tree(int kind, int seed) {
    switch (kind % kTreeVariants) {
        case 0: return cypress(seed);
        case 1: return olive_tree(seed);
        case 2:
        case 3: return pine_tree(seed);
        case 4: return broadleaf_tree(seed, rgb(0x6E9638));
        case 5: return broadleaf_tree(seed, rgb(0x467A3C));
        default: return broadleaf_tree(seed);
    }
}

Ground forest_floor(float scrub, float shade, int seed) {
    return [=, ground = scrub_land(scrub, seed)](float x, float y) {
        const float under_crown = smooth_step(0.55f, 0.15f, std::hypot(x - 0.5f, y - 0.5f));
        return mix(ground(x, y), rgb(0x55683A), shade * under_crown);
    };
}

// Trees stand taller and closer the deeper they are in a wood.
Sprite grown_trees(int index) {
    const int variant = index % kTreeVariants, depth = index / kTreeVariants % 4;
    const float scrub = index / (4 * kTreeVariants) / 2.f;
    Dice dice(index);
    Model trees;
    const Vec3 first = somewhere(dice, 0.44f);
    trees.add(any_tree(variant, index),
              at(first) * scaled(1.02f + 0.04f * depth, 1.02f + 0.04f * depth, 0.95f + 0.13f * depth));
    if (depth > 0 || variant == 0)
        trees.add(any_tree(variant + 3, index + 1),
                  at(variant % 2 ? Vec3{0.82f, 0.48f} : Vec3{0.48f, 0.82f}) * scaled(0.66f));
    if (depth > 1 && variant % 3 == 1) trees.add(cypress(index), at(0.12f, 0.55f) * scaled(1.05f));
    trees.add(bush(index), at(variant % 2 ? Vec3{0.3f, 0.78f} : Vec3{0.78f, 0.3f}));
    return tile_sprite(1, forest_floor(scrub, 0.3f + 0.1f * depth, index), trees);
}

Sprite stumps_and_saplings(int index) {
    Dice dice(index);
    const Vec3 stump = somewhere(dice, 0.3f);
    Model model;
    model.cylinder(stump, 0.06f, 0.09f, kDarkTimber).cylinder(stump, 0.048f, 0.095f, rgb(0xE0C08A));
    model.add(any_tree(index, index),
              at(1 - stump.x, 1.1f - stump.y) * scaled(0.25f + 0.04f * (index % kTreeVariants)));
    return tile_sprite(1, forest_floor(index / kTreeVariants / 2.f, 0.15f, index), model);
}

}  // namespace

void paint_land(Gallery& gallery) {
    const auto flat = [&](ImageGroup group, Ground (*ground)(int)) {
        gallery.paint(group, [=](int index) { return tile_sprite(1, ground(index)); });
    };
    flat(ImageGroup::TerrainFiller, [](int) { return open_land(); });
    flat(ImageGroup::PlainGround, [](int i) { return littered(open_land(i), i); });
    flat(ImageGroup::GroundSecond, [](int i) { return littered(open_land(i + 100), i + 100); });
    flat(ImageGroup::Scrub, [](int i) { return scrub_land(i % kScrubLevels / (kScrubLevels - 1.f), i); });
    flat(ImageGroup::ScrubFull, [](int i) { return scrub_land(1, i); });
    flat(ImageGroup::ScrubBesideObstacle, [](int i) { return scrub_land(0.85f, i); });
    flat(ImageGroup::Meadow, [](int i) {
        const int richness = i / kScrubLevels, scrub = i % kScrubLevels;
        return meadow(0.25f + 0.25f * richness, scrub / (kScrubLevels - 1.f), i, meadow_cover(richness, scrub));
    });
    flat(ImageGroup::MeadowPoor, [](int i) { return meadow(0, 0, i, meadow_cover(0, 0)); });
    flat(ImageGroup::MeadowRich, [](int i) { return meadow(1, 0, i); });
    flat(ImageGroup::MeadowRichScrub, [](int i) { return meadow(1, 1, i + 20); });
    gallery.paint(ImageGroup::ScrubDeep, [](int i) { return tile_sprite(1, scrub_land(1, i + 40), shrubs(i)); });
    gallery.paint(ImageGroup::Trees, grown_trees);
    gallery.paint(ImageGroup::TreesGrowing, stumps_and_saplings);
}

}  // namespace art
