#pragma once

#include <cstdint>

namespace orvo {

// The action states of a god's figure. They are plain numbers, because the figure record and the behaviour objects
// serve every kind of figure.
namespace GodAction {
enum : std::uint8_t {
    None = 0,
    Dying = 4,
    Fighting = 5,
    WaitHidden = 6,
    WalkHomeHidden = 7,
    Roam = 8,
    WalkHome = 9,
    Appear = 10,
    Vanish = 11,
    Bless = 12,
    Idle = 13,
    IdleAgain = 14,

    // The powers of the friendly gods.
    OrvoDepart = 15,
    OrvoReappear = 16,
    OrvoThrow = 17,
    OrvoPause = 18,
    OrvoSmite = 19,
    Return = 20,
    PoseidonGift = 21,
    PoseidonDeliver = 22,
    DemeterGift = 23,
    DemeterDeliver = 24,
    WalkToRite = 25,
    Rite = 26,
    ArtemisSeek = 27,
    ArtemisChase = 28,
    ArtemisStrike = 29,
    ArtemisFetch = 30,
    ArtemisWait = 31,
    ArtemisDeliver = 32,
    AresDepart = 33,
    AresAway = 34,
    AresStand = 35,
    AthenaPlant = 36,
    AthenaWalk = 37,
    AthenaWork = 38,
    AthenaWait = 39,
    AthenaDeliver = 40,
    DionysusGift = 41,
    DionysusDeliver = 42,
    HadesDig = 43,
    HadesWalk = 44,
    HadesWork = 45,
    HadesWait = 46,
    HadesDeliver = 47,

    // A hostile god's visit.
    Plan = 48,
    Choose = 49,
    GoCurse = 50,
    Curse = 51,
    GoSmash = 52,
    Smash = 53,
    Duel = 54,  // god against god, on either side
    DuelLost = 55,
    DuelWon = 56,
    GoRevel = 57,
    Revel = 58,
    Beckon = 59,
    LeadAway = 60,
    GoAttack = 61,
    Attack = 62,
    GoWaylay = 63,
    Waylay = 64,
    GoRob = 65,
    Rob = 66,
    Leave = 67,

    // Striking down a monster or a hostile god.
    StrikeJump = 68,
    StrikeOpen = 69,
    StrikePoseA = 72,
    StrikePoseB = 73,
    Strike = 74,

    // Guarding the city against invaders.
    GuardApproach = 75,
    GuardThrow = 76,
    GuardChase = 77,
    GuardWithdraw = 78,

    // Asking for a sanctuary.
    VisitArrive = 80,
    VisitRoam = 81,

    MeetHero = 82,
    LeaveWater = 83,
    Gone = 84,
    EndFight = 85,

    FirstPower = OrvoDepart,
    LastPower = HadesDeliver,
};
}  // namespace GodAction

// Bits of a god figure's `flags`.
namespace GodFlag {
enum : std::uint32_t {
    LeavingWater = 0x4,
    BackOnLand = 0x8,
    Beaten = 0x10,         // blesses nothing on the way home, and loses its followers
    BreakThrough = 0x100,  // found no way round, so plans its routes through obstacles
    GivenTarget = 0x400,   // guards against its present target, not the nearest enemy
    GiftPorter = 0x800,    // on the figures that carry a gift
    InStrike = 0x2000,
    ThrowBegun = 0x4000,
    ThrowReleased = 0x8000,
    ThrowEnded = 0x10000,
};
}  // namespace GodFlag

}  // namespace orvo
