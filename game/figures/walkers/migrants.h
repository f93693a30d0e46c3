#pragma once

#include <cstdint>

namespace orvo {

enum class ImmigrantAction : uint8_t { Waiting = 6, ToHouse = 7, Entering = 8 };
enum class EmigrantAction : uint8_t { LeavingHouse = 6, ToRoad = 7, LeavingMap = 8 };
enum class VagrantAction : uint8_t { Resting = 6, ToHouse = 7, Entering = 8, LeavingMap = 9 };

}  // namespace orvo
