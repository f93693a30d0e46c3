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

// The strings that extend a prefix form a chain, newest first.
struct Link {
    std::uint16_t chain_head;
    std::uint16_t next_in_chain;
    std::uint8_t last_pixel;
};
constexpr unsigned kEndOfChain = 0;

unsigned gif_dict_find(const Link* table, unsigned prefix, std::uint8_t pixel) {
    unsigned code = table[prefix].chain_head;
    while (code != kEndOfChain && table[code].last_pixel != pixel) code = table[code].next_in_chain;
    return code;
}

// True when the table is full, and nothing was added.
bool gif_dict_add(Link* table, CodeSpace& space, unsigned prefix, std::uint8_t pixel) {
    if (space.full()) return true;
    const unsigned code = space.take_next();
    table[code] = {kEndOfChain, table[prefix].chain_head, pixel};
    table[prefix].chain_head = static_cast<std::uint16_t>(code);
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

// The newest string ends in the first pixel of the copy, so the last pixel goes by itself.
void repeat(const std::uint8_t* from, std::uint32_t length, std::uint8_t* to) {
    std::memcpy(to, from, length - 1);
    to[length - 1] = from[length - 1];
}

}  // namespace

std::optional<std::uint32_t> gif_lzw_compress(std::uint8_t* output, const std::uint8_t* input, std::uint32_t length,
                                              int initial_width) {
    const auto table = allocate_zeroed<Link>(kCodeCount);
    if (!table) return std::nullopt;
    CodeSpace space(initial_width);
    CodeWriter writer{output};
    lz_put_code(writer, space.width, space.clear);
    for (std::uint32_t i = 0; i < length;) {
        unsigned prefix = input[i++];
        for (; i < length; ++i) {
            const unsigned longer = gif_dict_find(table.get(), prefix, input[i]);
            if (longer == kEndOfChain) break;
            prefix = longer;
        }
        lz_put_code(writer, space.width, prefix);
        if (i < length && gif_dict_add(table.get(), space, prefix, input[i])) {
            lz_put_code(writer, space.width, space.clear);
            space.reset();
            std::fill_n(table.get(), space.clear, Link{});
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
            repeat(output + table[code].start, decoded.length, output + produced);
        }
        gif_dict_add_decoded(table.get(), space, decoded);
        produced += decoded.length;
    }
    return produced;
}

}  // namespace qv
