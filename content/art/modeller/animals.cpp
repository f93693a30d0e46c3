#include "content/art/modeller/animals.h"

namespace art {
namespace {

enum class Horns { None, Wide, Swept, Tusks };

struct Build {
    float leg;     // height of the belly's middle
    float length;  // from the middle to a shoulder
    float girth;
    float neck;
    float neck_rise;  // degrees
    float head;
    float ear;
    float tail;
    Colour coat;
    Colour points;  // mane, tail and hooves
    Horns horns = Horns::None;
    bool woolly = false;
};

constexpr Build kBuilds[] = {
    {0.45f, 0.18f, 0.108f, 0.25f, 55, 0.15f, 0.045f, 0.28f, rgb(0x9A5E30), rgb(0x33241A)},
    {0.34f, 0.14f, 0.095f, 0.17f, 42, 0.13f, 0.085f, 0.17f, rgb(0x9A9088), rgb(0x4A423C)},
    {0.35f, 0.18f, 0.145f, 0.13f, 12, 0.13f, 0.04f, 0.24f, rgb(0xC8A67A), rgb(0x5A4630), Horns::Wide},
    {0.2f, 0.075f, 0.1f, 0.1f, 28, 0.07f, 0.025f, 0.05f, rgb(0xF4F0E4), rgb(0x4A403A), Horns::None, true},
    {0.23f, 0.085f, 0.066f, 0.12f, 52, 0.075f, 0.03f, 0.04f, rgb(0x8A6A4A), rgb(0x30261E), Horns::Swept},
    {0.19f, 0.1f, 0.105f, 0.06f, 0, 0.13f, 0.04f, 0.07f, rgb(0x54443A), rgb(0x2C241E), Horns::Tusks},
    {0.24f, 0.12f, 0.066f, 0.1f, 24, 0.1f, 0.045f, 0.19f, rgb(0x8C8C90), rgb(0x55555C)},
};

void add_legs(Model& body, const Build& build, const Gait& gait, Colour coat) {
    for (int leg = 0; leg < 4; ++leg) {
        const float side = leg % 2 ? 1 : -1, end = leg / 2 ? 1 : -1;
        const float beat = (gait.phase + (side == end ? 0 : 0.5f)) * kFullTurn;
        const float swing = 0.28f * build.leg * gait.stride;
        const float lift = 0.5f * swing * std::max(std::cos(beat), 0.f);
        const Vec3 hip{0.55f * side * build.girth, end * build.length, build.leg - 0.2f * build.girth};
        const Vec3 hoof{hip.x, hip.y + swing * std::sin(beat), lift + 0.015f};
        const Vec3 knee = mix(hip, hoof, 0.55f) + Vec3{0, end * (0.012f + 0.7f * lift), 0};
        const float thickness = 0.012f + 0.08f * build.girth;
        body.limb(hip, knee, 0.42f * build.girth, thickness, coat)
            .limb(knee, hoof, thickness, 0.85f * thickness, mix(coat, build.points, 0.6f));
    }
}

void add_horns(Model& body, Horns horns, Vec3 brow, Vec3 muzzle, float side) {
    constexpr Colour kHorn = rgb(0xEEE4C8);
    switch (horns) {
        case Horns::None: break;
        case Horns::Wide:
            body.limb(brow, brow + Vec3{0.1f * side, 0, 0.05f}, 0.016f, 0.013f, kHorn);
            body.limb(brow + Vec3{0.1f * side, 0, 0.05f}, brow + Vec3{0.11f * side, 0.04f, 0.12f}, 0.013f, 0.004f,
                      kHorn);
            break;
        case Horns::Swept: body.limb(brow, brow + Vec3{0.03f * side, -0.07f, 0.1f}, 0.013f, 0.005f, kHorn); break;
        case Horns::Tusks: body.limb(muzzle, muzzle + Vec3{0.05f * side, 0, 0.05f}, 0.012f, 0.005f, kHorn); break;
    }
}

}  // namespace

Model animal(Species species, const Gait& gait, Colour coat) {
    const Build& build = kBuilds[static_cast<int>(species)];
    const Vec3 chest{0, build.length, build.leg}, rump{0, -build.length, build.leg};
    const Colour face = build.woolly ? build.points : coat;
    Model body;
    body.limb(rump, chest, 0.96f * build.girth, build.girth, coat);
    if (build.woolly) body.lump({0, 0, build.leg}, {1.15f * build.girth, 0.19f, 1.1f * build.girth}, coat, 3);
    add_legs(body, build, gait, coat);

    const float nod = 4 * gait.stride * std::sin(2 * gait.phase * kFullTurn);
    const float rise = radians(mix(build.neck_rise + nod, -48, gait.graze));
    const float droop = radians(mix(-32, -75, gait.graze));
    const Vec3 withers = chest + Vec3{0, 0.3f, 0.25f} * build.girth;
    const Vec3 brow = withers + Vec3{0, std::cos(rise), std::sin(rise)} * build.neck;
    const Vec3 muzzle = brow + Vec3{0, std::cos(droop), std::sin(droop)} * build.head;
    body.limb(withers, brow, 0.7f * build.girth, 0.3f * build.head, coat);
    body.limb(brow, muzzle, 0.02f + 0.22f * build.head, 0.2f * build.head, face);
    if (!build.woolly) {
        body.limb(withers + Vec3{0, -0.5f, 0.6f} * build.girth, brow + Vec3{0, -0.025f, 0.025f}, 0.022f, 0.02f,
                  build.points);
    }
    for (float side : {-1.f, 1.f}) {
        body.limb(brow + Vec3{0.025f * side, 0, 0.02f}, brow + Vec3{0.04f * side, -0.015f, 0.035f + build.ear}, 0.014f,
                  0.006f, face);
        add_horns(body, build.horns, brow, muzzle, side);
    }
    const Vec3 dock = rump + Vec3{0, -0.85f, 0.45f} * build.girth;
    const Vec3 sway{0.2f * std::sin(gait.phase * kFullTurn), -0.4f, -0.9f};
    body.limb(dock, dock + sway * build.tail, 0.018f, 0.08f * build.tail, build.woolly ? coat : build.points);
    return body.placed(at(-0.6f * build.leg * gait.fall, 0, 0.8f * build.girth * gait.fall) * rolled(90 * gait.fall));
}

Model animal(Species species, const Gait& gait) {
    return animal(species, gait, kBuilds[static_cast<int>(species)].coat);
}

float back_height(Species species) {
    const Build& build = kBuilds[static_cast<int>(species)];
    return build.leg + build.girth;
}

}  // namespace art
