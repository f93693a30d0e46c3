#pragma once

#include <string_view>

namespace orvo {

// Ended: the program was asked to end before it had loaded anything, and has shut down again.
enum class StartResult { Started, AlreadyRunning, Ended, Failed };

// Brings every subsystem up. Unless it has started, all that was begun has been taken down again.
StartResult start_up(std::string_view command_line);
void shut_down();

enum class Intro { Play, Skip };

// The whole program, from start-up to shutdown; gives its exit status.
int run_program(std::string_view command_line, Intro intro);

}  // namespace orvo
