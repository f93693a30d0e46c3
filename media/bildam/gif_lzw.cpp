#include "media/bildam/gif_lzw.h"

#include <algorithm>
#include <bit>

#include "media/base/code_stream.h"
#include "media/base/heap.h"

namespace qv {
namespace {

constexpr unsigned kCodeCount = 1u << kWidestGifCode;

// Which codes are in use. Those below `clear` are single pixels, and those after `end` name the table's strings.
struct CodeSpace {
    explicit CodeSpace(int first_width) : initial_width(first_width), clear(1u << (first_width - 1)), end(clear + 1) {}

    bool full() const { return next == kCodeCount; }

    // Codes are as wide as the newest one.
    unsigned take_next() {
        width = std::bit_width(next);
        return next++;
    }

    void reset() { *this = CodeSpace(initial_width); }

    int initial_width;
    unsigned clear;
    unsigned end;
    unsigned next = end + 1;
    int width = initial_width;
};

// The encoder's strings, each found by its prefix and last pixel in an open hash table four times as large as the
// codes, so that a search seldom looks at more than one slot. A slot holds the string's key above its code, and a slot
// of 0 is free: no string's code is 0.
class StringTable {
public:
    static constexpr unsigned kNotFound = 0;

    void clear() { std::fill_n(slots_.get(), kSlotCount, kFree); }
    bool ready() const { return slots_ != nullptr; }

    // Where the string is, or where it would go.
    std::uint32_t* slot_of(unsigned prefix, std::uint8_t pixel) {
        const std::uint32_t key = prefix << kBitsPerPixel | pixel;
        for (std::uint32_t index = key * kHashFactor >> (kHashBits - kSlotBits);; index = (index + 1) & kSlotMask) {
            std::uint32_t* slot = &slots_[index];
            if (*slot == kFree || *slot >> kWidestGifCode == key) return slot;
        }
    }

    static unsigned code_in(const std::uint32_t* slot) { return *slot & (kCodeCount - 1); }

    static void fill(std::uint32_t* slot, unsigned prefix, std::uint8_t pixel, unsigned code) {
        *slot = (prefix << kBitsPerPixel | pixel) << kWidestGifCode | code;
    }

private:
    static constexpr int kBitsPerPixel = 8;
    static constexpr int kSlotBits = kWidestGifCode + 2;
    static constexpr std::uint32_t kSlotCount = 1u << kSlotBits;
    static constexpr std::uint32_t kSlotMask = kSlotCount - 1;
    static constexpr int kHashBits = 32;
    static constexpr std::uint32_t kHashFactor = 0x9E3779B1;  // 2^32 over the golden ratio, which spreads keys evenly
    static constexpr std::uint32_t kFree = 0;
    static_assert(kWidestGifCode + kWidestGifCode + kBitsPerPixel <= kHashBits, "a key and a code fit a slot");

    Owned<std::uint32_t[]> slots_ = allocate<std::uint32_t>(kSlotCount);
};

// The string of the prefix and the pixel becomes the next code, in the slot where its search ended; true, adding
// nothing, when every code is taken.
bool gif_dict_add(std::uint32_t* slot, CodeSpace& space, unsigned prefix, std::uint8_t pixel) {
    if (space.full()) return true;
    StringTable::fill(slot, prefix, pixel, space.take_next());
    return false;
}

// Every string of the decoder's table has been put out before, so an entry only says where.
struct Stretch {
    std::uint32_t start;
    std::uint32_t length;
};

// The new string is the one just decoded and the pixel that will follow it.
void gif_dict_add_decoded(Stretch* table, CodeSpace& space, Stretch decoded) {
    if (!space.full()) table[space.take_next()] = {decoded.start, decoded.length + 1};
}

// Copies a string put out before to the end of the output, which has `room` bytes left. The newest string ends in the
// first pixel of the copy, so pixels go in order, each after the ones it may repeat. A string that lies at least a
// chunk back goes a chunk at a time, and the last chunk's overrun is written over by the strings that follow.
constexpr std::uint32_t kChunkBytes = 16;

void repeat(std::uint8_t* output, Stretch from, std::uint32_t to, std::uint32_t room) {
    if (to - from.start >= kChunkBytes && from.length + kChunkBytes <= room) {
        for (std::uint32_t done = 0; done < from.length; done += kChunkBytes)
            std::memcpy(output + to + done, output + from.start + done, kChunkBytes);
        return;
    }
    for (std::uint32_t i = 0; i < from.length; ++i) output[to + i] = output[from.start + i];
}

}  // namespace

std::optional<std::uint32_t> gif_lzw_compress(std::uint8_t* output, const std::uint8_t* input, std::uint32_t length,
                                              int initial_width) {
    StringTable table;
    if (!table.ready()) return std::nullopt;
    table.clear();
    CodeSpace space(initial_width);
    CodeWriter writer{output};
    lz_put_code(writer, space.width, space.clear);
    for (std::uint32_t i = 0; i < length;) {
        unsigned prefix = input[i++];
        std::uint32_t* slot = nullptr;
        for (; i < length; ++i) {
            slot = table.slot_of(prefix, input[i]);
            const unsigned longer = StringTable::code_in(slot);
            if (longer == StringTable::kNotFound) break;
            prefix = longer;
        }
        lz_put_code(writer, space.width, prefix);
        if (i == length) break;
        if (gif_dict_add(slot, space, prefix, input[i])) {
            lz_put_code(writer, space.width, space.clear);
            space.reset();
            table.clear();
        }
    }
    lz_put_code(writer, space.width, space.end);
    lz_flush_code(writer);
    return writer.position;
}

std::optional<std::uint32_t> gif_lzw_decompress(std::uint8_t* output, const std::uint8_t* codes, std::uint32_t length,
                                                std::uint32_t most_pixels, int initial_width) {
    const auto table = allocate<Stretch>(kCodeCount);
    if (!table) return std::nullopt;
    CodeSpace space(initial_width);
    CodeReader reader{codes, length};
    std::uint32_t produced = 0;
    while (produced < most_pixels) {
        const unsigned code = lz_get_code(reader, space.width).value_or(space.end);
        if (code == space.end || code >= space.next) break;
        if (code == space.clear) {
            space.reset();
            continue;
        }
        Stretch decoded{produced, 1};
        if (code < space.clear) {
            output[produced] = static_cast<std::uint8_t>(code);
        } else {
            decoded.length = std::min(table[code].length, most_pixels - produced);
            repeat(output, {table[code].start, decoded.length}, produced, most_pixels - produced);
        }
        gif_dict_add_decoded(table.get(), space, decoded);
        produced += decoded.length;
    }
    return produced;
}

}  // namespace qv
