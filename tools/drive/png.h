#pragma once

#include <string>

namespace drive {

// Writes the back buffer to a file of the machine's, not to a game path.
bool write_screen_png(const std::string& file_name);

}  // namespace drive
