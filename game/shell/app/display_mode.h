#pragma once

namespace orvo {

// Sets the display up for the settings' screen mode and full-screen flag. When that cannot be done it falls back on
// other modes, and the one that worked stays in the settings.
bool enter_display_mode();

// Does nothing on the screens that could not be laid out again.
void switch_resolution(int mode);
void toggle_full_screen();

// Sets the display up again when the driver has dropped it.
void restore_surfaces();

}  // namespace orvo
