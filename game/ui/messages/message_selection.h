#pragma once

namespace orvo {

// A button's handler: selects the next message of the log, or with a `widget_param` of 0 the one before.
void step_message_selection();

}  // namespace orvo
