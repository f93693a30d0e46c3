#include "content/art/figures/motion.h"

namespace art {

Moment moment_of(ImageGroup group, int index, Timing timing) {
    constexpr float kOnlyView = 2.4f;
    const GroupLayout layout = layout_of(group);
    const int directions = std::max(layout.directions, 1), frames = std::max(layout.images / directions, 1);
    const float heading = static_cast<float>(index % directions);
    // Of sixteen headings, the odd ones are the eight directions.
    const float direction = directions == 1 ? kOnlyView : directions == 16 ? (heading - 1) / 2 : heading;
    return {static_cast<float>(index / directions) / std::max(frames - (timing == Timing::Once), 1), direction};
}

Sprite walker_sprite(const Model& model, const View& view) {
    Sprite sprite = figure_sprite(model, view);
    sprite.anchor = sprite.anchor + kFigureAnchor;
    return sprite;
}

void paint_motion(Gallery& gallery, ImageGroup group, const Motion& motion, Timing timing, const View& view) {
    gallery.keep_model(group, motion);
    gallery.paint(group, [=](int index) {
        const Moment moment = moment_of(group, index, timing);
        return walker_sprite(motion(moment.time).placed(facing(moment.direction)), view);
    });
}

Pose walking_with(Carry carry, float phase) {
    Pose pose = walking(phase);
    switch (carry) {
        case Carry::Swing: break;
        case Carry::Staff: pose.right_hand = {0.14f, 0.13f + 0.4f * pose.right_hand.y, 0.47f}; break;
        case Carry::Shoulder:
            pose.right_hand = {0.12f, 0.13f, 0.56f};
            pose.right_aim = {0, -1, 0.75f};
            break;
        case Carry::BothHands:
            pose.right_hand = {0.11f, 0.15f, 0.44f};
            pose.left_hand = {-0.11f, 0.15f, 0.44f};
            break;
        case Carry::Overhead: pose.right_hand = {0.14f, 0.03f, 0.8f}; break;
        case Carry::Push:
            pose.right_hand = {0.12f, 0.27f, 0.4f};
            pose.left_hand = {-0.12f, 0.27f, 0.4f};
            pose.lean = 16;
            break;
        case Carry::Stoop:
            pose.right_hand = {0.08f, 0.17f, 0.54f};
            pose.left_hand = {-0.08f, 0.17f, 0.54f};
            pose.lean = 20;
            break;
        case Carry::Arms:
            pose.right_hand = {0.15f, 0.1f, 0.46f};
            pose.left_hand = {-0.09f, 0.14f, 0.47f};
            break;
    }
    return pose;
}

Motion acting(const Costume& costume, std::function<Pose(float)> pose) {
    return [=](float time) { return puppet(costume, pose(time)); };
}

void paint_walk(Gallery& gallery, ImageGroup group, const Costume& costume, Carry carry) {
    paint_motion(gallery, group, acting(costume, [=](float phase) { return walking_with(carry, phase); }));
}

void paint_person(Gallery& gallery, ImageGroup walk, ImageGroup die, const Costume& costume, Carry carry) {
    paint_walk(gallery, walk, costume, carry);
    paint_motion(gallery, die, acting(costume, dying), Timing::Once);
}

Pose idling(float phase) { return {.right_hand = {0.14f, 0.12f, 0.47f}, .twist = 24 * std::sin(phase * kFullTurn)}; }

Pose kneeling(Pose pose) {
    constexpr float kSink = 0.16f;
    pose.crouch = kSink + 0.02f;
    pose.right_foot = {0.05f, -0.22f, 0};
    pose.right_hand.z = std::max(pose.right_hand.z - kSink, 0.1f);
    pose.left_hand.z = std::max(pose.left_hand.z - kSink, 0.1f);
    return pose;
}

Pose sitting(Pose pose) {
    pose = kneeling(pose);
    pose.right_foot = {0.06f, 0.15f, 0};
    pose.left_foot = {-0.06f, 0.15f, 0};
    return pose;
}

Model staff(float length) { return Model().rod({0, 0, -0.45f}, {0, 0, length - 0.15f}, 0.011f, kTimber); }

Model hafted(Vec3 head_radii, float length) {
    return Model()
        .rod({0, 0, -0.06f}, {0, 0, length}, 0.012f, kTimber)
        .ellipsoid({0, 0.02f, length - 0.02f}, head_radii, metal(kGreyStone));
}

Model club() { return Model().limb({0, 0, -0.03f}, {0, 0, 0.27f}, 0.013f, 0.038f, kDarkTimber); }

Model sword() {
    return Model()
        .ellipsoid({0, 0, 0.15f}, {0.008f, 0.022f, 0.14f}, metal(kSilver))
        .rod({0, -0.04f, 0.03f}, {0, 0.04f, 0.03f}, 0.009f, kGold);
}

Model bow() {
    const auto limb = [](int step) { return Vec3{0, -0.012f * step * step, 0.08f * step}; };
    Model weapon;
    for (int step = -3; step < 3; ++step) weapon.rod(limb(step), limb(step + 1), 0.011f, kDarkTimber);
    return weapon.rod(limb(-3), limb(3), 0.004f, kWhitewash);
}

}  // namespace art
