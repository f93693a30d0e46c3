#pragma once

// What the rules ask of the screens.

namespace orvo {

// Adds a further place to the alert that was just raised.
void append_alert_location(int kind, int location);

constexpr int kAlertEventPlace = 14;  // the kind for a place where a scenario event has happened

// A mission is won, or lost: the second shows the picture of defeat and then the end-of-mission screen.
void open_victory_window();
void show_defeat_screens();

// Shows a message type. With `use_context` its texts come from the selected entry of the message log.
void open_message_window(int type, bool embedded, bool use_context);

// Lets the player choose the forces for the scenario event with this index, and send them.
void open_dispatch_window(int event);

void reset_tooltip_timer();

}  // namespace orvo
