#pragma once

// The message window's button that shows where the selected message's news happened.
namespace orvo {

// Centres the city view there and shows it.
void go_to_message_location();

// The places of an outbreak are shown in turn, one a click; the city view comes back with the last.
void go_to_next_message_location();
// Makes the first of them the next.
void rewind_message_locations();

}  // namespace orvo
