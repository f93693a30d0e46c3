#pragma once

#include <string_view>

namespace orvo {

// False when the scratch buffer is missing, which shows after the first stage.
bool load_sprite_sets_with_progress(bool scratch_buffer_ready);

// A boxed line below the middle of the screen, in letters that need no sprite set.
void draw_startup_message(std::string_view text);

}  // namespace orvo
