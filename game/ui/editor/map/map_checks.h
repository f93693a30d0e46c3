#pragma once

#include <optional>

namespace orvo {

// The first thing that keeps the map from being saved, as the id of the message box that explains it.
std::optional<int> find_map_fault();

}  // namespace orvo
