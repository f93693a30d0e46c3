#pragma once

#include <span>

#include "game/shell/base/screen.h"
#include "game/shell/base/text_groups.h"
#include "game/ui/kit/buttons.h"

// What the dialogs of the options menu share. Places are given from the dialog origin.
namespace orvo {

// The game-options, sound and speed dialogs show their bars from their second frame, each on a panel stage of its own.
constexpr int kGameOptionsPanel = 2;
constexpr int kSoundOptionsPanel = 3;
constexpr int kSpeedOptionsPanel = 4;

void open_options(ScreenId dialog);
// Back to the screen that the dialog was opened from.
void close_options();
// The screen that lies under the open dialog.
ScreenId options_return_screen();

// The panel, with text 0 of the group as its title, centred in `title_width` from `title`. The size counts tiles.
void draw_options_panel(Rect panel, TextGroup texts, Point title, int title_width);

// A button that is drawn as a wide bar.
constexpr int kWideOptionBar = 224;
constexpr int kNarrowOptionBar = 192;
constexpr int kOptionBarHeight = 20;
constexpr UiButton option_bar(int x, int y, Handler on_click, int param = 0, int width = kWideOptionBar) {
    return {x, y, x + width, y + kOptionBarHeight, on_click, param};
}
// A bar of `columns` tiles at `at`, grown with the panel's stage.
void draw_option_bar(int panel, Point at, int columns, bool hovered);
// An entry of the group in the menu's colours at `at`, centred in `width` when that is given.
void draw_menu_text(TextGroup texts, int entry, Point at, bool hovered, int width = 0);
// Ends a dialog's drawing: its bars show from the next frame on. True once its image buttons may show.
bool finish_options_drawing(int panel);

// Arrows that step a value up with a parameter of 0 and down with 1; `param2` says which value.
constexpr UiImageButton up_arrow(int x, int y, Handler handler, int param2 = 0) {
    return {x, y, ImageGroup::SmallArrowUp, 17, handler, 0, param2};
}
constexpr UiImageButton down_arrow(int x, int y, Handler handler, int param2 = 0) {
    return {x, y, ImageGroup::SmallArrowDown, 17, handler, 1, param2};
}
// The value after a click on one of them.
int stepped_by_arrow(int value, int step, int lowest, int highest);
void draw_percent(int value, int x, int y);

void options_input(std::span<UiButton> buttons, std::span<UiImageButton> arrows = {});

}  // namespace orvo
