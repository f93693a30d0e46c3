#pragma once

#include <cstdint>

#include "game/myth/behaviour/figure_behaviour.h"

namespace orvo {

namespace MonsterAction {
enum : std::uint8_t {
    None = 0,
    Dying = 4,
    Fighting = 5,
    GoHome = 6,
    Lurk = 7,
    Stroll = 8,
    Chase = 9,
    ChooseTarget = 10,
    Attack = 11,
    Kill = 12,
    Dismissed = 13,
    Patrol = 14,
    Hunt = 15,
    Engage = 16,
    Leave = 17,
    Escort = 18,
    ChaseWolf = 19,
    StartTimedPatrol = 20,
    StartPatrol = 21,
    Deliver = 22,
    Duel = 23,
    Settle = 24,
    Destroy = 25,
    ApproachBuilding = 26,
    HitBuilding = 27,
    StrikeFromAfar = 28,
    Detour = 29,
};
}  // namespace MonsterAction

// Bits of a monster figure's `flags`.
namespace MonsterFlag {
enum : std::uint32_t {
    TimeLimited = 0x1,  // leaves when its `attack_timer` runs out
    HasKilled = 0x10,
    Companion = 0x80,      // came with a friendly god, and its death is not announced
    BreakThrough = 0x100,  // found no way round, so plans its routes through obstacles
    KeepWait = 0x200,      // goes on with the wait that it broke off
};
}  // namespace MonsterFlag

class MonsterBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
};

extern MonsterBehaviour monster_behaviour;

// The monster's killing blow, which deals with the victim completely.
void monster_kill_victim(int monster, int victim);
void monster_on_attacked(int monster, int attacker);
// The monster lets go of lesser foes and turns on the hero.
void monster_start_hero_duel(int hero, int monster);

}  // namespace orvo
