#pragma once

// The foot of the side panel: the alerts, the message log, the briefing, the view's rotation and the world map.
namespace orvo {

constexpr int kPanelButtonsY = 22;  // the panel's fixed buttons are placed from here

// The value of `hovered_text_button` for the first alert; the three others, the log, the briefing and the map follow.
constexpr int kFirstBottomRowId = 10;

void draw_bottom_row();
// Expires the alerts that have had their time and shows the others' pictures.
void update_alert_buttons();
// Both true when the mouse is on one of their buttons.
bool rotation_button_input();
bool bottom_row_input();

}  // namespace orvo
