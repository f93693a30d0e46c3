#pragma once

#include <initializer_list>

#include "content/sound/kit/wave.h"

// The noises that effects are put together from. Each has a peak near 1 and is a little different every time.
namespace sound {

// ---- Things struck ----

Wave wood(Dice& dice, float pitch = 420);
Wave stone(Dice& dice, float pitch = 1300);
Wave bronze(Dice& dice, float pitch = 900, float decay = 0.12f);
Wave jar(Dice& dice, float pitch = 620);
Wave thud(Dice& dice, float pitch = 110);
Wave bowstring(Dice& dice);
Wave coins(Dice& dice);
Wave hoof(Dice& dice);

// ---- Air, earth, fire and water ----

// Noise in a band that slides from one pitch to another.
Wave rush(Dice& dice, float seconds, float from, float to, float sharpness = 1);
Wave swish(Dice& dice, float seconds = 0.18f);
Wave wind(Dice& dice, float seconds);
Wave leaves(Dice& dice, float seconds);
Wave rumble(Dice& dice, float seconds);
Wave falling_stones(Dice& dice, float seconds);
Wave flames(Dice& dice, float seconds);
Wave bubbles(Dice& dice, float seconds, float pitch, float per_second);
Wave splash(Dice& dice, float seconds = 0.7f);
Wave surf(Dice& dice, float seconds);
Wave creak(Dice& dice, float seconds = 0.6f);
Wave saw(Dice& dice);
Wave cart(Dice& dice, float seconds);

// ---- Voices ----

// The two resonances of a mouth.
struct Vowel {
    float first;
    float second;
};

constexpr Vowel kAh{720, 1150};
constexpr Vowel kEh{560, 1750};
constexpr Vowel kOh{480, 860};
constexpr Vowel kOo{330, 780};
constexpr Vowel kUh{580, 1200};

struct Cry {
    float seconds;
    float pitch;      // at its height, a quarter of the way through
    float end_share;  // the last pitch, as a share of that
    Vowel vowel;
    float hoarseness = 0.15f;
    float shakes_per_second = 0;
};

Wave cry(Dice& dice, const Cry& cry);
// People talking, too far off to be understood.
Wave murmur(Dice& dice, float seconds, int people);
Wave applause(Dice& dice, float seconds);
Wave bird(Dice& dice);
Wave cricket(Dice& dice, float seconds);

// ---- Tunes ----

// Semitones, one after another.
Wave plucked_run(std::initializer_list<int> semitones, float spacing);
Wave chimed_run(std::initializer_list<int> semitones, float spacing);
Wave held_chord(Dice& dice, std::initializer_list<int> semitones, float seconds);

// ---- Putting together ----

// `make()` so many times, about `spacing` apart.
template <class Make>
Wave repeated(Dice& dice, int count, float spacing, Make&& make) {
    Wave wave;
    for (int i = 0; i < count; ++i) {
        const Wave one = make();
        const float at = spacing * (i + dice.between(0, 0.14f));
        wave.add(at, one, dice.between(0.65f, 1));
    }
    return wave;
}

// `make()` so many times, at any moment of the time.
template <class Make>
Wave scattered(Dice& dice, int count, float seconds, Make&& make) {
    Wave wave;
    for (int i = 0; i < count; ++i) {
        const Wave one = make();
        const float at = dice.between(0, seconds);
        wave.add(at, one, dice.between(0.2f, 1));
    }
    return wave.normalised();
}

Wave after(float seconds, const Wave& wave);
Wave echoing(const Wave& wave, float share, float seconds = 0.8f);

}  // namespace sound
