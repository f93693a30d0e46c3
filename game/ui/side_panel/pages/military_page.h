#pragma once

namespace orvo {

// How the companies stand, as the entry of TextGroup::MilitaryPage that says so.
enum MilitaryState {
    MILITARY_CALLED_UP = 6,
    MILITARY_CAN_CALL_UP = 7,  // a company at home has its standard planted elsewhere
    MILITARY_AT_HOME = 8,
    MILITARY_NONE = 82,
};
MilitaryState military_state();

// Calls the companies up to their standards, or sends them home when all are out.
void recall_companies();
void toggle_warships();

// The name of the company or ship under the mouse on the military overseer's page; null for none.
const char* hovered_unit_name();

}  // namespace orvo
