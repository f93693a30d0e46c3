#pragma once

namespace orvo {

// In the order of the buttons on the company page and on the ship page.
enum CompanyCommand { COMPANY_LOCATE, COMPANY_TURN, COMPANY_MUSTER, COMPANY_HOLD, COMPANY_ATTACK, COMPANY_SPECIAL };
enum ShipCommand { SHIP_LOCATE, SHIP_REPAIR, SHIP_CREW, SHIP_HOLD, SHIP_HUNT, SHIP_PATROL };

struct Figure;

// The entry of the ship texts that tells what a button of the ship page does to this ship.
int soldier_state_text(const Figure& ship, int button);

// Whether the selected ship would take this command now.
bool ship_obeys(ShipCommand command);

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

// The buttons of the two pages, which read `widget_param`.
void company_command_button();
void ship_command_button();

// The right click of the company page.
void military_panel_back();

// Groups 0 to 4 of the number keys.
void store_company_group(int group);
void recall_company_group(int group);

}  // namespace orvo
