#include "media/base/run_length.h"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

struct Elements {
    const std::uint8_t* first;
    std::size_t count;
    std::size_t size;

    const std::uint8_t* at(std::size_t i) const { return first + i * size; }
    bool same(std::size_t i, std::size_t j) const { return j < count && std::memcmp(at(i), at(j), size) == 0; }
};

// A full run that is followed by something else gives up its last element to the next packet.
std::size_t repeat_length(const Elements& elements, std::size_t start) {
    std::size_t run = 1;
    while (run < kLongestPacket && elements.same(start, start + run)) ++run;
    const bool followed_by_other = start + run < elements.count && !elements.same(start, start + run);
    return run == kLongestPacket && followed_by_other ? run - 1 : run;
}

std::size_t literal_length(const Elements& elements, std::size_t start) {
    std::size_t run = 1;
    while (run < kLongestPacket && start + run < elements.count && !elements.same(start + run, start + run + 1)) ++run;
    return run;
}

std::size_t run_header(std::size_t repeats, RunHeader style) {
    return style == RunHeader::PackBits ? 1 - repeats : kLongestPacket + repeats - 1;
}

std::uint32_t repeats_of(int header, RunHeader style) {
    return style == RunHeader::PackBits ? 1 - header : kLongestPacket + header + 1;
}

}  // namespace

std::uint32_t encode_runs(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t count,
                          std::uint32_t element_size, RunHeader style) {
    const Elements elements{source, count, element_size};
    std::uint8_t* out = destination;
    for (std::size_t start = 0; start < count;) {
        const std::size_t repeats = repeat_length(elements, start);
        const std::size_t stored = repeats > 1 ? 1 : literal_length(elements, start);
        *out++ = static_cast<std::uint8_t>(repeats > 1 ? run_header(repeats, style) : stored - 1);
        out = std::copy_n(elements.at(start), stored * element_size, out);
        start += std::max(repeats, stored);
    }
    return static_cast<std::uint32_t>(out - destination);
}

std::uint32_t decode_runs(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t source_length,
                          std::uint32_t element_size, std::uint32_t count, std::uint32_t& position, RunHeader style) {
    std::uint8_t* out = destination;
    while (count > 0 && source_length > 0 && element_size > 0) {
        const int header = static_cast<std::int8_t>(source[position++]);
        --source_length;
        if (header == kNoOperation && style == RunHeader::PackBits) continue;

        const std::uint32_t promised = header >= 0 ? header + 1 : 1;
        const std::uint32_t stored = std::min(promised, source_length / element_size);
        const std::uint32_t written = std::min(count, header >= 0 ? stored : stored * repeats_of(header, style));
        if (header >= 0) {
            out = std::copy_n(source + position, written * element_size, out);
        } else if (element_size == 1 && written > 0) {
            out = std::fill_n(out, written, source[position]);
        } else {
            for (std::uint32_t i = 0; i < written; ++i) out = std::copy_n(source + position, element_size, out);
        }
        count -= written;
        position += stored * element_size;
        source_length = stored < promised ? 0 : source_length - stored * element_size;
    }
    return static_cast<std::uint32_t>(out - destination);
}

}  // namespace qv
