#include "content/art/figures/motion.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"

namespace art {
namespace {

using enum ImageGroup;

using Beast = std::function<Model(const Gait&)>;

Beast beast(Species species) {
    return [=](const Gait& gait) { return animal(species, gait); };
}

Model shorn_sheep(const Gait& gait) {
    return animal(Species::Sheep, gait, rgb(0xE4CCB8)).placed(scaled(0.68f, 0.92f, 0.92f));
}

Model pack_donkey(const Gait& gait) {
    Model donkey = animal(Species::Donkey, gait);
    if (gait.fall > 0.3f) return donkey;
    for (float side : {-0.13f, 0.13f}) donkey.add(sack(side < 0 ? kTerracotta : kLimestone), at(side, 0, 0.26f));
    return donkey.rod({-0.13f, 0, 0.48f}, {0.13f, 0, 0.48f}, 0.05f, kCrimson);
}

Model yoked_oxen(const Gait& gait) {
    Model pair;
    for (float side : {-0.14f, 0.14f})
        pair.add(animal(Species::Ox, {gait.phase + side, gait.stride, 0, gait.fall}), at(side, 0) * scaled(0.88f));
    return gait.fall > 0 ? pair
                         : pair.rod({-0.26f, 0.17f, 0.46f}, {0.26f, 0.17f, 0.46f}, 0.022f, kDarkTimber)
                               .rod({0, 0.17f, 0.44f}, {0, -0.55f, 0.24f}, 0.018f, kTimber);
}

void paint_beast(Gallery& gallery, ImageGroup walk, ImageGroup die, const Beast& body) {
    paint_motion(gallery, walk, [=](float phase) { return body({phase, 1}); });
    paint_motion(
        gallery, die,
        [=](float progress) { return body({.graze = 0.5f * progress, .fall = smooth_step(0.1f, 0.9f, progress)}); },
        Timing::Once);
}

float nod(float phase) { return 0.1f * std::sin(phase * kFullTurn); }

void paint_grazing(Gallery& gallery, ImageGroup group, const Beast& body) {
    paint_motion(gallery, group, [=](float phase) { return body({.phase = phase, .graze = 0.9f + nod(phase)}); });
}

// With its legs folded under it, which the ground hides.
void paint_resting(Gallery& gallery, ImageGroup group, const Beast& body) {
    paint_motion(gallery, group, [=](float phase) {
        return body({.phase = phase, .graze = nod(phase) + 0.1f}).placed(at(0, 0, -0.13f));
    });
}

void paint_fighting(Gallery& gallery, ImageGroup group, const Beast& body) {
    paint_motion(gallery, group, [=](float phase) {
        return body({phase, 1.6f, 0.3f - 3 * nod(phase)}).placed(at(0, 1.2f * nod(phase)));
    });
}

}  // namespace

void paint_beasts(Gallery& gallery) {
    const Beast sheep = beast(Species::Sheep), goat = beast(Species::Goat), boar = beast(Species::Boar),
                wolf = beast(Species::Wolf);
    paint_beast(gallery, SheepWalk, SheepDie, sheep);
    paint_grazing(gallery, SheepGraze, sheep);
    paint_resting(gallery, SheepRest, sheep);
    paint_beast(gallery, ShornSheepWalk, ShornSheepDie, shorn_sheep);
    paint_grazing(gallery, ShornSheepGraze, shorn_sheep);
    paint_resting(gallery, ShornSheepRest, shorn_sheep);
    paint_beast(gallery, GoatWalk, GoatDie, goat);
    paint_grazing(gallery, GoatGraze, goat);
    paint_resting(gallery, GoatRest, goat);

    paint_beast(gallery, BoarWalk, BoarDie, boar);
    paint_grazing(gallery, BoarGraze, boar);
    paint_resting(gallery, BoarRest, boar);
    paint_fighting(gallery, BoarFight, boar);
    paint_beast(gallery, WolfWalk, WolfDie, wolf);
    paint_resting(gallery, WolfRest, wolf);
    paint_fighting(gallery, WolfFight, wolf);
    paint_motion(gallery, WolfLinger, [=](float phase) {
        return wolf({.phase = phase, .graze = 0.3f})
            .placed(turned(120 * nod(phase)) * at(0, 0.06f, -0.06f) * pitched(-32));
    });

    paint_beast(gallery, HorseWalk, HorseDie, beast(Species::Horse));
    paint_motion(gallery, HorseIdle,
                 [](float phase) { return animal(Species::Horse, {.phase = phase, .graze = 0.2f + 2 * nod(phase)}); });
    paint_beast(gallery, FollowerWalk, FollowerDie, pack_donkey);
    paint_beast(gallery, PackDonkeyWalk, PackDonkeyDie, pack_donkey);
    paint_beast(gallery, OxWalk, OxDie, yoked_oxen);
    paint_motion(gallery, OxClimb,
                 [](float phase) {
                     return yoked_oxen({phase, 1}).placed(pitched(-18));
                 },
                 Timing::Loop, {.floor = Floor::None});
    paint_motion(gallery, OxDescend,
                 [](float phase) {
                     return yoked_oxen({phase, 1}).placed(pitched(18));
                 },
                 Timing::Loop, {.floor = Floor::None});
    paint_motion(gallery, FlyingCow,
                 [](float phase) {
                     return animal(Species::Ox, {phase, 2}).placed(pitched(360 * phase) * at(0, 0, -0.35f));
                 },
                 Timing::Loop, {.floor = Floor::None});
}

}  // namespace art
