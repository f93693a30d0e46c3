#include "game/shell/save/compressed_block.h"

#include <algorithm>

#include "game/shell/base/log.h"
#include "game/shell/base/scratch_buffer.h"
#include "platform/implode.h"

namespace orvo {
namespace {

// Any other header is the length of the imploded bytes.
constexpr std::uint32_t kRawBlock = 0x80000000;
constexpr std::uint32_t kZeroBlock = 0;

// The compressor hands its output on in pieces no larger than this.
constexpr std::size_t kImplodeOutputPiece = 4096;

// Where the compressor's output goes: no further than the block's own length, for a block that does not shrink is
// stored raw.
struct ImplodeOutput {
    ByteSpan destination;
    std::size_t position = 0;
    std::size_t output_count = 0;
    bool error = false;
};

void take_imploded_piece(ImplodeOutput& out, ConstByteSpan piece) {
    if (out.error) return;
    out.output_count += piece.size();
    const std::size_t room = out.destination.size() - out.position;
    if (room == 0) {
        log_line("ERR:COMP2 Out of buffer space.");
        out.error = true;
    } else if (room < piece.size()) {
        log_line("ERR:COMP1 Corrupt.");
        out.error = true;
    } else {
        std::ranges::copy(piece, out.destination.begin() + out.position);
        out.position += piece.size();
    }
}

}  // namespace

bool write_compressed_block(Bytes& file, ConstByteSpan data) {
    if (data.size() > kLargestBlock) return false;
    ImplodeOutput out{scratch_buffer().first(data.size())};
    const Bytes imploded = platform::implode(data);
    for (std::size_t at = 0; at < imploded.size(); at += kImplodeOutputPiece) {
        take_imploded_piece(out,
                            ConstByteSpan(imploded).subspan(at, std::min(kImplodeOutputPiece, imploded.size() - at)));
    }
    if (!out.error) {
        append_value(file, static_cast<std::uint32_t>(out.position));
        append_bytes(file, out.destination.first(out.position));
    } else {
        log_line("ERR:COMP Error occurred while compressing.");
        append_value(file, kRawBlock);
        append_bytes(file, data);
    }
    return true;
}

bool read_compressed_block(ByteReader& file, ByteSpan buffer) {
    if (buffer.size() > kLargestBlock) return false;
    const auto header = file.read<std::uint32_t>();
    if (!header) return false;
    if (header == kRawBlock) return file.read_into(buffer);
    if (header == kZeroBlock) {
        std::ranges::fill(buffer, 0);
        return true;
    }
    // The imploded bytes pass through the scratch buffer, so no longer stream is taken.
    if (*header > scratch_buffer().size()) return false;
    const auto imploded = file.take(*header);
    if (!imploded) return false;
    if (platform::explode(*imploded, buffer) == buffer.size()) return true;
    log_line("ERR:COMP Error uncompressing.");
    return false;
}

}  // namespace orvo
