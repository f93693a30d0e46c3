#pragma once

#include "rastel/window.h"

namespace qv {

// The caller's display, or else the built-in one.
const QV_Display& display();

}  // namespace qv
