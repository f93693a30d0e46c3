#pragma once

namespace orvo {

void redraw_mission_list();
void draw_mission_list_rows();
void mission_list_input();            // a right release goes back
void scroll_mission_list(bool down);  // one row

}  // namespace orvo
