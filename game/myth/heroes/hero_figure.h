#pragma once

#include <cstdint>

namespace orvo {

struct Figure;

namespace HeroAction {
enum : std::uint8_t {
    None = 0,
    Dying = 4,
    Fighting = 5,
    Waiting = 6,
    Resting = 7,
    Roaming = 8,
    WalkingHome = 9,
    Hunting = 10,
    WadingBack = 12,
    WalkingBack = 13,
    LeavingForArmy = 14,
    BackFromArmy = 15,
    WithArmy = 16,
    LeavingForGood = 17,
};
}  // namespace HeroAction

// A god who is on the way out is not worth a fight.
bool is_departing_god(const Figure& figure);

// The hero's own monsters first, then other monsters, hostile gods and enemy soldiers; 0 when there is none.
int hero_find_target(int hero);
// Looks for a target and starts to hunt it.
void hero_seek_monster(int hero);
// Drops the target and heads back to the roads.
void hero_give_up_target(int hero);
// Turns a god on the hero.
void hero_duel_god(int hero, int god_figure, int god_action);
void hero_go_home(int hero);

// Such a hero is not drawn into fights.
bool figure_leaving_or_defeated(int figure);
// False for a ghost, and while the figure being updated is dying, at home or away with an army.
bool figure_may_be_approached(int figure);

}  // namespace orvo
