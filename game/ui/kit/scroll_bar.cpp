#include "game/ui/kit/scroll_bar.h"

#include <algorithm>
#include <utility>

#include "game/render/draw/sprites.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kArrowWidth = 39;
constexpr int kArrowHeight = 26;
constexpr int kThumbHeight = 24;
constexpr int kTrackColumns = 2;
constexpr int kTrackInset = 2;
constexpr int kThumbInset = 5;

// The bar whose arrows are taking input, for their handlers.
ScrollBar* active_bar = nullptr;

UiTextButton arrow(int y, int image, Handler on_click) {
    return {.y = y,
            .width = kArrowWidth,
            .height = kArrowHeight,
            .image_group = ImageGroup::AnswerButtons,
            .image_offset = image,
            .on_click = on_click,
            .kind = TextButtonKind::Repeating};
}

int hidden_rows(const ScrollBar& bar) { return std::max(0, bar.total - bar.visible); }

int thumb_travel(const ScrollBar& bar) { return bar.track_length - kThumbHeight; }

void step(ScrollBar& bar, int rows) {
    bar.dragging = false;
    const int row = bar.first + rows;
    if (row >= 0 && row <= hidden_rows(bar)) scrollbar_set_position(bar, row);
}

void use_wheel(ScrollBar& bar) {
    const int notches = std::exchange(wheel.delta, 0) / kWheelNotch;
    scrollbar_set_position(bar, bar.first - (wheel.screen == current_screen ? notches * kWheelLinesPerNotch : 0));
}

void drag_thumb(ScrollBar& bar) {
    if (bar.track_length <= 0 || !mouse.left_held) return;
    if (!mouse_in_rect(bar.x, bar.track_top, kArrowWidth + 1, bar.track_length + 1)) return;
    bar.drag_offset = std::min(mouse.y - bar.track_top, thumb_travel(bar));
    const int percent = bar.drag_offset * 100 / thumb_travel(bar);
    bar.first = percent * hidden_rows(bar) / 100;
    bar.dragging = true;
    request_redraw();
}

void lay_out(ScrollBar& bar, int x, int y, int height, int total, int visible) {
    const int tiles = (height - 2 * kArrowHeight) / kPanelTile;
    bar = {.x = x,
           .y = y,
           .height = height,
           .total = total,
           .visible = visible,
           .track_length = tiles * kPanelTile,
           .track_top = y + (height - tiles * kPanelTile) / 2,
           .track_tiles = tiles,
           .arrows = {arrow(0, kUpArrowImage, [] { scrollbar_on_up_arrow(*active_bar); }),
                      arrow(height - kArrowHeight, kDownArrowImage, [] { scrollbar_on_down_arrow(*active_bar); })}};
}

}  // namespace

void scrollbar_init(ScrollBar& bar, int x, int y, int height, int total, int visible) {
    lay_out(bar, x, y, height, total, visible);
    wheel.delta = 0;
}

void scrollbar_reinit(ScrollBar& bar, int x, int y, int height, int total, int visible) {
    const int first = bar.first;
    lay_out(bar, x, y, height, total, visible);
    scrollbar_set_position(bar, first);
}

void scrollbar_draw(ScrollBar& bar) {
    buttons_dirty = true;
    draw_inset_panel(bar.x + kTrackInset, bar.track_top, kTrackColumns, bar.track_tiles);
    draw_text_buttons(bar.x, bar.y, bar.arrows);
    if (hidden_rows(bar) == 0 || bar.track_length <= 0) return;
    const int percent = bar.first * 100 / hidden_rows(bar);
    const int offset = bar.dragging ? bar.drag_offset : percent * thumb_travel(bar) / 100;
    draw_sprite(first_image(ImageGroup::ScrollThumb), bar.x + kThumbInset, bar.track_top + offset);
}

void scrollbar_handle_input(ScrollBar& bar) {
    if (hidden_rows(bar) == 0) return;
    active_bar = &bar;
    if (process_text_buttons(bar.x, bar.y, bar.arrows)) return;
    if (wheel.delta != 0) {
        use_wheel(bar);
    } else {
        drag_thumb(bar);
    }
}

void scrollbar_use_wheel(ScrollBar& bar) {
    if (wheel.delta != 0) use_wheel(bar);
}

void scrollbar_set_position(ScrollBar& bar, int row) {
    bar.first = std::clamp(row, 0, hidden_rows(bar));
    bar.dragging = false;
    request_redraw();
}

void scrollbar_on_up_arrow(ScrollBar& bar) { step(bar, -1); }

void scrollbar_on_down_arrow(ScrollBar& bar) { step(bar, 1); }

}  // namespace orvo
