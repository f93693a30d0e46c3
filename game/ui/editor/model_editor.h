#pragma once

// A developer's screen for the paths that artisans walk on monument parts. Shift+F12 opens it from the city.

#include "game/shell/base/keyboard.h"

namespace orvo {

void open_model_editor();

// A typed character, and a key that has none.
void model_editor_key(char character);
void model_editor_key(Key key);

// Once a frame: the left button sets the selected step's start, the right one its finish.
void model_editor_mouse();

}  // namespace orvo
