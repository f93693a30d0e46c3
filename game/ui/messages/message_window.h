#pragma once

#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/screen.h"
#include "game/ui/messages/rich_text.h"

// The window that shows a message of the log or a help page. `open_message_window` opens it.
namespace orvo {

constexpr int kMessagesHelpPage = 87;

void draw_message_window();
void draw_message_window_buttons();
void message_window_input();

void close_message_window();
// Returns to the help page whose link led to this one.
void message_window_back();

int shown_message_type();
const std::vector<Link>& shown_message_links();
ScreenId screen_under_message_window();

enum class PanelPart { Whole, Contents };

// Draws the side panel as the screen under the window has it.
void redraw_panel_under_message_window(PanelPart part);

}  // namespace orvo
