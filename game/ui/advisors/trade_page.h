#pragma once

#include <string>

#include "game/shell/base/geometry.h"
#include "game/shell/text/font.h"

// The advisor's overview of trade: each of the city's goods, its price, and where it is traded.

namespace orvo {

void open_trade_panel();
// The panel is centred on the screen, then moved left, kept on the screen.
Point trade_panel_corner();
// Both every frame: the frame with the headings, then the rows.
void draw_trade_panel();
void draw_trade_goods_rows();
// A click on a city's name centres the view on its trade building. Returns the hover id of the name under the mouse,
// 2700 or 2800 and up by column and row, or 0.
int trade_panel_input();

// What the build menu calls the n-th partner's trade building, with the city's short name if the full one is too wide.
std::string format_trade_partner_label(int n, Font font, int max_width);

}  // namespace orvo
