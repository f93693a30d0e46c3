#pragma once

#include <vector>

namespace orvo {

struct Figure;

enum FigureEvent { FIGURE_DIES = 1, FIGURE_HURT = 2, FIGURE_STRIKES = 4, FIGURE_WORKS = 8 };

// The sound classes in which a figure is heard when this happens to it: mostly one, and none if it is silent.
std::vector<int> figure_sound_classes(const Figure& figure, FigureEvent event);

}  // namespace orvo
