#include "content/art/buildings/landmarks.h"
#include "content/art/painters.h"

// Philosophy, drama and athletics.
namespace art {
namespace {

using enum Side;

Costume philosopher() { return {.garment = Garment::Robe, .trim = kSeaBlue, .hair = rgb(0xD8D4CC), .beard = true}; }
Costume athlete() { return {.garment = Garment::Loincloth, .headwear = Headwear::Headband}; }

Ground raked_sand() {
    return [](float x, float y) { return rgb(0xE6CC94) * (1 + 0.03f * std::sin(y * 40) + 0.07f * speckle(x, y, 0)); };
}

// Part of a ring, from one angle to another: a curved bench or a row of seats.
void arc_of_seats(Model& model, Vec3 centre, float inner, float outer, float height, float from, float to,
                  const Material& stone) {
    const int pieces = static_cast<int>((to - from) / 9);
    for (int i = 0; i < pieces; ++i) {
        const Transform a = at(centre) * turned(mix(from, to, static_cast<float>(i) / pieces));
        const Transform b = at(centre) * turned(mix(from, to, (i + 1.f) / pieces));
        model.prism({a({inner, 0, 0}), a({outer, 0, 0}), b({outer, 0, 0}), b({inner, 0, 0})}, kUp * height, stone);
    }
}

Site college() {
    Site site(3, with_patch(paving(), {1.1f, 1.2f, 2.85f, 2.85f}, lawn()));
    temple(site, {0.1f, 0.1f, 1.25f, 2.1f}, 0.8f, Axis::Y, kSeaBlue, rgb(0x5880B0));
    stoa(site, {1.3f, 0.15f, 2.85f, 0.8f}, 0.75f, Left, kSeaBlue);
    site.add(broadleaf_tree(6), at(2.6f, 1.2f)).add(statue(philosopher(), {}, 0.85f), at(0.4f, 2.6f));
    arc_of_seats(site, {2, 2.1f, 0}, 0.5f, 0.68f, 0.16f, 120, 260, marble());
    site.action = [](float phase) {
        return person(1.85f, 2.05f, 3, philosopher(), orating(phase))
            .add(person(2.35f, 2.6f, 7, {.cloth = kPoolBlue}, orating(phase / 8)));
    };
    return site;
}

Site podium() {
    Site site(2, paving(kMarble * 0.95f, 4));
    arc_of_seats(site, {1, 1, 0}, 0.72f, 0.9f, 0.2f, 130, 320, marble());
    for (int i = 0; i < 4; ++i) column(site, Vec3{1, 1, 0.2f} + turned(150 + 50.f * i)({0.81f, 0, 0}), 0.7f);
    arc_of_seats(site, {1, 1, 0.9f}, 0.72f, 0.9f, 0.1f, 140, 310, kSeaBlue * 1.25f);
    for (int step = 0; step < 3; ++step)
        site.cylinder({1.1f, 1.1f, 0}, 0.56f - 0.13f * step, 0.09f * (step + 1), marble(), 20);
    site.action = [](float phase) { return person(1.1f, 1.1f, 3, philosopher(), orating(phase), 0.27f); };
    return site;
}

// A face for the stage, looking along +y.
Model stage_mask(Colour colour, bool smiling) {
    Model mask;
    mask.ellipsoid({}, {0.17f, 0.05f, 0.21f}, colour);
    for (float side : {-1.f, 1.f}) {
        mask.ball({0.07f * side, 0.035f, 0.05f}, 0.034f, kInk);
        mask.limb({0, 0.04f, smiling ? -0.12f : -0.07f}, {0.075f * side, 0.03f, smiling ? -0.06f : -0.12f}, 0.028f,
                  0.018f, kInk);
    }
    return mask;
}

Site drama_school() {
    Site site(3, yard(3, paving()));
    const Plot hall{0.2f, 0.2f, 2, 1.6f};
    block(site, hall, 1.2f, Roof::GableY, plaster(rgb(0xF0C8A8)));
    band(site, hall, 0, 0.2f, kPurple);
    door(site, hall, Left, 1.1f, 0, kPurple);
    windows(site, hall, Right, 3, 0.6f, kPurple);
    site.add(stage_mask(kGold, true), at(0.62f, 1.63f, 0.85f)).add(stage_mask(kWhite, false), at(1.58f, 1.63f, 0.85f));
    site.box({1.6f, 1.9f, 2.8f, 2.8f}, 0, 0.16f, planks(kTimber * 1.25f))
        .add(cypress(2), at(2.55f, 0.5f))
        .box({0.4f, 2.3f, 1.1f, 2.48f}, 0, 0.16f, marble());
    site.action = [](float phase) {
        return person(2.2f, 2.35f, 4, {Garment::Robe, kPurple, kGold, Headwear::Wreath}, orating(phase), 0.16f);
    };
    return site;
}

Site gymnasium() {
    Site site(3, with_patch(paving(), {0.9f, 0.9f, 2.85f, 2.85f}, raked_sand()));
    stoa(site, {0.9f, 0.12f, 2.88f, 0.8f}, 0.78f, Left);
    stoa(site, {0.12f, 0.9f, 0.8f, 2.88f}, 0.78f, Right);
    block(site, {0.1f, 0.1f, 0.92f, 0.92f}, 1.2f, Roof::Hip);
    site.add(statue(athlete(), hammering(0), 0.85f, metal()), at(2.68f, 1.1f)).add(jar(kSaffron), at(1.1f, 2.7f));
    site.action = [](float phase) {
        const float shove = 0.1f * std::sin(phase * kFullTurn);
        Pose grappling = thrusting(0.5f);
        grappling.left_hand = {-0.08f, 0.3f, 0.5f};
        grappling.lean = 30;
        return person(1.7f + shove, 2.1f, 2, athlete(), grappling)
            .add(person(2.16f + shove, 2.1f, 6, athlete(), grappling));
    };
    return site;
}

// Half of the stadium, with its end to the north: the rounded one, or the one with the gate.
Site stadium_half(bool has_gate) {
    const Vec3 centre{2.5f, 2.5f, 0};
    Site site(5, [=, land = yard(5, lawn()), track = raked_sand()](float x, float y) {
        const float out = std::hypot(x - centre.x, std::min(y - centre.y, 0.f));
        if (out > 2.3f) return land(x, std::min(y, 4.f));
        const bool lane_line = out < 1.55f && std::abs(std::remainder(out, 0.4f)) < 0.015f;
        return lane_line ? kWhitewash : track(x, y);
    });
    for (int row = 0; row < 5; ++row) {
        const float inner = 1.65f + 0.15f * row, height = 0.09f * (row + 1);
        const Material stone = marble(row % 2 ? kMarble : kMarble * 0.92f);
        arc_of_seats(site, centre, inner, inner + 0.15f, height, 180, has_gate ? 256 : 270, stone);
        arc_of_seats(site, centre, inner, inner + 0.15f, height, has_gate ? 284 : 270, 360, stone);
        for (float x : {centre.x - inner - 0.15f, centre.x + inner})
            site.box({x, centre.y, x + 0.15f, 5}, 0, height, stone);
    }
    for (int i = 0; i < 6; ++i) {
        const Vec3 foot{i % 2 ? 4.82f : 0.18f, 2.6f + 0.95f * (i / 2), 0.45f};
        site.rod(foot, foot + kUp * 0.65f, 0.014f, kDarkTimber)
            .face({foot + kUp * 0.65f, foot + kUp * 0.42f, foot + Vec3{0, 0.3f, 0.53f}},
                  i / 2 % 2 ? kSaffron : kSeaBlue);
    }
    if (has_gate) {
        const Plot gate{1.85f, 0.15f, 3.15f, 0.75f};
        gable_roof(site, gate, peristyle(site, gate, 0, 0.95f, 2, 2), 0.26f, Axis::Y, roof_tiles(), kCrimson);
    } else {
        column(site, centre, 0.6f);
        site.ball(centre + kUp * 0.68f, 0.09f, metal(kGold));
    }
    return site;
}

}  // namespace

// Its actors are drawn on the stage, at about (3, 3) and 0.16 up.
Site theatre() {
    const Vec3 centre{2.6f, 2.6f, 0};
    Site site(5, [=, flags = paving(), floor = raked_sand()](float x, float y) {
        return std::hypot(x - centre.x, y - centre.y) < 1.05f ? floor(x, y) : flags(x, y);
    });
    for (int row = 0; row < 8; ++row) {
        const float inner = 1.05f + 0.17f * row;
        for (int wedge = 0; wedge < 4; ++wedge) {
            arc_of_seats(site, centre, inner, inner + 0.17f, 0.13f * (row + 1), 127 + 50.f * wedge, 173 + 50.f * wedge,
                         marble(row % 2 ? kMarble : kMarble * 0.93f));
        }
        arc_of_seats(site, centre, inner, inner + 0.17f, 0.13f * row + 0.06f, 130, 320, kTerracotta * 1.1f);
    }
    arc_of_seats(site, centre, 2.36f, 2.47f, 1.2f, 127, 323, masonry());
    for (int i = 0; i < 5; ++i) {
        const Vec3 foot = centre + turned(129 + 48.f * i)({2.4f, 0, 1.2f});
        site.rod(foot, foot + kUp * 0.5f, 0.014f, kDarkTimber)
            .face({foot + kUp * 0.5f, foot + kUp * 0.3f, foot + Vec3{0.12f, -0.12f, 0.4f}},
                  i % 2 ? kSaffron : kCrimson);
    }
    site.add(Model().box({-0.45f, -1.15f, 0.55f, 1.15f}, 0, 0.16f, planks(kTimber * 1.3f)),
             at(3.1f, 3.1f) * turned(45));
    for (Vec3 foot : {Vec3{2.6f, 4.1f}, {4.1f, 2.6f}}) {
        column(site, foot, 0.95f);
        site.add(stage_mask(kGold, foot.x < foot.y), at(foot + kUp * 1.1f) * turned(-45) * scaled(0.75f));
    }
    site.add(flowering_bush(1, kCrimson), at(4.5f, 4.5f) * scaled(1.5f));
    return site;
}

void paint_culture(Gallery& gallery) {
    using enum ImageGroup;
    paint_building(gallery, College, college);
    paint_building(gallery, Podium, podium);
    paint_building(gallery, DramaSchool, drama_school);
    paint_building(gallery, Theatre, theatre);
    paint_building(gallery, Gymnasium, gymnasium);
    paint_building(gallery, StadiumUpperRight, [] { return stadium_half(false); });
    paint_building(gallery, StadiumLowerRight, [] { return stadium_half(true).turned(1); });
    paint_building(gallery, StadiumLowerLeft, [] { return stadium_half(true).turned(2); });
    paint_building(gallery, StadiumUpperLeft, [] { return stadium_half(false).turned(3); });
}

}  // namespace art
