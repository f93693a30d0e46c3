#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/shell/base/settings.h"

namespace orvo {

// A value for each difficulty, from very easy to impossible.
template <class T>
using ByDifficulty = std::array<T, kDifficultyCount>;

template <class T>
T at_difficulty(const ByDifficulty<T>& values) {
    return values[std::clamp(settings.difficulty, 0, kDifficultyCount - 1)];
}

// The share of a map's purse that the player starts with.
inline constexpr ByDifficulty<int> kFundsPercent = {150, 100, 100, 100, 80};

// The starting funds at the settings' difficulty.
inline int scale_funds_by_difficulty(int funds) {
    return static_cast<int>(static_cast<std::int64_t>(funds) * at_difficulty(kFundsPercent) / 100);
}

}  // namespace orvo
