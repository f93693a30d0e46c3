#pragma once

#include "game/figures/figure.h"

namespace orvo {

constexpr int kTicksPerMeleeBlow = 24;

// Offers the figures of a tile, given by the first of its chain, for a fight.
void figure_try_engage(int id, int first);

// Offers the figures of the eight tiles around.
void figure_engage_adjacent(int id);

void start_fight(int attacker, int defender);

// One tick of a figure whose action is Fighting.
void figure_fight_tick(int id);

void end_fight(int id);

// One blow, or with `ranged` one missile's hit.
void resolve_hit(int attacker, int victim, bool ranged);

bool figure_may_kill(int attacker, int victim);

// One tick of a hero's duel with a monster or a god, from either side; false when the fight is no duel.
bool hero_duel_tick(int id);

// True when the two must not engage, because one is a monster that is kept for a hero.
bool monster_duel_guard(int a, int b);

// Only Apollo fights monsters, and only for a city that keeps his sanctuary.
bool god_may_fight_monster(int god_figure);

// The id of a new missile that flies from (x, y) to the target tile, or 0.
int create_missile(int shooter, int x, int y, int target_x, int target_y, FigureType type);

}  // namespace orvo
