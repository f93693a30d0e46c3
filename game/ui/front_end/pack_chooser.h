#pragma once

namespace orvo {

void redraw_pack_chooser();
void draw_pack_chooser();
void handle_pack_chooser_input();

// Once a frame of the city view: carries out what the chooser left to do.
void run_pending_pack_action();

// After a load: selects the settings' adventure if it is a tutorial pack, else clears the selection.
void select_pack_of_loaded_game();

}  // namespace orvo
