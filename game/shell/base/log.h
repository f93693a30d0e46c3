#pragma once

#include <string_view>

namespace orvo {

// A line that begins with "ERR" goes to standard error; any other only with ORVO_LOG=1.
void log_line(std::string_view text);
void log_line(std::string_view text, int value);

}  // namespace orvo
