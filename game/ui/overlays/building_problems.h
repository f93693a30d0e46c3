#pragma once

#include <cstdint>

namespace orvo {

// The bits of a building's `problem_flags`. A bit's number is also that of its icon.
enum Problem : std::uint32_t {
    PROBLEM_DECLINING = 0x001,
    PROBLEM_EMPTY = 0x002,
    PROBLEM_UNREST = 0x004,
    PROBLEM_PLAGUE = 0x008,
    PROBLEM_FIRE_RISK = 0x010,
    PROBLEM_DAMAGE = 0x020,
    PROBLEM_NO_WORKERS = 0x040,
    PROBLEM_FEW_WORKERS = 0x080,
    PROBLEM_SHUT_DOWN = 0x100,
    PROBLEM_NO_MATERIAL = 0x200,
    PROBLEM_NO_OFFERINGS = 0x400,
};

// Sets `problem_flags` and `carrier_blocked` of a building's main part.
void update_building_problems(int building_id);

}  // namespace orvo
