#include "game/ui/kit/modal_box.h"

#include <algorithm>
#include <vector>

#include "game/shell/text/text_field.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// Entries of TextGroup::Answers.
enum Label {
    LABEL_NO = 0,
    LABEL_YES = 1,
    LABEL_CANCEL = 2,
    LABEL_OK = 3,
    LABEL_RETRY = 9,
    LABEL_ABORT = 10,
    LABEL_IGNORE = 11
};

struct Choice {
    Label label;
    ModalAnswer answer;
};

constexpr Choice kOk = {LABEL_OK, ModalAnswer::Ok};
constexpr Choice kCancel = {LABEL_CANCEL, ModalAnswer::Cancel};
constexpr Choice kYes = {LABEL_YES, ModalAnswer::Yes};
constexpr Choice kNo = {LABEL_NO, ModalAnswer::No};
constexpr Choice kRetry = {LABEL_RETRY, ModalAnswer::Retry};
constexpr Choice kAbort = {LABEL_ABORT, ModalAnswer::Abort};
constexpr Choice kIgnore = {LABEL_IGNORE, ModalAnswer::Ignore};

constexpr int kMostButtons = 3;
constexpr int kButtonHeight = 25;
constexpr int kTextMargin = 20;  // on each side
constexpr int kLeastButtonWidth = 90;

std::vector<Choice> choices_of(ModalButtons buttons) {
    switch (buttons) {
        case ModalButtons::OkCancel: return {kOk, kCancel};
        case ModalButtons::AbortRetryIgnore: return {kAbort, kRetry, kIgnore};
        case ModalButtons::YesNoCancel: return {kYes, kNo, kCancel};
        case ModalButtons::YesNo: return {kYes, kNo};
        case ModalButtons::RetryCancel: return {kRetry, kCancel};
        default: return {kOk};
    }
}

UiButton box_buttons[kMostButtons];
int button_count = 0;
ModalButtons shown_buttons = ModalButtons::Ok;
std::optional<ModalAnswer> clicked_answer;

void on_modal_box_button() { clicked_answer = static_cast<ModalAnswer>(widget_param); }

void draw_buttons(const std::vector<Choice>& choices, int y, int width) {
    button_count = choices.size();
    int x = screen_width / 2 - width / 2 * button_count;
    for (int i = 0; i < button_count; ++i, x += width) {
        draw_dialog_text_id_centered(TextGroup::Answers, choices[i].label, x, y + 8, width, Font::Body, 0,
                                     dialog_origin());
        draw_dialog_highlight_frame(x, y, width, kButtonHeight, hovered_button == i + 1, dialog_origin());
        box_buttons[i] = {x, y, x + width, y + kButtonHeight, on_modal_box_button, static_cast<int>(choices[i].answer)};
    }
}

}  // namespace

void open_modal_box() {
    clicked_answer.reset();
    take_text_confirmation();  // an Enter from before the box is not its answer
    hovered_button = 0;
    current_screen = ScreenId::ModalBox;
}

std::optional<ModalAnswer> draw_modal_message_box(std::string_view title, std::string_view body, ModalButtons buttons) {
    // Whole tiles, with a margin on both sides, so that the longer text keeps clear of the frame.
    const int text =
        std::max({text_width(title, Font::Large), text_width(body, Font::Body), kMostButtons * kLeastButtonWidth});
    const int columns = (text + 2 * kTextMargin + kPanelTile - 1) / kPanelTile;
    const int width = columns * kPanelTile;
    const int left = screen_width / 2 - width / 2;
    const int top = screen_height / 2 - 50;
    draw_dialog_framed_panel(left, top, columns, 7, dialog_origin());
    draw_dialog_inset_panel(left + kPanelTile / 2, top + 5, columns - 1, 2, dialog_origin());
    draw_text_centered(title, left, top + 10, width, Font::LargeLight);
    draw_text_centered(body, left, top + 48, width, Font::Body);
    shown_buttons = buttons;
    draw_buttons(choices_of(buttons), top + 70, (width - 2 * kTextMargin) / kMostButtons);
    return clicked_answer;
}

// Enter takes the first button (Yes, OK or Retry), but never Abort.
void modal_box_input() {
    if (take_text_confirmation() && button_count > 0 && shown_buttons != ModalButtons::AbortRetryIgnore) {
        clicked_answer = static_cast<ModalAnswer>(box_buttons[0].param);
        return;
    }
    handle_buttons(0, 0, std::span(box_buttons).first(button_count));
}

ModalAnswer declining_answer(ModalButtons buttons) {
    return buttons == ModalButtons::AbortRetryIgnore ? ModalAnswer::Abort : choices_of(buttons).back().answer;
}

}  // namespace orvo
