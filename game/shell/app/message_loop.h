#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/shell/base/hooks/message_boxes.h"

namespace orvo {

// Runs frames until the program is asked to end.
void run_message_loop();

// One pass of that loop: a frame, and the events that arrive before the next is due.
void run_loop_pass();

// When set, it is asked before a modal box opens; an answer from it stands for the player's.
extern std::function<std::optional<ModalAnswer>(std::string_view title, ModalButtons buttons)> modal_box_responder;

}  // namespace orvo
