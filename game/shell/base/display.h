#pragma once

#include <cstdint>

namespace orvo {

// `screen_width` x `screen_height` 5-6-5 pixels, row after row. It keeps its pixels from frame to frame.
extern std::uint16_t* back_buffer;

// Sets the screen size, the dialog origin and the back buffer for a ScreenMode; any other value is 640 x 480. The
// clip rectangle is the caller's to reset.
void set_screen_geometry(int mode);

// Set while the display is being changed; the back buffer is then neither cleared nor shown.
extern bool display_busy;

void clear_back_buffer();

// Shows the back buffer, unless it was shown a moment ago and neither `force` nor `present_now` is set.
void present_frame(bool force = false);

// The cursor that a screen asks for. Several kinds share one picture.
enum class CursorKind {
    Arrow = 0,
    Order = 1,
    Dig = 2,
    HopliteAttack = 5,
    Attack = 6,
    RanksAcross = 8,
    RanksAlong = 9,
    Block = 10,
    Message = 13,
};

void load_cursors_and_icon();
void set_cursor_kind(CursorKind kind);

}  // namespace orvo
