#pragma once

#include <string>

// What the common half of the layer needs of a back end.
namespace platform {

// The home folder when ORVO_HOME names none.
std::string default_home();

}  // namespace platform
