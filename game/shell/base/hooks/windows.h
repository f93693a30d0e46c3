#pragma once

// What the rules ask of the screens.

namespace orvo {

// Has one of the side panel's alert buttons remember a tile. The kinds are 0..14.
void add_alert_location(int kind, int location);

// Shows a message type. With `use_context` its texts come from the selected entry of the message log.
void open_message_window(int type, bool embedded, bool use_context);

// Has the side panel's ticker count the message log again.
void init_message_list_panel();

void restart_tooltip_delay();

}  // namespace orvo
