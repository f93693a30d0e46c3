#pragma once

#include "media/rastel/bitmap/blending.h"

// The inner loops of all blits and fills: they write a stretch of one row.
namespace qv {

// Whatever has to be converted, sampled or tested first is done this many pixels at a time, on the stack.
constexpr int kLongestSpan = 512;
using SpanPixels = std::uint8_t[3 * kLongestSpan];
using SpanBytes = std::uint8_t[kLongestSpan];

// The format of the fresh pixels for a destination: its own, except that single bits come as bytes.
constexpr std::uint32_t span_format(std::uint32_t format) {
    return format == QV_FORMAT_1BIT ? std::uint32_t{QV_FORMAT_GREY} : format;
}

struct Span {
    std::uint8_t* row;
    int x;
    int count;
    const std::uint8_t* fresh;
    const std::uint8_t* shown = nullptr;    // a flag for each pixel; without, all are drawn
    bool skips_zero = false;                // without flags: all but the fresh pixels of value 0
    const std::uint8_t* weights = nullptr;  // an alpha for each pixel; without, `alpha` holds for all
    int alpha = 0;
};

// A single bit cannot be blended: it is written when the old one weighs less than half.
void draw_span(std::uint32_t format, BlendForm form, const Span& span);

// Of the pixels that are `shown`, hides those that lie behind the stored depth and stores the depth of the others.
// A pixel's depth is `z`, plus its byte of the map if there is one.
void test_depths(std::uint8_t* stored, int count, const std::uint8_t* map, int z, std::uint8_t* shown);

}  // namespace qv
