#pragma once

// What a load or a new game must tell the screens.
namespace orvo {

// Selects the side panel's current kind of overseer again, with the advisor window closed.
void reselect_overseer();

// Turns the overlay off and selects the first overseer.
void reset_side_panel_for_new_city();

// Places the message ticker for the screen size and counts its messages again.
void init_message_list_panel();

// Forgets the building and the figure that the debug panels watch.
void clear_debug_selection();

void mark_campaign_map_dirty();

}  // namespace orvo
