#pragma once

#include <optional>

namespace orvo {

// A line about a god for the panels.
struct GodStatus {
    int text = -1;  // an entry of TextGroup::GodStatus, or -1 when there is nothing to say
    int font = 0;   // the number of a Font
};

// How the god's sanctuary stands; `compact` gives the short wording of the side panel.
GodStatus god_status_info(int god, bool compact);
// How long until the god may help again.
GodStatus god_mood_text(int god);
// What a hostile god is up to: an entry of TextGroup::GodStatus, or -1.
int god_monster_text(int god);

struct FigurePortrait {
    int portrait;
    int speech;
};

std::optional<FigurePortrait> god_figure_portrait(int figure);
// The figure is in a state in which the info window may show it.
bool figure_info_allowed(int figure);

}  // namespace orvo
