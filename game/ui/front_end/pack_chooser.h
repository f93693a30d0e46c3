#pragma once

#include <string>
#include <string_view>

#include "game/ui/kit/screen_window.h"

// The tutorials: eight basic ones and eight advanced, each a saved game of an adventure package of its own.
namespace orvo {

constexpr int kTutorialCount = 16;

std::string tutorial_game_path(int tutorial);
std::string_view tutorial_pack_name(int tutorial);  // without ".pak"

// Marks those whose saved game exists, and counts them.
int find_available_tutorials();

// The chooser's window, and its opening.
ScreenWindow& get_pack_chooser_window();
void open_pack_chooser();

// Makes the tutorial of that pack the current one. Any other name changes nothing.
void find_pack_by_name(std::string_view name);
// After a load: the settings' adventure is the current tutorial if it is one, else none is.
void select_pack_of_loaded_game();
bool has_current_tutorial();
bool start_current_tutorial();

enum TutorialStep { TUTORIAL_PREVIOUS = -1, TUTORIAL_CHOOSER = 0, TUTORIAL_NEXT = 1, TUTORIAL_AGAIN = 2 };
void tutorial_navigation(int step);
bool pack_chooser_can_go_back();
bool pack_chooser_can_go_on();

// Once a frame of the city view: shows the goals of a tutorial that has just started.
void check_tutorial_started();

}  // namespace orvo
