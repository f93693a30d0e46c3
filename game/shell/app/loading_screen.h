#pragma once

#include <string_view>

namespace orvo {

void load_sprite_sets_with_progress();

// A boxed line below the middle of the screen, in letters that need no sprite set.
void draw_startup_message(std::string_view text);

}  // namespace orvo
