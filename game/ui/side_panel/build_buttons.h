#pragma once

// What the build menu needs of the side panel.

namespace orvo {

// The panel's left edge: that of the collapsed panel while it is collapsed, but never in the editor.
int current_panel_x();

// Makes the aesthetics overseer's button blink: there is a new monument to build.
void flash_aesthetics_button();

// Forgets that an overseer's advisor page is open.
void close_advisor_page();
// Leaving the world map or taking up a tool brings the panel back to the overseer's report, with no advisor page.
void return_panel_to_report();

}  // namespace orvo
