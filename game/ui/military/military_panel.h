#pragma once

#include "game/shell/base/screen.h"

namespace orvo {

// The two pages that take the side panel's place while companies or a trireme are selected.

void draw_military_sidebar(ScreenId page);  // on a redraw
void draw_military_panel();                 // every frame: the company page...
void draw_figure_military_info();           // ...and the ship page

// The selected companies' names, or the card of the only one.
void draw_company_list(int x, int y, int width);
// Name, strength, morale and standard; the info window shows it too.
void draw_company_card(int company, int x, int y, int width);

// The first company that the list shows.
extern int company_list_top;
void company_list_click(int row);

}  // namespace orvo
