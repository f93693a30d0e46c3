#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "sonter.h"

// Reading and writing frames of any format, and the fixed-point arithmetic of resampling.
namespace qv {

constexpr int kFractionBits = 16;
constexpr std::uint32_t kFixedOne = 1u << kFractionBits;

// Rounded down, and limited to what 32 bits hold.
constexpr std::uint32_t mul_div(std::uint32_t value, std::uint32_t multiplier, std::uint32_t divisor) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{value} * multiplier / divisor, UINT32_MAX));
}

// Both on the scale of signed 16-bit samples.
struct Frame {
    std::int32_t left;
    std::int32_t right;
};

struct SampleFormat {
    SampleFormat() = default;
    explicit SampleFormat(std::uint32_t word)
        : is16Bit((word & QV_SOUND_16BIT) != 0),
          isMono((word & QV_SOUND_LAYOUT_MASK) != QV_SOUND_STEREO),
          isSigned((word & QV_SOUND_SIGNED) != 0) {}

    // Where silence lies, on the 16-bit scale.
    int zero_level() const { return isSigned ? 0 : 0x8000; }

    bool is16Bit = false;
    bool isMono = false;
    bool isSigned = false;
};

// One of the four ways in which frames lie in memory. An 8-bit sample is the high byte of a 16-bit one.
template <class Sample, int channels>
struct Layout {
    static constexpr int kDroppedBits = 16 - 8 * sizeof(Sample);
    static constexpr std::size_t kFrameBytes = channels * sizeof(Sample);

    static Frame read(const void* data, std::size_t index, int zero_level) {
        const auto* frame = static_cast<const std::uint8_t*>(data) + index * kFrameBytes;
        return {load(frame, zero_level), load(frame + kFrameBytes - sizeof(Sample), zero_level)};
    }

    static void write(void* data, std::size_t index, Frame values, int zero_level) {
        auto* frame = static_cast<std::uint8_t*>(data) + index * kFrameBytes;
        if constexpr (channels == 1) {
            store(frame, (values.left + values.right) >> 1, zero_level);
        } else {
            store(frame, values.left, zero_level);
            store(frame + sizeof(Sample), values.right, zero_level);
        }
    }

private:
    // A caller's samples need not be aligned.
    static std::int16_t load(const std::uint8_t* at, int zero_level) {
        Sample sample;
        std::memcpy(&sample, at, sizeof sample);
        return static_cast<std::int16_t>((sample << kDroppedBits) - zero_level);
    }

    static void store(std::uint8_t* at, std::int32_t value, int zero_level) {
        const auto sample = static_cast<Sample>((value + zero_level) >> kDroppedBits);
        std::memcpy(at, &sample, sizeof sample);
    }
};

using Mono8 = Layout<std::uint8_t, 1>;
using Stereo8 = Layout<std::uint8_t, 2>;
using Mono16 = Layout<std::uint16_t, 1>;
using Stereo16 = Layout<std::uint16_t, 2>;

// Calls `work` with the format's layout, so that its loops are compiled once for each.
template <class Work>
void with_layout(SampleFormat format, Work work) {
    if (format.is16Bit) return format.isMono ? work(Mono16{}) : work(Stereo16{});
    return format.isMono ? work(Mono8{}) : work(Stereo8{});
}

}  // namespace qv
