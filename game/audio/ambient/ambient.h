#pragma once

#include <vector>

#include "game/audio/ambient/categories.h"
#include "game/audio/engine.h"

// Two layers of sound lie over the city. Layer 1 is one long sound at a time that drifts in, moves around the listener
// and drifts away. Layer 2 is short sounds of whatever the screen shows.
namespace orvo {

enum class AmbientPattern { RandomWalk, Circle, Line, CornerJumps };
enum class AmbientTurn { Clockwise, CounterClockwise, Either };

constexpr float kAtRandom = -1;

struct AmbientLayer1Entry {
    int sample = kNoSample;
    int rate_spread = 0;   // in hertz
    bool wobbles = false;  // its rate wanders through the spread; otherwise one rate is drawn from it
    int extent_x = 0;
    int extent_z = 0;
    AmbientPattern pattern = AmbientPattern::RandomWalk;
    float start = 0;  // degrees of a circle or the point 0..8 of a line, or kAtRandom
    float target = 0;
    AmbientTurn turn = AmbientTurn::Clockwise;
    float speed = 0;  // units or degrees a frame, or milliseconds between jumps
    int least_seconds = 0;
    int most_seconds = 0;
};

struct AmbientCategory {
    std::vector<int> samples;
    std::vector<int> unplayed;  // every file plays once before any plays again
    int weight = 0;
};

struct AmbientSounds {
    std::vector<AmbientLayer1Entry> layer1;
    Slots<AmbientCategory, kSoundCategories> categories;
    // A layer starts a sound in one frame out of so many.
    int layer1_frequency = 0;
    int layer2_frequency = 0;
};

extern AmbientSounds ambient_sounds;

void ambient_play_layer1(const AmbientLayer1Entry& entry);
bool ambient_layer1_playing();
// Moves the sound of layer 1 on by a frame.
void ambient_update();

void ambient_play_layer2();
void ambient_play_layer2_category(SoundCategory category, int pan);

void update_city_sound_channels();

}  // namespace orvo
