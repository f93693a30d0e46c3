#include "game/ui/messages/message_selection.h"

#include "game/scenario/messages/message_log.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/buttons.h"

namespace orvo {

void step_message_selection() {
    const bool forward = widget_param != 0;
    if (forward ? message_log.selected >= message_log.count - 1 : message_log.selected <= 0) return;
    message_log.selected += forward ? 1 : -1;
    request_redraw();
}

}  // namespace orvo
