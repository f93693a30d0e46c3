#include "tools/drive/boxes.h"

#include <algorithm>
#include <cstdio>

#include "game/shell/app/message_loop.h"
#include "game/ui/kit/modal_box.h"
#include "platform/headless/headless.h"
#include "tools/drive/driver.h"
#include "tools/drive/monkey.h"

namespace drive {

BoxMode box_mode = BoxMode::Clicked;

namespace {

using orvo::ModalAnswer;
using orvo::ModalButtons;
using platform::DialogAnswer;
using platform::DialogButtons;

struct Answer {
    std::string_view name;
    ModalAnswer modal;
    DialogAnswer native;
};

constexpr Answer kAnswers[] = {
    {"yes", ModalAnswer::Yes, DialogAnswer::Yes},
    {"no", ModalAnswer::No, DialogAnswer::No},
    {"ok", ModalAnswer::Ok, DialogAnswer::Ok},
    {"cancel", ModalAnswer::Cancel, DialogAnswer::Cancel},
};

std::deque<Answer> answers;

// A box that only says OK needs no answer, and uses one up only if that is "ok".
std::optional<Answer> take_answer(std::string_view title, bool is_question) {
    if (answers.empty() || (!is_question && answers.front().modal != ModalAnswer::Ok)) {
        if (is_question) fail("no answer for the box: " + std::string(title));
        return std::nullopt;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<ModalAnswer> answer_modal_box(std::string_view title, ModalButtons buttons) {
    if (box_mode == BoxMode::Clicked) return std::nullopt;
    const ModalAnswer declined = orvo::declining_answer(buttons);
    if (box_mode == BoxMode::Random)
        return buttons == ModalButtons::YesNo && monkey_flips_coin() ? ModalAnswer::Yes : declined;
    const auto answer = take_answer(title, buttons != ModalButtons::Ok);
    return answer ? answer->modal : declined;
}

DialogAnswer answer_native_box(std::string_view title, std::string_view text, DialogButtons buttons) {
    const std::string box = std::string(title).append(": ").append(text);
    std::fprintf(stderr, "box %s\n", box.c_str());
    const auto answer = box_mode == BoxMode::Random ? std::nullopt : take_answer(title, buttons != DialogButtons::Ok);
    return answer ? answer->native : platform::answer_of_closing(buttons);
}

}  // namespace

void install_box_responders() {
    orvo::modal_box_responder = answer_modal_box;
    platform::headless::set_dialog_responder(answer_native_box);
}

void queue_answer(const std::string& name) {
    const auto answer = std::ranges::find(kAnswers, name, &Answer::name);
    if (answer == std::end(kAnswers)) throw ScriptError("no such answer: " + name);
    answers.push_back(*answer);
}

}  // namespace drive
