#pragma once

#include <vector>

#include "game/scenario/events/event.h"
#include "game/shell/base/text_groups.h"

// What the fields of the event dialog do to an event.
namespace orvo {

// Both are -1 for a list of several values.
struct SpecEnds {
    int low;
    int high;
};

SpecEnds ends_of(ValueSpec spec);
void set_spec_low(ValueSpec& spec, int value);
void set_spec_high(ValueSpec& spec, int value);

// The varieties of a kind of event; none for most kinds.
struct EventTypes {
    int count = 0;
    TextGroup names = TextGroup::None;
};

EventTypes types_of_kind(int kind);
std::vector<int> offered_event_kinds();
std::vector<int> offered_event_types(int kind);

int event_choice(const ScenarioEvent& event, int slot);  // slot 0..2; -1 for none

void change_event_kind(ScenarioEvent& event, int kind);
void change_event_type(ScenarioEvent& event, int type);
void change_event_choice(ScenarioEvent& event, int slot, int value);
void cycle_trigger_mode(ScenarioEvent& event);
void cycle_fail_outcome(ScenarioEvent& event);

}  // namespace orvo
