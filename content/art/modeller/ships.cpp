#include "content/art/modeller/ships.h"

#include "content/art/modeller/goods.h"

namespace art {
namespace {

void add_hull(Model& model, const ShipPlan& plan, float deck) {
    const auto planking = [&](float from, float to) {
        return [=](float u, float v) {
            const float along = 2 * v - 1, round = mix(from, to, u) * kPi;
            const float sheer = deck * (1 + (along < 0 ? 2.2f : 1.2f) * std::pow(along, 6.f));
            return Vec3{plan.half_beam * (1 - along * along) * std::cos(round), plan.half_length * along,
                        sheer - 1.6f * deck * std::sin(round) * (1 - std::pow(along, 8.f))};
        };
    };
    model.sheet(planking(0.05f, 0.95f), 8, 18, plan.hull);
    for (float from : {0.f, 0.95f})
        model.sheet(planking(from, from + 0.05f), 1, 18, plan.mast > 0 ? plan.sail : kStraw);
    model.ellipsoid({0, 0, 0.6f * deck}, {0.85f * plan.half_beam, 0.8f * plan.half_length, 0.015f},
                    planks(kTimber * 1.35f));
}

void add_rig(Model& model, const ShipPlan& plan, float phase, bool sail_set) {
    const float half_yard = 0.4f * plan.mast, yard = 0.93f * plan.mast;
    model.rod({}, kUp * plan.mast, 0.02f, kTimber);
    model.rod({-half_yard, 0.04f, yard}, {half_yard, 0.04f, yard}, sail_set ? 0.014f : 0.034f,
              sail_set ? kTimber : kWhitewash);
    if (!sail_set) return;
    constexpr int kStripes = 5;
    const float belly = plan.mast * (0.15f + 0.015f * std::sin(phase * kFullTurn));
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const auto cloth = [&](float s, float v) {
            const float u = (stripe + s) / kStripes;
            return Vec3{half_yard * (2 * u - 1), 0.04f + belly * std::sin(u * kPi) * std::sin(v * 2.2f),
                        yard - 0.58f * plan.mast * v};
        };
        model.sheet(cloth, 2, 5, stripe % 2 ? kWhitewash : plan.sail);
    }
}

}  // namespace

Model ship(const ShipPlan& plan, float phase, bool under_way) {
    const float deck = 0.06f + 0.5f * plan.half_beam;
    Model model;
    add_hull(model, plan, deck);
    if (plan.mast > 0) add_rig(model, plan, phase, under_way);
    if (plan.ram)
        model.limb({0, 0.8f * plan.half_length, 0.04f}, {0, plan.half_length + 0.15f, 0.03f}, 0.05f, 0.025f, metal());
    const float stroke = under_way ? 0.16f * std::sin(phase * kFullTurn) : 0;
    for (float side : {-1.f, 1.f}) {
        for (int oar = 0; oar < plan.oars; ++oar) {
            const float y = plan.half_length * ((oar + 0.5f) / plan.oars - 0.5f);
            model.rod({0.85f * side * plan.half_beam, y, deck}, {side * (plan.half_beam + 0.32f), y + stroke, 0},
                      0.009f, kStraw);
        }
        for (int i = -2; plan.shields && i <= 2; ++i) {
            model.add(shield(plan.sail),
                      at(side * plan.half_beam * (1 - 0.04f * i * i), 0.19f * plan.half_length * i, deck) *
                          turned(-90 * side) * scaled(0.55f));
        }
    }
    return model.placed(rolled(2 * std::sin(phase * kFullTurn)));
}

}  // namespace art
