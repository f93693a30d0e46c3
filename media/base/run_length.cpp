#include "media/base/run_length.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace qv {
namespace {

// Elements of `Size` bytes, or of the size given at run time where Size is 0. A size known when compiling lets the
// compiler compare and copy an element in a register or two, in place of a call.
template <std::size_t Size>
struct Elements {
    const std::uint8_t* first;
    std::size_t count;
    std::size_t given_size;

    std::size_t size() const { return Size != 0 ? Size : given_size; }
    const std::uint8_t* at(std::size_t i) const { return first + i * size(); }
    bool same(std::size_t i, std::size_t j) const { return j < count && std::memcmp(at(i), at(j), size()) == 0; }
};

// The sizes of the pixels of images, which are worth a loop of their own.
constexpr std::size_t kLargestFixedSize = 4;

// Calls `work` with the element size as a constant, or with 0 where it is no common one.
template <class Work>
auto with_element_size(std::size_t size, Work work) {
    switch (size) {
        case 1: return work(std::integral_constant<std::size_t, 1>{});
        case 2: return work(std::integral_constant<std::size_t, 2>{});
        case 3: return work(std::integral_constant<std::size_t, 3>{});
        case kLargestFixedSize: return work(std::integral_constant<std::size_t, kLargestFixedSize>{});
        default: return work(std::integral_constant<std::size_t, 0>{});
    }
}

// A full run that is followed by something else gives up its last element to the next packet.
template <std::size_t Size>
std::size_t repeat_length(const Elements<Size>& elements, std::size_t start) {
    std::size_t run = 1;
    while (run < kLongestPacket && elements.same(start, start + run)) ++run;
    const bool followed_by_other = start + run < elements.count && !elements.same(start, start + run);
    return run == kLongestPacket && followed_by_other ? run - 1 : run;
}

template <std::size_t Size>
std::size_t literal_length(const Elements<Size>& elements, std::size_t start) {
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

template <std::size_t Size>
std::uint32_t encode_elements(std::uint8_t* destination, const Elements<Size>& elements, RunHeader style) {
    std::uint8_t* out = destination;
    for (std::size_t start = 0; start < elements.count;) {
        const std::size_t repeats = repeat_length(elements, start);
        const std::size_t stored = repeats > 1 ? 1 : literal_length(elements, start);
        *out++ = static_cast<std::uint8_t>(repeats > 1 ? run_header(repeats, style) : stored - 1);
        out = std::copy_n(elements.at(start), stored * elements.size(), out);
        start += std::max(repeats, stored);
    }
    return static_cast<std::uint32_t>(out - destination);
}

template <std::size_t Size>
std::uint32_t decode_elements(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t source_length,
                              std::uint32_t given_size, std::uint32_t count, std::uint32_t& position, RunHeader style) {
    const std::uint32_t element_size = Size != 0 ? Size : given_size;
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
            for (std::uint32_t i = 0; i < written; ++i, out += element_size)
                std::memcpy(out, source + position, element_size);
        }
        count -= written;
        position += stored * element_size;
        source_length = stored < promised ? 0 : source_length - stored * element_size;
    }
    return static_cast<std::uint32_t>(out - destination);
}

}  // namespace

std::uint32_t encode_runs(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t count,
                          std::uint32_t element_size, RunHeader style) {
    return with_element_size(element_size, [&](auto fixed) {
        return encode_elements(destination, Elements<fixed()>{source, count, element_size}, style);
    });
}

std::uint32_t decode_runs(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t source_length,
                          std::uint32_t element_size, std::uint32_t count, std::uint32_t& position, RunHeader style) {
    return with_element_size(element_size, [&](auto fixed) {
        return decode_elements<fixed()>(destination, source, source_length, element_size, count, position, style);
    });
}

}  // namespace qv
