#pragma once

#include <cstdint>
#include <span>

#include "game/shell/base/geometry.h"
#include "game/shell/base/image_groups.h"

// The three kinds of button. Each screen keeps tables of them, placed relative to the (x, y) that it passes here.
// Indexes that these routines return count from 1, and 0 is none.
namespace orvo {

// A handler learns which button called it from `widget_param` and `widget_param2`. A null handler does nothing.
using Handler = void (*)();

extern int widget_param;
extern int widget_param2;
extern int widget_repeat_count;     // of a held image button; 0 on the press
extern const void* pressed_widget;  // press and release must land on the same widget

// Cleared before every frame's input. A screen's input sets them; its drawing and the tooltips read them.
extern int hovered_button;
extern int hovered_button_b;
extern int hovered_button_c;
extern int hovered_text_button;
extern int hovered_image_button;
extern Point tooltip_anchor;

// When set, it is told the screen area of every live widget that a frame's input looks at.
extern void (*widget_observer)(Rect area);
// Whether the mouse is in a widget's area.
bool mouse_on_widget(Rect area);

enum class RightClick { Never = 0, OnPress = 1, OnRelease = 3 };

// An area that takes clicks; the screen draws it. It covers x1 <= x < x2 and y1 <= y < y2.
struct UiButton {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Handler on_click = nullptr;
    int param = 0;
    int param2 = 0;
    Handler on_right_click = nullptr;
    RightClick right_click_mode = RightClick::Never;
    bool pressed = false;

    constexpr int width() const { return x2 - x1; }
    constexpr int height() const { return y2 - y1; }
};

int button_index_at_mouse(int x, int y, std::span<const UiButton> buttons);
int dispatch_button_click(int x, int y, std::span<UiButton> buttons);  // the button whose handler ran
// The usual input of a table: sets `hovered_button`, then dispatches the click.
int handle_buttons(int x, int y, std::span<UiButton> buttons);

enum class TextButtonKind { Radio = 2, Push = 4, Repeating = 6 };
enum class ButtonState { Disabled = 0, Enabled = 1, Hidden = 2 };
constexpr ButtonState enabled_if(bool condition) { return condition ? ButtonState::Enabled : ButtonState::Disabled; }
constexpr ButtonState shown_if(bool condition) { return condition ? ButtonState::Enabled : ButtonState::Hidden; }

// A drawn button. Its images are normal, hover, pressed and disabled; a segmented one has these four for its left,
// middle and right piece.
struct UiTextButton {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    ImageGroup image_group = ImageGroup::None;
    int image_offset = 0;
    Handler on_click = nullptr;
    int param = 0;
    int param2 = 0;
    TextButtonKind kind = TextButtonKind::Push;
    Handler on_right_click = nullptr;
    ButtonState state = ButtonState::Enabled;
    bool segmented = false;
    int pressed = 0;  // frames left of the pressed look; on a radio button it marks the chosen one
    int hover = 0;
    std::uint8_t blink = 0;  // 0 for still; set it to 1 to start blinking
};

// Image offsets in ImageGroup::AnswerButtons and ImageGroup::HelpCloseButtons.
constexpr int kAcceptImage = 0;
constexpr int kDeclineImage = 4;
constexpr int kUpArrowImage = 8;
constexpr int kDownArrowImage = 12;
constexpr int kHelpImage = 0;
constexpr int kCloseImage = 4;

// Draws only when `buttons_dirty` or a redraw is asked for, or a button blinks.
void draw_text_buttons(int x, int y, std::span<UiTextButton> buttons);
// The enabled button under the mouse; else 1 when a look changed. The caller then sets `buttons_dirty` and stops.
int process_text_buttons(int x, int y, std::span<UiTextButton> buttons);
// Sets `hovered_text_button` to `base` + the index from 0 of the button under the mouse.
bool text_button_index_at_mouse(int x, int y, std::span<const UiTextButton> buttons, int base);
void clear_radio_marks(std::span<UiTextButton> buttons);
void count_down_pressed_buttons(std::span<UiTextButton> buttons);

enum class ImageButtonKind { Latching = 0, Momentary = 3, Push = 4, PushAndRelease = 5 };

// A square button of two images that repeats ever faster while it is held.
struct UiImageButton {
    int x = 0;
    int y = 0;
    ImageGroup image_group = ImageGroup::None;
    int size = 0;
    Handler handler = nullptr;
    int param = 0;
    int param2 = 0;
    ImageButtonKind kind = ImageButtonKind::Push;
    bool lit = false;
    int countdown = 0;
    int repeat = 0;
};

void draw_image_buttons(int x, int y, std::span<const UiImageButton> buttons);
int process_image_buttons(int x, int y, std::span<UiImageButton> buttons);  // the button pressed or held
bool image_button_index_at_mouse(int x, int y, std::span<const UiImageButton> buttons, int base);

}  // namespace orvo
