#pragma once

namespace orvo {

// The advisor window's page on the city's forces. Its panel is 37 x 35 tiles, and the window draws it.

void draw_military_advisor_page();
// True when a row took the click.
bool advisor_military_page_input();

// The tooltip id of the row under the mouse, or 0: the list's base + 2 x the row, + 1 over the row's order button.
int military_page_tooltip_id();

// Tooltips name a list by a code: the soldier type of the player's companies, FIG_TRIREME for the wharves, 0 for allied
// troops and FIG_HERO for the sanctuaries' guardians.
bool tooltip_index_in_range(int list_code, int row);
// The tooltip of a row's order button, counted from the first of its kind; -1 for none.
int military_row_status(int list_code, int row);

}  // namespace orvo
