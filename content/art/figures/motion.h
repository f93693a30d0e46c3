#pragma once

#include "content/art/kit/gallery.h"
#include "content/art/modeller/puppet.h"
#include "content/art/modeller/sprites.h"

namespace art {

// The game puts a figure's anchor this far from the middle of its tile.
constexpr Point kFigureAnchor{2, 8};

// Where an image of a group of frames and directions lies in its motion.
struct Moment {
    float time;
    float direction;
};
enum class Timing { Loop, Once };
Moment moment_of(ImageGroup group, int index, Timing timing = Timing::Loop);

Sprite walker_sprite(const Model& model, const View& view = {});

// Every frame and direction of a group.
void paint_motion(Gallery& gallery, ImageGroup group, const Motion& motion, Timing timing = Timing::Loop,
                  const View& view = {});

// How a person holds a tool or a load, whatever the legs are doing.
enum class Carry { Swing, Staff, Shoulder, BothHands, Overhead, Push, Stoop, Arms };
Pose walking_with(Carry carry, float phase);

Motion acting(const Costume& costume, std::function<Pose(float)> pose);
void paint_walk(Gallery& gallery, ImageGroup group, const Costume& costume, Carry carry = Carry::Swing);
// Walking and dying.
void paint_person(Gallery& gallery, ImageGroup walk, ImageGroup die, const Costume& costume,
                  Carry carry = Carry::Swing);

// Standing about, looking from side to side.
Pose idling(float phase);
Pose kneeling(Pose pose);
Pose sitting(Pose pose);

// Tools, gripped at the origin.
Model staff(float length = 0.5f);
// A handle with a head across it: an axe, a pick or a hammer.
Model hafted(Vec3 head_radii, float length = 0.3f);
Model club();
Model sword();
Model bow();

}  // namespace art
