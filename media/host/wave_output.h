#pragma once

#include "sonter/wave_output.h"

namespace qv {

// The caller's output, or else the built-in one.
const QV_WaveOutput& wave_output();

}  // namespace qv
