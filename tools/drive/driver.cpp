#include "tools/drive/driver.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "game/shell/app/program.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/missing.h"
#include "platform/headless/headless.h"
#include "tools/drive/boxes.h"
#include "tools/drive/commands.h"

namespace drive {

std::deque<Step> steps;

namespace {

std::deque<Line> lines;
int line_number = 0;
ExitStatus status = STATUS_PASSED;

void report(const std::string& reason) {
    std::fflush(stdout);
    std::fprintf(stderr, "line %d: %s\n", line_number, reason.c_str());
}

Line parse_line(std::string text, int number) {
    text = text.substr(0, text.find('#'));
    text.erase(text.find_last_not_of(" \t\r") + 1);
    std::istringstream words(text);
    Line line{number, {std::istream_iterator<std::string>(words), {}}, ""};
    if (line.words.size() > 1) {
        const std::size_t command_end = text.find(line.words[0]) + line.words[0].size();
        line.rest = text.substr(text.find_first_not_of(" \t", command_end));
    }
    return line;
}

void parse_script(const std::string& script) {
    std::istringstream source(script);
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        Line line = parse_line(text, ++number);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
}

void run_next_line() {
    const Line line = std::move(lines.front());
    lines.pop_front();
    line_number = line.number;
    try {
        run_command(line);
    } catch (const ScriptError& error) {
        report(error.what());
        status = STATUS_BAD_SCRIPT;
        lines.clear();
        steps.clear();
    }
}

// Once the game has ended no frame will follow, but the script may still look at what it left.
void between_frames() {
    for (;;) {
        if (!steps.empty()) {
            const Step step = std::move(steps.front());
            steps.pop_front();
            step();
            if (!orvo::quit_requested) return;
        } else if (!lines.empty()) {
            run_next_line();
        } else {
            orvo::quit_requested = true;
            return;
        }
    }
}

}  // namespace

const std::string& Line::word(int index) const {
    if (index >= std::ssize(words)) throw ScriptError(words[0] + " needs more arguments");
    return words[index];
}

int Line::integer(int index) const {
    const std::string& text = word(index);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw ScriptError("not a number: " + text);
    return value;
}

void fail(const std::string& reason) {
    report(reason);
    if (status == STATUS_PASSED) status = STATUS_FAILED;
}

int run_script(const std::string& script, std::string game_arguments) {
    parse_script(script);
    if (!lines.empty() && lines.front().words[0] == "start") {
        if (game_arguments.empty()) game_arguments = lines.front().rest;
        lines.pop_front();
    }
    orvo::name_missing_content(true);
    install_box_responders();
    platform::headless::set_event_source(between_frames);
    const int game_status = orvo::run_program(game_arguments, orvo::Intro::Skip);
    return game_status != 0 ? game_status : status;
}

}  // namespace drive
