#pragma once

#include "game/myth/behaviour/figure_behaviour.h"
#include "game/myth/gods/god_actions.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// A friendly god strikes down a monster or a hostile god.
class GodStrikeBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
};

// A friendly god fights the city's invaders.
class GodGuardBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
};

// A hostile god harms the city; it also drives both sides of a fight between gods.
class HostileGodBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
};

// A friendly god walks the city to ask for a sanctuary.
class GodVisitBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
};

extern GodStrikeBehaviour god_strike_behaviour;
extern GodGuardBehaviour god_guard_behaviour;
extern HostileGodBehaviour hostile_god_behaviour;
extern GodVisitBehaviour god_visit_behaviour;

bool is_hostile_god_figure(int figure);
// Poseidon alone walks on water.
bool is_poseidon_figure(int figure);

// The gods who cannot stand against Aphrodite.
bool is_aphrodite_lover(int god);
// Whether the first of two god figures beats the second.
bool god_fight_winner(int figure, int other);
// The god lets go of its target and goes back to its own business.
void god_end_engagement(int figure);

// Ares comes back from the army that he fought for. Returns his figure, or 0.
int ares_return();

// A curse has reached a building: every building of that type suffers it.
void curse_strikes_type(int god, int building_type);

// A free tile more than `inner` tiles from the centre and well inside the map; the centre when there is none.
TilePos find_free_tile_in_rings(TilePos centre, int inner);

}  // namespace orvo
