#pragma once

namespace orvo {

// A left press on a standard or on one of the player's triremes; true when it selected it.
bool select_company_at_mouse();
bool select_unit_at_mouse();

// The buttons of the company page and of the ship page; true when they used the input.
bool company_panel_input();
bool ship_panel_input();

void order_selected_companies_to_tile();
void order_selected_unit();

bool is_drag_selecting();
void begin_drag_selection();
void update_drag_selection();
bool is_selection_rect_valid();
void finish_drag_selection();
void cancel_drag_selection();

// The selected trireme's figure id; 0 when there is none or it is gone.
int selected_ship_figure();
void clear_selected_ship();

void store_company_group(int group);
void recall_company_group(int group);

}  // namespace orvo
