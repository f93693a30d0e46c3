#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/base/geometry.h"

// Plays the game from a script. The game runs its own loop, and the driver acts between two frames.
namespace drive {

enum ExitStatus { STATUS_PASSED = 0, STATUS_FAILED = 1, STATUS_BAD_SCRIPT = 2 };

struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

// One line of a script. The accessors throw a ScriptError for a word that is absent or of the wrong kind.
struct Line {
    std::string place;               // its file and number
    std::vector<std::string> words;  // the command, then its arguments
    std::string rest;                // all after the command, as it was written
    orvo::TilePos shift{};           // added to the tiles that it builds on

    const std::string& word(int index) const;
    int integer(int index) const;
};

// The path "-" is standard input. Gives the exit status.
int run_script(const std::string& path, std::string game_arguments);

// What to do before one frame. The next line is read when all steps are done.
using Step = std::function<void()>;
extern std::deque<Step> steps;

// Reports the line, and lets the script go on to its end.
void fail(const std::string& reason);

}  // namespace drive
