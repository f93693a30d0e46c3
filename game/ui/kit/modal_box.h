#pragma once

#include <optional>
#include <string_view>

#include "game/shell/base/geometry.h"
#include "game/shell/base/hooks/message_boxes.h"

namespace orvo {

void open_modal_box();
// Draws the box; the answer, once a button was clicked.
std::optional<ModalAnswer> draw_modal_message_box(std::string_view title, std::string_view body, ModalButtons buttons);
void modal_box_input();

// The buttons of the box last drawn, and the middle of the one that gives an answer.
ModalButtons modal_box_buttons();
std::optional<Point> modal_button_position(ModalAnswer answer);

}  // namespace orvo
