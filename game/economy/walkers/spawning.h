#pragma once

#include <algorithm>
#include <optional>

#include "game/economy/building.h"
#include "game/figures/figure.h"

// What the walker pass does alike for many kinds of building.

namespace orvo {

constexpr int kFacingSouth = 4;
constexpr int kBlessedLoad = 400;

// A value for each band of staffing: below 25 percent, below 50, below 75, below 100, and full.
struct ByStaffing {
    int values[5];

    constexpr int at(int staffing) const { return values[std::clamp(staffing / 25, 0, 4)]; }
};

inline std::int16_t id_of(const Figure& figure) { return static_cast<std::int16_t>(figure.id()); }

// A god's curse holds back the walkers of the whole city, or of the building's type.
bool walkers_halted();
bool is_cursed(const Building& building);

void warn_without_access(Building& building);
// `warn_without_access`, then the road tile on which its walkers appear.
std::optional<TilePos> check_road(Building& building);
// The road beside a storage building's office or, failing that, its yard.
std::optional<TilePos> road_beside_storage(const Building& storage);

// Whether the slot holds the building's live figure of the type; otherwise the slot is cleared.
bool slot_is_busy(const Building& building, std::int16_t& slot, FigureType type);
// Counts this pass; true, and starting again, when more than `interval` have been counted.
bool interval_passed(Building& building, int interval);
// Whether the building was blessed. The blessing is then spent.
bool spend_blessing(Building& building);

// These return null when no figure can be created.
Figure* send_walker(const Building& home, FigureType type, TilePos from, ActionByte action, int direction = 0);
// The walker becomes the building's `agent`.
Figure* send_agent(Building& home, FigureType type, TilePos from, ActionByte action);
Figure* send_roamer(Building& home, FigureType type, TilePos from);
Figure* send_cart(const Building& home, TilePos from, int good, int load);

// Sends one load of `stock` off, or four for a blessed building, unless the last cart in `slot` is still out. Returns
// the units sent.
int send_stock_by_cart(Building& home, TilePos from, int good, std::int16_t& stock, std::int16_t& slot);

}  // namespace orvo
