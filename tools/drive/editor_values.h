#pragma once

#include <cstdint>
#include <string>

namespace drive {

// What the editors hold: the value `edited:NAME`.
std::int64_t edited_value(const std::string& name);

}  // namespace drive
