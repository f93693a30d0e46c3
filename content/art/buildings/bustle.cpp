#include "content/art/buildings/site.h"
#include "content/art/figures/motion.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/ships.h"
#include "content/art/painters.h"

// The people whom the game draws on top of buildings. It gives each a fixed place, and the anchors here move them
// from there to where they belong on our buildings.
namespace art {
namespace {

using namespace orvo;
using enum Garment;
using enum ImageGroup;

constexpr float kQuayHeight = 0.12f;

// Anchored at the feet.
void paint_in_place(Gallery& gallery, ImageGroup group, const Motion& motion, Point shift = {}) {
    gallery.paint(group, [=](int index) {
        const Moment moment = moment_of(group, index);
        Sprite sprite = figure_sprite(motion(moment.time).placed(facing(moment.direction)));
        sprite.anchor = sprite.anchor - shift;
        return sprite;
    });
}

// `scene` is modelled on the site, and the game draws it at `offset`.
void paint_on_site(Gallery& gallery, ImageGroup group, int tiles, Point offset, const Motion& scene) {
    gallery.paint(group,
                  [=](int index) { return anchored_on_site(tiles, offset, scene(moment_of(group, index).time)); });
}

struct Shoreside {
    ImageGroup group;
    Point offset;
};

// The scene is modelled with the water to the north; the groups have it north, east, south and west.
void paint_on_shore(Gallery& gallery, int tiles, const Motion& scene, std::initializer_list<Shoreside> sides) {
    for (int quarters = 0; const Shoreside& side : sides) {
        const Transform turn = turned_on_plot(static_cast<float>(tiles), quarters++);
        paint_on_site(gallery, side.group, tiles, side.offset, [=](float phase) { return scene(phase).placed(turn); });
    }
}

void paint_vendors(Gallery& gallery) {
    const auto vendor = [&](ImageGroup group, Point offset, Colour cloth, GoodType good) {
        const Costume costume{
            .garment = Robe, .cloth = cloth, .trim = kWhitewash, .right_hand = lot_of(good).placed(scaled(0.45f))};
        paint_on_site(gallery, group, 2, offset,
                      [=](float phase) { return person(1.28f, 1.3f, 3, costume, orating(phase)); });
    };
    vendor(FoodVendor, {67, 20}, kLeaf * 1.2f, GOOD_ANY_FOOD);
    vendor(FleeceVendor, {62, 5}, kPoolBlue, GOOD_FLEECE);
    vendor(OilVendor, {56, -4}, kSaffron, GOOD_OIL);
    vendor(WineVendor, {77, 11}, kPurple, GOOD_WINE);
    vendor(ArmsVendor, {74, 11}, kCrimson, GOOD_ARMOUR);
    vendor(HorseTrainer, {59, 0}, kTimber, GOOD_WHEAT);
}

void paint_waterfront(Gallery& gallery) {
    const Costume docker{.garment = Loincloth, .trim = kSeaBlue, .headwear = Headwear::Cap};
    Costume porter = docker, shipwright = docker;
    porter.right_hand = crate().placed(at(-0.07f, 0, -0.05f) * scaled(0.8f));
    shipwright.right_hand = mallet();
    const auto on_quay = [](Costume costume, Pose (*pose)(float)) {
        return [=](float phase) { return person(1.05f, 0.7f, 0, costume, pose(phase), kQuayHeight); };
    };
    paint_on_shore(
        gallery, 2, on_quay(docker, idling),
        {{DockIdleNorth, {70, 9}}, {DockIdleEast, {60, 18}}, {DockIdleSouth, {47, 19}}, {DockIdleWest, {50, 4}}});
    paint_on_shore(
        gallery, 2, on_quay(porter, stooping),
        {{DockWorkNorth, {70, 18}}, {DockWorkEast, {81, 12}}, {DockWorkSouth, {45, 12}}, {DockWorkWest, {53, 0}}});
    paint_on_shore(gallery, 2, on_quay(docker, stooping),
                   {{UrchinUnloadNorth, {61, 20}},
                    {UrchinUnloadEast, {61, 32}},
                    {UrchinUnloadSouth, {44, 25}},
                    {UrchinUnloadWest, {64, 14}}});
    paint_on_shore(gallery, 2,
                   [=](float phase) {
                       return on_quay(shipwright, hammering)(phase).add(
                           ship({0.3f, 0.11f, kStraw}), at(1.03f, 0.3f, kQuayHeight + 0.04f) * turned(90));
                   },
                   {{BoatBuildingNorth, {78, -3}},
                    {BoatBuildingEast, {72, 13}},
                    {BoatBuildingSouth, {41, 14}},
                    {BoatBuildingWest, {45, 0}}});
    for (ImageGroup group : {FishUnloadAcross, FishUnloadAlong})
        paint_in_place(gallery, group, acting(docker, stooping), {0, 4});
    paint_in_place(gallery, FishermanIdle,
                   acting(docker, [](float phase) { return sitting(mix(Pose{}, orating(phase), 0.4f)); }));

    const auto at_slipway = [](Costume costume, Pose (*pose)(float), float y) {
        return [=](float phase) { return person(2.68f, y, 6, costume, pose(phase), kQuayHeight); };
    };
    paint_on_shore(gallery, 3, at_slipway(shipwright, hammering, 1.1f),
                   {{WarshipBuildingNorth, {122, 25}},
                    {WarshipBuildingEast, {67, 19}},
                    {WarshipBuildingSouth, {61, -14}},
                    {WarshipBuildingWest, {115, -19}}});
    paint_on_shore(gallery, 3, at_slipway(docker, idling, 0.8f),
                   {{WarshipWharfIdleNorth, {95, 3}},
                    {WarshipWharfIdleEast, {114, 11}},
                    {WarshipWharfIdleSouth, {76, 17}},
                    {WarshipWharfIdleWest, {64, 24}}});
    paint_on_shore(gallery, 3, at_slipway(shipwright, hammering, 0.3f),
                   {{WarshipRepairNorth, {103, 10}},
                    {WarshipRepairEast, {110, 14}},
                    {WarshipRepairSouth, {62, 19}},
                    {WarshipRepairWest, {75, 5}}});
}

Pose cheering(float phase) {
    Pose pose = orating(phase);
    pose.left_hand = {-pose.right_hand.x, pose.right_hand.y, pose.right_hand.z};
    return pose;
}

Motion spectators(int seed) {
    return [=](float phase) {
        constexpr Colour kClothes[] = {kWhitewash, kCrimson, kSeaBlue, kSaffron, kOlive};
        Model crowd;
        for (int i = 0; i < 4; ++i) {
            crowd.add(puppet({i % 2 ? Robe : Tunic, kClothes[(i + seed) % 5]}, cheering(phase + 0.3f * i)),
                      at(0.22f * i - 0.33f, 0.1f * (i % 2)) * scaled(0.85f));
        }
        return crowd;
    };
}

// Two athletes face to face.
Motion bout(std::function<Pose(float)> first, std::function<Pose(float)> second, float turns = 0) {
    return [=](float phase) {
        Model pair = puppet({Loincloth}, first(phase)).placed(at(0, -0.26f));
        return pair.add(puppet({Loincloth, kCrimson}, second(phase)), at(0, 0.26f) * turned(180))
            .placed(turned(360 * turns * phase));
    };
}

void paint_stadium(Gallery& gallery) {
    const Costume athlete{.garment = Loincloth, .headwear = Headwear::Headband};
    Costume thrower = athlete;
    thrower.right_hand = spear().placed(scaled(0.7f));
    const auto counter = [](float phase) { return thrusting(phase + 0.5f); };
    paint_in_place(gallery, StadiumCrowd1, bout(stooping, stooping));
    paint_in_place(gallery, StadiumCrowd2,
                   [=](float phase) { return puppet(athlete, thrusting(phase)).placed(turned(360 * phase)); });
    paint_in_place(gallery, StadiumCrowd3, [=](float phase) {
        return puppet(athlete, cheering(phase)).placed(at(0, 0, 0.22f * std::sin(phase * kPi)));
    });
    paint_in_place(gallery, StadiumThrow, [=](float phase) {
        return puppet(phase < 0.5f ? thrower : athlete, thrusting(phase)).placed(turned(200));
    });
    paint_in_place(gallery, StadiumThrowerWaits, acting(thrower, idling));
    paint_in_place(gallery, StadiumThrowerCheers, acting(athlete, cheering));
    paint_in_place(gallery, StadiumSpectators, spectators(0));
    paint_in_place(gallery, StadiumSpectators2, spectators(2));
    paint_in_place(gallery, StadiumBout, bout(thrusting, counter));
    paint_in_place(gallery, StadiumBoutCircling,
                   bout([](float) { return thrusting(0); }, [](float) { return thrusting(0.1f); }, 1));
    paint_in_place(gallery, StadiumBoutWon, bout(cheering, dying));
}

Model theatre_show(float phase) {
    constexpr float kStage = 0.16f;
    const Model mask = Model().ellipsoid({0, 0.05f, 0}, {0.06f, 0.025f, 0.08f}, kWhite);
    return person(2.7f, 3.4f, 1.6f, {.garment = Robe, .cloth = kPurple * 1.2f, .hat = mask}, orating(phase), kStage)
        .add(person(3.4f, 2.7f, 4.4f, {.garment = Robe, .cloth = kSaffron, .hat = mask}, cheering(phase + 0.5f),
                    kStage));
}

Model ball_game(float phase) {
    const float across = 0.5f - 0.5f * std::cos(phase * kFullTurn);
    return person(2, 3.25f, 2, {.cloth = kPoolBlue}, cheering(phase + 0.5f))
        .add(person(3, 3.25f, 6, {.cloth = kSaffron}, cheering(phase)))
        .ball({2.2f + 0.6f * across, 3.25f, 0.7f + 0.35f * std::sin(across * kPi)}, 0.05f, kCrimson);
}

}  // namespace

void paint_bustle(Gallery& gallery) {
    paint_vendors(gallery);
    paint_waterfront(gallery);
    paint_stadium(gallery);
    paint_on_site(gallery, TheatreShow, 5, {150, -26}, theatre_show);
    paint_on_site(gallery, RecreationPlayers, 4, {120, 42}, ball_game);

    const auto at_door = [](Costume costume, Pose (*pose)(float)) {
        return [=](float phase) { return person(0.8f, 0.92f, 3, costume, pose(phase)); };
    };
    const Costume merchant{.garment = Robe, .cloth = kCrimson, .trim = kGold, .beard = true};
    paint_on_site(gallery, StorehouseClerk, 1, {31, 5}, at_door({Robe, kSaffron}, orating));
    paint_on_site(gallery, DockHouseClerk, 1, {31, 5}, at_door({Robe, kSeaBlue}, orating));
    paint_on_site(gallery, TradingPostIdle, 1, {31, -35}, at_door(merchant, idling));
    paint_on_site(gallery, TradingPostWork, 1, {33, -35}, at_door(merchant, stooping));

    // The game's places for idle workmen and guards are meant from a building's middle.
    const Costume workman{.cloth = rgb(0xA88A64), .trim = kDarkTimber};
    Costume mason = workman;
    mason.right_hand = mallet();
    paint_in_place(gallery, WorkerIdle, acting(workman, [](float phase) {
                       return Pose{.right_hand = {0.08f, 0.02f * std::sin(2 * phase * kFullTurn), 0.78f}};
                   }));
    paint_in_place(gallery, WorkerIdle2, acting(workman, [](float phase) { return sitting(cheering(phase)); }));
    paint_in_place(gallery, GoatFarmJoker,
                   acting({.cloth = kSaffron, .hat = lot_of(GOOD_GOAT_PRODUCE).placed(at(0, 0, 0.04f))}, cheering));
    paint_in_place(gallery, StonecutterChisel, acting(mason, hammering), {0, -6});
    paint_in_place(gallery, StonecutterPolish, acting(workman, stooping), {0, -6});
    const Costume guard{
        .garment = Armour, .trim = kCrimson, .headwear = Headwear::Helmet, .cloak = kSeaBlue, .right_hand = spear()};
    paint_in_place(gallery, GuardpostGuard, acting(guard, idling), {0, 26});
    paint_in_place(gallery, PalaceGuard, acting(guard, idling), {0, 24});
    paint_in_place(gallery, EliteHorse,
                   [](float phase) {
                       return animal(Species::Horse,
                                     {.phase = phase, .graze = 0.5f - 0.5f * std::cos(phase * kFullTurn)})
                           .placed(turned(70) * scaled(0.85f));
                   },
                   {-24, 30});
}

}  // namespace art
