#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

// Codes of up to 16 bits, packed lowest bit first into little-endian 32-bit words.
namespace qv {

struct CodeWriter {
    std::uint8_t* output;
    std::uint32_t position = 0;  // bytes written
    std::uint64_t pending = 0;
    int pending_bits = 0;
};

struct CodeReader {
    const std::uint8_t* input;
    std::uint32_t length;
    std::uint32_t position = 0;
    std::uint64_t pending = 0;
    int pending_bits = 0;
};

constexpr int kCodeWordBytes = 4;
constexpr int kCodeWordBits = 32;

// Stores the word being filled, if it holds anything.
inline void lz_flush_code(CodeWriter& writer) {
    if (writer.pending_bits == 0) return;
    const auto word = static_cast<std::uint32_t>(writer.pending);
    std::memcpy(writer.output + writer.position, &word, kCodeWordBytes);
    writer.position += kCodeWordBytes;
    writer.pending >>= kCodeWordBits;
    writer.pending_bits = writer.pending_bits > kCodeWordBits ? writer.pending_bits - kCodeWordBits : 0;
}

inline void lz_put_code(CodeWriter& writer, int width, unsigned code) {
    writer.pending |= std::uint64_t{code} << writer.pending_bits;
    writer.pending_bits += width;
    if (writer.pending_bits >= kCodeWordBits) lz_flush_code(writer);
}

// Nothing when the code needs another word and no whole one is left.
inline std::optional<unsigned> lz_get_code(CodeReader& reader, int width) {
    if (reader.pending_bits < width) {
        if (reader.length - reader.position < kCodeWordBytes) return std::nullopt;
        std::uint32_t word;
        std::memcpy(&word, reader.input + reader.position, kCodeWordBytes);
        reader.position += kCodeWordBytes;
        reader.pending |= std::uint64_t{word} << reader.pending_bits;
        reader.pending_bits += kCodeWordBits;
    }
    const auto code = static_cast<unsigned>(reader.pending & ((1u << width) - 1));
    reader.pending >>= width;
    reader.pending_bits -= width;
    return code;
}

}  // namespace qv
