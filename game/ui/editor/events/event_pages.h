#pragma once

namespace orvo {

// The list of the scenario's events. A right press returns to the mission settings.
void draw_event_list();
void event_list_input();
void event_list_add();
void event_list_remove();
void event_list_arrow(int direction);  // 0 up, 1 down
void event_list_row_clicked(int row);
bool event_list_scroll_drag();

// The dialog of the event that `event_list.editor_selection` names. A right press closes it.
void open_event_dialog();
void close_event_dialog();
void draw_event_dialog();
void event_dialog_input();

}  // namespace orvo
