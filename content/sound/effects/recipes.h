#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content/sound/kit/wave.h"

namespace sound {

// Mean levels of the loudest moment of an effect. The sounds of the town keep well below the music; the blows of a
// fight and what the player does come nearer to it.
constexpr float kFaint = 0.022f;
constexpr float kSoft = 0.04f;
constexpr float kFirm = 0.05f;
constexpr float kClear = 0.085f;
constexpr float kLoud = 0.12f;

// How the files are made whose names, in small letters, fit one of the blank-separated patterns. The dice are seeded
// with the name, so that one recipe gives a whole family.
struct Recipe {
    std::string_view patterns;
    float loudness;
    Wave (*make)(Dice& dice);
};

// In each list the first recipe that fits is taken.
std::span<const Recipe> event_recipes();
std::span<const Recipe> city_recipes();
std::span<const Recipe> loop_recipes();

// By the file's name without its extension. These fail when no recipe fits.
Wave make_event_effect(const std::string& name);
Wave make_city_sound(const std::string& name);
Wave make_loop(const std::string& name);

}  // namespace sound
