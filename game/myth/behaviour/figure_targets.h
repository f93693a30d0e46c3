#pragma once

namespace orvo {

// Moves a figure to a tile at once, keeping the tile chains right.
void figure_place_at_tile(int figure, int x, int y);

// Sets the figure's `target` and marks the target, so that its removal clears the reference.
void set_figure_target(int figure, int target);

// Makes everyone who targets this figure forget it.
void clear_targets_of(int figure);

// Tells the player who won a fight of god against god, god against hero or monster against hero.
void show_fight_message(int first, int second);

// The obstacle that the figure was breaking has fallen: a god or a monster plans its way anew.
void obstacle_destroyed(int figure);

}  // namespace orvo
