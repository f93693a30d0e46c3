#pragma once

namespace orvo {

// A heading and a line for each goal of the goal list.
void draw_goal_lines(int x, int y, int width);

// A mission's name and how the player ended it. `mission` is its slot.
void draw_mission_record_lines(int mission, int x, int y, int width);

}  // namespace orvo
