#pragma once

#include <cstdint>

namespace orvo {

constexpr int kFormat565 = 0x565;
constexpr int kFormat555 = 0x555;

// `screen_width` x `screen_height` pixels, row after row. It keeps its pixels from frame to frame.
extern std::uint16_t* back_buffer;
extern int back_buffer_pitch;  // bytes a row
extern int display_format;     // the pixel layout; always kFormat565 on the platforms that we have

// While the display is being changed, nothing is cleared or presented.
extern bool display_busy;

// Sets the screen size, the dialog origin and the back buffer for a ScreenMode; any other value is 640 x 480.
void set_screen_geometry(int mode);

void clear_back_buffer();

// Shows the back buffer, unless it was shown a moment ago and neither `force` nor `present_now` is set.
void present_frame(bool force = false);

// The cursor that a screen asks for. Several kinds share one picture.
enum class CursorKind {
    Arrow = 0,
    Order = 1,
    Dig = 2,
    FigureReturn = 3,
    FigureGuard = 4,
    RangedAttack = 5,
    Attack = 6,
    DefensiveOrder = 8,
    OffensiveOrder = 9,
    SpecialOrder = 10,
    Message = 13,
};

void load_cursors_and_icon();
void set_cursor_kind(CursorKind kind);

// Writes the back buffer as a 24-bit BMP file.
bool save_screenshot_bmp(const char* name);

}  // namespace orvo
