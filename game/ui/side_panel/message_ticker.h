#pragma once

// Under the side panel's buttons: the summary of one recent message, which a click opens.
namespace orvo {

// The summary is wrapped to this width in Font::Panel, and the area shows three of its lines: the shorter the better.
constexpr int kMessageTickerTextWidth = 150;
constexpr int kMessageTickerLines = 3;

void draw_message_ticker();
bool message_ticker_input();  // true when it used the input
bool is_message_ticker_hovered();

}  // namespace orvo
