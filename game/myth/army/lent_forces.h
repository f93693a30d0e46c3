#pragma once

namespace orvo {

// Companies, triremes and heroes sent abroad for a scenario event. `army` is that event's index.

struct ArmyStrength {
    int land = 0;
    int ships = 0;
    int total = 0;  // with the troops that an ally has added
};

ArmyStrength army_strength(int army);

// Sends off all that the player has marked for it.
void dispatch_forces(int army);

// Brings home what was lent to this army, or with `any` to whichever.
void release_companies(int army, bool any = false);

// The losses of a battle abroad. True when no soldier of the player's is left.
bool kill_share_of_army(int percent, int army, int allied_percent);

}  // namespace orvo
