#include "game/ui/kit/message_box.h"

#include "game/scenario/events/requests.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

namespace orvo {

bool message_box_answer = false;
int message_box_param_a = 0;
int message_box_param_b = 0;

namespace {

constexpr int kColumns = 30;
constexpr int kRows = 10;
constexpr int kWidth = kColumns * kPanelTile;
constexpr int kBodyWidth = 420;
constexpr int kBodySize = 500;
constexpr int kRightClickHint = 1;

struct MessageBox {
    int text_id = 0;
    Handler callback = nullptr;
    int button_count = 0;
    ScreenId saved_screen = ScreenId::City;
    bool unanswered = false;
};

MessageBox box;

void answer(bool accepted) {
    message_box_answer = accepted;
    box.unanswered = false;
    if (box.callback) box.callback();
    // The callback may have asked a further question.
    open_screen(box.unanswered ? ScreenId::MessageBox : box.saved_screen);
}

UiTextButton answer_buttons[] = {
    {256, 100, 34, 34, ImageGroup::AnswerButtons, kAcceptImage, [] { answer(true); }},
    {192, 100, 34, 34, ImageGroup::AnswerButtons, kDeclineImage, [] { answer(false); }},
};

std::span<UiTextButton> shown_buttons() { return std::span(answer_buttons).first(box.button_count); }

Point corner() { return dialog_origin() + Point{80, 80}; }

}  // namespace

void open_message_box(int text_id, void (*callback)(), int button_count, int param_a, int param_b) {
    const ScreenId covered = current_screen == ScreenId::MessageBox ? box.saved_screen : current_screen;
    box = {text_id, callback, button_count, covered, true};
    message_box_param_a = param_a;
    message_box_param_b = param_b;
    message_box_answer = false;
    open_screen(ScreenId::MessageBox);
}

void draw_message_box() {
    const auto [x, y] = corner();
    draw_framed_panel(x, y, kColumns, kRows);
    draw_text_id_centered(TextGroup::MessageBoxes, box.text_id, x, y + 20, kWidth, Font::Large);
    const std::string body = substitute_text_tokens(text_get(TextGroup::MessageBoxes, box.text_id + 1), kBodySize);
    if (text_width(body, Font::Body) < kBodyWidth) {
        draw_text_centered(body, x, y + 60, kWidth, Font::Body);
    } else {
        draw_text_wrapped(body, x + (kWidth - kBodyWidth) / 2, y + 60, kBodyWidth, Font::Body);
    }
}

// A box without buttons says how it is closed in their place.
void draw_message_box_buttons() {
    const auto [x, y] = corner();
    buttons_dirty = true;
    if (box.button_count == 0) {
        draw_text_id_centered(TextGroup::Hints, kRightClickHint, x, y + 128, kWidth, Font::Body);
    } else {
        draw_text_buttons(x, y, shown_buttons());
    }
}

void message_box_input() {
    buttons_dirty = true;
    if (process_text_buttons(corner().x, corner().y, shown_buttons())) return;
    if (box.button_count == 0 && mouse.right_released) answer(false);
}

void set_screen_after_message_box(ScreenId screen) { box.saved_screen = screen; }

void confirm_request() {
    if (!message_box_answer) return;
    const int index = message_box_param_a;
    if (event_list.events[index].kind == EVENT_GOD_QUEST) {
        start_request_army_by_index(index);
    } else {
        answer_request_by_index(index);
    }
    rebuild_active_event_list();
}

}  // namespace orvo
