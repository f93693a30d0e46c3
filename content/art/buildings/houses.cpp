#include "content/art/buildings/landmarks.h"
#include "content/art/painters.h"

// Common houses grow from a hut to a town house, and the estates of the elite from a villa to a palace in small.
namespace art {
namespace {

using enum Side;

constexpr float kStorey = 0.66f;

void stake_out(Model& model, Plot plot) {
    const Vec3 corners[] = {{plot.x0, plot.y0}, {plot.x1, plot.y0}, {plot.x1, plot.y1}, {plot.x0, plot.y1}};
    for (int i = 0; i < 4; ++i) {
        model.rod(corners[i], corners[i] + kUp * 0.2f, 0.022f, kDarkTimber);
        model.rod(corners[i] + kUp * 0.14f, corners[(i + 1) % 4] + kUp * 0.14f, 0.009f, kWhitewash);
    }
}

Site vacant_lot(int) {
    Site site(2);
    stake_out(site, {0.25f, 0.25f, 1.75f, 1.75f});
    site.rod({1, 1, 0}, {1, 1, 0.45f}, 0.02f, kDarkTimber);
    site.prism(
        {{0.84f, 1.03f, 0.26f}, {1.16f, 1.03f, 0.26f}, {1.16f, 1.03f, 0.44f}, {1, 1.03f, 0.56f}, {0.84f, 1.03f, 0.44f}},
        {0, 0.02f, 0}, kWhitewash);
    return site;
}

Site hut(int variant) {
    Site site(2);
    const auto round_hut = [&](Vec3 foot, float radius) {
        site.cylinder(foot, radius, 0.36f, planks(kMudBrick * 0.85f))
            .cone(foot + kUp * 0.33f, radius + 0.1f, radius * 1.15f, thatch());
        site.box({foot.x - 0.1f, foot.y, foot.x + 0.1f, foot.y + radius + 0.01f}, 0, 0.3f, kInk);
    };
    round_hut(variant ? Vec3{1.2f, 0.75f} : Vec3{0.8f, 0.8f}, 0.42f);
    if (variant) round_hut({0.5f, 1.3f}, 0.26f);
    for (int i = 0; i < 7; ++i) site.add(boulder(i), at(1.45f, 1.5f) * turned(51.f * i) * at(0.13f, 0) * scaled(0.22f));
    if (!variant) site.add(log_pile(2), at(0.55f, 1.6f) * scaled(0.8f)).add(bush(2, kOlive), at(1.65f, 0.5f));
    return site;
}

Site shack(int variant) {
    Site site(2);
    const Plot room = variant ? Plot{0.35f, 0.3f, 1.2f, 1.5f} : Plot{0.3f, 0.35f, 1.55f, 1.2f};
    block(site, room, 0.54f, variant ? Roof::GableY : Roof::GableX, masonry(kMudBrick, 0.09f), thatch());
    door(site, room, variant ? Right : Left, 0.8f, -0.06f);
    fence(site, {0.2f, 1.85f}, {1.1f, 1.85f});
    site.add(jar(), at(1.5f, 1.5f) * scaled(1.2f)).add(basket(kLeaf), at(1.72f, 1.2f));
    return site;
}

Site hovel(int variant) {
    Site site(2);
    const Plot room = variant ? Plot{0.7f, 0.2f, 1.8f, 1.25f} : Plot{0.2f, 0.2f, 1.3f, 1.3f};
    const Plot store = variant ? Plot{0.2f, 0.3f, 0.7f, 1.6f} : Plot{1.3f, 0.3f, 1.8f, 1};
    const Material walls = plaster(mix(kMudBrick, kWhitewash, 0.4f));
    block(site, room, kStorey, variant ? Roof::GableX : Roof::GableY, walls, planks(kTimber * 1.25f));
    block(site, store, 0.42f, Roof::Flat, walls);
    door(site, room, Left, room.middle().x + 0.1f);
    window(site, room, Right, 0.9f, 0.42f, kTimber);
    site.dome({1.58f, 1.6f, 0}, 0.2f, 0.28f, plaster(kMudBrick)).ball({1.64f, 1.72f, 0.08f}, 0.08f, kInk);
    site.add(jar(), at(0.95f, 1.72f)).add(bush(variant), at(0.35f, 1.78f));
    return site;
}

void yard_wall(Model& model, float gate_from, float gate_to) {
    constexpr float kNear = 1.88f, kThick = 0.07f, kHeight = 0.2f;
    model.box({0.15f, kNear - kThick, gate_from, kNear}, 0, kHeight, plaster())
        .box({gate_to, kNear - kThick, kNear, kNear}, 0, kHeight, plaster());
    model.box({kNear - kThick, 0.2f, kNear, kNear}, 0, kHeight, plaster());
}

Site homestead(int variant) {
    Site site(2);
    const Plot house = variant ? Plot{0.18f, 0.18f, 1.1f, 1.7f} : Plot{0.18f, 0.18f, 1.75f, 1.1f};
    block(site, house, kStorey + 0.04f, variant ? Roof::Hip : Roof::GableX);
    door(site, house, variant ? Right : Left, 0.9f);
    window(site, house, Left, variant ? 0.62f : 0.45f, 0.34f, kOlive);
    window(site, house, Right, variant ? 1.4f : 0.62f, 0.34f, kOlive);
    yard_wall(site, 1.1f, 1.45f);
    site.add(olive_tree(variant + 3), (variant ? at(1.52f, 0.5f) : at(0.48f, 1.52f)) * scaled(0.8f))
        .add(jar(), at(1.6f, 1.4f));
    return site;
}

Site tenement(int variant) {
    Site site(2, yard(2, paving(kLimestone, 5)));
    const Plot tall{0.15f, 0.15f, 1.05f, 1.05f};
    const Plot wing = variant ? Plot{1.05f, 0.2f, 1.85f, 1.05f} : Plot{0.2f, 1.05f, 1.05f, 1.85f};
    const Plot annex = variant ? Plot{0.2f, 1.05f, 0.8f, 1.8f} : Plot{1.05f, 0.2f, 1.8f, 0.85f};
    block(site, tall, 2 * kStorey - 0.1f, Roof::Hip);
    block(site, wing, kStorey, variant ? Roof::GableX : Roof::GableY);
    block(site, annex, kStorey - 0.08f, Roof::Flat);
    window(site, tall, variant ? Left : Right, 0.6f, 0.88f);
    window(site, variant ? annex : wing, Left, 0.55f, 0.3f);
    door(site, wing, variant ? Left : Right, 1.42f);
    awning(site, annex, variant ? Right : Left, 1.12f, 1.74f, 0.56f, 0.42f, stripes(variant ? kSaffron : kCrimson));
    site.add(amphora(), at(1.75f, 1.6f)).add(flowering_bush(variant, kCrimson), at(1.4f, 1.78f));
    return site;
}

void balcony(Model& model, Plot plot, Side side, float from, float to, float floor) {
    constexpr float kReach = 0.22f;
    wall_panel(model, plot, side, (from + to) / 2, to - from, floor - 0.04f, floor, planks(), kReach);
    fence(model, on_wall(plot, side, from, floor, kReach), on_wall(plot, side, to, floor, kReach), 0.2f);
    for (float along : {from, to})
        model.rod(on_wall(plot, side, along, 0, kReach), on_wall(plot, side, along, floor, kReach), 0.02f, kDarkTimber);
}

Site apartment(int variant) {
    Site site(2, yard(2, paving(kLimestone, 5)));
    const Plot house = variant ? Plot{0.15f, 0.15f, 1.45f, 1.82f} : Plot{0.15f, 0.15f, 1.82f, 1.45f};
    const Side front = variant ? Right : Left, end = variant ? Left : Right;
    block(site, house, 2 * kStorey, variant ? Roof::GableY : Roof::Hip);
    band(site, house, 0, 0.16f, plaster(variant ? kOchre : kSeaBlue * 1.2f));
    windows(site, house, front, 3, 0.95f, kSeaBlue);
    for (float sill : {0.34f, 0.95f}) windows(site, house, end, 2, sill, kSeaBlue);
    balcony(site, house, front, 0.35f, 1.6f, kStorey + 0.04f);
    door(site, house, front, 1, 0, kSeaBlue);
    site.add(flowering_bush(variant, rgb(0xE060A0)), at(1.76f, 1.76f))
        .add(amphora(), variant ? at(1.8f, 0.4f) : at(0.4f, 1.8f));
    return site;
}

Site townhouse(int variant) {
    Site site(2, paving(kMarble * 0.94f, 4));
    const Colour accent = variant ? kCrimson : kSeaBlue;
    const Plot house = variant ? Plot{0.12f, 0.12f, 1.48f, 1.85f} : Plot{0.12f, 0.12f, 1.85f, 1.48f};
    const Plot loft{0.12f, 0.12f, 1.15f, 1.15f};
    const Side front = variant ? Right : Left, end = variant ? Left : Right;
    block(site, house, 2 * kStorey, Roof::Flat, plaster(variant ? rgb(0xF6E2B8) : kWhitewash));
    block(site, loft, 3 * kStorey - 0.08f, Roof::Hip);
    band(site, house, 2 * kStorey - 0.12f, 2 * kStorey - 0.02f, stripes(accent, kMarble, 0.09f));
    for (Side side : {Left, Right}) windows(site, loft, side, 2, 1.52f, accent);
    for (float sill : {0.32f, 0.88f}) windows(site, house, end, 2, sill, accent);
    window(site, house, front, 1.55f, 0.88f, accent);
    portico(site, house, front, 0.8f, 0.8f, 0.62f, 3, accent);
    site.add(flowering_bush(variant, kCrimson), variant ? at(0.7f, 1.52f, 2 * kStorey) : at(1.52f, 0.7f, 2 * kStorey));
    site.add(cypress(variant), at(1.72f, 1.72f) * scaled(0.62f));
    return site;
}

// An elite house is four quarters; its horses stand before the hall, and its arms on the right wing's terrace.
enum Quarter { kLeftWing, kOtherLeftWing, kFrontCourt, kHall, kRightWing };

struct Estate {
    int rank;  // 0 to 3
    Colour walls;
    Colour accent;
    Colour roof = kTerracotta;
    bool neglected = false;
};

Site estate_grounds(const Estate& estate) {
    return {2, estate.neglected ? yard(2, open_land(3)) : estate.rank < 2 ? lawn() : paving(kMarble * 0.96f, 4)};
}

void wing(Site& site, const Estate& estate, Plot plot, int storeys, Roof roof) {
    const float height = 0.16f + storeys * kStorey;
    block(site, plot, height, roof, plaster(estate.walls), roof_tiles(estate.roof));
    band(site, plot, 0, 0.14f, masonry());
    if (estate.rank > 0) band(site, plot, height - 0.14f, height - 0.05f, estate.accent);
    for (int storey = 0; storey < storeys; ++storey) {
        windows(site, plot, Left, static_cast<int>((plot.x1 - plot.x0) / 0.5f), 0.38f + storey * kStorey,
                estate.accent);
        windows(site, plot, Right, static_cast<int>((plot.y1 - plot.y0) / 0.5f), 0.38f + storey * kStorey,
                estate.accent);
    }
}

void pergola(Model& model, Plot plot) {
    for (float y : {plot.y0, plot.y1}) colonnade(model, {plot.x0, y, 0}, {plot.x1, y, 0}, 2, 0.62f);
    for (int i = 0; i < 5; ++i) {
        const float y = mix(plot.y0, plot.y1, i / 4.f);
        model.rod({plot.x0 - 0.08f, y, 0.64f}, {plot.x1 + 0.08f, y, 0.64f}, 0.02f, kTimber);
        model.lump({mix(plot.x0, plot.x1, 0.25f + 0.5f * (i % 2)), y, 0.69f}, {0.2f, 0.16f, 0.06f}, foliage(), i);
    }
}

Site estate_court(const Estate& estate) {
    Site site = estate_grounds(estate);
    if (estate.neglected) {
        site.add(bush(1, kOlive), at(0.6f, 1.3f)).add(boulder(1), at(1.3f, 0.8f));
        return site;
    }
    site.ground = with_patch(lawn(), {0, 0, 1.5f, 1.5f}, paving(kMarble * 0.96f, 4));
    if (estate.rank >= 1) pool(site, {0.3f, 0.3f, 1.2f, 1.2f});
    if (estate.rank == 0) site.add(olive_tree(2), at(0.75f, 0.75f));
    if (estate.rank == 3) site.add(statue({Garment::Robe}, orating(0.4f), 0.9f, metal(kGold)), at(0.75f, 0.75f));
    for (float along : {0.25f, 0.75f, 1.25f}) {
        site.add(flowering_bush(1, estate.rank % 2 ? kSaffron : kCrimson), at(along, 1.75f));
        site.add(flowering_bush(2, kWhite), at(1.75f, along));
    }
    if (estate.rank >= 2) site.add(cypress(4), at(1.75f, 1.75f) * scaled(0.6f));
    return site;
}

Site estate_quarter(const Estate& estate, int quarter) {
    if (quarter == kFrontCourt) return estate_court(estate);
    Site site = estate_grounds(estate);
    if (quarter == kHall) {
        const Plot hall{0.15f, 0.12f, 1.95f, 1.05f};
        wing(site, estate, hall, estate.rank >= 1 ? 2 : 1, estate.rank == 3 ? Roof::GableX : Roof::Hip);
        portico(site, hall, Left, 1.15f, 0.8f + 0.22f * estate.rank, estate.rank == 3 ? 1.25f : 0.62f, 2 + estate.rank,
                estate.accent);
    } else if (quarter == kRightWing) {
        const Plot rooms{0, 0.15f, 1.85f, 0.9f};
        wing(site, estate, rooms, estate.rank >= 2 ? 2 : 1, Roof::GableX);
        if (estate.rank >= 1) pergola(site, {1.2f, 1.1f, 1.8f, 1.8f});
        if (estate.rank == 0) site.add(cypress(2), at(1.65f, 1.5f) * scaled(0.8f));
    } else {
        const Plot rooms{0.15f, 0.1f, 1.2f, quarter == kLeftWing ? 1.85f : 1.35f};
        wing(site, estate, rooms, estate.rank == 3 ? 2 : 1, quarter == kLeftWing ? Roof::GableY : Roof::Hip);
        if (estate.rank >= 1) stoa(site, {1.2f, 0.15f, 1.7f, rooms.y1 - 0.05f}, 0.6f, Right, estate.accent);
        if (quarter == kOtherLeftWing)
            site.add(cypress(1), at(0.4f, 1.7f) * scaled(0.8f)).add(cypress(3), at(0.9f, 1.7f) * scaled(0.7f));
    }
    return site;
}

Site elite_lot(int quarter) {
    Site site(2, yard(2, lawn(quarter)));
    stake_out(site, {0.2f, 0.2f, 1.8f, 1.8f});
    if (quarter >= kFrontCourt) site.add(pile_of(orvo::GOOD_MARBLE, quarter), at(1, 1));
    return site;
}

}  // namespace

Site common_house(int level, int variant) {
    constexpr Site (*kLevels[])(int) = {hut, shack, hovel, homestead, tenement, apartment, townhouse};
    return kLevels[level](variant);
}

void paint_houses(Gallery& gallery) {
    paint_variants(gallery, ImageGroup::VacantLot, vacant_lot);
    using enum ImageGroup;
    for (int level = 0; ImageGroup group : {HouseHut, HouseShack, HouseHovel, HouseHomestead, HouseTenement,
                                            HouseApartment, HouseTownhouse}) {
        paint_variants(gallery, group, [level](int variant) { return common_house(level, variant); });
        ++level;
    }
    paint_variants(gallery, ImageGroup::EliteLot, elite_lot);

    const auto paint_estate = [&](ImageGroup group, Estate estate) {
        paint_variants(gallery, group, [=](int quarter) { return estate_quarter(estate, quarter); });
    };
    paint_estate(ImageGroup::EliteAbandoned, {0, rgb(0xB8AE98), kDarkTimber, rgb(0x8A6A54), true});
    paint_estate(ImageGroup::EliteResidence, {0, kWhitewash, kOlive});
    paint_estate(ImageGroup::EliteMansion, {1, kWhitewash, kCrimson});
    paint_estate(ImageGroup::EliteManor, {2, rgb(0xF8E6BE), kSeaBlue});
    paint_estate(ImageGroup::EliteEstate, {3, kMarble, kPurple, rgb(0xB8482E)});
}

}  // namespace art
