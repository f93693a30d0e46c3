#pragma once

#include "media/rastel/blit/spans.h"

// The shift blend of 16-bit pixels, a whole vector of them at a time, in the vector unit's own steps: the vectoriser
// widens the products of a weight for each pixel to 32 bits, where these keep every product in 16.
namespace qv {

// Draws the first pixels of a span of 5-5-5 or 5-6-5 pixels, as many as fill whole vectors, and returns how many; the
// rest are the plain loops' to draw. It draws none where the fresh pixels lie in the row just before those they go to,
// where each pixel must read the ones drawn before it.
int shift_blend_vectors(std::uint32_t format, const Span& span);

}  // namespace qv
