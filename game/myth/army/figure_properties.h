#pragma once

#include "game/shell/base/model_files.h"

namespace orvo {

// The columns of the figure and enemy models.
enum FigureProperty {
    PROP_COMBAT_CLASS,
    PROP_HIT_POINTS,
    PROP_ATTACK,
    PROP_DEFENCE,
    PROP_RANGED_DEFENCE,
    PROP_RANGED_ATTACK,
    PROP_RANGE,                         // tiles
    PROP_RELOAD,                        // ticks
    PROP_SPEED,                         // speed class
    PROP_ARMY_SHARE,                    // enemy soldiers: percent of an army
    PROP_SPRINT,                        // ships: tiles at ramming speed
    PROP_CHARGE_CHANCE,                 // enemy archers: percent, for their whole army
    PROP_SEARCH_RANGE,                  // tiles
    PROP_RAM_RELOAD,                    // ships
    PROP_RETREAT_MORALE = PROP_SPRINT,  // enemy archers, for their whole army
};

// Values of PROP_COMBAT_CLASS, which decides who fights whom.
enum CombatClass {
    COMBAT_NONE,
    COMBAT_CITIZEN,
    COMBAT_DEFENDER,
    COMBAT_INVADER,
    COMBAT_CRIMINAL,
    COMBAT_WOLF,
    COMBAT_HERD_ANIMAL,
    COMBAT_FRIENDLY_MONSTER,
    COMBAT_HOSTILE_MONSTER,
    COMBAT_FRIENDLY_GOD,
    COMBAT_HOSTILE_GOD,
    COMBAT_CLASS_COUNT,
};

// The rows of one kind of enemy.
enum class EnemyUnit { Infantry, Archer, Horseman, Warship, Transport };

constexpr int kEnemyKindCount = 6;

// The model value with all that changes it: divine favour, the enemy's kind, the staffing of a trireme's wharf.
int figure_property(int figure, FigureProperty property);
inline int figure_speed(int figure) { return figure_property(figure, PROP_SPEED); }

// A kind beyond the last counts as the last.
int enemy_model_value(int kind, EnemyUnit unit, FigureProperty property);

// True for a soldier or trireme that has been sent abroad.
bool figure_lent_to_army(int figure);

}  // namespace orvo
