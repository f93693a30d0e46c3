#pragma once

#include "game/myth/army/company_selection.h"

namespace orvo {

// How the military screens word and picture the state of a unit. A text of -1 is none.

constexpr int kTriremeIcon = 3;  // in ImageGroup::UnitIcons
int company_kind_icon(int company);

// A line of the advisor's lists, which is also a button when an order is possible.
struct UnitStatus {
    int text = -1;  // in TextGroup::MilitaryPage
    bool takes_order = false;
    int tooltip = -1;
};

UnitStatus company_status_text(int company);
UnitStatus warship_status_text(int wharf);

// In TextGroup::MilitaryPage.
int warship_health_text(int ship);
bool is_nearly_sunk(int ship);

// In TextGroup::Ships: what the ship is doing, and the state of its hull.
int trireme_status_text(int ship);
int trireme_damage_band(int ship);

// The wharf that crews the ship has half its workers or more.
bool wharf_can_crew(int ship);

}  // namespace orvo
