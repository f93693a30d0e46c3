#pragma once

#include "content/art/modeller/puppet.h"

namespace art {

// In the order of their statues: Orvo, Poseidon, Hades, Demeter, Athena, Artemis, Apollo, Ares, Hephaistos,
// Aphrodite, Hermes and Dionysus.
constexpr int kGodCount = 12;
constexpr int kHermes = 10;
Costume god_costume(int god);

constexpr int kHeroCount = 6;
Costume hero_costume(int hero);

// The many-headed beast that stands for every monster.
struct MonsterPose {
    float phase = 0;
    float rear = 0;    // 1 with its heads drawn up and back
    float strike = 0;  // 1 with them thrust out
    float slump = 0;   // 1 dead
};
Model monster(const MonsterPose& pose);

}  // namespace art
