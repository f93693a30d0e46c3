#pragma once

#include "content/sound/kit/wave.h"

// Single notes, each with a peak near 1.
namespace sound {

// Semitones are counted as on a keyboard, where 69 is the A of 440 hertz.
float pitch_of(float semitone);

// A gut string, left to ring out.
Wave lyre(float pitch);

// How a blown or sung note sounds.
struct Timbre {
    float harmonics[7];
    float rise;
    float fall;
    float breath;
    float vibrato;  // as a share of the pitch
};

constexpr Timbre kFlute{{0.8f, 0.2f, 0.1f, 0.025f, 0.012f}, 0.07f, 0.11f, 0.2f, 0.005f};
constexpr Timbre kReed{{0.55f, 0.2f, 0.3f, 0.1f, 0.11f, 0.035f, 0.025f}, 0.04f, 0.07f, 0.1f, 0.004f};
constexpr Timbre kHorn{{0.55f, 0.4f, 0.24f, 0.13f, 0.06f, 0.03f, 0.012f}, 0.08f, 0.14f, 0.04f, 0.0015f};
constexpr Timbre kDrone{{0.7f, 0.3f, 0.12f, 0.05f, 0.02f}, 0.6f, 0.8f, 0.08f, 0.001f};

// The note dies away after its length.
Wave blown(Dice& dice, const Timbre& timbre, float pitch, float seconds);

// A frame drum, struck in the middle and at the rim.
Wave drum_low(Dice& dice, float pitch = 78);
Wave drum_rim(Dice& dice);

// A small bronze bell or finger cymbal.
Wave chime(float pitch, float decay = 0.5f);

}  // namespace sound
