#pragma once

#include <span>
#include <string>

#include "platform/sound.h"

// What the common half of the layer needs of a back end.
namespace platform {

// The home folder when ORVO_HOME names none.
std::string default_home();

// While the output is open the back end calls `mix_sound`, from any thread, for all that it plays.
bool open_sound_output(int buffer_frames);
void close_sound_output();
void mix_sound(std::span<SoundFrame> output);

}  // namespace platform
