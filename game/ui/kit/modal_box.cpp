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
constexpr int kPanelRows = 7;
constexpr int kInsetRows = 2;
constexpr int kTextMargin = 20;  // beside the wider of the two texts
constexpr int kAboveCentre = 50;
constexpr int kInsetX = 8;
constexpr int kInsetY = 5;
constexpr int kTitleX = 16;
constexpr int kTitleY = 10;
constexpr int kBodyX = 5;
constexpr int kBodyY = 48;
constexpr int kBodyInset = 10;
constexpr int kButtonY = 70;
constexpr int kLabelY = 78;
constexpr int kButtonHeight = 25;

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
std::vector<Choice> shown_choices;
bool clicked = false;
int clicked_button = 0;

void on_modal_box_button() {
    clicked = true;
    clicked_button = widget_param;
}

void draw_buttons(int top, int width) {
    const int count = std::ssize(shown_choices);
    int x = screen_width / 2 - width / 2 * count;
    for (int i = 0; i < count; ++i, x += width) {
        draw_dialog_text_id_centered(TextGroup::Answers, shown_choices[i].label, x, top + kLabelY, width, Font::Body, 0,
                                     dialog_origin());
        draw_dialog_highlight_frame(x, top + kButtonY, width, kButtonHeight, hovered_button == i + 1, dialog_origin());
        box_buttons[i] = {.x1 = x,
                          .y1 = top + kButtonY,
                          .x2 = x + width,
                          .y2 = top + kButtonY + kButtonHeight,
                          .on_click = on_modal_box_button,
                          .param = i,
                          .right_click_mode = RightClick::OnPress};
    }
}

}  // namespace

void open_modal_box() {
    clicked = false;
    take_text_confirmation();  // an Enter from before the box is not its answer
    hovered_button = 0;
    current_screen = ScreenId::ModalBox;
}

std::optional<ModalAnswer> draw_modal_message_box(std::string_view title, std::string_view body, ModalButtons buttons) {
    const int title_width = text_width(title, Font::Large);
    const int body_width = text_width(body, Font::Body);
    const int width = (title_width > body_width ? title_width : body_width) + kTextMargin;
    const int left = screen_width / 2 - width / 2;
    const int top = screen_height / 2 - kAboveCentre;
    const int columns = width / kPanelTile;
    draw_dialog_framed_panel(left, top, columns + 1, kPanelRows, dialog_origin());
    draw_dialog_inset_panel(left + kInsetX, top + kInsetY, columns, kInsetRows, dialog_origin());
    shown_choices = choices_of(buttons);
    draw_text_centered(title, left + kTitleX, top + kTitleY, width, Font::LargeLight);
    draw_text_centered(body, left + kBodyX, top + kBodyY, width - kBodyInset, Font::Body);
    draw_buttons(top, width / kMostButtons);
    if (!clicked || clicked_button >= std::ssize(shown_choices)) return std::nullopt;
    return shown_choices[clicked_button].answer;
}

void modal_box_input() { handle_buttons(0, 0, std::span(box_buttons).first(shown_choices.size())); }

ModalAnswer declining_answer(ModalButtons buttons) {
    return buttons == ModalButtons::AbortRetryIgnore ? ModalAnswer::Abort : choices_of(buttons).back().answer;
}

}  // namespace orvo
