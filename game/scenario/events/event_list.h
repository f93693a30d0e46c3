#pragma once

#include <cstdint>
#include <span>

#include "game/scenario/events/event.h"

namespace orvo {

constexpr int kEventSlots = 150;
constexpr int kMaxEvents = 140;
constexpr int kMaxEditorEvents = 120;
constexpr int kScratchEvent = 140;  // the invasion that owns the soldiers of no other; valid wherever an index is

struct EventList {
    std::int32_t count;
    Slots<ScenarioEvent, kEventSlots> events;
    std::int32_t editor_selection;  // -1 none
    std::int32_t editor_first_row;
    std::uint8_t pass_flag_a;
    std::uint8_t pass_flag_b;
    std::uint8_t reserved_18614[14];
};
static_assert(sizeof(EventList) == 18628);

extern EventList event_list;
// The event being stepped; -1 outside a pass.
extern int current_event_index;
// Set while the invasions are being walked rather than the other events.
extern bool invasion_search;

void event_list_init(EventList& list = event_list);
// The records in use now. Events added meanwhile are not in it.
std::span<ScenarioEvent> listed_events();
// Makes a list that was just loaded ready for play: prepares and numbers the events and resets the scratch record.
void prepare_event_list();
void reset_scratch_event();

// A reset record, or null when the list is full.
ScenarioEvent* add_event(bool from_editor = false);
// A record of that kind, dated now and marked as created in play; null when the list is full.
ScenarioEvent* add_runtime_event(EventKind kind);
// A quest or a monster event owned by a goal: its index, or -1.
int add_goal_event_kind4();
int add_goal_event_kind26();
// An event owned by a goal goes only by `force`.
bool remove_event(int index, bool force);

// Null for an index that is not in use.
ScenarioEvent* get_event(int index);
ScenarioEvent* get_invasion_event(int index);
struct MessageContext;
ScenarioEvent* get_message_event(const MessageContext& context);
// Whether `link` names a template that `event` may start as its follow-up.
bool link_is_live(const ScenarioEvent& event, int link);

// These walk the list: null starts at the top and comes back at the end.
ScenarioEvent* find_next_event_of_kind(EventKind kind, const ScenarioEvent* after);
ScenarioEvent* find_next_kind4_event(const ScenarioEvent* after);
ScenarioEvent* find_next_kind26_event(const ScenarioEvent* after);
ScenarioEvent* find_next_kind29_event(const ScenarioEvent* after);
ScenarioEvent* find_next_kind33_event(const ScenarioEvent* after);
ScenarioEvent* find_next_open_request_event(const ScenarioEvent* after);
// Also makes the invasion that it finds the current event.
ScenarioEvent* find_next_invasion_event(const ScenarioEvent* after, bool include_scratch);

}  // namespace orvo
