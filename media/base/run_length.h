#pragma once

#include <cstdint>

// Run-length packets over elements of any size. A header byte h, read as signed, is followed by h + 1 elements when it
// is 0 or more, and otherwise by one element that stands for several.
namespace qv {

constexpr int kLongestPacket = 128;
constexpr int kNoOperation = -128;

// How many elements a negative header stands for.
enum class RunHeader {
    PackBits,  // 1 - h, and none for -128
    HighBit,   // its low seven bits, plus 1
};

// Both return the bytes written.
std::uint32_t encode_runs(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t count,
                          std::uint32_t element_size, RunHeader style = RunHeader::PackBits);

// Starts at `position` in the source and leaves it after the last packet read. A packet that would pass `count`
// elements, or `source_length` bytes from the start, is cut.
std::uint32_t decode_runs(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t source_length,
                          std::uint32_t element_size, std::uint32_t count, std::uint32_t& position,
                          RunHeader style = RunHeader::PackBits);

}  // namespace qv
