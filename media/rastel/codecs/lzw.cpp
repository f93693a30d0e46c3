#include <algorithm>
#include <bit>

#include "media/base/code_stream.h"
#include "media/base/heap.h"
#include "rastel.h"

using namespace qv;

namespace {

constexpr unsigned kClearCode = 256;
constexpr unsigned kFirstEntry = 257;
constexpr unsigned kCodeCount = 65536;
constexpr int kWidestCode = 16;
constexpr std::uint16_t kNoEntry = 0;

// Codes are as wide as the newest entry's, which `next_code` follows.
int code_width(unsigned next_code) { return std::min<int>(std::bit_width(next_code - 1), kWidestCode); }

// The entries that extend a string form a list, newest first.
struct Branch {
    std::uint16_t first_extension;
    std::uint16_t next_sibling;
    std::uint8_t last_byte;
};

struct Entry {
    std::uint16_t prefix;
    std::uint8_t last_byte;
};

unsigned extension_of(const Branch* tree, unsigned code, std::uint8_t byte) {
    unsigned entry = tree[code].first_extension;
    while (entry != kNoEntry && tree[entry].last_byte != byte) entry = tree[entry].next_sibling;
    return entry;
}

}  // namespace

uint32_t LZ_compress(void* destination, const void* source, uint32_t sourceLength) {
    const auto tree = sourceLength > 0 ? allocate_zeroed<Branch>(kCodeCount) : nullptr;
    if (!tree) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    CodeWriter writer{static_cast<std::uint8_t*>(destination)};
    unsigned next_code = kFirstEntry;
    unsigned code = bytes[0];
    for (uint32_t i = 1; i < sourceLength; ++i) {
        if (const unsigned longer = extension_of(tree.get(), code, bytes[i])) {
            code = longer;
            continue;
        }
        lz_put_code(writer, code_width(next_code), code);
        if (next_code == kCodeCount) {
            lz_put_code(writer, kWidestCode, kClearCode);
            std::fill_n(tree.get(), kCodeCount, Branch{});
            next_code = kFirstEntry;
        } else {
            tree[next_code] = {kNoEntry, tree[code].first_extension, bytes[i]};
            tree[code].first_extension = static_cast<std::uint16_t>(next_code++);
        }
        code = bytes[i];
    }
    lz_put_code(writer, code_width(next_code), code);
    lz_flush_code(writer);
    return writer.position;
}

uint32_t LZ_decompress(void* destination, const void* source, uint32_t sourceLength, uint32_t destinationLength) {
    const auto entries = allocate<Entry>(kCodeCount);
    const auto reversed = allocate<std::uint8_t>(kCodeCount);
    if (!entries || !reversed) return 0;
    auto* output = static_cast<std::uint8_t*>(destination);
    CodeReader reader{static_cast<const std::uint8_t*>(source), sourceLength};
    unsigned next_code = kFirstEntry;
    bool newest_unfinished = false;
    uint32_t written = 0;
    while (written < destinationLength) {
        const std::optional<unsigned> code = lz_get_code(reader, code_width(next_code));
        if (!code) break;
        if (*code == kClearCode) {
            next_code = kFirstEntry;
            newest_unfinished = false;
            continue;
        }
        if (*code >= next_code) return 0;

        // Every prefix is an older code, so the chain ends.
        unsigned length = 0;
        unsigned first = *code;
        for (; first >= kFirstEntry; first = entries[first].prefix) reversed[length++] = entries[first].last_byte;
        reversed[length++] = static_cast<std::uint8_t>(first);
        while (length > 0 && written < destinationLength) output[written++] = reversed[--length];

        // An entry ends in the first byte of the string after it. Until that is known it holds its own first byte,
        // which is right when the very next code names it. A full dictionary records nothing, and finishes nothing:
        // the clear code comes next.
        if (next_code == kCodeCount) continue;
        if (newest_unfinished) entries[next_code - 1].last_byte = static_cast<std::uint8_t>(first);
        newest_unfinished = true;
        entries[next_code++] = {static_cast<std::uint16_t>(*code), static_cast<std::uint8_t>(first)};
    }
    return written;
}
