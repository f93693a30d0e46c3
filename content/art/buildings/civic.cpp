#include "content/art/buildings/site.h"
#include "content/art/painters.h"

// Health, safety and government.
namespace art {
namespace {

using enum Side;
using namespace orvo;

Ground fine_paving() { return paving(kMarble * 0.95f, 3); }

Site fountain() {
    Site site(2, paving(kLimestone * 1.06f, 4));
    const Vec3 middle{1, 1, 0};
    site.cylinder(middle, 0.86f, 0.06f, marble(kLimestone), 24);
    site.lathe(middle, {{0.7f, 0}, {0.74f, 0.24f}, {0.64f, 0.24f}, {0.64f, 0.1f}}, marble(), 24)
        .cylinder(middle, 0.65f, 0.18f, pool_water(), 24);
    site.lathe(middle, {{0.13f, 0}, {0.07f, 0.5f}, {0.3f, 0.62f}, {0.27f, 0.62f}}, marble())
        .cylinder(middle + kUp * 0.58f, 0.26f, 0.03f, pool_water());
    site.lathe(middle, {{0.05f, 0.6f}, {0.03f, 0.8f}, {0.07f, 0.86f}, {0, 0.9f}}, marble());
    site.add(amphora(), at(1.8f, 1.72f)).add(jar(), at(0.25f, 1.78f)).add(flowering_bush(1, kWhite), at(1.78f, 0.22f));
    site.action = [=](float phase) {
        Model spray;
        for (int drop = 0; drop < 56; ++drop) {
            const float age = (drop % 8 + 2 * phase - std::floor(2 * phase)) / 8;
            const Vec3 place = turned(30.f * (drop / 8) - 45)({0.5f * age, 0, 0.9f + 1.1f * age - 1.8f * age * age});
            spray.ball(middle + place, 0.02f, glowing(rgb(0xD8F4FF)));
        }
        return spray;
    };
    return site;
}

Site infirmary() {
    Site site(4, with_patch(fine_paving(), {1.7f, 1.7f, 3, 3}, lawn()));
    const Material green_roof = roof_tiles(rgb(0x5C9C8C));
    const Plot north{1.3f, 0.2f, 3.8f, 1.15f}, west{0.2f, 1.3f, 1.15f, 3.8f};
    block(site, north, 0.85f, Roof::GableX, plaster(), green_roof);
    block(site, west, 0.85f, Roof::GableY, plaster(), green_roof);
    block(site, {0.15f, 0.15f, 1.45f, 1.45f}, 1.3f, Roof::Flat, masonry(kMarble));
    site.dome({0.8f, 0.8f, 1.3f}, 0.52f, 0.5f, marble(rgb(0x78B4A4)));
    windows(site, north, Left, 5, 0.42f, kSeaBlue);
    windows(site, west, Right, 5, 0.42f, kSeaBlue);
    door(site, west, Left, 0.68f, 0, kSeaBlue);
    for (int herb = 0; herb < 6; ++herb)
        site.add(flowering_bush(herb, herb % 2 ? kPurple * 1.5f : kWhite),
                 at(2.35f, 2.35f) * turned(60.f * herb) * at(0.48f, 0));
    column(site, {2.35f, 2.35f, 0}, 1.15f);
    const auto coil = [](int i) { return Vec3{2.35f, 2.35f, 0.2f + 0.045f * i} + turned(45.f * i)({0.11f, 0, 0}); };
    for (int i = 0; i < 22; ++i) site.limb(coil(i), coil(i + 1), 0.03f, 0.03f, metal(kGold));
    site.box({3.1f, 3.3f, 3.75f, 3.58f}, 0.1f, 0.2f, kWhitewash)
        .add(puppet({Garment::Robe, kPoolBlue}, {.fall = 1}), at(3.42f, 3.44f, 0.18f) * facing(2) * scaled(0.85f));
    site.action = [](float phase) {
        return person(3.3f, 3.8f, 0, {.garment = Garment::Robe, .trim = kLeaf, .beard = true}, orating(phase));
    };
    return site;
}

Site maintenance_office() {
    Site site(2);
    const Plot house{0.2f, 0.75f, 1.3f, 1.45f}, lookout{0.95f, 0.18f, 1.6f, 0.8f};
    block(site, house, 0.66f, Roof::GableX);
    band(site, house, 0, 0.18f, kCrimson);
    door(site, house, Left, 0.6f, 0, kCrimson);
    site.box(lookout, 0, 1.15f, masonry()).box(lookout.grown(0.08f), 1.15f, 1.33f, planks());
    Model canopy;
    shed(canopy, lookout, 0.52f, Axis::Y, roof_tiles());
    site.add(canopy, at(0, 0, 1.25f)).lathe(lookout.middle(1.5f), {{0.1f, 0}, {0.06f, 0.14f}, {0, 0.18f}}, metal());
    for (int i = 0; i < 3; ++i)
        site.cylinder({1.72f, 0.85f + 0.22f * i, 0}, 0.09f, 0.16f, planks())
            .cylinder({1.72f, 0.85f + 0.22f * i, 0}, 0.07f, 0.165f, kPoolBlue);
    site.action = [](float phase) {
        return person(1.25f, 1.72f, 2, {.cloth = kCrimson, .trim = kWhitewash, .headwear = Headwear::Cap},
                      stooping(phase));
    };
    return site;
}

Site tax_office() {
    Site site(2, fine_paving());
    const Plot office{0.18f, 0.18f, 1.5f, 1.15f};
    block(site, office, 0.95f, Roof::Hip, masonry(kMarble), roof_tiles(kSaffron * 0.95f));
    portico(site, office, Left, 0.7f, 0.8f, 0.62f, 2, kGold);
    window(site, office, Right, 0.66f, 0.45f, kGold);
    site.box({1.45f, 1.45f, 1.85f, 1.75f}, 0, 0.26f, planks(kDarkTimber))
        .add(lot_of(GOOD_MINT_PRODUCT), at(1.65f, 1.6f, 0.26f) * scaled(0.8f));
    site.rod({1.76f, 0.7f, 0}, {1.76f, 0.7f, 0.7f}, 0.018f, metal(kGold))
        .rod({1.76f, 0.45f, 0.62f}, {1.76f, 0.95f, 0.7f}, 0.014f, metal(kGold));
    for (float y : {0.45f, 0.95f}) site.cone({1.76f, y, 0.34f + 0.16f * y}, 0.09f, 0.22f, metal(kGold), 8);
    site.action = [](float phase) { return person(1.25f, 1.72f, 2, {Garment::Robe, kPurple, kGold}, orating(phase)); };
    return site;
}

Site watchpost() {
    Site site(2, yard(2, paving(kGreyStone * 1.15f)));
    const Plot keep{0.35f, 0.3f, 1.4f, 1.3f};
    site.taper(keep.grown(0.08f), 0, keep, 1.05f, masonry(kGreyStone * 1.2f));
    battlements(site, keep.grown(0.04f), 1.05f, masonry(kGreyStone * 1.2f));
    door(site, keep.grown(0.07f), Left, 0.88f);
    wall_panel(site, keep.grown(0.05f), Right, 0.8f, 0.34f, 0.42f, 1.02f, kCrimson);
    site.add(brazier(), at(0.88f, 0.8f, 1.05f)).add(shield(), at(1.72f, 1.4f, 0.15f) * turned(-45) * pitched(-15));
    for (int i = 0; i < 3; ++i) site.add(spear(), at(1.62f, 0.55f + 0.15f * i, 0.36f) * rolled(-10));
    return site;
}

// Half of the palace, with its porch to the north; the other half joins it on the south.
Site palace_half() {
    constexpr Colour kColumnRed = rgb(0xB8342A);
    constexpr float kFloor = 3 * kStepHeight, kLower = 1.25f, kUpper = 2.15f;
    Site site(4, fine_paving());
    for (int step = 0; step < 3; ++step)
        site.box({0.1f + 0.08f * step, 0.1f + 0.12f * step, 3.9f - 0.08f * step, 4}, 0, kStepHeight * (step + 1),
                 marble());
    site.box({0.8f, 1.3f, 3.2f, 4}, kFloor, kLower, plaster(rgb(0xF6E4BC)))
        .box({1.75f, 1.28f, 2.25f, 1.4f}, kFloor, 1, metal());
    colonnade(site, {0.45f, 0.55f, kFloor}, {3.55f, 0.55f, kFloor}, 8, kLower - kFloor, kColumnRed);
    for (float x : {0.45f, 3.55f})
        colonnade(site, {x, 1.01f, kFloor}, {x, 3.77f, kFloor}, 7, kLower - kFloor, kColumnRed);
    site.box({0.33f, 0.43f, 3.67f, 4}, kLower, kLower + 0.14f, stripes(kSeaBlue, kGold, 0.125f))
        .box({0.27f, 0.37f, 3.73f, 4}, kLower + 0.14f, kLower + 0.2f, marble());
    site.box({1.25f, 1.75f, 2.75f, 4}, kLower, kUpper, plaster());
    colonnade(site, {1, 1.4f, kLower + 0.2f}, {3, 1.4f, kLower + 0.2f}, 6, kUpper - kLower - 0.2f, kColumnRed);
    for (float x : {1.f, 3.f})
        colonnade(site, {x, 1.8f, kLower + 0.2f}, {x, 3.8f, kLower + 0.2f}, 6, kUpper - kLower - 0.2f, kColumnRed);
    site.box({0.9f, 1.3f, 3.1f, 4}, kUpper, kUpper + 0.12f, marble());
    gable_roof(site, {0.9f, 1.3f, 3.1f, 3.93f}, kUpper + 0.12f, 0.48f, Axis::Y, roof_tiles(), kSeaBlue);
    site.ball({2, 1.28f, kUpper + 0.3f}, 0.11f, metal(kGold));
    for (float x : {0.55f, 3.45f})
        site.add(statue({Garment::Robe}, orating(0.5f), 0.7f, metal(kGold)), at(x, 0.65f, kLower + 0.2f));
    return site;
}

// The hero's statue is drawn on the plinth at (2.3, 2.6), and his fire in the bowl at the front corner.
Site heroes_hall() {
    Site site(4, fine_paving());
    steps(site, {0.1f, 0.1f, 3.4f, 3.5f}, 2);
    temple(site, {0.25f, 0.2f, 3.2f, 1.75f}, 1.05f, Axis::X, kCrimson, rgb(0xC89040));
    site.box({2, 2.3f, 2.6f, 2.9f}, 0, 0.6f, marble(kLimestone));
    for (float x : {0.6f, 1.2f}) site.add(lot_of(GOOD_ARMOUR), at(x, 3, 2 * kStepHeight) * scaled(1.5f));
    site.lathe({3.6f, 3.45f, 0}, {{0.1f, 0}, {0.06f, 0.04f}, {0.2f, 0.1f}, {0, 0.08f}}, metal())
        .add(cypress(5), at(3.7f, 0.4f));
    return site;
}

Site roadblock() {
    Site site(1, paving(kLimestone, 4));
    for (Vec3 foot : {Vec3{0.15f, 0.85f}, {0.85f, 0.15f}}) {
        site.box(Plot{foot.x, foot.y, foot.x, foot.y}.grown(0.06f), 0, 0.36f, marble())
            .ball(foot + kUp * 0.42f, 0.06f, marble());
    }
    for (int i = 0; i < 6; ++i) {
        const auto along = [](int step) { return mix(Vec3{0.15f, 0.85f, 0.26f}, {0.85f, 0.15f, 0.26f}, step / 6.f); };
        site.rod(along(i), along(i + 1), 0.035f, i % 2 ? kWhitewash : kCrimson);
    }
    return site;
}

}  // namespace

void paint_civic_buildings(Gallery& gallery) {
    using enum ImageGroup;
    paint_building(gallery, Fountain, fountain);
    paint_building(gallery, Infirmary, infirmary);
    paint_building(gallery, MaintenanceOffice, maintenance_office);
    paint_building(gallery, TaxOffice, tax_office);
    paint_building(gallery, Guardpost, watchpost);
    paint_building(gallery, HeroesHall, heroes_hall);
    paint_building(gallery, Roadblock, roadblock);
    for (int quarters = 0;
         ImageGroup half : {PalaceHallUpperRight, PalaceHallLowerRight, PalaceHallLowerLeft, PalaceHallUpperLeft}) {
        gallery.paint(half,
                      [quarters](int index) { return index == 0 ? palace_half().turned(quarters).sprite() : blank(); });
        ++quarters;
    }
    gallery.paint(MusterPlace, [](int) {
        return tile_sprite(1, with_patch(paving(rgb(0xC88868), 1), {0.07f, 0.07f, 0.93f, 0.93f}, fine_paving()));
    });
    gallery.paint(PalaceLamp,
                  [](int) { return tile_sprite(1, fine_paving(), brazier().placed(at(0.5f, 0.5f) * scaled(1.7f))); });
}

}  // namespace art
