#pragma once

#include <cstdint>

namespace orvo {

// The generator behind every chance of the simulation. It is saved, so a loaded game goes on as it would have.
struct RandomState {
    std::uint32_t register_a;
    std::uint32_t register_b;
    std::int32_t random_a15;
    std::int32_t random_a7;
};
extern RandomState random_state;

void random_seed();
void random_warm_up();

// Steps the generator and gives the new 15-bit value, 0..32767.
int random_next();

// The low bits of the last step; these do not step.
inline int random_a15() { return random_state.random_a15; }
inline int random_a7() { return random_state.random_a7; }
inline int random_a5() { return random_state.random_a7 & 0x1F; }
inline int random_a3() { return random_state.random_a7 & 0x7; }

// A second generator, for music and ambience, so that sound never changes the course of a game.
void seed_sound_random(std::uint32_t seed);
int sound_random();             // 0..32767
int sound_random_below(int n);  // 0..n - 1

}  // namespace orvo
