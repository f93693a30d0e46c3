#include "content/art/buildings/site.h"
#include "content/art/painters.h"

// Each workshop leaves room where the game draws its stock.
namespace art {
namespace {

using enum Side;
using namespace orvo;

Costume workman(Colour cloth = rgb(0xA88A64)) { return {.cloth = cloth, .trim = kDarkTimber, .right_hand = mallet()}; }

Costume smith() {
    Costume costume = workman(kDarkTimber);
    costume.garment = Garment::Loincloth;
    costume.beard = true;
    return costume;
}

Model anvil() {
    return Model()
        .cylinder({}, 0.09f, 0.17f, kTimber)
        .box({-0.11f, -0.055f, 0.11f, 0.055f}, 0.17f, 0.26f, metal(rgb(0x50545C)));
}

// A clay kiln with its mouth towards +y.
Model furnace(float height) {
    Model kiln;
    kiln.lathe({},
               {{0.36f, 0}, {0.36f, 0.25f}, {0.26f, 0.55f}, {0.13f, 0.72f}, {0.11f, height}, {0.14f, height + 0.04f}},
               masonry(rgb(0xB07850), 0.09f));
    return kiln.cylinder({0, 0, height}, 0.1f, 0.02f, kInk)
        .ellipsoid({0.06f, 0.31f, 0.14f}, {0.13f, 0.07f, 0.14f}, glowing(rgb(0xF8902C)));
}

Model smoke(Vec3 chimney, float phase) {
    Model puffs;
    for (int i = 0; i < 3; ++i) {
        const float age = (i + phase) / 3;
        const float size = 0.1f * std::sin(age * kPi) + 0.01f;
        puffs.lump(chimney + Vec3{0.12f * age, -0.12f * age, 0.5f * age}, {size, size, size}, glowing(rgb(0xD8D4D0)),
                   i);
    }
    return puffs;
}

Site mint() {
    Site site(2, yard(2, paving(kGreyStone * 1.2f)));
    const Plot vault{0.18f, 0.18f, 1.2f, 1.3f};
    block(site, vault, 0.85f, Roof::GableY, masonry(kGreyStone * 1.25f, 0.17f), roof_tiles(rgb(0x6E7C90)));
    door(site, vault, Left, 0.69f, 0, kBronze);
    site.rod({0.69f, 1.3f, 0.8f}, {0.69f, 1.35f, 0.8f}, 0.15f, metal(kSilver));
    window(site, vault, Right, 0.7f, 0.5f, kInk);
    site.add(furnace(0.9f), at(1.62f, 0.95f) * scaled(0.62f))
        .add(anvil(), at(1.5f, 1.65f))
        .add(lot_of(GOOD_MINT_PRODUCT), at(0.35f, 1.6f));
    site.action = [](float phase) { return person(1.18f, 1.65f, 2, workman(kSeaBlue), hammering(phase)); };
    return site;
}

Site stonecutter() {
    Site site(2, yard(2, [](float x, float y) { return rgb(0xE2DAC6) * (1 + 0.14f * speckle(x, y, 0)); }));
    shed(site, {0.18f, 0.18f, 1.2f, 0.85f}, 0.7f, Axis::X, roof_tiles());
    site.box({0.2f, 0.2f, 1.18f, 0.28f}, 0, 0.7f, masonry()).add(lot_of(GOOD_MARBLE), at(0.8f, 0.6f));
    const Vec3 peak{1.55f, 0.62f, 1.3f};
    for (Vec3 foot : {Vec3{1.32f, 0.3f}, {1.85f, 0.35f}, {1.8f, 0.95f}}) site.rod(foot, peak, 0.024f, kTimber);
    site.rod(peak, {1.58f, 0.58f, 0.5f}, 0.008f, kInk).add(lot_of(GOOD_MARBLE), at(1.58f, 0.58f, 0.32f));
    site.cylinder({0.4f, 1.3f, 0}, 0.14f, 0.2f, marble()).cylinder({0.36f, 1.65f, 0}, 0.14f, 0.12f, marble());
    return site;
}

Site foundry() {
    Site site(2, yard(2, [](float x, float y) { return rgb(0x94806A) * (1 + 0.3f * speckle(x, y, 0)); }));
    block(site, {0.18f, 0.18f, 1, 0.75f}, 0.6f, Roof::GableX, masonry(kMudBrick, 0.09f));
    site.add(furnace(1.25f), at(1.42f, 0.62f) * scaled(1.12f));
    for (int i = 0; i < 4; ++i)
        site.add(boulder(i, rgb(0x58A088)), at(1.72f - 0.1f * (i % 2), 1.35f + 0.13f * i) * scaled(0.6f));
    site.action = [](float phase) {
        Costume stoker = smith();
        stoker.right_hand = Model().rod({0, 0, -0.2f}, {0, 0, 0.3f}, 0.012f, kInk);
        return person(1.28f, 1.5f, 0, stoker, thrusting(phase)).add(smoke({1.42f, 0.62f, 1.48f}, phase));
    };
    return site;
}

Site timber_mill() {
    Site site(2, yard(2, [](float x, float y) { return rgb(0xDCBC80) * (1 + 0.22f * speckle(x, y, 0)); }));
    shed(site, {0.18f, 0.18f, 1.25f, 1.05f}, 0.68f, Axis::Y, planks(kTimber * 1.2f));
    site.add(log_pile(4), at(0.7f, 0.65f) * turned(90) * scaled(1.4f, 1, 1));
    for (float x : {0.5f, 1.2f})
        site.rod({x, 1.35f, 0}, {x, 1.55f, 0.34f}, 0.018f, kDarkTimber)
            .rod({x, 1.6f, 0}, {x, 1.4f, 0.34f}, 0.018f, kDarkTimber);
    site.rod({0.3f, 1.48f, 0.32f}, {1.45f, 1.48f, 0.32f}, 0.065f, rough_stone(kTimber));
    site.action = [](float phase) {
        Costume sawyer = workman(kOlive);
        sawyer.right_hand = Model().box({-0.005f, -0.03f, 0.005f, 0.05f}, 0, 0.3f, metal(kSilver));
        Pose sawing = thrusting(phase);
        sawing.right_hand.z -= 0.1f;
        return person(0.82f, 1.85f, 0, sawyer, sawing);
    };
    return site;
}

Site winery() {
    Site site(2);
    const Plot house{0.18f, 0.5f, 0.95f, 1.6f};
    block(site, house, 0.7f, Roof::GableY, plaster(rgb(0xF0D8C8)));
    band(site, house, 0, 0.2f, kPurple);
    window(site, house, Left, 0.56f, 0.36f, kPurple);
    for (int i = 0; i < 4; ++i) site.lump({0.98f, 0.6f + 0.3f * i, 0.62f}, {0.1f, 0.18f, 0.1f}, foliage(), i);
    site.lathe({1.48f, 1.35f, 0}, {{0.34f, 0}, {0.38f, 0.2f}, {0.33f, 0.2f}}, planks())
        .cylinder({1.48f, 1.35f, 0}, 0.33f, 0.16f, rough_stone(kPurple));
    site.add(lot_of(GOOD_WINE), at(0.62f, 1.8f)).add(amphora(), at(1.72f, 0.62f));
    site.action = [](float phase) {
        Pose treading = walking(phase);
        treading.right_foot = {0.05f, 0, 2.2f * treading.right_foot.z};
        treading.left_foot = {-0.05f, 0, 2.2f * treading.left_foot.z};
        return person(1.48f, 1.35f, 3, {.trim = kPurple, .headwear = Headwear::Wreath}, treading, 0.15f);
    };
    return site;
}

Site oil_press() {
    Site site(2);
    const Plot house{0.75f, 0.18f, 1.82f, 0.95f};
    block(site, house, 0.7f, Roof::GableX, plaster(rgb(0xF2E2A8)));
    door(site, house, Left, 1.4f, 0, kOlive);
    site.add(lot_of(GOOD_OIL), at(0.42f, 0.5f)).add(lot_of(GOOD_OIL), at(1.76f, 1.14f) * scaled(0.85f));
    site.lathe({0.62f, 1.38f, 0}, {{0.3f, 0}, {0.36f, 0.2f}, {0.3f, 0.2f}, {0, 0.17f}}, masonry(kGreyStone * 1.2f));
    site.action = [](float phase) {
        Model mill;
        mill.rod({0.1f, 0, 0.37f}, {0.2f, 0, 0.37f}, 0.18f, rough_stone(kLimestone))
            .rod({-0.1f, 0, 0.37f}, {0.44f, 0, 0.37f}, 0.018f, kTimber);
        return mill.rod({0, 0, 0.18f}, {0, 0, 0.6f}, 0.03f, kDarkTimber).placed(at(0.62f, 1.38f) * turned(360 * phase));
    };
    return site;
}

Site sculpture_studio() {
    Site site(2, yard(2, paving()));
    const Plot hall{0.18f, 0.18f, 1.8f, 0.85f};
    stoa(site, hall, 1, Left, kSeaBlue);
    site.add(statue({Garment::Loincloth}, thrusting(0.1f), 1.15f, metal()), at(0.45f, 1.3f))
        .add(lot_of(GOOD_SCULPTURE), at(1.74f, 1.1f));
    site.action = [](float phase) { return person(0.62f, 1.72f, 7.5f, workman(kWhitewash), hammering(phase)); };
    return site;
}

Site artisans_guild() {
    Site site(2);
    const Plot house{0.2f, 0.2f, 1.3f, 1.1f};
    block(site, house, 1.1f, Roof::Hip, masonry());
    door(site, house, Left, 0.6f);
    windows(site, house, Left, 2, 0.72f, kSaffron);
    for (float y : {0.2f, 0.65f, 1.1f}) site.rod({1.66f, y, 0}, {1.66f, y, 1.1f}, 0.018f, kTimber);
    for (float z : {0.42f, 0.84f}) site.box({1.3f, 0.16f, 1.7f, 1.14f}, z, z + 0.03f, planks());
    site.cylinder({1.4f, 1.62f, 0}, 0.17f, 0.26f, marble()).add(crate(), at(0.35f, 1.6f));
    column(site, {0.68f, 1.72f, 0}, 0.4f, marble(), 0.07f);
    site.action = [](float phase) { return person(1.04f, 1.62f, 2, workman(kSaffron), hammering(phase)); };
    return site;
}

Site armory() {
    Site site(2, yard(2, paving(kGreyStone * 1.1f)));
    const Plot smithy{0.18f, 0.18f, 1.8f, 1};
    block(site, smithy, 0.8f, Roof::GableX, masonry(rgb(0xB8A48C)), roof_tiles(rgb(0x9A3C2C)));
    site.box({0.35f, 0.35f, 0.62f, 0.62f}, 0.8f, 1.35f, masonry(kGreyStone));
    for (int i = 0; i < 3; ++i) site.add(shield(i == 1 ? kSeaBlue : kCrimson), at(0.82f + 0.38f * i, 1.01f, 0.5f));
    wall_panel(site, smithy, Left, 0.42f, 0.3f, 0.1f, 0.4f, glowing(rgb(0xF8902C)));
    site.add(anvil(), at(0.72f, 1.62f)).add(lot_of(GOOD_ARMOUR), at(1.8f, 1.16f) * scaled(0.9f));
    site.action = [](float phase) {
        return person(0.4f, 1.62f, 2, smith(), hammering(phase)).add(smoke({0.48f, 0.48f, 1.38f}, phase));
    };
    return site;
}

}  // namespace

void paint_workshops(Gallery& gallery) {
    paint_building(gallery, ImageGroup::Mint, mint);
    paint_building(gallery, ImageGroup::Stonecutter, stonecutter);
    paint_building(gallery, ImageGroup::Foundry, foundry);
    paint_building(gallery, ImageGroup::TimberMill, timber_mill);
    paint_building(gallery, ImageGroup::Winery, winery);
    paint_building(gallery, ImageGroup::OilPress, oil_press);
    paint_building(gallery, ImageGroup::SculptureStudio, sculpture_studio);
    paint_building(gallery, ImageGroup::ConstructionGuild, artisans_guild);
    paint_building(gallery, ImageGroup::Armory, armory);
}

}  // namespace art
