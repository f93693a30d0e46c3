#pragma once

#include "game/ui/kit/buttons.h"

namespace orvo {

// The vertical scroll bar of a list. Its window reads `first` to draw the rows.
struct ScrollBar {
    int x = 0;
    int y = 0;
    int height = 0;
    int total = 0;
    int first = 0;
    int visible = 0;
    bool dragging = false;
    int drag_offset = 0;
    int track_length = 0;
    int track_top = 0;
    int track_tiles = 0;
    UiTextButton arrows[2];
};

void scrollbar_init(ScrollBar& bar, int x, int y, int height, int total, int visible);
// For a list that grew or shrank: keeps the first row.
void scrollbar_reinit(ScrollBar& bar, int x, int y, int height, int total, int visible);
void scrollbar_draw(ScrollBar& bar);
void scrollbar_handle_input(ScrollBar& bar);
// For a list whose window draws no bar: a turn of the wheel on the current screen moves it.
void scrollbar_use_wheel(ScrollBar& bar);
void scrollbar_set_position(ScrollBar& bar, int row);
void scrollbar_on_up_arrow(ScrollBar& bar);
void scrollbar_on_down_arrow(ScrollBar& bar);

}  // namespace orvo
