#pragma once

namespace orvo {

enum class ViewTurn { ToNorth = 0, Back = 1, Forward = 2 };

// Turns the city view as the player asks, with everything that depends on the rotation: tile images, effects and a
// construction drag under way.
void rotate_view_button(ViewTurn turn);

}  // namespace orvo
