#pragma once

// The window that a right-click opens on a tile: about its building, or about the land and the figures on it.

namespace orvo {

// Values of `hovered_text_button` in the window; the tooltips explain each one.
enum InfoTip {
    INFO_TIP_HELP = 10,
    INFO_TIP_CLOSE,
    INFO_TIP_NEXT_TRADE_BUILDING = 46,
    INFO_TIP_LIMIT = 51,
    INFO_TIP_ORDER,
    INFO_TIP_REFUSE_ALL,
    INFO_TIP_TRADE_ORDER,
};

// False when it does not open: in the editor, and when the click only clears the advice from the screen.
bool open_info_window(int tile);
void close_info_window();
void draw_info_window();
void draw_info_page();     // the same without the city behind it
void draw_info_subpage();  // the buttons, every frame
void info_window_input();

bool info_window_is_over_world_map();
int info_window_building();  // the id of the building that it shows
// Turns the open window to another building.
void info_window_show_building(int id);
void on_info_help_clicked();
// info_window_building_type() is declared with the dialog layouts, which need it.

}  // namespace orvo
