#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "rastel.h"

namespace qv {

// Rounds towards zero into the range of int. What is not a number gives 0.
inline int truncated(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

inline bool fits_int(double value) { return value >= INT32_MIN && value <= INT32_MAX; }

// A hair short of 2 pi, so that a walk round a circle stops before its start.
constexpr double kFullTurn = 6.2831853;

struct Angle {
    explicit Angle(float radians)
        : sin(static_cast<float>(std::sin(double{radians}))), cos(static_cast<float>(std::cos(double{radians}))) {}

    float sin, cos;
};

inline QV_Vector vector_of(const float* six) { return {six[0], six[1], six[2], {six[3], six[4], six[5]}}; }

enum ShadeChannel { kBlue, kGreen, kRed, kShadeChannels };

// One of the signed bytes of a vertex's shade or a light's colour.
constexpr int shade_channel(std::uint32_t shade, int channel) { return static_cast<std::int8_t>(shade >> 8 * channel); }

}  // namespace qv
