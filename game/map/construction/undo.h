#pragma once

#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

constexpr int kMaxUndoBuildings = 500;

// The last construction, for as long as it can be taken back.
struct ConstructionUndo {
    int count = 0;  // of `building_ids`
    Slots<int, 36> goods_to_return{};
    int refund = 0;
    int timeout = 0;  // ticks
    bool armed = false;
    int undo_type = 0;       // the tool's build type at the press
    bool available = false;  // cleared by whatever makes the undo impossible
    Slots<std::int16_t, kMaxUndoBuildings> building_ids{};
};

extern ConstructionUndo construction_undo;

inline bool can_undo() { return construction_undo.armed && construction_undo.available; }
inline void cancel_pending_undo() { construction_undo.available = false; }

// At the press of a tool: forgets the last undo and copies the grids. False refuses the press.
bool begin_undo_capture();
// Keeps a copy of the building's record. False when it is listed already or the list is full.
bool add_building_to_undo(int id);
// A listed id is not given to a new building.
bool is_building_in_undo(int id);
// Marks a building for demolition, which the next sweep carries out. A preview's marks are only for show.
void mark_building_cleared(int id, bool preview);
// Empties the list and puts the buildings that a clearing preview had marked back into use.
void release_undo_marks();
void arm_undo();
void step_undo_timer();  // every tick
void perform_undo();

}  // namespace orvo
