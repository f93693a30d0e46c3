#pragma once

// The advisor window's page that sums the city up. Its panel is 37 x 35 tiles, and the window draws it.
namespace orvo {

constexpr int kFirstPageRequestId = 1700;  // `hovered_text_button` on the first request

void draw_overview_page();
bool advisor_overview_page_input();  // true when the mouse is on a request

// 1 when the request in a row is overdue, 0 when not, -1 for an empty row.
int event_row_is_state_one(int row);

}  // namespace orvo
