#pragma once

#include <string_view>

// The ways into a city. Each opens the city view, or tells the player why it cannot and gives false.
namespace orvo {

// By the name of a map in the maps folder.
bool play_single_map(std::string_view name);
bool edit_single_map(std::string_view name);

bool resume_saved_game(std::string_view path);

}  // namespace orvo
