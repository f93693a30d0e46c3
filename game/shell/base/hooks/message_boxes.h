#pragma once

#include <string_view>

// The two ways to ask the player something, open to the rules as well as to the screens.
namespace orvo {

// A box that the frame loop draws, with texts `text_id` and `text_id` + 1 of TextGroup::MessageBoxes and up to two
// buttons. Answering it calls the callback, if any, which reads the answer and the two parameters below.
void open_message_box(int text_id, void (*callback)(), int button_count, int param_a = 0, int param_b = 0);
extern bool message_box_answer;  // accepted
extern int message_box_param_a;
extern int message_box_param_b;

enum class ModalButtons { Ok = 0, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class ModalAnswer { None = 0, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// A box type word as the system's own boxes take it: the low four bits name the buttons, the others are flags that
// this box ignores, and a set without a name of its own is a single OK.
constexpr int kModalButtonSetBits = 0xF;
constexpr ModalButtons modal_buttons_of(int type) {
    const int set = type & kModalButtonSetBits;
    return set <= static_cast<int>(ModalButtons::RetryCancel) ? static_cast<ModalButtons>(set) : ModalButtons::Ok;
}

// A box that holds everything still and returns when it is answered. If the program is closed meanwhile, a question
// counts as declined.
ModalAnswer run_modal_message_box(std::string_view title, std::string_view body, ModalButtons buttons);
// The same with texts `text_id` and `text_id` + 1 of TextGroup::MessageBoxes.
ModalAnswer run_modal_message_box(int text_id, ModalButtons buttons);
// The same with a type word.
inline ModalAnswer run_modal_message_box(std::string_view title, std::string_view body, int type) {
    return run_modal_message_box(title, body, modal_buttons_of(type));
}

}  // namespace orvo
