#pragma once

namespace orvo {

constexpr int kSharedLaborRows = 8;  // the categories that have a priority
constexpr int kDefaultLaborPriority = 3;
constexpr int kHighestLaborPriority = 5;

// Counts the workforce and mans the towers and warship wharves from it.
void labor_force_update();
void labor_collect_demand();
// Shares the workforce among the categories, by priority.
void labor_distribute();
// `labor_distribute`, with the report of a new shortage.
void labor_update_shortage();
// Hands each category's share to its buildings.
void labor_update_buildings();
// Gives the default priority to every row, or without `force` only to rows that hold an impossible one.
void labor_priorities_reset(bool force);

// Whether the tower may be manned: it shares its road network with the palace, or the city has long had none.
bool tower_is_commanded(int tower_id);

}  // namespace orvo
