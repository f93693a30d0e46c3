#pragma once

#include <cstdint>
#include <span>

namespace orvo {

// One buffer of a screen's size, but at least 1,200,000 bytes, that anyone may use until they return.
std::span<std::uint8_t> scratch_buffer();
// False when the memory is not there; the buffer is then empty.
bool allocate_scratch_buffer();
void free_scratch_buffer();

}  // namespace orvo
