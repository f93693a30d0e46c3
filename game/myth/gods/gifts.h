#pragma once

#include "game/figures/figure.h"

namespace orvo {

// In units.
constexpr int kFoodGift = 3200;
constexpr int kGameGift = 2400;
constexpr int kWineGift = 1600;
constexpr int kOliveGift = 1600;  // and as much oil

struct StorageRoom {
    int building = 0;
    int room = 0;
};

// The working storage building with the most room for a good.
StorageRoom god_best_storage(int good, bool granaries_only);
struct StorehouseForTwo {
    int building = 0;
    int room_a = 0;
    int room_b = 0;
};

// The working storehouse with the most room for both goods together, counting up to the amount wanted of each.
StorehouseForTwo god_best_storehouse_for_two(int good_a, int want_a, int good_b, int want_b);

// Each sets the god off to a storage building with a file of porters, or home when there is no room.
void god_gift_poseidon(Figure& god);
void god_gift_demeter(Figure& god);
void god_gift_artemis(Figure& god);
void god_gift_dionysus(Figure& god);

// Athena's growers and Hades's miners set to work in the grounds of the sanctuary.
void god_start_planting(Figure& god);
void god_start_digging(Figure& god);
bool growers_done();
bool miners_done();

// Sends Apollo or Aphrodite to the altar of the sanctuary.
void god_start_rite(Figure& god);
void god_plague_cure();
void god_fill_houses();

// Puts what no porter carried straight into the city's stores.
void god_deliver_pending_gift(int god);

}  // namespace orvo
