#include "content/art/buildings/site.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/animals.h"
#include "content/art/painters.h"

// Fields, orchards, herders, hunters and horses.
namespace art {
namespace {

using enum Side;
using namespace orvo;

constexpr int kLastGrowthStep = 5;

Costume farm_hand() { return {.cloth = rgb(0xC8B080), .trim = kDarkTimber, .headwear = Headwear::SunHat}; }

Ground ploughed() {
    return [](float x, float y) {
        return rgb(0x946A42) * (1 + 0.16f * std::sin(y * 4 * kFullTurn - 1.5f) + 0.14f * speckle(x, y, 0));
    };
}

Site farm() {
    Site site(3, with_patch(ploughed(), {0, 0, 2, 2}, yard(2)));
    const Plot house{0.2f, 0.2f, 1.75f, 0.95f}, barn{0.2f, 0.95f, 0.9f, 1.75f};
    block(site, house, 0.72f, Roof::GableX);
    block(site, barn, 0.5f, Roof::GableY, planks(), thatch());
    door(site, house, Left, 1.3f);
    window(site, house, Right, 0.58f, 0.34f, kOlive);
    site.lathe({1.58f, 1.55f, 0}, {{0.2f, 0}, {0.24f, 0.16f}, {0.14f, 0.38f}, {0, 0.5f}}, thatch(kGold));
    site.add(sack(), at(1.1f, 1.7f));
    return site;
}

// Four rows of plants; `plant` is given the growth, from 0 to 1, and a seed.
Site field(int step, int per_row, const std::function<Model(float, int)>& plant) {
    Site site(1, ploughed());
    for (int i = 0; step > 0 && i < 4 * per_row; ++i) {
        const Transform place = at((i / 4 + 0.5f) / per_row, (i % 4 + 0.5f) / 4) * turned(360 * hash01(i));
        site.add(plant(static_cast<float>(step) / kLastGrowthStep, i), place);
    }
    return site;
}

Model tuft(int blades, float height, float spread, Colour colour, int seed) {
    Model plant;
    for (int i = 0; i < blades; ++i) {
        const Vec3 tip = turned(360.f * i / blades)({spread, 0, height * (0.8f + 0.3f * hash01(seed, i))});
        plant.limb({0.3f * tip.x, 0.3f * tip.y, 0}, tip, 0.014f, 0.016f, colour * (0.88f + 0.24f * hash01(i, seed)));
    }
    return plant;
}

Model wheat(float growth, int seed) {
    return tuft(5, 0.04f + 0.26f * growth, 0.065f * growth, mix(rgb(0x6CAC40), rgb(0xEEC850), 2.4f * growth - 1.3f),
                seed);
}

Model onion(float growth, int seed) {
    return tuft(3, 0.2f * growth, 0.035f, rgb(0x6CA880), seed)
        .ball({0, 0, 0.015f}, 0.06f * growth * growth, rgb(0xF0DCC0));
}

Model carrot(float growth, int seed) {
    const float size = 0.075f * growth;
    return Model()
        .lump({0, 0, 0.02f + 1.4f * size}, {size, size, size}, foliage(rgb(0x58A434)), seed)
        .cylinder({}, 0.7f * size * growth, 0.06f, rgb(0xF07C1C));
}

Ground tended(int seed) {
    return [land = lawn(seed), soil = ploughed()](float x, float y) {
        return mix(soil(x, y), land(x, y), smooth_step(0.22f, 0.34f, std::hypot(x - 0.5f, y - 0.5f)));
    };
}

Site grapevine(int step) {
    Site site(1, tended(step));
    fence(site, {0.12f, 0.5f}, {0.88f, 0.5f}, 0.5f);
    site.limb({0.5f, 0.52f, 0}, {0.46f, 0.52f, 0.4f}, 0.03f, 0.02f, kDarkTimber);
    for (int i = 0; i < 5; ++i) {
        const float size = 0.05f + 0.018f * step, x = 0.18f + 0.16f * i;
        site.lump({x, 0.5f, 0.42f + 0.04f * (i % 2)}, {size, size, size}, foliage(rgb(0x6CA83C)), i);
        if (step >= 3)
            site.ellipsoid({x, 0.62f, 0.3f}, Vec3{1, 1, 1.5f} * (0.011f * step), step == 3 ? kOlive : kPurple);
    }
    return site;
}

Site olive(int step) {
    Site site(1, tended(step));
    site.add(olive_tree(7), at(0.5f, 0.5f) * scaled(0.75f + 0.07f * step));
    for (int i = 0; i < 7 * (step - 2); ++i) {
        site.ball((at(0.5f, 0.5f, 0.56f) * turned(137.5f * i) * pitched(45 + 2.f * i))({0, 0, 0.2f + 0.018f * step}),
                  0.022f, rgb(0x35283C));
    }
    return site;
}

Site growers_lodge() {
    Site site(2);
    const Plot house{0.2f, 0.2f, 1.7f, 0.95f};
    block(site, house, 0.62f, Roof::Hip, plaster(rgb(0xF0DCB0)));
    door(site, house, Left, 1.2f, 0, kOlive);
    for (float x : {0.4f, 0.56f}) site.rod({x, 1.25f, 0}, {x, 1, 0.75f}, 0.014f, kTimber);
    for (int rung = 1; rung < 5; ++rung)
        site.rod({0.4f, 1.25f - 0.05f * rung, 0.15f * rung}, {0.56f, 1.25f - 0.05f * rung, 0.15f * rung}, 0.012f,
                 kTimber);
    site.add(olive_tree(4), at(1.68f, 1.05f) * scaled(0.6f)).add(basket(kOlive), at(0.55f, 1.75f));
    site.action = [](float phase) { return person(0.4f, 1.5f, 3, farm_hand(), stooping(phase)); };
    return site;
}

Site carding_shed() {
    Site site(2, yard(2, lawn()));
    const Plot hut{0.75f, 0.2f, 1.8f, 0.9f};
    block(site, hut, 0.55f, Roof::GableX, masonry(kGreyStone * 1.15f), thatch());
    door(site, hut, Left, 1.1f, -0.04f);
    fence(site, {0.15f, 0.2f}, {0.15f, 1}, 0.45f);
    for (float y : {0.35f, 0.6f, 0.85f}) site.lump({0.16f, y, 0.32f}, {0.06f, 0.11f, 0.14f}, kWhite, 1);
    site.action = [](float phase) {
        return person(1.25f, 1.3f, 3, farm_hand(), stooping(phase))
            .add(animal(Species::Sheep, {phase}), at(1.58f, 1.55f) * facing(5));
    };
    return site;
}

Site dairy() {
    Site site(2, yard(2, lawn()));
    site.cylinder({0.75f, 0.72f, 0}, 0.55f, 0.55f, masonry(kLimestone, 0.11f), 18)
        .cone({0.75f, 0.72f, 0.53f}, 0.64f, 0.5f, roof_tiles(), 18);
    site.box({0.62f, 1, 0.88f, 1.29f}, 0, 0.46f, planks(kDarkTimber));
    site.add(jar(kWhitewash), at(1.55f, 0.4f) * scaled(1.4f)).add(jar(kWhitewash), at(1.72f, 0.66f) * scaled(1.2f));
    site.add(animal(Species::Goat), at(1.62f, 1.02f) * facing(1)).cylinder({0.72f, 1.7f, 0}, 0.085f, 0.26f, planks());
    site.action = [](float phase) {
        Pose churning;
        churning.right_hand = churning.left_hand = {0, 0.2f, 0.52f + 0.07f * std::sin(phase * kFullTurn)};
        Costume maid{Garment::Robe, kSeaBlue * 1.3f, kWhitewash, Headwear::Veil};
        maid.right_hand.rod({0, 0, -0.22f}, {0, 0, 0.06f}, 0.012f, kTimber);
        return person(0.53f, 1.7f, 2, maid, churning);
    };
    return site;
}

Site hunting_lodge() {
    Site site(2);
    const Plot cabin{0.2f, 0.2f, 1.25f, 1.15f};
    for (int log = 0; log < 6; ++log) {
        const float z = 0.05f + 0.095f * log;
        site.rod({0.12f, cabin.y1, z}, {1.33f, cabin.y1, z}, 0.052f, kTimber)
            .rod({cabin.x1, 0.12f, z}, {cabin.x1, 1.23f, z}, 0.052f, kTimber);
    }
    block(site, cabin, 0.58f, Roof::GableY, planks(kDarkTimber), thatch(rgb(0x8A9450)));
    door(site, cabin.grown(0.04f), Left, 0.75f, -0.04f);
    fence(site, {1.5f, 0.25f}, {1.85f, 0.25f}, 0.55f);
    site.lump({1.68f, 0.28f, 0.3f}, {0.16f, 0.02f, 0.2f}, rgb(0x7A5436), 2);
    for (float x : {0.3f, 0.4f}) site.add(spear(), at(x, 1.3f, 0.34f) * pitched(-12));
    site.cylinder({1.3f, 1.72f, 0}, 0.1f, 0.16f, kTimber);
    site.action = [](float phase) {
        Costume hunter{.cloth = kOlive * 0.8f, .trim = kDarkTimber, .beard = true, .right_hand = mallet()};
        return person(0.98f, 1.72f, 2, hunter, hammering(phase));
    };
    return site;
}

Site horse_ranch() {
    Site site(3);
    const Plot stable{0.2f, 0.2f, 2.8f, 1.15f}, loft{0.2f, 0.2f, 1.1f, 1.7f};
    block(site, stable, 0.75f, Roof::GableX, plaster(rgb(0xE8CC9C)));
    block(site, loft, 1.2f, Roof::GableY, planks(kTimber * 1.2f));
    wall_panel(site, loft, Left, 0.65f, 0.36f, 0.75f, 1.12f, thatch(kGold));
    door(site, loft, Left, 0.65f);
    for (float x : {1.45f, 1.95f, 2.45f}) {
        wall_panel(site, stable, Left, x, 0.32f, 0, 0.58f, kInk);
        wall_panel(site, stable, Left, x, 0.32f, 0, 0.3f, planks(), 0.03f);
    }
    site.box({2.45f, 1.45f, 2.8f, 1.62f}, 0, 0.14f, planks());
    site.action = [](float phase) {
        return animal(Species::Horse, {.phase = phase, .graze = 0.5f - 0.5f * std::cos(phase * kFullTurn)}, kWhitewash)
            .placed(at(1.3f, 2.3f) * facing(2));
    };
    return site;
}

Site corral() {
    Site site(4, [grass = lawn(), earth = yard(4)](float x, float y) {
        return mix(earth(x, y), grass(x, y), 2.2f * noise(x * 1.4f, y * 1.4f) - 0.7f);
    });
    for (int side = 0; side < 4; ++side) {
        Model rails;
        fence(rails, {0.1f, 0.1f}, {3.9f, 0.1f}, 0.26f);
        site.add(rails, turned_on_plot(4, side));
    }
    return site;
}

}  // namespace

void paint_farms(Gallery& gallery) {
    paint_building(gallery, ImageGroup::Farm, farm);
    paint_variants(gallery, ImageGroup::WheatCrop, [](int step) { return field(step, 9, wheat); });
    paint_variants(gallery, ImageGroup::OnionCrop, [](int step) { return field(step, 5, onion); });
    paint_variants(gallery, ImageGroup::CarrotCrop, [](int step) { return field(step, 5, carrot); });
    paint_variants(gallery, ImageGroup::Grapevine, grapevine);
    paint_variants(gallery, ImageGroup::OliveTree, olive);
    paint_building(gallery, ImageGroup::Orchard, growers_lodge);
    paint_building(gallery, ImageGroup::SheepFarm, carding_shed);
    paint_building(gallery, ImageGroup::GoatFarm, dairy);
    paint_building(gallery, ImageGroup::HuntingLodge, hunting_lodge);
    paint_building(gallery, ImageGroup::HorseRanch, horse_ranch);
    paint_building(gallery, ImageGroup::HorseCorral, corral);
}

}  // namespace art
