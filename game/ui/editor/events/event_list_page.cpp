#include <algorithm>
#include <array>

#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/shell/base/mouse.h"
#include "game/ui/editor/events/event_pages.h"
#include "game/ui/editor/forms.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum EditorText { kAddEvent = 95, kRemoveEvent = 96 };

constexpr int kRows = 12;
constexpr Rect kTrack{508, 80, 33, 221};
constexpr int kThumbX = 516;
constexpr int kThumbTravel = 196;

std::array<UiButton, kRows> row_buttons = [] {
    std::array<UiButton, kRows> rows;
    for (int row = 0; row < kRows; ++row) {
        rows[row] = {24, 54 + 23 * row, 500, 76 + 23 * row, [] { event_list_row_clicked(widget_param); }, row};
    }
    return rows;
}();

Field actions[] = {
    {{60, 350, 250, 378, event_list_add, kAddEvent}, editor_text},
    {{274, 350, 464, 378, event_list_remove, kRemoveEvent}, editor_text},
};

void on_arrow() { event_list_arrow(widget_param); }

UiTextButton arrows[] = {
    {509, 54, 39, 26, ImageGroup::AnswerButtons, kUpArrowImage, on_arrow, 0},
    {509, 304, 39, 26, ImageGroup::AnswerButtons, kDownArrowImage, on_arrow, 1},
};

int hidden_rows() { return std::max(event_list.count - kRows, 0); }

bool has_thumb() { return hidden_rows() > 0 || event_list.editor_first_row != 0; }

std::string line_of(int index) {
    const ScenarioEvent& event = event_list.events[index];
    std::string line = (index < 10 ? " " : "") + std::to_string(index) + ' ';
    if (is_god_quest_event(event)) line += std::string(text_peek(TextGroup::Gods, event.type)) + ' ';
    return line + kind_name(event.kind) + ' ' + describe_event(event);
}

void draw_row(int row) {
    const int index = event_list.editor_first_row + row;
    if (index < 0 || index >= event_list.count) return;
    const Font font = index == event_list.editor_selection ? Font::Hover : Font::Body;
    const UiButton& button = row_buttons[row];
    const ScopedClip clip({origin_x + button.x1, 0, origin_x + button.x2, screen_height});
    draw_button_frame(button, hovered_button == row + 1);
    draw_text_in_rect(line_of(index), button, font, 0, 4, 4);
}

void draw_scroll_bar() {
    draw_inset_panel(origin_x + kTrack.x + 4, origin_y + kTrack.y, 2, 14);
    buttons_dirty = true;
    draw_text_buttons(origin_x, origin_y, arrows);
    if (!has_thumb()) return;
    const int percent = hidden_rows() == 0 ? 100 : std::min(event_list.editor_first_row * 100 / hidden_rows(), 100);
    draw_image(ImageGroup::ScrollThumb, 0, origin_x + kThumbX, origin_y + kTrack.y + percent * kThumbTravel / 100);
}

}  // namespace

void draw_event_list() {
    draw_editor_page({0, 0}, 40, 27, "", LeaveHint::None);  // the frame alone: the rows say what the page holds
    draw_fields(actions);
    for (int row = 0; row < kRows; ++row) draw_row(row);
    draw_scroll_bar();
}

void event_list_input() {
    if (left_by_right_click(ScreenId::EditorSettings)) return;
    if (handle_fields(actions) || handle_buttons(origin_x, origin_y, row_buttons)) return;
    if (!process_text_buttons(origin_x, origin_y, arrows)) event_list_scroll_drag();
}

void event_list_add() {
    if (ScenarioEvent* event = add_event(true)) set_event_kind(*event, EVENT_REQUEST);
}

void event_list_remove() { remove_event(event_list.editor_selection, false); }

void event_list_arrow(int direction) {
    std::int32_t& first = event_list.editor_first_row;
    if (direction == 0 ? first > 0 : first < event_list.count - 1) first += direction == 0 ? -1 : 1;
}

void event_list_row_clicked(int row) {
    const int index = event_list.editor_first_row + row;
    const bool listed = index >= 0 && index < event_list.count;
    event_list.editor_selection = listed ? index : -1;
    if (listed) open_event_dialog();
}

bool event_list_scroll_drag() {
    const Point at = mouse.position() - dialog_origin();
    if (!mouse.left_held || !has_thumb() || !kTrack.contains(at)) return false;
    const int percent = std::min(at.y - kTrack.y, kThumbTravel) * 100 / kThumbTravel;
    const int first = hidden_rows() * percent / 100;
    if (first < event_list.count) event_list.editor_first_row = first;
    return true;
}

}  // namespace orvo
