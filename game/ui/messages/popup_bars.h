#pragma once

namespace orvo {

// Once a frame: ages and draws the advice over the city view.
void update_popup_messages();

}  // namespace orvo
