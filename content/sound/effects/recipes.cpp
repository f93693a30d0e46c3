#include "content/sound/effects/recipes.h"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "content/pack/files.h"
#include "content/sound/effects/foley.h"

namespace sound {
namespace {

constexpr float kMoment = 0.15f;
constexpr float kHighestPeak = 0.6f;
constexpr float kInaudible = 0.0002f;
constexpr float kLowestPitch = 45;
constexpr float kHighestPitch = 6000;
constexpr float kLoopSeconds = 11;
constexpr float kLoopOverlap = 1;

const Recipe& recipe_for(std::span<const Recipe> recipes, const std::string& name) {
    for (const Recipe& recipe : recipes) {
        std::istringstream patterns{std::string(recipe.patterns)};
        for (std::string pattern; patterns >> pattern;) {
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return recipe;
        }
    }
    throw content::Error("no recipe makes the sound " + name);
}

Wave make(std::span<const Recipe> recipes, const std::string& name, float echo) {
    const Recipe& recipe = recipe_for(recipes, name);
    Dice dice(name);
    const Wave wave = echoing(recipe.make(dice), echo).above(kLowestPitch).below(kHighestPitch);
    return wave * std::min(recipe.loudness / wave.loudness(kMoment), kHighestPeak / wave.peak());
}

// A silent tail would only keep a voice busy.
Wave trimmed(Wave wave) {
    while (wave.size() > 1 && std::abs(wave.samples.back()) < kInaudible) wave.samples.pop_back();
    return wave.faded(0.001f, 0.02f);
}

}  // namespace

Wave make_event_effect(const std::string& name) { return trimmed(make(event_recipes(), name, 0.12f)); }

Wave make_city_sound(const std::string& name) { return trimmed(make(city_recipes(), name, 0.3f)); }

// What follows the loop's end is blended into its beginning.
Wave make_loop(const std::string& name) {
    Wave wave = make(loop_recipes(), name, 0.4f) + silence(kLoopSeconds + kLoopOverlap);
    const int length = frames_in(kLoopSeconds), overlap = frames_in(kLoopOverlap);
    for (int i = 0; i < overlap; ++i) {
        const float angle = kTurn / 4 * i / overlap;
        wave.samples[i] = wave.samples[i] * std::sin(angle) + wave.samples[length + i] * std::cos(angle);
    }
    wave.samples.resize(length);
    return wave;
}

}  // namespace sound
