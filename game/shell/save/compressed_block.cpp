#include "game/shell/save/compressed_block.h"

#include <algorithm>

#include "game/shell/base/log.h"
#include "platform/implode.h"

namespace orvo {
namespace {

// Any other header is the length of the imploded bytes.
constexpr std::uint32_t kRawBlock = 0x80000000;
constexpr std::uint32_t kZeroBlock = 0;

}  // namespace

bool write_compressed_block(Bytes& file, ConstByteSpan data) {
    if (data.size() > kLargestBlock) return false;
    const Bytes imploded = platform::implode(data);
    const bool fits = imploded.size() <= data.size();
    append_value(file, fits ? static_cast<std::uint32_t>(imploded.size()) : kRawBlock);
    append_bytes(file, fits ? imploded : data);
    return true;
}

bool read_compressed_block(ByteReader& file, ByteSpan buffer) {
    const auto header = file.read<std::uint32_t>();
    if (!header || buffer.size() > kLargestBlock) return false;
    if (header == kRawBlock) return file.read_into(buffer);
    if (header == kZeroBlock) {
        std::ranges::fill(buffer, 0);
        return true;
    }
    const auto imploded = header <= kLargestBlock ? file.take(*header) : std::nullopt;
    if (imploded && platform::explode(*imploded, buffer) == buffer.size()) return true;
    log_line("ERR:COMP Error uncompressing.");
    return false;
}

}  // namespace orvo
