#pragma once

#include <array>

#include "game/shell/base/geometry.h"
#include "game/shell/base/text_store.h"
#include "game/ui/kit/buttons.h"

namespace orvo {

// The layout that the company page and the ship page share: a plaque with two lines of text, six command buttons in two
// rows, and a card with a help button.

constexpr int kCommandCount = 6;
constexpr int kHelpCommand = kCommandCount;
using PageButtons = std::array<UiTextButton, kCommandCount + 1>;

// A command button's parameter is its index.
PageButtons make_page_buttons(Handler on_command, Handler on_help);

// The index of the button under the mouse, or -1.
int hovered_page_button(const PageButtons& buttons);
bool page_buttons_input(PageButtons& buttons);

// Where the card's contents go.
Rect page_card();

// A text with a negative index is left out.
void draw_panel_page(int plaque_image, TextId help, TextId status, PageButtons& buttons);

}  // namespace orvo
