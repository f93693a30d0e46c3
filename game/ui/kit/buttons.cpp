#include "game/ui/kit/buttons.h"

#include <algorithm>
#include <utility>

#include "game/render/draw/sprites.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/dialog_layout.h"

namespace orvo {

int widget_param = 0;
int widget_param2 = 0;
int widget_repeat_count = 0;
const void* pressed_widget = nullptr;
int hovered_button = 0;
int hovered_button_b = 0;
int hovered_button_c = 0;
int hovered_text_button = 0;
int hovered_image_button = 0;
Point tooltip_anchor;
void (*widget_observer)(Rect area) = nullptr;

namespace {

enum Look { LOOK_NORMAL, LOOK_HOVER, LOOK_PRESSED, LOOK_DISABLED, LOOK_COUNT };

constexpr int kPressedFrames = 20;
constexpr int kHoverFrames = 2;
constexpr int kBlinkFrames = 15;
constexpr int kBlinkPhaseBits = 2;
constexpr int kSegmentWidth = 13;

constexpr int kImagePressedFrames = 3;
// The repeat ticks at which a held image button fires; from the last on it fires at every tick.
constexpr int kRepeatSchedule[] = {8, 14, 19, 23, 26, 29, 32, 34, 36, 39, 40, 41, 42, 43, 44, 45, 46};
constexpr int kFullRepeat = 48;

Rect area_of(const UiButton& button, int x, int y) {
    return {x + button.x1, y + button.y1, button.width(), button.height()};
}

Rect area_of(const UiTextButton& button, int x, int y) {
    return {x + button.x, y + button.y, button.width, button.height};
}

Rect area_of(const UiImageButton& button, int x, int y) {
    return {x + button.x, y + button.y, button.size, button.size};
}

template <class Button>
int index_at_mouse(int x, int y, std::span<Button> buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!mouse_on_widget(area_of(buttons[i], x, y))) continue;
        tooltip_anchor = mouse.position();
        return i + 1;
    }
    return 0;
}

template <class Button>
void call(Handler handler, const Button& button) {
    widget_param = button.param;
    widget_param2 = button.param2;
    if (handler) handler();
}

// Whether the release in this frame ends a press on the same widget.
bool completes_click(const void* widget) { return std::exchange(pressed_widget, nullptr) == widget; }

bool is_right_click(RightClick mode) {
    return (mouse.right_pressed && mode == RightClick::OnPress) ||
           (mouse.right_released && mode == RightClick::OnRelease);
}

// The blink byte holds the phase, 1 or 2, below a countdown of draws.
Look step_blink(std::uint8_t& blink) {
    int phase = blink & ((1 << kBlinkPhaseBits) - 1);
    int count = std::max(0, (blink >> kBlinkPhaseBits) - 1);
    if (count == 0) {
        phase = phase == 2 ? 1 : 2;
        count = kBlinkFrames;
    }
    blink = count << kBlinkPhaseBits | phase;
    return phase == 2 ? LOOK_HOVER : LOOK_NORMAL;
}

Look step_look(UiTextButton& button) {
    if (button.state == ButtonState::Disabled) return LOOK_DISABLED;
    if (button.blink) return step_blink(button.blink);
    if (button.pressed == kPressedFrames) present_now = true;
    return button.pressed ? LOOK_PRESSED : button.hover ? LOOK_HOVER : LOOK_NORMAL;
}

void draw_text_button(int x, int y, UiTextButton& button) {
    const int image = first_image(button.image_group) + button.image_offset;
    const int pieces = button.segmented ? button.width / kSegmentWidth : 1;
    for (int piece = 0; piece < pieces; ++piece) {
        const int shape = piece == 0 ? 0 : piece == pieces - 1 ? 2 : 1;
        draw_sprite(image + shape * LOOK_COUNT + step_look(button), x + button.x + piece * kSegmentWidth, y + button.y);
    }
}

// Returns whether the hover began or ended.
bool step_hover(int x, int y, UiTextButton& button) {
    bool changed = button.hover > 0 && --button.hover == 0;
    if (button.state == ButtonState::Enabled && mouse_on_widget(area_of(button, x, y))) {
        tooltip_anchor = mouse.position();
        changed |= button.hover == 0;
        button.hover = kHoverFrames;
    }
    return changed;
}

void click(UiTextButton& button) {
    button.pressed = kPressedFrames;
    call(button.on_click, button);
}

void step_countdown(UiImageButton& button) {
    if (button.countdown == 0) {
        button.repeat = 0;
    } else if (--button.countdown == 0) {
        button.lit = true;
        button.repeat = 0;
        if (button.kind == ImageButtonKind::PushAndRelease) call(button.handler, button);
    }
    if (button.kind == ImageButtonKind::Momentary) button.lit = false;
}

