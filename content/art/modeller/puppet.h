#pragma once

#include <optional>

#include "content/art/modeller/model.h"

// Every person is this one jointed puppet. It stands on the origin with +y ahead and +x to its right; `facing` turns
// it. A pose says where hands and feet are, and the elbows and knees follow.
namespace art {

constexpr float kPersonHeight = 0.78f;

enum class Garment { Loincloth, Tunic, Robe, Armour };
enum class Headwear { Bare, LongHair, Headband, Cap, SunHat, Veil, Wreath, Helmet, Crown };

struct Costume {
    Garment garment = Garment::Tunic;
    Colour cloth = kWhitewash;
    Colour trim = kTerracotta;  // hem, belt, cap and crest
    Headwear headwear = Headwear::Bare;
    Colour hair = rgb(0x3A2616);
    bool beard = false;
    std::optional<Colour> cloak{};
    Colour skin = kSkin;

    Model right_hand{};  // gripped at its origin; its z axis follows the pose's aim
    Model left_hand{};
    Model load{};  // moves with the trunk; its origin is at the base of the neck
    Model hat{};   // moves with the head; its origin is the head's centre
};

struct Pose {
    Vec3 right_hand{0.125f, 0.015f, 0.35f};
    Vec3 left_hand{-0.125f, 0.015f, 0.35f};
    Vec3 right_foot{0.045f, 0, 0};
    Vec3 left_foot{-0.045f, 0, 0};
    Vec3 right_aim = kUp;
    Vec3 left_aim = kUp;
    float crouch = 0;  // how far the hips sink
    float lean = 0;    // degrees forward
    float twist = 0;   // degrees
    float fall = 0;    // 0 upright, 1 flat on the back
};

Model puppet(const Costume& costume, const Pose& pose = {});

Pose mix(const Pose& from, const Pose& to, float share);

// Cycles: `phase` runs from 0 to 1.
Pose walking(float phase);
Pose hammering(float phase);
Pose stooping(float phase);
Pose orating(float phase);
Pose thrusting(float phase);

// `progress` runs from 0 to 1.
Pose dying(float progress);

}  // namespace art
