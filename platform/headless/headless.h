#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/dialogs.h"
#include "platform/events.h"

// The controls of the back end that has no window: time is virtual, and events are whatever the program itself posts.
namespace platform::headless {

constexpr int kFrameMs = 25;

void advance_clock(int milliseconds);
void post_event(const Event& event);

// Called whenever a frame has ended and the clock has moved on by kFrameMs, in nested loops too. It posts the events
// of the next frame. Without one, no input can arrive.
void set_event_source(std::function<void()> source);

// Without one, every box is closed unanswered.
void set_dialog_responder(std::function<DialogAnswer(std::string_view title, std::string_view text, DialogButtons)>);

// Puts the pointer back in mid-screen, lets go of all keys and drops the posted events.
void reset_input();

int presented_frames();
std::span<const std::uint16_t> last_presented_frame();
int shown_cursor();

}  // namespace platform::headless
