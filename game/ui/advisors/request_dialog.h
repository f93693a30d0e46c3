#pragma once

namespace orvo {

// Asks whether to meet a request, or says why it cannot be met. `code` is what request_readiness gives for the event.
void show_request_dialog(int code, int event);
// The same for a row of `active_requests`.
void request_row_action(int row);

}  // namespace orvo
