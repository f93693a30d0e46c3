#pragma once

#include <cstdint>

#include "rastel.h"

namespace qv {

// Null for a screen that has left its mode.
inline Bitmap* render_target(const Device3D& device) {
    return device.targetScreen ? device.targetScreen->drawBuffer : device.targetBitmap;
}

// A bitmap that goes with a render target: made by the same driver, and with the same user words.
inline int create_companion(Bitmap** out, const Bitmap& target, int width, int height, std::uint32_t format) {
    return target.methods->createBitmap(out, width, height, format, target.userWord1, target.userWord2, target.methods);
}

}  // namespace qv
