#include "content/art/figures/motion.h"
#include "content/art/modeller/goods.h"
#include "content/art/modeller/props.h"
#include "content/art/modeller/ships.h"
#include "content/art/painters.h"

namespace art {
namespace {

using namespace orvo;
using enum ImageGroup;

constexpr ShipPlan kFishingBoat{0.48f, 0.17f, rgb(0x3C88B8), kTerracotta, 0.8f};
constexpr ShipPlan kSkiff{0.36f, 0.14f, kTimber};

// Foam spreading from a point on the water: streaks that lie along the ripple, and shrink as it runs out.
Model foam(Vec3 centre, float radius, float phase) {
    constexpr int kStreaks = 22;
    Model ring;
    for (int i = 0; i < kStreaks; ++i) {
        const float age = std::fmod(phase + 0.37f * i, 1.f);
        const float length = 0.012f + 0.05f * (1 - age);
        const Model streak = Model().ellipsoid({}, {0.014f, length, 0.008f}, glowing(rgb(0xE4F6FA)));
        ring.add(streak, at(centre) * turned(137.5f * i) * at(radius * (0.35f + 0.65f * age), 0, 0));
    }
    return ring;
}

Motion sinking(const Model& vessel, float depth) {
    return [=](float progress) {
        return vessel.placed(at(0, 0, -depth * progress * progress) * rolled(50 * progress) * pitched(-14 * progress))
            .add(foam({}, 0.25f + 0.4f * progress, progress));
    };
}

void paint_ship(Gallery& gallery, ImageGroup sail, ImageGroup still, ImageGroup sink, const ShipPlan& plan,
                const Model& cargo = {}) {
    paint_motion(gallery, sail, [=](float phase) {
        return ship(plan, phase).add(cargo).add(foam({0, -plan.half_length, 0}, plan.half_beam, phase));
    });
    paint_motion(gallery, still, [=](float) { return ship(plan, 0, false).add(cargo); });
    paint_motion(gallery, sink, sinking(ship(plan).add(cargo), 0.75f * plan.mast), Timing::Once);
}

Model crewman(const Pose& pose, float y, const Model& tool = {}) {
    return puppet({.garment = Garment::Loincloth, .headwear = Headwear::SunHat, .right_hand = tool}, pose)
        .placed(at(0, y, 0.04f) * scaled(0.75f));
}

Model swimmer(float depth, float dive) {
    return puppet({Garment::Loincloth}, orating(0.5f))
        .placed(at(0.4f, 0, -depth) * pitched(160 * dive) * scaled(0.75f) * at(0, 0, -0.4f));
}

void paint_urchin_boat(Gallery& gallery) {
    const Model paddle = Model().rod({0, 0, -0.1f}, {0, 0, 0.4f}, 0.014f, kStraw);
    const auto paddling = [=](const Model& basket) {
        return [=](float phase) {
            return ship(kSkiff, phase)
                .add(crewman(kneeling(stooping(phase)), -0.12f, paddle))
                .add(basket, at(0, 0.16f, 0.07f) * scaled(0.75f));
        };
    };
    constexpr Vec3 kBeside{0.4f, 0, 0};
    paint_motion(gallery, UrchinBoatOut, paddling(basket(kTimber)));
    paint_motion(gallery, UrchinBoatBack, paddling(lot_of(GOOD_URCHIN)));
    paint_motion(gallery, UrchinBoatMoored, [](float) { return ship(kSkiff); });
    paint_motion(gallery, UrchinBoatSink, sinking(ship(kSkiff), 0.3f), Timing::Once);
    paint_motion(gallery, UrchinDiverSurface, [=](float phase) {
        return ship(kSkiff, phase)
            .add(swimmer(0.1f + 0.02f * std::sin(phase * kFullTurn), 0))
            .add(foam(kBeside, 0.16f, phase));
    });
    paint_motion(
        gallery, UrchinDiverDive,
        [=](float t) { return ship(kSkiff, t).add(swimmer(0.1f + 0.3f * t * t * t, t)).add(foam(kBeside, 0.2f, t)); },
        Timing::Once);
    paint_motion(
        gallery, UrchinDiverGather,
        [=](float t) {
            return ship(kSkiff, t)
                .add(swimmer(0.5f - 0.5f * smooth_step(0.5f, 1, t), 0))
                .add(foam(kBeside, 0.12f, 2 * t));
        },
        Timing::Once);
}

void paint_flotsam(Gallery& gallery, ImageGroup group, const Model& thing) {
    paint_motion(gallery, group, [=](float phase) { return thing.placed(rolled(12 * std::sin(phase * kFullTurn))); },
                 Timing::Loop, {.floor = Floor::Hides});
}

}  // namespace

void paint_boats(Gallery& gallery) {
    paint_ship(gallery, TriremeSail, TriremeStand, TriremeSink, galley(rgb(0x2878D0), kTimber));
    paint_ship(gallery, EnemyWarshipSail, EnemyWarshipStand, EnemyWarshipSink, galley(kCrimson, rgb(0x2C2624)));
    paint_ship(gallery, EnemyTransportSail, EnemyTransportStand, EnemyTransportSink,
               {0.95f, 0.34f, rgb(0x4A382C), kCrimson, 1.35f, 0, false, true});
    paint_ship(gallery, TradeShipSail, TradeShipMoored, TradeShipSink, {0.85f, 0.34f, kTimber, kSaffron, 1.45f},
               lot_of(GOOD_WINE)
                   .placed(at(0, 0.38f, 0.14f))
                   .add(crate(), at(0, -0.3f, 0.14f))
                   .add(sack(), at(0.05f, -0.5f, 0.14f)));
    paint_ship(gallery, FishingBoatSail, FishingBoatStill, FishingBoatSink, kFishingBoat, crewman(sitting({}), -0.25f));
    paint_motion(gallery, FishingBoatWork, [](float phase) {
        const float spread = 0.1f + 0.14f * std::sin(phase * kPi);
        return ship(kFishingBoat, phase, false)
            .add(crewman(stooping(phase), 0), at(0, -0.2f) * turned(-90))
            .lathe({0.42f, -0.2f, 0}, {{spread, 0}, {0.01f, 0.3f - spread}}, masonry(kLimestone, 0.03f), 8)
            .add(foam({0.42f, -0.2f, 0}, spread + 0.06f, phase));
    });
    paint_urchin_boat(gallery);
    paint_motion(gallery, Shipwreck,
                 sinking(ship({0.5f, 0.2f, kDarkTimber * 0.8f, kGreyStone, 0.7f}, 0, false).placed(rolled(25)), 0.45f),
                 Timing::Once);
    paint_motion(gallery, ShipSplash,
                 [](float t) { return foam({}, 0.5f + 0.5f * t, t).add(foam({}, 0.4f * (1 - t), 2 * t)); },
                 Timing::Once, {.floor = Floor::Hides});
    paint_motion(gallery, HeroWake, [](float phase) { return foam({}, 0.5f, phase); }, Timing::Loop,
                 {.floor = Floor::Hides});

    paint_flotsam(gallery, FlotsamJar, amphora().placed(pitched(70)));
    paint_flotsam(gallery, FlotsamPlank, Model().box({-0.05f, -0.22f, 0.05f, 0.22f}, -0.03f, 0.03f, kTimber));
    paint_flotsam(gallery, FlotsamBranch, olive_tree(1).placed(at(0, -0.2f) * pitched(88) * scaled(0.45f)));
    paint_flotsam(gallery, FlotsamWeed, bush(1, kCypress).placed(scaled(1.3f, 1.3f, 0.25f)));
}

}  // namespace art
