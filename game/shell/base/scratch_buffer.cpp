#include "game/shell/base/scratch_buffer.h"

#include <algorithm>
#include <new>
#include <vector>

#include "game/shell/base/screen.h"

namespace orvo {
namespace {

constexpr int kLeastBytes = 1'200'000;

std::vector<std::uint8_t> buffer;

}  // namespace

std::span<std::uint8_t> scratch_buffer() {
    if (buffer.empty()) allocate_scratch_buffer();
    return buffer;
}

bool allocate_scratch_buffer() {
    free_scratch_buffer();
    try {
        buffer.assign(std::max(screen_width * screen_height * 2, kLeastBytes), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void free_scratch_buffer() { buffer = std::vector<std::uint8_t>(); }

}  // namespace orvo
