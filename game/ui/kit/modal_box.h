#pragma once

#include <optional>
#include <string_view>

#include "game/shell/base/hooks/message_boxes.h"

namespace orvo {

void open_modal_box();
// Draws the box; the answer, once a button was clicked.
std::optional<ModalAnswer> draw_modal_message_box(std::string_view title, std::string_view body, ModalButtons buttons);
void modal_box_input();

// What closing the box without a click stands for: the choice that does the least.
ModalAnswer declining_answer(ModalButtons buttons);

}  // namespace orvo
