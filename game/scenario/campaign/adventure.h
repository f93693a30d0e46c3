#pragma once

#include <string>
#include <string_view>

namespace orvo {

// The folder that maps are read from and written to, with its closing backslash.
std::string get_adventure_folder();
// Reads the named adventure's settings from its settings file, else from its package.
bool load_adventure_settings(std::string_view name);
// True for a tutorial pack. With no name, asks about the settings read last.
bool is_adventure_valid(std::string_view name);
// Loads the current mission's map from the adventure's package.
void load_adventure_city(bool skip_clamp);

}  // namespace orvo
