#pragma once

#include <algorithm>
#include <array>

#include "game/shell/base/settings.h"

namespace orvo {

// A value for each difficulty, from very easy to impossible.
template <class T>
using ByDifficulty = std::array<T, kDifficultyCount>;

template <class T>
T at_difficulty(const ByDifficulty<T>& values) {
    return values[std::clamp(settings.difficulty, 0, kDifficultyCount - 1)];
}

}  // namespace orvo
