#include "content/art/buildings/site.h"
#include "content/art/modeller/animals.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Gardens, parks, avenues, columns and memorials.
namespace art {
namespace {

constexpr Colour kBlooms[] = {rgb(0xD83830), rgb(0xF6D040), rgb(0xE878B8), rgb(0xFFFFFF), rgb(0x9A70D8)};

Ground marble_paving() { return paving(kMarble * 0.97f, 4); }

Ground lawn_with_paths(int tiles) {
    return [=, grass = lawn(tiles), path = trodden_earth()](float x, float y) {
        const float u = x - tiles / 2.f, v = y - tiles / 2.f;
        return std::min(std::abs(u), std::abs(v)) < 0.13f || std::hypot(u, v) < 0.2f * tiles ? path(x, y) * 1.1f
                                                                                             : grass(x, y);
    };
}

void flower_bed(Model& model, Vec3 centre, int seed, int bushes = 3) {
    for (int i = 0; i < bushes; ++i)
        model.add(flowering_bush(seed + i, kBlooms[seed % std::size(kBlooms)]),
                  at(centre) * turned(360.f * i / bushes) * at(0.045f * bushes, 0));
}

void in_corners(Model& model, int tiles, float inset, const std::function<Model(int)>& thing) {
    for (int corner = 0; corner < 4; ++corner)
        model.add(thing(corner), at(turned_on_plot(static_cast<float>(tiles), corner)({inset, inset, 0})));
}

Model bed_of_flowers(int seed) {
    Model bed;
    flower_bed(bed, {}, seed);
    return bed;
}

Model bench() {
    Model seat;
    for (float x : {-0.2f, 0.14f}) seat.box({x, -0.06f, x + 0.06f, 0.06f}, 0, 0.13f, marble());
    return seat.box({-0.25f, -0.08f, 0.25f, 0.08f}, 0.13f, 0.17f, marble());
}

Model bird_bath() {
    return Model()
        .lathe({}, {{0.12f, 0}, {0.045f, 0.06f}, {0.04f, 0.24f}, {0.2f, 0.33f}, {0.17f, 0.33f}}, marble())
        .cylinder({0, 0, 0.3f}, 0.17f, 0.02f, pool_water());
}

Model gazebo() {
    Model rotunda;
    rotunda.cylinder({}, 0.6f, 0.06f, marble(), 20).cylinder({}, 0.52f, 0.12f, marble(), 20);
    for (int i = 0; i < 6; ++i) column(rotunda, turned(60.f * i + 15)({0.42f, 0, 0.12f}), 0.72f);
    return rotunda.cylinder({0, 0, 0.84f}, 0.52f, 0.1f, marble(), 20)
        .dome({0, 0, 0.94f}, 0.48f, 0.36f, marble(rgb(0x4C90C8)));
}

// Four of one tile, three of two and one of three.
Site garden(int index) {
    const int tiles = index < 4 ? 1 : index < 7 ? 2 : 3;
    const Transform middle = at(tiles / 2.f, tiles / 2.f);
    Site site(tiles, tiles == 1 ? lawn(index) : lawn_with_paths(tiles));
    if (tiles == 1) {
        site.add(index == 0   ? cypress(1)
                 : index == 3 ? olive_tree(2)
                              : bed_of_flowers(index),
                 at(0.4f, 0.4f) * scaled(0.85f));
        site.add(flowering_bush(index, kBlooms[index + 1]), at(0.75f, 0.7f));
        return site;
    }
    in_corners(site, tiles, 0.42f,
               [&](int corner) { return corner == 0 ? broadleaf_tree(index) : bed_of_flowers(index + corner); });
    if (index == 4) site.add(bird_bath(), middle);
    if (index == 5) site.add(statue({Garment::Robe}, orating(0.3f), 0.8f), middle);
    if (index == 6) site.add(cypress(3), middle);
    if (index == 7) site.add(gazebo(), middle * scaled(0.85f));
    return site;
}

void hedge(Model& model, Plot plot) { model.box(plot, 0, 0.26f, foliage(kCypress * 1.25f)); }

Site hedge_maze() {
    Site site(3, trodden_earth());
    for (int ring = 0; ring < 3; ++ring) {
        const float near = 0.1f + 0.42f * ring, far = 3 - near;
        for (int side = 0; side < 4; ++side) {
            Model row;
            hedge(row, {near, near, side % 2 == ring % 2 ? far - 0.5f : far, near + 0.18f});
            site.add(row, turned_on_plot(3, side));
        }
    }
    site.add(statue({Garment::Loincloth}, thrusting(0), 0.85f, metal()), at(1.5f, 1.5f));
    return site;
}

// The ball players are drawn on the lawn in front of the pond.
Site fish_pond() {
    Site site(4, with_patch(lawn(), {0.25f, 0.25f, 3.75f, 2.6f}, marble_paving()));
    pool(site, {0.6f, 0.55f, 3.4f, 2.3f});
    for (int i = 0; i < 9; ++i) {
        const Vec3 place =
            Vec3{2, 1.42f, 0.065f} + scaled(1.6f, 0.85f, 1)(turned(137.5f * i)({0.25f + 0.055f * i, 0, 0}));
        site.ellipsoid(place, i % 2 ? Vec3{0.09f, 0.035f, 0.012f} : Vec3{0.1f, 0.1f, 0.008f},
                       i % 2 ? rgb(0xF88428) : kLeaf);
    }
    site.add(statue({.garment = Garment::Robe, .headwear = Headwear::LongHair}, orating(0.5f)), at(2, 1.42f));
    in_corners(site, 4, 0.3f, [](int corner) { return corner == 2 ? bed_of_flowers(0) : cypress(corner); });
    site.add(bench(), at(1.1f, 3.1f));
    return site;
}

Site park(int kind) {
    if (kind == 2) return hedge_maze();
    if (kind == 3) return fish_pond();
    Site site(2, lawn_with_paths(2));
    in_corners(site, 2, kind == 0 ? 0.45f : 0.26f, [&](int corner) {
        Model bed;
        flower_bed(bed, {}, corner, kind == 0 ? 5 : 2);
        return bed;
    });
    site.add(kind == 0 ? amphora().placed(scaled(1.8f)) : gazebo(), at(1, 1));
    return site;
}

constexpr float kColumnHeight = 1;

Site lone_column(int order) {
    Site site(1, marble_paving());
    steps(site, {0.28f, 0.28f, 0.72f, 0.72f}, 1);
    column(site, {0.5f, 0.5f, 0}, kColumnHeight, marble(), 0.105f - 0.012f * order);
    for (int corner = 0; order > 0 && corner < 4; ++corner) {
        const Vec3 place = Vec3{0.5f, 0.5f, 0.87f} + turned(45 + 90.f * corner)({0.12f, 0, 0});
        site.ball(place, 0.058f, order == 1 ? marble(kPoolBlue) : foliage(kGold));
    }
    return site;
}

// From the column of this tile to that of the next.
Sprite lintel(Point offset, Plot plot) {
    const Model beam = Model().box(plot, kColumnHeight, kColumnHeight + 0.08f, marble());
    const Point corner = from_site_origin(1, offset);
    return cutout(render_window(beam, {corner.x, corner.y, 36, 28}, {.floor = Floor::None}));
}

Model ships_prow() {
    Model prow;
    prow.ellipsoid({0, 0, 0.14f}, {0.16f, 0.5f, 0.16f}, metal())
        .limb({0, 0.4f, 0.2f}, {0, 0.56f, 0.62f}, 0.08f, 0.03f, metal());
    return prow.rod({}, {0, 0, 1}, 0.02f, metal()).box({-0.36f, 0.02f, 0.36f, 0.04f}, 0.42f, 0.92f, marble());
}

// What each memorial shows: citizens, victory, colony, athlete, conquest, happiness, hero, diplomacy and scholar.
Model memorial_figures(int kind) {
    const Costume robed{.garment = Garment::Robe, .beard = true};
    const Costume maiden{.garment = Garment::Robe, .headwear = Headwear::LongHair};
    const Costume warrior{
        .garment = Garment::Armour, .headwear = Headwear::Helmet, .right_hand = spear(), .left_hand = shield()};
    Pose dancing = orating(0.5f);
    dancing.left_hand = {-0.3f, 0, 0.62f};
    dancing.left_foot = {-0.06f, -0.14f, 0.12f};
    const Pose greeting{.right_hand = {0, 0.2f, 0.46f}};
    switch (kind) {
        case 0:
            return puppet(robed)
                .placed(at(-0.15f, 0))
                .add(puppet(maiden), at(0.15f, 0))
                .add(puppet({}), at(0, 0.16f) * scaled(0.6f));
        case 1: return lot_of(orvo::GOOD_ARMOUR).placed(scaled(2.2f)).add(spear(), at(0.2f, 0, 0.4f));
        case 2: return ships_prow().placed(turned(45) * scaled(0.85f));
        case 3: return puppet({Garment::Loincloth}, hammering(0));
        case 4:
            return animal(Species::Horse, {0.2f, 2})
                .add(puppet(warrior, thrusting(0)), at(0, 0, 0.24f))
                .placed(turned(60));
        case 5: return puppet(maiden, dancing);
        case 6: return puppet(warrior, thrusting(0.4f));
        case 7:
            return puppet(robed, greeting)
                .placed(at(-0.2f, 0) * turned(-90))
                .add(puppet(robed, greeting), at(0.2f, 0) * turned(90));
        default: return puppet(robed, orating(0.2f));
    }
}

Site memorial(int kind) {
    Site site(3, with_patch(lawn(), {0.35f, 0.35f, 2.65f, 2.65f}, marble_paving()));
    const Plot top = steps(site, {0.65f, 0.65f, 2.35f, 2.35f}, 3);
    const Plot plinth = top.grown(-0.24f);
    site.box(plinth, 0, 0.7f, masonry(kMarble, 0.25f));
    band(site, plinth, 0.52f, 0.62f, kind % 3 == 0 ? kSeaBlue : kind % 3 == 1 ? kCrimson : kGold);
    site.add(memorial_figures(kind).cast_in(kind % 2 ? metal(kGold * 0.9f) : metal()),
             at(1.5f, 1.5f, 0.7f) * facing(3.3f) * scaled(1.6f));
    in_corners(site, 3, 0.28f,
               [&](int corner) { return corner == 2 ? bed_of_flowers(kind) : cypress(corner).placed(scaled(0.75f)); });
    return site;
}

// Nine variants for each of the four straight sides, then the corners.
Site avenue_verge(int piece) {
    const int variant = piece % 9;
    Site site(1, with_patch(marble_paving(), {0.17f, 0.17f, 0.83f, 0.83f}, lawn(piece)));
    const Transform middle = at(0.5f, 0.5f);
    if (piece >= 36 || variant == 4) {
        site.add(statue({piece % 2 ? Garment::Robe : Garment::Tunic}, orating(0.1f * variant), 0.8f), middle);
    } else if (variant == 3 || variant == 5) {
        site.add(cypress(piece), middle * scaled(0.8f));
    } else {
        site.add(variant == 6   ? bird_bath()
                 : variant == 8 ? olive_tree(piece)
                                : bed_of_flowers(piece),
                 middle * scaled(0.85f));
    }
    return site;
}

// The game turns these pieces by a table of its own, so they are the same all round.
Site fine_street(int variant) {
    return {1, [=, flags = marble_paving()](float x, float y) {
                const bool inlay = variant % 3 == 0 && std::abs(x - 0.5f) + std::abs(y - 0.5f) < 0.17f;
                return inlay ? mix(flags(x, y), variant % 2 ? kSeaBlue : kTerracotta, 0.45f) : flags(x, y);
            }};
}

}  // namespace

void paint_ornaments(Gallery& gallery) {
    using enum ImageGroup;
    paint_variants(gallery, Gardens, garden);
    paint_variants(gallery, Recreation, park);
    paint_variants(gallery, SmallRecreation, [](int) {
        Site site(1, with_patch(lawn(), {0.15f, 0.45f, 0.9f, 0.9f}, marble_paving()));
        site.add(cypress(2), at(0.3f, 0.25f) * scaled(0.8f)).add(bench(), at(0.52f, 0.66f));
        return site;
    });
    paint_variants(gallery, Columns, lone_column);
    gallery.paint(ColumnLintelRight, [](int) { return lintel({29, -43}, {0.43f, -0.43f, 0.57f, 0.43f}); });
    gallery.paint(ColumnLintelLeft, [](int) { return lintel({-2, -43}, {-0.43f, 0.43f, 0.43f, 0.57f}); });
    paint_variants(gallery, Commemoratives, memorial);
    paint_variants(gallery, AvenueSides, avenue_verge);
    for (ImageGroup street : {AvenueRoad, AvenueGhost, Plaza}) paint_variants(gallery, street, fine_street);
    paint_variants(gallery, RoadOverCrack, [](int across) {
        Site site(1, [land = open_land()](float x, float y) { return std::abs(x - 0.5f) < 0.22f ? kInk : land(x, y); });
        site.box({0.05f, 0.2f, 0.95f, 0.8f}, 0, 0.03f, planks(kTimber * 1.2f));
        return site.turned(across);
    });
}

}  // namespace art
