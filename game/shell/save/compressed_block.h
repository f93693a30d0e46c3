#pragma once

#include <cstddef>

#include "game/shell/base/byte_io.h"

// A block is a 32-bit header and then its bytes: imploded, raw when that is no larger, or none for a block of zeros.
// Its reader must know how long it is.
namespace orvo {

constexpr std::size_t kLargestBlock = 1'200'000;

// False, and nothing written, for more than kLargestBlock bytes.
bool write_compressed_block(Bytes& file, ConstByteSpan data);

// False unless the block fills the buffer exactly.
bool read_compressed_block(ByteReader& file, ByteSpan buffer);

}  // namespace orvo
