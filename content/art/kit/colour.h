#pragma once

#include <algorithm>

namespace art {

// Channels run from 0 to 1; they may pass 1 while light is being added.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;

    friend constexpr Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend constexpr Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
    friend constexpr Colour operator*(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }
};

constexpr Colour rgb(unsigned hex) { return {(hex >> 16) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f}; }

constexpr float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
constexpr float mix(float a, float b, float share) { return a + (b - a) * share; }
constexpr Colour mix(Colour a, Colour b, float share) { return a * (1 - clamp01(share)) + b * clamp01(share); }

// 0 at `from`, 1 at `to`, and eased in between.
constexpr float smooth_step(float from, float to, float value) {
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The palette of a sunlit Aegean town.
constexpr Colour kWhite = rgb(0xFFFFFF);
constexpr Colour kBlack = rgb(0x000000);
constexpr Colour kInk = rgb(0x2A1A0E);
constexpr Colour kWhitewash = rgb(0xF4EEE0);
constexpr Colour kMarble = rgb(0xEFEAE0);
constexpr Colour kLimestone = rgb(0xD9C9A6);
constexpr Colour kPanelStone = rgb(0xEADCBC);
constexpr Colour kGreyStone = rgb(0x9E9A90);
constexpr Colour kMudBrick = rgb(0xC49A6C);
constexpr Colour kOchre = rgb(0xCDAA6A);
constexpr Colour kTerracotta = rgb(0xC8623A);
constexpr Colour kStraw = rgb(0xD2B060);
constexpr Colour kTimber = rgb(0x94683E);
constexpr Colour kDarkTimber = rgb(0x5A3D25);
constexpr Colour kOlive = rgb(0x7F9552);
constexpr Colour kLeaf = rgb(0x588A38);
constexpr Colour kCypress = rgb(0x35603A);
constexpr Colour kSeaBlue = rgb(0x1C68A8);
constexpr Colour kDeepBlue = rgb(0x173C66);
constexpr Colour kPoolBlue = rgb(0x4DB4D2);
constexpr Colour kCrimson = rgb(0xB02C28);
constexpr Colour kPurple = rgb(0x74367E);
constexpr Colour kSaffron = rgb(0xEFB33A);
constexpr Colour kGold = rgb(0xE6BC4C);
constexpr Colour kBronze = rgb(0xB8823C);
constexpr Colour kSilver = rgb(0xCDD3DA);
constexpr Colour kSkin = rgb(0xDDA578);

}  // namespace art
