#pragma once

#include "game/shell/base/slots.h"

// The backgrounds of windows and buttons. Positions are pixels; `columns` and `rows` count tiles.
namespace orvo {

constexpr int kPanelTile = 16;

// Colours that many screens give their texts and frames.
constexpr int kHighlightColour = 0xFAC1;
constexpr int kRedColour = 0xF800;
constexpr int kHoverColour = 0x02BF;
constexpr int kWhiteColour = 0xFFFF;

void draw_framed_panel(int x, int y, int columns, int rows);
void draw_inset_panel(int x, int y, int columns, int rows);
void draw_panel_interior(int x, int y, int columns, int rows);
void draw_inset_panel_bottom_row(int x, int y, int columns);
void draw_panel_bar(int x, int y, int columns);

// A frame around exactly width x height pixels; its inside stays as it is.
void draw_colour_box(int x, int y, int width, int height, bool highlighted);

// A window sets its panel's stage to 0 when it opens and to kPanelOpen once it has drawn itself. The three painters
// below grow with the stage.
constexpr int kPanelOpen = 50;
constexpr int kPopupPanel = 6;
extern Slots<int, 10> panel_open_stage;

void mark_popup_panel_open();
void draw_open_animated_row(int panel, int x, int y, int columns, bool highlighted);
void draw_open_animated_panel(int panel, int x, int y, int columns, int rows, int look);
// Mode kFullWidthBar draws the whole width at once; any other mode grows the bar with the stage.
constexpr int kFullWidthBar = 1;
constexpr int kStagedBar = 0;
void draw_open_animated_bar(int panel, int x, int y, int columns, int mode, int look);
// The looks of a bar that is a button, and the colour of the text on the dark one.
constexpr int kHoveredBarLook = 1;
constexpr int kPlainBarLook = 2;
constexpr int kHoveredBarInk = 0xFF34;
// A menu entry under the mouse, and the others.
constexpr int kMenuHoverColour = 0xFAC1;
constexpr int kMenuColour = 0x02BF;

// The blinking cursor of the current text field, whose text was just drawn at (x, y).
void draw_text_caret(int x, int y, int colour);

}  // namespace orvo
