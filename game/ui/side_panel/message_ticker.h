#pragma once

namespace orvo {

bool message_ticker_input();  // true when it used the input
bool is_message_ticker_hovered();

}  // namespace orvo
