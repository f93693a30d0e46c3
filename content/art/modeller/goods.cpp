#include "content/art/modeller/goods.h"

#include "content/art/modeller/animals.h"
#include "content/art/modeller/props.h"
#include "content/art/modeller/puppet.h"

namespace art {
namespace {

using namespace orvo;

// A wide basket heaped with one kind of thing.
Model basket_of(const Model& thing, int count = 9) {
    Model heap;
    heap.lathe({}, {{0, 0.05f}, {0.11f, 0}, {0.15f, 0.09f}, {0.135f, 0.09f}}, thatch(kTimber * 1.3f));
    for (int i = 0; i < count; ++i) {
        const float out = std::sqrt(static_cast<float>(i) / count);
        heap.add(thing, turned(137.5f * i) * at(0.105f * out, 0, 0.165f - 0.07f * out) * turned(50.f * i));
    }
    return heap;
}

Model urchin() {
    Model ball;
    for (int i = 0; i < 9; ++i)
        ball.limb({}, (turned(137.5f * i) * pitched(10.f * i))({0, 0, 0.07f}), 0.014f, 0.003f, rgb(0x8A4A9A));
    return ball.ball({}, 0.04f, rgb(0x40204E));
}

Model fish() {
    return Model()
        .ellipsoid({}, {0.1f, 0.038f, 0.02f}, metal(rgb(0x9CC0D8)))
        .face({{0.08f, 0, 0}, {0.15f, 0.04f, 0.01f}, {0.15f, -0.04f, 0.01f}}, rgb(0x4A7C9C));
}

Model haunches() {
    Model meat;
    for (const Vec3 place : {Vec3{0, -0.07f, 0.06f}, {0, 0.07f, 0.06f}, {0.01f, 0, 0.15f}}) {
        meat.limb(place + Vec3{-0.06f, 0, 0}, place + Vec3{0.06f, 0, 0}, 0.07f, 0.036f, rgb(0xB8483C));
        meat.limb(place, place + Vec3{0.16f, 0, 0}, 0.014f, 0.022f, kWhitewash);
    }
    return meat;
}

Model cheeses() {
    Model stack;
    for (int i = 0; i < 3; ++i)
        stack.cylinder({0.02f * (i % 2), -0.015f * i, 0.066f * i}, 0.135f - 0.022f * i, 0.058f, rgb(0xF4DC7C));
    return stack;
}

Model sheaf() {
    return Model()
        .lathe({}, {{0.1f, 0}, {0.05f, 0.13f}, {0.11f, 0.24f}}, thatch(kGold))
        .lump({0, 0, 0.26f}, {0.13f, 0.13f, 0.07f}, foliage(rgb(0xDCB040)), 2)
        .cylinder({0, 0, 0.115f}, 0.06f, 0.028f, kDarkTimber);
}

Model ingots() {
    Model stack;
    for (int i = 0; i < 5; ++i) {
        const Transform place = i < 3 ? at(0, 0.095f * (i - 1)) : at(0.11f * (i - 3.5f), 0, 0.06f) * turned(90);
        stack.add(Model().taper({-0.14f, -0.042f, 0.14f, 0.042f}, 0, {-0.12f, -0.028f, 0.12f, 0.028f}, 0.06f,
                                metal(rgb(0xD08438))),
                  place);
    }
    return stack;
}

Model panoply() {
    Model arms;
    arms.lathe({-0.04f, -0.04f, 0}, {{0.08f, 0}, {0.065f, 0.08f}, {0.095f, 0.19f}, {0.02f, 0.23f}}, metal());
    arms.ball({-0.04f, -0.04f, 0.28f}, 0.058f, metal())
        .ellipsoid({-0.04f, -0.05f, 0.34f}, {0.014f, 0.08f, 0.045f}, kCrimson);
    return arms.add(shield(), at(0.06f, 0.07f, 0.12f) * turned(-30) * pitched(-22) * scaled(0.85f));
}

Model bronze_statue() {
    Model statue = puppet({Garment::Loincloth}, orating(0.45f))
                       .cast_in(metal(rgb(0xB08A44)))
                       .placed(at(0, 0, 0.07f) * facing(3) * scaled(0.62f));
    return statue.box({-0.1f, -0.1f, 0.1f, 0.1f}, 0, 0.07f, marble());
}

Model three_of(const Model& thing) {
    Model group;
    for (int i = 0; i < 3; ++i) group.add(thing, turned(120.f * i + 45) * at(0.08f, 0));
    return group;
}

// A wine amphora of red clay with a glazed shoulder and a sealed mouth, so that a heap reads as jars of wine and not
// as the yellow jars of oil.
Model wine_amphora() {
    constexpr Colour kClay = rgb(0xB8643A), kGlaze = rgb(0x2A1A14), kSeal = rgb(0x6A2048);
    Model vessel;
    vessel.lathe({},
                 {{0.012f, 0},
                  {0.03f, 0.03f},
                  {0.066f, 0.12f},
                  {0.07f, 0.17f},
                  {0.05f, 0.215f},
                  {0.026f, 0.24f},
                  {0.03f, 0.29f}},
                 kClay);
    vessel.cylinder({0, 0, 0.175f}, 0.064f, 0.032f, kGlaze).ball({0, 0, 0.3f}, 0.028f, kSeal);
    for (float side : {-1.f, 1.f})
        vessel.rod({side * 0.052f, 0, 0.2f}, {side * 0.036f, 0, 0.265f}, 0.009f, kClay * 0.9f);
    return vessel;
}

Model coins() {
    Model heap;
    for (int i = 0; i < 5; ++i)
        heap.cylinder(turned(72.f * i)({0.08f, 0, 0}), 0.05f, 0.04f + 0.025f * (i * 2 % 5), metal(kSilver));
    return heap;
}

}  // namespace

Model shield(Colour blazon) {
    Model disc;
    disc.dome({}, 0.15f, 0.035f, metal())
        .dome({0, 0, 0.012f}, 0.118f, 0.03f, blazon)
        .dome({0, 0, 0.03f}, 0.045f, 0.018f, metal(kGold));
    return disc.placed(pitched(90));
}

Model spear() {
    return Model()
        .rod({0, 0, -0.36f}, {0, 0, 0.5f}, 0.011f, kTimber)
        .lathe({0, 0, 0.5f}, {{0.008f, 0}, {0.022f, 0.03f}, {0, 0.12f}}, metal(kSilver), 6);
}

Model lot_of(GoodType good) {
    switch (good) {
        case GOOD_URCHIN: return basket_of(urchin(), 6);
        case GOOD_FISH: return basket_of(fish(), 5);
        case GOOD_GAME: return haunches();
        case GOOD_GOAT_PRODUCE: return cheeses();
        case GOOD_CARROTS:
            return basket_of(Model()
                                 .limb({-0.05f, 0, 0}, {0.08f, 0, 0}, 0.027f, 0.006f, rgb(0xF07C1C))
                                 .ball({-0.08f, 0, 0.02f}, 0.022f, kLeaf));
        case GOOD_ONIONS:
            return basket_of(
                Model().ball({}, 0.044f, rgb(0xF0DCC0)).cone({0, 0, 0.03f}, 0.018f, 0.05f, rgb(0xB08C5A), 5));
        case GOOD_WHEAT: return sheaf();
        case GOOD_TIMBER: return log_pile(3).placed(scaled(0.7f, 1, 1));
        case GOOD_FOUNDRY_METAL: return ingots();
        case GOOD_MARBLE: return Model().box({-0.14f, -0.13f, 0.14f, 0.13f}, 0, 0.19f, marble(kWhite * 0.97f));
        case GOOD_GRAPES: return basket_of(Model().ball({}, 0.028f, metal(kPurple)), 26);
        case GOOD_OLIVES: return basket_of(Model().ellipsoid({}, {0.034f, 0.024f, 0.024f}, metal(rgb(0x66782A))), 24);
        case GOOD_FLEECE:
            return Model()
                .lump({0, 0, 0.09f}, {0.16f, 0.13f, 0.11f}, rgb(0xF8F4E8), 5)
                .rod({-0.012f, 0, 0.09f}, {0.012f, 0, 0.09f}, 0.122f, kTimber);
        case GOOD_HORSES: return animal(Species::Horse).placed(facing(4) * scaled(0.6f));
        case GOOD_ARMOUR: return panoply();
        case GOOD_SCULPTURE: return bronze_statue();
        case GOOD_OIL: return three_of(jar(rgb(0xE4B83C)).placed(scaled(0.85f, 0.85f, 1)));
        case GOOD_WINE: return three_of(wine_amphora().placed(scaled(1.1f)));
        case GOOD_MINT_PRODUCT: return coins();
        default:
            return basket_of(Model().ellipsoid({}, {0.07f, 0.04f, 0.035f}, rgb(0xD89C50)), 4)
                .ball({0.08f, 0.05f, 0.15f}, 0.045f, kCrimson)
                .ball({-0.03f, 0.1f, 0.15f}, 0.045f, kLeaf * 1.2f);
    }
}

Model pile_of(GoodType good, int count) {
    constexpr Vec3 kPlaces[] = {{-0.15f, -0.15f, 0},   {0.15f, -0.15f, 0},    {-0.15f, 0.15f, 0},
                                {0.15f, 0.15f, 0},     {-0.1f, -0.1f, 0.19f}, {0.13f, -0.1f, 0.19f},
                                {-0.1f, 0.13f, 0.19f}, {0.13f, 0.13f, 0.19f}};
    const Model lot = lot_of(good);
    Model pile;
    for (int i = 0; i < count; ++i) pile.add(lot, at(kPlaces[i]));
    return pile;
}

}  // namespace art
