#pragma once

#include "game/shell/base/keyboard.h"

// The keys that work the same way on many screens.
namespace orvo {

void on_key(Key key);
void on_alt_key(Key key);
void on_character(int character);

}  // namespace orvo
