#pragma once

// What the files that make up a monster's routine share. A step is one tick of the action that it is named for.

#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/behaviour/target_search.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monsters/monster_behaviour.h"

namespace orvo {

// From the behaviour file, for the monster's kind and mode.
struct MonsterBehaviourParams {
    int leash_range = 0;  // tiles from its lair within which it chases
    int wait_least = 0;   // days between two rampages
    int wait_span = 0;
    int attack_time = 0;  // months
};

MonsterBehaviourParams monster_behaviour_params(const Figure& monster);

inline void set_monster_action(const Figure& monster, int action, int next = MonsterAction::None) {
    behaviour_set_action(monster_behaviour, monster.id(), action, next);
}

// A monster that fights for the city.
inline bool is_guardian(const Figure& monster) { return combat_class(monster) == COMBAT_FRIENDLY_MONSTER; }

// Sends a guardian hunting when there are invaders that it can get at; true when it did.
bool turn_on_invaders(const Figure& monster);
void pick_roam_target(Figure& monster, TilePos around);

// --- A monster that preys on the city: monster_attacks.cpp ---

void enter_predator_action(Figure& monster, int action);
void lurk_step(Figure& monster, int speed);
void chase_step(Figure& monster, int speed);
void choose_target_step(Figure& monster);
void attack_step(Figure& monster, int speed);
void kill_step(Figure& monster);
void destroy_step(Figure& monster);
void approach_building_step(Figure& monster, int speed);
void hit_building_step(Figure& monster);
void strike_from_afar_step(Figure& monster);

// --- Guardians, porters and duels: monster_errands.cpp ---

void enter_errand_action(Figure& monster, int action);
void patrol_step(Figure& monster, int speed);
void hunt_step(Figure& monster, int speed);
void detour_step(Figure& monster, int speed);
void escort_step(Figure& monster);
void chase_wolf_step(Figure& monster, int speed);
void deliver_step(Figure& monster);
void duel_step(Figure& monster, int speed);

}  // namespace orvo
