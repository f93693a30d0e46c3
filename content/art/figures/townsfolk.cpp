#include "content/art/figures/motion.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/goods.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"

// The people of the streets. Each trade is told by its dress and what it carries.
namespace art {
namespace {

using namespace orvo;
using enum Garment;
using enum Headwear;
using enum ImageGroup;

constexpr Colour kGreyHair = rgb(0xD0CCC4);

Model in_hand(GoodType good) { return lot_of(good).placed(at(0, 0.02f, -0.12f) * scaled(0.6f)); }
Model on_back(const Model& thing) { return thing.placed(at(0, -0.13f, -0.17f)); }

void paint_travellers(Gallery& gallery) {
    paint_person(
        gallery, ImmigrantWalk, ImmigrantDie,
        {.cloth = kLimestone, .headwear = SunHat, .cloak = kOlive, .right_hand = staff(), .load = on_back(sack())},
        Carry::Staff);
    paint_person(gallery, EmigrantWalk, EmigrantDie,
                 {.cloth = kGreyStone,
                  .trim = kDarkTimber,
                  .cloak = rgb(0x6C5C50),
                  .load = on_back(sack(kMudBrick).placed(scaled(1.5f)))},
                 Carry::Stoop);
    paint_person(gallery, VagrantWalk, VagrantDie,
                 {.cloth = kGreyStone * 0.8f, .trim = kGreyStone * 0.6f, .beard = true, .right_hand = staff(0.2f)},
                 Carry::Staff);
    paint_person(gallery, CaravanWalk, CaravanDie,
                 {.garment = Robe,
                  .cloth = rgb(0x2C8C8C),
                  .trim = kSaffron,
                  .headwear = Veil,
                  .beard = true,
                  .right_hand = staff()},
                 Carry::Staff);
}

void paint_vendors(Gallery& gallery) {
    paint_person(gallery, PeddlerWalk, PeddlerDie,
                 {.cloth = rgb(0xF08C38),
                  .trim = kWhitewash,
                  .headwear = Cap,
                  .load = lot_of(GOOD_ANY_FOOD).placed(at(0, 0.17f, -0.24f) * scaled(0.85f, 0.7f, 0.6f))},
                 Carry::BothHands);
    paint_person(gallery, PorterWalk, PorterDie, {.hat = basket(kSaffron).placed(at(0, 0, 0.06f))}, Carry::Overhead);
    paint_person(gallery, FoodBuyerWalk, FoodBuyerDie,
                 {.garment = Robe,
                  .cloth = kLeaf * 1.2f,
                  .trim = kWhitewash,
                  .headwear = Veil,
                  .right_hand = in_hand(GOOD_CARROTS)});
    paint_person(gallery, FleeceBuyerWalk, FleeceBuyerDie,
                 {.garment = Robe,
                  .cloth = rgb(0xF0E0B8),
                  .trim = kPoolBlue,
                  .headwear = LongHair,
                  .right_hand = in_hand(GOOD_FLEECE)},
                 Carry::Staff);
    paint_person(
        gallery, OilBuyerWalk, OilBuyerDie,
        {.cloth = kOlive, .trim = kSaffron, .right_hand = jar(kSaffron).placed(at(0, 0, -0.16f) * scaled(0.75f))});
    paint_person(gallery, WineBuyerWalk, WineBuyerDie,
                 {.cloth = kPurple, .trim = kGold, .headwear = Wreath, .load = on_back(amphora())});
    paint_person(gallery, ArmsBuyerWalk, ArmsBuyerDie,
                 {.cloth = kCrimson * 0.7f,
                  .trim = kBronze,
                  .load = on_back(shield().placed(at(0, 0.05f, 0.05f) * turned(180)))});
    paint_person(gallery, HorseBuyerWalk, HorseBuyerDie,
                 {.cloth = kTimber,
                  .trim = kInk,
                  .headwear = Cap,
                  .right_hand = Model().lathe({0, 0, -0.1f}, {{0.05f, 0}, {0.07f, 0.03f}, {0.05f, 0.06f}}, kStraw)});
}

void paint_servants(Gallery& gallery) {
    paint_person(gallery, WaterbearerWalk, WaterbearerDie,
                 {.garment = Robe,
                  .cloth = rgb(0x78C0E8),
                  .trim = kWhitewash,
                  .headwear = LongHair,
                  .load = jar().placed(at(0.1f, 0, 0) * scaled(0.85f))},
                 Carry::Overhead);
    paint_person(gallery, ClerkWalk, ClerkDie,
                 {.garment = Robe,
                  .cloth = kSaffron,
                  .trim = kPurple,
                  .right_hand = Model().box({-0.12f, -0.02f, 0, 0.09f}, 0, 0.02f, kDarkTimber),
                  .left_hand = sack(kTimber).placed(at(0, 0, -0.1f) * scaled(0.5f))},
                 Carry::Staff);
    Costume healer{.garment = Robe, .trim = kLeaf, .hair = kGreyHair, .beard = true, .right_hand = staff()};
    for (int i = 0; i < 8; ++i)
        healer.right_hand.ball(turned(90.f * i)({0.022f, 0, 0.12f + 0.03f * i}), 0.018f, kLeaf * 1.3f);
    paint_person(gallery, HealerWalk, HealerDie, healer, Carry::Staff);

    const Model bucket =
        Model().cylinder({0, 0, -0.13f}, 0.055f, 0.11f, kTimber).cylinder({0, 0, -0.03f}, 0.045f, 0.012f, kPoolBlue);
    const Costume superintendent{.cloth = kCrimson * 1.15f, .trim = kWhitewash, .headwear = Cap, .right_hand = bucket};
    paint_person(gallery, SuperintendentWalk, SuperintendentDie, superintendent);
    paint_motion(gallery, SuperintendentDouse, [=](float phase) {
        Model scene = puppet(superintendent, thrusting(phase));
        for (int drop = 0; phase > 0.4f && drop < 7; ++drop) {
            const float flight = phase - 0.4f + 0.035f * drop;
            scene.ball({0.02f * (drop % 3), 0.3f + 0.8f * flight, 0.5f + 0.9f * flight - 2 * flight * flight}, 0.028f,
                       glowing(kPoolBlue * 1.2f));
        }
        return scene;
    });

    const Costume watchman{
        .cloth = kLimestone, .trim = kDarkTimber, .headwear = Cap, .cloak = kSeaBlue, .right_hand = spear()};
    paint_person(gallery, WatchmanWalk, WatchmanDie, watchman, Carry::Staff);
    paint_motion(gallery, WatchmanFight, acting(watchman, thrusting));
}

void paint_performers(Gallery& gallery) {
    paint_person(gallery, ActorWalk, ActorDie,
                 {.garment = Robe,
                  .cloth = kPurple * 1.2f,
                  .trim = kGold,
                  .hat = Model().ellipsoid({0, 0.05f, 0}, {0.06f, 0.025f, 0.08f}, kWhite)});
    paint_person(gallery, PhilosopherWalk, PhilosopherDie,
                 {.garment = Robe,
                  .cloth = rgb(0xC8CCD8),
                  .trim = kDeepBlue,
                  .hair = kGreyHair,
                  .beard = true,
                  .cloak = kDeepBlue * 1.3f,
                  .right_hand = Model().rod({0, 0, -0.07f}, {0, 0, 0.1f}, 0.022f, kWhitewash)},
                 Carry::Staff);
    paint_person(gallery, AthleteWalk, AthleteDie,
                 {.garment = Loincloth,
                  .trim = kSeaBlue,
                  .headwear = Headband,
                  .right_hand = Model().ellipsoid({}, {0.016f, 0.07f, 0.07f}, metal())});
    paint_person(gallery, CompetitorWalk, CompetitorDie,
                 {.garment = Loincloth, .cloth = kCrimson, .headwear = Wreath, .right_hand = spear()}, Carry::Shoulder);
}

void paint_high_and_low(Gallery& gallery) {
    Costume nobleman{.garment = Robe, .trim = kGold, .headwear = Wreath, .cloak = kPurple};
    paint_person(gallery, NoblemanWalk, NoblemanDie, nobleman);
    nobleman.right_hand = sword();
    paint_motion(gallery, NoblemanFight, acting(nobleman, hammering));

    const Costume ruffian{
        .cloth = rgb(0x484044), .trim = rgb(0x28242A), .headwear = Veil, .cloak = rgb(0x28242A), .right_hand = club()};
    paint_person(gallery, CriminalWalk, CriminalDie, ruffian, Carry::Shoulder);
    paint_motion(gallery, CriminalFight, acting(ruffian, hammering));
    paint_person(gallery, PlagueCarrierWalk, PlagueCarrierDie,
                 {.cloth = rgb(0x78885C), .trim = rgb(0x50583C), .skin = rgb(0xA8C088)}, Carry::Stoop);
}

void paint_priest(Gallery& gallery) {
    const Costume priest{.garment = Robe, .trim = kGold, .headwear = Wreath, .hair = kGreyHair, .beard = true};
    paint_person(gallery, PriestWalk, PriestDie, priest);
    const auto paint_offering = [&](ImageGroup take, ImageGroup carry, Species species) {
        const Transform shouldered = at(0, -0.07f, -0.14f) * turned(90) * scaled(0.85f);
        Costume laden = priest;
        laden.load = animal(species).placed(shouldered);
        paint_walk(gallery, carry, laden, Carry::Stoop);
        paint_motion(
            gallery, take,
            [=](float progress) {
                const float lifted = smooth_step(0.4f, 1, progress);
                const Vec3 place = mix(Vec3{0, 0.32f, 0}, {0, 0, 0.48f}, lifted);
                return puppet(priest, mix(stooping(3 * progress), walking_with(Carry::Stoop, 0), lifted))
                    .add(animal(species, {3 * progress, 1 - lifted}), at(place) * turned(90) * scaled(0.85f));
            },
            Timing::Once);
    };
    paint_offering(PriestTakeGoat, PriestCarryGoat, Species::Goat);
    paint_offering(PriestTakeSheep, PriestCarrySheep, Species::Sheep);
}

}  // namespace

void paint_townsfolk(Gallery& gallery) {
    paint_travellers(gallery);
    paint_vendors(gallery);
    paint_servants(gallery);
    paint_performers(gallery);
    paint_high_and_low(gallery);
    paint_priest(gallery);
}

}  // namespace art
