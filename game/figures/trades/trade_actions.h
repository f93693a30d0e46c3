#pragma once

#include <cstdint>

// The actions of the figures that farm, gather, build and trade.

namespace orvo {

// A grower in a god's train; his actions at the orchard are a GrowerAction.
enum class ProcessionAction : uint8_t { ToPlace = 14, Waiting = 15, Following = 16 };

// Woodcutters and miners; only miners escort a god.
enum class GathererAction : uint8_t {
    Searching = 6,
    ToResource = 7,
    Working = 8,
    Returning = 9,
    EscortToPost = 10,
    EscortWorking = 11,
    EscortFollowing = 12,
};

enum class FishingBoatAction : uint8_t {
    AtWharf = 6,
    ToFishingPoint = 7,
    Fishing = 8,
    Adrift = 9,
    Unloading = 10,
    Returning = 11,
    LaidUp = 12,  // sent home while the city does not fish
};

enum class UrchinAction : uint8_t {
    SettingOut = 6,
    Surfaced = 7,
    Diving = 8,
    Gathering = 9,
    Returning = 10,
    Unloading = 11,
};

enum class ArtisanAction : uint8_t {
    SeekingWork = 6,
    ToPart = 7,
    Working = 8,
    GoingHome = 9,
    ReturningIdle = 11,
};

enum class TraderAction : uint8_t { Waiting = 6, ToMarket = 7, Trading = 8, CaravanLeaving = 9, ShipLeaving = 11 };

// The caravan that a pack animal belongs to, or 0.
int caravan_of_follower(int id);

// A new or loaded game tells the player afresh when ships cannot reach a dock.
void forget_blocked_dock_report();

// Sends the boat home when the city has stopped fishing; true when it did.
bool fishing_boat_flee(int id);

// Enters an action of an urchin collector, with its set-up, and notes the one that follows it.
void urchin_set_action(int id, UrchinAction action, UrchinAction next);

}  // namespace orvo
