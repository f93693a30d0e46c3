#include <string>

#include "content/art/buildings/landmarks.h"
#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/modeller/ships.h"
#include "content/art/painters.h"

// The frame of the world map, and the cities and armies that stand on it.
namespace art {
namespace {

using enum Emblem;

enum People { kGreek, kTrojan, kPersian, kCentaur, kAmazon, kEgyptian, kPhoenician, kMinoan, kScythian };

Model walled(Colour stone) {
    Model town;
    town.lathe({}, {{1.7f, 0}, {1.65f, 0.5f}, {1.5f, 0.5f}, {1.5f, 0.2f}, {0, 0.2f}}, masonry(stone, 0.25f), 8);
    for (int i = 0; i < 4; ++i) town.cylinder(turned(90.f * i)({1.6f, 0, 0}), 0.28f, 0.8f, stone);
    return town;
}

Model camp(const Material& cover) {
    Model tents;
    for (int i = 0; i < 3; ++i)
        tents.lathe(turned(120.f * i + 45)({0.9f, 0, 0}), {{0.7f, 0}, {0.7f, 0.5f}, {0, 1.3f}}, cover);
    return tents;
}

Model city_of(int people) {
    Model town = walled(people == kPersian || people == kTrojan ? kMudBrick : kLimestone);
    switch (people) {
        case kTrojan: block(town, {-0.6f, -0.6f, 0.6f, 0.6f}, 1.7f, Roof::Hip, kMudBrick, rgb(0xF08428)); return town;
        case kPersian:
            return town.box({-0.8f, -0.8f, 0.8f, 0.8f}, 0, 1, kSaffron).dome({0, 0, 1}, 0.7f, 0.9f, metal(kPoolBlue));
        case kCentaur: return camp(thatch(kTimber));
        case kAmazon: return camp(stripes(kLeaf, kWhitewash, 0.3f));
        case kEgyptian: return Model().taper({-1.3f, -1.3f, 1.3f, 1.3f}, 0, {}, 1.9f, masonry(rgb(0xECD090), 0.3f));
        case kPhoenician: block(town, {-0.8f, -0.6f, 0.8f, 0.6f}, 1.3f, Roof::Hip, kWhitewash, kPurple); return town;
        case kMinoan: temple(town, {-1, -0.8f, 1, 0.8f}, 1.1f, Axis::Y, kCrimson, kDeepBlue); return town;
        case kScythian: return camp(stripes(kCrimson, kLimestone, 0.3f));
        default: temple(town, {-1.1f, -0.75f, 1.1f, 0.75f}, 1.1f, Axis::X); return town;
    }
}

Sprite miniature(const Model& model, int width, int height) { return blended(fitted_picture(model, width, height)); }

Sprite pennant(Colour cloth, Colour edge, int width, int height) {
    Canvas canvas(width, height);
    canvas.polygon({{2, 1}, {width - 1.f, 0.25f * height}, {2, 0.5f * height}}).fill(cloth).stroke(edge, 1.2f);
    return blended(canvas.line({{2, 1}, {2, height - 1.f}}).stroke(kInk, 1.6f).image());
}

// One, two or three of a thing.
void paint_host(Gallery& gallery, ImageGroup group, const Model& one, float gap, int width, int height) {
    gallery.paint(group, [=](int more) {
        Model host;
        for (int i = 0; i <= more; ++i) host.add(one, at(gap * i, -0.4f * gap * i));
        return miniature(host, width, height);
    });
}

void paint_route_dots(Gallery& gallery, ImageGroup group, Colour colour) {
    gallery.paint(group, [=](int index) {
        constexpr int kHandle = 5;
        const int size = index == kHandle ? 9 : 4;
        Canvas canvas(size, size);
        return blended(canvas.circle({size / 2.f, size / 2.f}, size / 2.f - 0.2f).fill(colour).image());
    });
}

// A ship under sail between two islands, in the room that a large screen leaves under the buttons.
Image voyage(int width, int height) {
    const int horizon = height * 2 / 5;
    Canvas view(width, height);
    view.rect(0, 0, width, horizon).fill({rgb(0x5CA4DC), rgb(0xF4EAD0)});
    view.rect(0, horizon, width, height - horizon).fill({rgb(0x3C94C8), kDeepBlue});
    for (const auto& [x, rise, spread] : {std::tuple{0.18f, 0.1f, 0.3f}, {0.86f, 0.16f, 0.24f}}) {
        view.polygon({{width * (x - spread), horizon + 1.f},
                      {width * x, horizon - height * rise},
                      {width * (x + spread), horizon + 1.f}})
            .fill({rgb(0x8CA06C), rgb(0x6C8460)});
    }
    Image picture = view.image();
    const ShipPlan merchantman{0.8f, 0.28f, kTimber, kSaffron, 1.2f};
    picture.draw(centred_on(Image(width, height), fitted_picture(ship(merchantman).placed(facing(2)), width - 30,
                                                                 height - 40, {.elevation = 16}),
                            {0, height / 8}),
                 {});
    return picture;
}

void paint_frame(Gallery& gallery) {
    gallery.paint(ImageGroup::WorldSidePanel, [](int) {
        constexpr int kWidth = 186, kHeight = 768;
        constexpr Rect kVoyage{10, 606, 166, 150};
        // The buttons reach to within four pixels of the right side, where the screen ends: that side has a narrow
        // rim of terracotta and gold in place of the key, which they would cover.
        constexpr int kRim = 4;
        const Image keyed = framed_slab(kWidth + kMeanderWidth + 1, kHeight);
        Image panel = Image::from(kWidth, kHeight, [&](int x, int y) {
            const int into_rim = x - (kWidth - kRim);
            if (into_rim < 0) return keyed.get(x, y);
            if (into_rim == 0 || into_rim == kRim - 1 || y == 0 || y == kHeight - 1) return Pixel{kPanelEdge, 1};
            return Pixel{mix(rgb(0xA8482A), kGold, into_rim == 1 ? 0.8f : 0), 1};
        });
        panel.draw(slab(166, 56, kButtonStone), {10, 30});
        // The field reaches from the key to the rim, so that lines 170 wide from x 10 stand clear of its edges.
        panel.draw(slab(kWidth - kRim - 8, 278, kInsetStone, Relief::Sunk), {8, 178});
        panel.draw(centred_on(framed_slab(kVoyage.width, kVoyage.height),
                              voyage(kVoyage.width - 16, kVoyage.height - 16)),
                   {kVoyage.x, kVoyage.y});
        return plain(panel);
    });
    paint_buttons(gallery, ImageGroup::WorldButtons,
                  {{139, 25},
                   {173, 30},
                   {51, 51, Hand},
                   {51, 51, Scroll},
                   {51, 51, Gift},
                   {79, 45, Sack},
                   {80, 45, Spears},
                   {56, 32, ArrowLeft},
                   {62, 32, ArrowRight},
                   {48, 40, Hourglass}});
    gallery.paint(ImageGroup::WorldFrame, [](int index) {
        constexpr int kThick = 16, kLong = 86;
        return plain(Image::from(index == 1 ? kLong : kThick, index == 0 ? kLong : kThick, [&](int x, int y) {
            const int along = index == 0 ? y : x, across = index == 0 ? x : y;
            if (across == 0 || across == kThick - 1) return Pixel{kPanelEdge, 1};
            // Five keys are stretched to fit a length exactly.
            return Pixel{meander(index == 2 ? 0 : along * 40 / kLong, index == 2 ? 0 : (across - 1) / 2), 1};
        }));
    });
    gallery.paint(ImageGroup::WorldPanelStone, [](int) { return plain(Image(70, 40, {kPanelStone, 1})); });
    gallery.paint(ImageGroup::WorldGoodsCount, [](int index) {
        Canvas badge(18, 18);
        badge.circle({9, 9}, 8).fill(kButtonStone).stroke(kGold, 1.5f);
        badge.text(std::to_string(index + 1), {9, 13}, 12).fill(kInk);
        return blended(badge.image());
    });
}

void paint_marks(Gallery& gallery) {
    paint_emblems(gallery, ImageGroup::RequestCanBeMet, 20, {Tick});
    paint_emblems(gallery, ImageGroup::RequestCannotBeMet, 20, {Cross});
    // Small enough that the last request row of the side panel's overview keeps it clear of the advisor button.
    paint_emblems(gallery, ImageGroup::RequestClock, 12, {Hourglass});
    paint_emblems(gallery, ImageGroup::WorldRevolt, 20, {Flame});
    gallery.paint(ImageGroup::WorldHeroBadge, [](int index) {
        Canvas disc(18, 18);
        disc.circle({9, 9}, 8).fill(index == 0 ? kCrimson : index == 1 ? kSeaBlue : kLeaf).stroke(kGold, 1.5f);
        return blended(centred_on(disc.image(), emblem(Helmet, 14)));
    });
    gallery.paint(ImageGroup::FavourChange, [](int index) {
        const bool gain = index < 3;
        Canvas canvas(14, 14);
        canvas.place({7, 7}, 1, gain ? 0 : 180);
        for (int i = 0; i <= index % 3; ++i) {
            const float y = 4.f * i - 2.f * (index % 3);
            canvas.line({{-5, y + 2}, {0, y - 2}, {5, y + 2}}).stroke(gain ? kLeaf : kCrimson, 2);
        }
        return blended(canvas.image());
    });
    for (const bool spears : {true, false}) {
        gallery.paint(spears ? ImageGroup::WorldArmyMark : ImageGroup::WorldDefenceMark, [=](int more) {
            Canvas canvas(5 * more + 6, 10);
            for (float x = 3; x < 5 * more + 4; x += 5) {
                if (spears)
                    canvas.line({{x, 9}, {x, 3}})
                        .stroke(kInk, 1.2f)
                        .polygon({{x, 0}, {x + 2, 4}, {x - 2, 4}})
                        .fill(kCrimson);
                if (!spears) canvas.ellipse({x, 5}, 2.3f, 4.2f).fill(kGold).stroke(kInk, 0.8f);
            }
            return blended(canvas.image());
        });
    }
    paint_route_dots(gallery, ImageGroup::WorldSeaDots, kWhite);
    paint_route_dots(gallery, ImageGroup::WorldLandDots, kDarkTimber);
}

}  // namespace

void paint_world_pieces(Gallery& gallery) {
    using enum ImageGroup;
    paint_frame(gallery);
    paint_marks(gallery);
    gallery.paint(WorldCapital, [](int) {
        Model acropolis = walled(kMarble);
        temple(acropolis, {-1.25f, -0.85f, 1.25f, 0.85f}, 1.3f, Axis::X, kPurple, kGold);
        return miniature(acropolis, 56, 44);
    });
    gallery.paint(WorldForeignCity, [](int people) { return miniature(city_of(people), 48, 38); });
    gallery.paint(WorldDistantCity, [](int people) { return miniature(city_of(people), 44, 34); });
    gallery.paint(WorldUnknownCity,
                  [](int people) { return blended(greyed(miniature(city_of(people), 44, 34).image)); });
    gallery.paint(WorldColony, [](int) {
        return miniature(Model().add(common_house(4, 0)).add(common_house(3, 1), at(0, 1.9f)), 44, 34);
    });
    gallery.paint(WorldColonySite, [](int) {
        Model stakes;
        for (int i = 0; i < 10; ++i) stakes.cylinder(turned(36.f * i)({0.8f, 0, 0}), 0.08f, 0.3f, kDarkTimber);
        return miniature(stakes.rod({}, kUp * 1.2f, 0.04f, kInk).box({0, 0, 0.7f, 0.02f}, 0.75f, 1.2f, kSaffron), 32,
                         26);
    });
    gallery.paint(WorldLandmark, [](int ruined) {
        Model shrine;
        if (!ruined) temple(shrine, {0, 0, 1.3f, 1}, 0.7f, Axis::X);
        for (int i = 0; i < 3; ++i)
            shrine.add(ruined ? Model()
                                    .cylinder({}, 0.14f, 0.3f + 0.3f * i, kGreyStone * 0.6f)
                                    .add(boulder(i, kInk), at(0.4f, 0.2f))
                              : cypress(i),
                       at(0.5f * i - 0.3f, 1.3f - 0.7f * i));
        return miniature(shrine, 40, 32);
    });
    gallery.paint(WorldAllyBanner, [](int) { return pennant(rgb(0x3C90E8), kWhite, 14, 26); });
    gallery.paint(WorldVassalBanner, [](int) { return pennant(kWhite, kGold, 14, 26); });
    gallery.paint(WorldPlayerBanner, [](int) { return pennant(kPurple, kGold, 18, 32); });

    constexpr std::pair<ImageGroup, Colour> kFleets[] = {
        {WorldPlayerFleet, kPurple},   {WorldForeignFleet, kCrimson}, {WorldTrojanFleet, rgb(0xF08428)},
        {WorldPersianFleet, kSaffron}, {WorldCentaurFleet, kTimber},  {WorldAmazonFleet, kLeaf}};
    for (const auto& [group, sail] : kFleets)
        paint_host(gallery, group, ship(galley(sail)).placed(facing(4)), 0.9f, 38, 30);
    for (const auto& [group, colour] : {std::pair{WorldPlayerArmy, kPurple}, {WorldForeignArmy, kCrimson}}) {
        const Costume hoplite{
            .garment = Garment::Armour, .trim = colour, .headwear = Headwear::Helmet, .left_hand = shield(colour)};
        paint_host(gallery, group, puppet(hoplite).placed(facing(3.4f)), 0.24f, 28, 30);
    }
}

}  // namespace art
