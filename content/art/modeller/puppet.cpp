#include "content/art/modeller/puppet.h"

namespace art {
namespace {

constexpr float kHipHeight = 0.385f;
constexpr float kTrunkLength = 0.245f;
constexpr float kShoulderWidth = 0.092f;
constexpr float kHeadRadius = 0.061f;
constexpr float kLegBone = 0.187f;
constexpr float kArmBone = 0.138f;
constexpr Colour kSandal = rgb(0x6A4526);

struct Bones {
    Vec3 joint;
    Vec3 end;
};

// Two bones of one length from `root` towards `target`, bent towards `bend`.
Bones reach(Vec3 root, Vec3 target, float bone, Vec3 bend) {
    const Vec3 way = unit(target - root);
    const float half = std::min(length(target - root) / 2, bone);
    const Vec3 out = unit(bend - way * dot(bend, way));
    return {root + way * half + out * std::sqrt(bone * bone - half * half), root + way * (2 * half)};
}

void add_headwear(Model& head, const Costume& costume) {
    constexpr float r = kHeadRadius;
    switch (costume.headwear) {
        case Headwear::Bare: break;
        case Headwear::LongHair: head.limb({0, -0.03f, 0}, {0, -0.055f, -0.09f}, 0.05f, 0.03f, costume.hair); break;
        case Headwear::Headband: head.cylinder({0, -0.008f, 0.022f}, r + 0.006f, 0.018f, costume.trim); break;
        case Headwear::Cap:
            head.lathe({0, -0.006f, 0.022f}, {{r + 0.008f, 0}, {0.045f, 0.05f}, {0, 0.085f}}, costume.trim);
            break;
        case Headwear::SunHat:
            head.lathe({0, -0.01f, 0.03f}, {{0.108f, 0}, {0.056f, 0.018f}, {0.04f, 0.05f}, {0, 0.056f}}, kStraw);
            break;
        case Headwear::Veil:
            head.limb({0, -0.018f, 0.01f}, {0, -0.045f, -0.1f}, r + 0.005f, 0.06f, costume.trim);
            break;
        case Headwear::Wreath:
            for (int i = 0; i < 10; ++i) head.ball(turned(36.f * i)({r, 0, 0.03f}), 0.016f, kLeaf * 1.15f);
            break;
        case Headwear::Helmet:
            head.ellipsoid({0, -0.012f, 0.008f}, {r + 0.009f, r + 0.006f, r + 0.012f}, metal());
            head.ellipsoid({0, -0.025f, 0.072f}, {0.016f, 0.088f, 0.055f}, costume.trim);
            break;
        case Headwear::Crown:
            head.cylinder({0, -0.006f, 0.03f}, r + 0.002f, 0.02f, metal(kGold));
            for (int i = 0; i < 7; ++i)
                head.cone(turned(360.f / 7 * i)({r - 0.008f, 0, 0.05f}), 0.014f, 0.04f, metal(kGold), 5);
            break;
    }
}

Model head_of(const Costume& costume) {
    constexpr float r = kHeadRadius;
    Model head;
    head.ellipsoid({}, {0.9f * r, 0.95f * r, 1.08f * r}, costume.skin);
    head.ellipsoid({0, -0.014f, 0.014f}, {r, r, r}, costume.hair);
    head.limb({0, 0.052f, 0.008f}, {0, 0.06f, -0.012f}, 0.006f, 0.009f, costume.skin);
    for (float side : {-1.f, 1.f}) head.ball({side * 0.022f, 0.048f, 0.008f}, 0.0075f, kInk);
    if (costume.beard) head.ellipsoid({0, 0.026f, -0.048f}, {0.042f, 0.036f, 0.04f}, costume.hair);
    add_headwear(head, costume);
    return head.add(costume.hat);
}

// From the hips up, without arms.
Model trunk_of(const Costume& costume) {
    const Material chest = costume.garment == Garment::Loincloth ? Material(costume.skin)
                           : costume.garment == Garment::Armour  ? metal()
                                                                 : Material(costume.cloth);
    Model round;
    round.lathe({}, {{0.072f, 0}, {0.066f, 0.06f}, {0.088f, 0.17f}, {0.082f, 0.225f}, {0.02f, kTrunkLength + 0.01f}},
                chest);
    round.cylinder({0, 0, 0.03f}, 0.074f, 0.024f, costume.trim);
    Model trunk = round.placed(scaled(1, 0.74f, 1));
    trunk.rod({0, 0, kTrunkLength}, {0, 0.005f, kTrunkLength + 0.04f}, 0.024f, costume.skin);
    trunk.add(head_of(costume), at(0, 0.008f, kTrunkLength + 0.085f));
    if (costume.cloak) {
        const auto drape = [](float u, float v) {
            const float angle = kPi * (1.06f + 0.88f * u);
            const float radius = 0.088f + 0.05f * v + 0.008f * v * std::sin(u * 22);
            return Vec3{radius * std::cos(angle), 0.8f * radius * std::sin(angle) - 0.03f * v,
                        kTrunkLength - 0.43f * v};
        };
        trunk.sheet(drape, 12, 3, *costume.cloak)
            .ellipsoid({0, -0.014f, kTrunkLength - 0.014f}, {0.102f, 0.062f, 0.03f}, *costume.cloak);
    }
    return trunk.add(costume.load, at(0, 0, kTrunkLength));
}

// The skirt hangs from the hips and spreads with the stride.
void add_skirt(Model& body, const Costume& costume, const Pose& pose, Vec3 hips) {
    const float full_length = costume.garment == Garment::Robe        ? 0.34f
                              : costume.garment == Garment::Loincloth ? 0.09f
                                                                      : 0.155f;
    const float drop = std::min(full_length, hips.z - 0.02f);
    const float stride = std::abs(pose.right_foot.y - pose.left_foot.y) + pose.crouch;
    const auto cloth_at = [&](float from, float to) {
        return [=](float u, float v) {
            const float down = mix(from, to, v) * drop;
            const float fold = 1 + down * 0.22f * std::sin(u * 7 * kFullTurn);
            return hips + Vec3{(0.075f + 0.09f * down) * fold * std::cos(u * kFullTurn),
                               (0.056f + down * (0.1f + stride)) * fold * std::sin(u * kFullTurn),
                               0.03f - down * (1 + 0.03f / drop)};
        };
    };
    const float hem = 1 - 0.028f / drop;
    body.sheet(cloth_at(0, hem), 21, 2, costume.cloth).sheet(cloth_at(hem, 1), 21, 1, costume.trim);
}

float wave(float phase) { return std::sin(phase * kFullTurn); }
float there_and_back(float phase) { return 0.5f - 0.5f * std::cos(phase * kFullTurn); }

Pose braced() {
    Pose pose;
    pose.right_foot.y = -0.08f;
    pose.left_foot.y = 0.09f;
    pose.crouch = 0.025f;
    return pose;
}

}  // namespace

Model puppet(const Costume& costume, const Pose& pose) {
    const Vec3 hips{0, -0.3f * pose.crouch, kHipHeight - pose.crouch};
    const Transform trunk = at(hips) * turned(pose.twist) * pitched(pose.lean);
    Model body = trunk_of(costume).placed(trunk);
    add_skirt(body, costume, pose, hips);
    for (const bool right : {true, false}) {
        const float side = right ? 1 : -1;
        const Vec3 hip = hips + Vec3{0.038f * side, 0, 0};
        const Bones leg = reach(hip, (right ? pose.right_foot : pose.left_foot) + kUp * 0.018f, kLegBone, {0, 1, 0.2f});
        body.limb(hip, leg.joint, 0.036f, 0.028f, costume.garment == Garment::Robe ? costume.cloth : costume.skin);
        body.limb(leg.joint, leg.end, 0.029f, 0.019f, costume.garment == Garment::Armour ? metal() : costume.skin);
        body.limb(leg.end, leg.end + Vec3{0, 0.045f, -0.003f}, 0.02f, 0.016f, kSandal);

        const Vec3 shoulder = trunk({kShoulderWidth * side, 0, kTrunkLength - 0.035f});
        const Bones arm =
            reach(shoulder, right ? pose.right_hand : pose.left_hand, kArmBone, {0.5f * side, -0.8f, -0.5f});
        body.limb(shoulder, arm.joint, 0.027f, 0.022f, costume.skin)
            .limb(arm.joint, arm.end, 0.022f, 0.019f, costume.skin);
        if (costume.garment != Garment::Loincloth)
            body.limb(shoulder, mix(shoulder, arm.joint, 0.35f), 0.033f, 0.03f, costume.cloth);
        body.add(right ? costume.right_hand : costume.left_hand,
                 at(arm.end) * aimed(right ? pose.right_aim : pose.left_aim));
    }
    return pose.fall > 0 ? body.placed(at(0, 0.3f * pose.fall, 0.05f * pose.fall) * pitched(-90 * pose.fall)) : body;
}

Pose mix(const Pose& from, const Pose& to, float share) {
    Pose pose;
    for (Vec3 Pose::*place : {&Pose::right_hand, &Pose::left_hand, &Pose::right_foot, &Pose::left_foot,
                              &Pose::right_aim, &Pose::left_aim}) {
        pose.*place = mix(from.*place, to.*place, share);
    }
    for (float Pose::*amount : {&Pose::crouch, &Pose::lean, &Pose::twist, &Pose::fall}) {
        pose.*amount = mix(from.*amount, to.*amount, share);
    }
    return pose;
}

Pose walking(float phase) {
    constexpr float kStride = 0.135f, kLift = 0.05f, kSwing = 0.095f;
    const float swing = wave(phase), lift = wave(phase + 0.25f);
    Pose pose;
    pose.right_foot = {0.042f, kStride * swing, kLift * std::max(lift, 0.f)};
    pose.left_foot = {-0.042f, -kStride * swing, kLift * std::max(-lift, 0.f)};
    pose.right_hand.y -= kSwing * swing;
    pose.left_hand.y += kSwing * swing;
    pose.crouch = 0.018f * swing * swing;
    pose.lean = 3;
    pose.twist = -5 * swing;
    return pose;
}

Pose hammering(float phase) {
    Pose raised = braced(), struck = braced();
    raised.right_hand = {0.09f, 0.06f, 0.78f};
    raised.left_hand = {-0.02f, 0.12f, 0.68f};
    raised.right_aim = {0, -0.5f, 1};
    raised.lean = -5;
    struck.right_hand = {0.04f, 0.27f, 0.38f};
    struck.left_hand = {-0.02f, 0.22f, 0.38f};
    struck.right_aim = {0, 1, -0.25f};
    struck.lean = 24;
    return mix(raised, struck, there_and_back(phase * phase));
}

Pose stooping(float phase) {
    Pose pose = braced();
    pose.crouch = 0.08f + 0.02f * wave(phase);
    pose.lean = 48 + 8 * wave(phase);
    pose.right_hand = {0.07f, 0.22f + 0.07f * wave(phase), 0.19f};
    pose.left_hand = {-0.07f, 0.22f - 0.05f * wave(phase), 0.22f};
    pose.right_aim = {0, 1, -0.7f};
    return pose;
}

Pose orating(float phase) {
    Pose pose;
    pose.right_hand = mix(Vec3{0.13f, 0.18f, 0.5f}, Vec3{0.22f, 0.14f, 0.76f}, there_and_back(phase));
    pose.left_hand = {-0.05f, 0.09f, 0.49f};
    pose.twist = 12 * wave(phase);
    return pose;
}

Pose thrusting(float phase) {
    Pose ready = braced();
    ready.right_hand = {0.14f, -0.08f, 0.56f};
    ready.left_hand = {-0.06f, 0.16f, 0.5f};
    ready.right_aim = {-0.08f, 1, 0.1f};
    ready.twist = -20;
    Pose lunge = ready;
    lunge.right_hand = {0.06f, 0.32f, 0.54f};
    lunge.left_hand = {-0.14f, 0.08f, 0.46f};
    lunge.lean = 16;
    lunge.twist = 18;
    lunge.crouch = 0.05f;
    return mix(ready, lunge, there_and_back(phase));
}

Pose dying(float progress) {
    Pose fallen;
    fallen.right_hand = {0.28f, -0.02f, 0.7f};
    fallen.left_hand = {-0.25f, -0.02f, 0.45f};
    fallen.right_aim = {1, 0, 0.4f};
    fallen.right_foot = {0.1f, 0, 0.06f};
    Pose pose = mix(Pose{}, fallen, smooth_step(0, 0.6f, progress));
    pose.crouch = 0.1f * std::sin(progress * kPi);
    pose.fall = smooth_step(0.15f, 0.9f, progress);
    return pose;
}

}  // namespace art
