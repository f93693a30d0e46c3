#include "tools/drive/driver.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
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
std::string current_place;
ExitStatus status = STATUS_PASSED;

void report(const std::string& reason) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", current_place.c_str(), reason.c_str());
}

Line parse_line(std::string text, const std::string& place) {
    text = text.substr(0, text.find('#'));
    text.erase(text.find_last_not_of(" \t\r") + 1);
    std::istringstream words(text);
    Line line{place, {std::istream_iterator<std::string>(words), {}}, ""};
    if (line.words.size() > 1) {
        const std::size_t command_end = text.find(line.words[0]) + line.words[0].size();
        line.rest = text.substr(text.find_first_not_of(" \t", command_end));
    }
    return line;
}

// `include FILE [DX DY]` stands for the lines of that file, which build so many tiles further on.
void read_script(const std::filesystem::path& path, orvo::TilePos shift, int depth) {
    constexpr int kDeepestInclude = 8;
    std::ifstream file(path);
    std::istream& source = path == "-" ? std::cin : file;
    if (!source || depth > kDeepestInclude) throw ScriptError("cannot read " + path.string());
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        current_place = path.filename().string() + ":" + std::to_string(++number);
        Line line = parse_line(text, current_place);
        line.shift = shift;
        if (line.words.empty()) continue;
        if (line.words[0] != "include") {
            lines.push_back(std::move(line));
            continue;
        }
        const orvo::TilePos further =
            line.words.size() > 2 ? orvo::TilePos{line.integer(2), line.integer(3)} : orvo::TilePos{};
        read_script(path.parent_path() / line.word(1), shift + further, depth + 1);
    }
}

void run_next_line() {
    const Line line = std::move(lines.front());
    lines.pop_front();
    current_place = line.place;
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

int run_script(const std::string& path, std::string game_arguments) {
    try {
        current_place = "orvo-drive";
        read_script(path, {}, 0);
    } catch (const ScriptError& error) {
        report(error.what());
        return STATUS_BAD_SCRIPT;
    }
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