void repeat_held(UiImageButton& button) {
    const bool due = ++button.repeat >= kFullRepeat || std::ranges::count(kRepeatSchedule, button.repeat) > 0;
    button.repeat = std::min(button.repeat, kFullRepeat - 1);
    if (!due) return;
    widget_repeat_count = button.repeat;
    call(button.handler, button);
}

}  // namespace

bool mouse_on_widget(Rect area) {
    if (widget_observer) widget_observer(area);
    return area.contains(mouse.position());
}

int button_index_at_mouse(int x, int y, std::span<const UiButton> buttons) { return index_at_mouse(x, y, buttons); }

int dispatch_button_click(int x, int y, std::span<UiButton> buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        UiButton& button = buttons[i];
        if (!mouse_on_widget(area_of(button, x, y))) continue;
        if (mouse.left_pressed) {
            pressed_widget = &button;
        } else if (mouse.left_released ? completes_click(&button) : is_right_click(button.right_click_mode)) {
            button.pressed = true;
            call(mouse.left_released ? button.on_click : button.on_right_click, button);
            return i + 1;
        }
    }
    return 0;
}

int handle_buttons(int x, int y, std::span<UiButton> buttons) {
    hovered_button = register_dialog_hover_area(buttons, button_index_at_mouse(x, y, buttons));
    return dispatch_button_click(x, y, buttons);
}

void draw_text_buttons(int x, int y, std::span<UiTextButton> buttons) {
    for (UiTextButton& button : buttons) {
        const bool due = buttons_dirty || redraw_request || button.blink;
        if (due && button.state != ButtonState::Hidden) draw_text_button(x, y, button);
    }
}

int process_text_buttons(int x, int y, std::span<UiTextButton> buttons) {
    count_down_pressed_buttons(buttons);
    bool look_changed = false;
    for (UiTextButton& button : buttons) look_changed |= step_hover(x, y, button);

    const auto hovered = std::ranges::find_if(
        buttons, [](const UiTextButton& button) { return button.state == ButtonState::Enabled && button.hover > 0; });
    if (hovered == buttons.end()) return look_changed;

    UiTextButton& button = *hovered;
    if (button.kind == TextButtonKind::Radio) clear_radio_marks(buttons);
    widget_param = button.param;
    widget_param2 = button.param2;
    if (mouse.left_pressed) {
        pressed_widget = &button;
    } else if (mouse.left_released) {
        if (completes_click(&button)) {
            button.blink = 0;
            click(button);
        }
    } else if (mouse.right_released) {
        call(button.on_right_click, button);
    } else if (button.kind == TextButtonKind::Repeating && mouse.left_held) {
        click(button);
    }
    return hovered - buttons.begin() + 1;
}

bool text_button_index_at_mouse(int x, int y, std::span<const UiTextButton> buttons, int base) {
    const int index = index_at_mouse(x, y, buttons);
    if (index) hovered_text_button = base + index - 1;
    return index != 0;
}

void clear_radio_marks(std::span<UiTextButton> buttons) {
    for (UiTextButton& button : buttons) {
        if (button.kind == TextButtonKind::Radio && std::exchange(button.pressed, 0)) buttons_dirty = true;
    }
}

void count_down_pressed_buttons(std::span<UiTextButton> buttons) {
    for (UiTextButton& button : buttons) {
        if (button.kind != TextButtonKind::Radio && button.pressed > 0 && --button.pressed == 0) buttons_dirty = true;
    }
}

void draw_image_buttons(int x, int y, std::span<const UiImageButton> buttons) {
    for (const UiImageButton& button : buttons) {
        const bool pushes = button.kind == ImageButtonKind::Push || button.kind == ImageButtonKind::PushAndRelease;
        const bool second_image = pushes ? button.countdown > 0 : button.lit;
        draw_sprite(first_image(button.image_group) + second_image, x + button.x, y + button.y);
        if (button.countdown > 0) present_now = true;
    }
}

int process_image_buttons(int x, int y, std::span<UiImageButton> buttons) {
    for (UiImageButton& button : buttons) step_countdown(button);
    const int index = index_at_mouse(x, y, buttons);
    if (index == 0) return 0;

    UiImageButton& button = buttons[index - 1];
    if (mouse.left_pressed) {
        pressed_widget = &button;
        button.countdown = kImagePressedFrames;
        button.repeat = 0;
        button.lit = true;
        widget_repeat_count = 0;
        call(button.handler, button);
        return index;
    }
    if (mouse.left_released) pressed_widget = nullptr;
    if (!mouse.left_held || pressed_widget != &button) return 0;
    button.countdown = kImagePressedFrames;
    if (repeat_tick) repeat_held(button);
    return index;
}

bool image_button_index_at_mouse(int x, int y, std::span<const UiImageButton> buttons, int base) {
    const int index = index_at_mouse(x, y, buttons);
    if (index) hovered_image_button = base + index - 1;
    return index != 0;
}

}  // namespace orvo
