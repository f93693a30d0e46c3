#pragma once

#include <array>

#include "game/economy/storage/storage.h"

namespace orvo {

// The bays of a storage building, in chain order: `for (Building* bay : Bays(storage))`. There are none when the chain
// ends early. A bay keeps its good in `sub_type` and the amount in `goods`.
class Bays {
public:
    static constexpr int kMost = 15;

    explicit Bays(const Building& storage) : count_(storage_bay_count(storage.type)) {
        const Building* part = &storage;
        for (int i = 0; i < count_; ++i) {
            if (part->next_part <= 0) {
                count_ = 0;
                return;
            }
            part = bays_[i] = &buildings[part->next_part];
        }
    }

    Building* const* begin() const { return bays_.data(); }
    Building* const* end() const { return bays_.data() + count_; }
    int size() const { return count_; }

private:
    std::array<Building*, kMost> bays_{};
    int count_;
};

inline bool bay_is_empty(const Building& bay) { return bay.sub_type == GOOD_NONE || bay.goods <= 0; }

// How many units of the good the bay can take.
inline int bay_room_for(const Building& bay, int good) {
    if (bay_is_empty(bay)) return kBayCapacity;
    return bay.sub_type == good && bay.goods < kBayCapacity ? kBayCapacity - bay.goods : 0;
}

// A sculpture leaves its bay only whole.
inline bool bay_can_give(const Building& bay) {
    return !bay_is_empty(bay) && (bay.sub_type != GOOD_SCULPTURE || bay.goods >= kBayCapacity);
}

// It has a road, and that road leads to the map's entry.
inline bool is_connected(const Building& building) { return building.road_adjacent && building.entry_distance > 0; }

}  // namespace orvo
