#pragma once

#include <string_view>

#include "game/shell/base/geometry.h"
#include "platform/events.h"

// Each queues the steps of one thing that a player does, with the frames that the game needs to take it in.
namespace drive {

void wait_frames(int count);
void move_mouse(orvo::Point to);
void click(orvo::Point at, platform::MouseButton button);
void drag(orvo::Point from, orvo::Point to);
// The two halves of a click, for what a player does while the button is held.
void press(orvo::Point at);
void release(orvo::Point at);
void turn_wheel(int notches);

// A name such as "Escape", "F6", "p" or "Ctrl+1".
void press_key(std::string_view name);
void type_text(std::string_view text);

}  // namespace drive
