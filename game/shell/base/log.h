#pragma once

#include <string_view>

namespace orvo {

// A line that begins with "ERR" goes to standard error; any other only with ORVO_LOG=1.
void log_line(std::string_view text);
void log_line(std::string_view text, int value);

// For programs that run the game with no player to read it, such as the content packer: from now on "ERR" lines too
// are written only with ORVO_LOG=1.
void log_errors_only_when_asked();

}  // namespace orvo
