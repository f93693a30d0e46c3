#pragma once

#include <string>

namespace orvo {

// Where the hero is, as an entry of TextGroup::Heroes; -1 for a hero who has no part in the scenario.
int hero_state_text(int hero);
// An entry of that group with the hero's name filled in; empty for a negative one.
std::string hero_line(int hero, int entry);

// One line of a hall's window: what the hero asks for at x, and what the city has of it at right_x.
void draw_hero_requirements(int hero, int x, int y, int index, int right_x);

// The button of a hall's window, whose top-left corner is (x, y). Nothing unless the hero is ready.
void draw_summon_button(int hero, int x, int y, bool hovered);

constexpr int kSummonButtonWidth = 544;
constexpr int kSummonButtonHeight = 20;

}  // namespace orvo
