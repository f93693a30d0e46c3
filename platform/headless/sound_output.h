#pragma once

#include <span>

#include "platform/sound.h"

// The sound output of the back end without a window: it is mixed as virtual time passes, and kept for a while.
namespace platform::headless {

void mix_elapsed_sound(int milliseconds);

// The newest output, of up to ten seconds.
std::span<const SoundFrame> recent_sound(int milliseconds);

// The largest magnitude since the output was opened.
int loudest_sample();

// Without a device the output cannot be opened.
void set_sound_device_present(bool present);

}  // namespace platform::headless
