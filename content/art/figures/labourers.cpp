#include "content/art/figures/motion.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/goods.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"

// Those who work out of doors.
namespace art {
namespace {

using namespace orvo;
using enum Garment;
using enum Headwear;
using enum ImageGroup;

Costume laden(Costume costume, const Model& load) {
    costume.load = load;
    costume.right_hand = {};
    return costume;
}

// The blow falls at the end of the cycle.
Pose chopping(float phase) { return hammering(0.71f * phase); }

void paint_miner(Gallery& gallery, ImageGroup walk, ImageGroup die, ImageGroup work, ImageGroup carry, Colour cloth,
                 Colour ore) {
    const Costume miner{.garment = Loincloth,
                        .cloth = cloth,
                        .trim = cloth,
                        .headwear = Cap,
                        .right_hand = hafted({0.012f, 0.13f, 0.016f})};
    paint_person(gallery, walk, die, miner, Carry::Shoulder);
    paint_motion(gallery, work, acting(miner, hammering));
    paint_walk(gallery, carry, laden(miner, basket(ore).placed(at(0, -0.15f, -0.16f) * scaled(1.1f, 1.1f, 1.6f))),
               Carry::Stoop);
}

struct Herder {
    ImageGroup walk, die, watch, work, carry;
    Colour cloth;
    Species flock;
    GoodType produce;
};

void paint_herder(Gallery& gallery, const Herder& herder) {
    Costume costume{.cloth = herder.cloth, .trim = kDarkTimber, .headwear = SunHat, .right_hand = staff()};
    costume.right_hand.rod({0, 0, 0.35f}, {0, 0.06f, 0.39f}, 0.011f, kTimber)
        .rod({0, 0.06f, 0.39f}, {0, 0.08f, 0.32f}, 0.011f, kTimber);
    paint_person(gallery, herder.walk, herder.die, costume, Carry::Staff);
    paint_motion(gallery, herder.watch, acting(costume, idling));
    paint_motion(gallery, herder.work, [=](float phase) {
        return puppet(laden(costume, {}), kneeling(stooping(phase)))
            .add(animal(herder.flock, {phase}), at(0, 0.36f) * turned(90));
    });
    paint_walk(gallery, herder.carry,
               laden(costume, lot_of(herder.produce).placed(at(0.04f, -0.1f, -0.05f) * scaled(0.8f))), Carry::Overhead);
}

void paint_growers(Gallery& gallery) {
    Costume grower{.cloth = rgb(0xC8C080),
                   .trim = kPurple,
                   .headwear = SunHat,
                   .right_hand = hafted({0.008f, 0.05f, 0.016f}, 0.14f)};
    grower.left_hand = basket(kOlive).placed(at(0, 0, -0.12f) * scaled(0.75f));
    paint_person(gallery, GrowerWalk, GrowerDie, grower);
    paint_motion(gallery, GrowerTendOlive,
                 acting(grower, [](float phase) { return mix(orating(0.5f), orating(phase), 0.35f); }));
    paint_motion(gallery, GrowerTendVine, acting(grower, stooping));
    paint_motion(gallery, GrowerPickVine, acting(grower, orating));
    grower.right_hand = Model().rod({0, 0, -0.1f}, {0, 0, 0.55f}, 0.01f, kTimber);
    paint_motion(gallery, GrowerPickOlive,
                 acting(grower, [](float phase) { return mix(hammering(0.3f), hammering(phase), 0.45f); }));
}

void paint_hunter(Gallery& gallery) {
    const Costume hunter{
        .cloth = rgb(0x5C7444), .trim = kDarkTimber, .beard = true, .cloak = rgb(0x8A6440), .right_hand = spear()};
    paint_person(gallery, HunterWalk, HunterDie, hunter, Carry::Staff);
    paint_motion(gallery, HunterFight, acting(hunter, thrusting));
    paint_motion(
        gallery, HunterButcher,
        [=](float progress) {
            return puppet(laden(hunter, {}), kneeling(stooping(3 * progress)))
                .add(animal(Species::Boar, {.fall = 1}), at(0, 0.36f) * turned(90));
        },
        Timing::Once);
    paint_walk(gallery, HunterCarry,
               laden(hunter, animal(Species::Boar).placed(at(0, -0.1f, -0.16f) * turned(90) * scaled(0.85f))),
               Carry::Stoop);
}

}  // namespace

void paint_labourers(Gallery& gallery) {
    paint_miner(gallery, CopperMinerWalk, CopperMinerDie, CopperMinerWork, CopperMinerCarry, kTimber, rgb(0xD07C40));
    paint_miner(gallery, SilverMinerWalk, SilverMinerDie, SilverMinerWork, SilverMinerCarry, kGreyStone, kSilver);
    paint_herder(gallery, {ShearerWalk, ShearerDie, ShearerWatch, ShearerWork, ShearerCarry, kLimestone, Species::Sheep,
                           GOOD_FLEECE});
    paint_herder(gallery, {MilkerWalk, MilkerDie, MilkerWatch, MilkerWork, MilkerCarry, kMudBrick, Species::Goat,
                           GOOD_GOAT_PRODUCE});
    paint_growers(gallery);
    paint_hunter(gallery);

    const Costume woodcutter{
        .cloth = kLeaf, .trim = kDarkTimber, .beard = true, .right_hand = hafted({0.01f, 0.06f, 0.04f})};
    paint_person(gallery, WoodcutterWalk, WoodcutterDie, woodcutter, Carry::Shoulder);
    paint_motion(gallery, WoodcutterWork, acting(woodcutter, chopping), Timing::Once);
    paint_walk(gallery, WoodcutterCarry,
               laden(woodcutter, Model().rod({0.11f, -0.36f, 0}, {0.11f, 0.34f, 0.06f}, 0.048f, kTimber)),
               Carry::Shoulder);

    const Costume stonecutter{.trim = kGreyStone, .headwear = Headband, .right_hand = hafted({0.035f, 0.07f, 0.035f})};
    paint_person(gallery, StonecutterWalk, StonecutterDie, stonecutter, Carry::Shoulder);
    paint_motion(gallery, StonecutterWork, acting(stonecutter, hammering));

    const Costume artisan{.cloth = rgb(0xE0C488),
                          .trim = kCrimson,
                          .headwear = Cap,
                          .right_hand = hafted({0.028f, 0.05f, 0.028f}, 0.16f)};
    paint_person(gallery, ArtisanWalk, ArtisanDie, artisan);
    paint_motion(gallery, ArtisanChisel,
                 acting(artisan, [](float phase) { return mix(hammering(phase), thrusting(phase), 0.5f); }));
    paint_motion(gallery, ArtisanKneel, acting(artisan, [](float phase) { return kneeling(hammering(phase)); }));

    paint_person(gallery, CartPusherWalk, CartPusherDie, {.cloth = kOchre * 1.08f, .trim = kDarkTimber}, Carry::Push);
    paint_person(gallery, OxDriverWalk, OxDriverDie,
                 {.cloth = kTimber, .trim = kStraw, .headwear = SunHat, .right_hand = staff()}, Carry::Staff);
}

}  // namespace art
