#include "game/ui/editor/events/event_edits.h"

#include <algorithm>
#include <array>

#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_kinds.h"
#include "game/ui/editor/forms.h"

namespace orvo {
namespace {

using Choices = std::array<int, 3>;

Choices choices_of(const ScenarioEvent& event) {
    return {event.subtype_spec.first, event.subtype_spec.second, event.subtype_spec.third};
}

void store(ScenarioEvent& event, const Choices& choices) {
    set_value_spec_list(event.subtype_spec, choices[0], choices[1], choices[2]);
}

bool takes_part(int god) { return myth_position_active(myth_find_position(god)) == 1; }

}  // namespace

SpecEnds ends_of(ValueSpec spec) {
    if (spec.is_range()) return {spec.second, spec.third};
    return spec.is_single() ? SpecEnds{spec.first, spec.first} : SpecEnds{-1, -1};
}

void set_spec_low(ValueSpec& spec, int value) {
    const int high = std::max(ends_of(spec).high, value);
    spec = value < 0 || value == high ? ValueSpec::single(high) : ValueSpec::range(value, high);
}

void set_spec_high(ValueSpec& spec, int value) {
    const int low = ends_of(spec).low;
    spec = low >= 0 && value > low ? ValueSpec::range(low, value) : ValueSpec::single(value);
}

EventTypes types_of_kind(int kind) {
    switch (kind) {
        case EVENT_REQUEST: return {REQUEST_TERRORIZED + 1, TextGroup::RequestTypes};
        case EVENT_GOD_QUEST: return {GOD_COUNT, TextGroup::Gods};
        case EVENT_CITY_STATUS: return {CHANGE_CONQUERED_BY_RIVAL + 1, TextGroup::StatusChanges};
        case EVENT_RIVAL_AWAY: return {1, TextGroup::RivalAwayTypes};
        case EVENT_MONSTER: return {MONSTER_EVENT_INVADES + 1, TextGroup::MonsterEventTypes};
        default: return {};
    }
}

std::vector<int> offered_event_kinds() {
    return values_below(EVENT_GOD_INVASION + 1, {EVENT_MARKER_6, EVENT_MARKER_7, EVENT_MARKER_10, EVENT_MARKER_11,
                                                 EVENT_SILENT_MARKER, EVENT_FAVOUR_RISE, EVENT_FAVOUR_FALL});
}

std::vector<int> offered_event_types(int kind) {
    const int count = types_of_kind(kind).count;
    if (kind == EVENT_CITY_STATUS) {
        // These changes come about only in play.
        return values_below(
            count, {CHANGE_TRADE_SUSPENDED, CHANGE_TRADE_RESUMED, CHANGE_TRIBUTE_SUSPENDED, CHANGE_TRIBUTE_RESUMED,
                    CHANGE_REBELLION, CHANGE_REBELLION_QUELLED, CHANGE_COLONY_REBELLIOUS, CHANGE_TURNS_RIVAL});
    }
    std::vector<int> types = values_below(count);
    if (kind == EVENT_GOD_QUEST) std::erase_if(types, [](int god) { return !takes_part(god); });
    return types;
}

int event_choice(const ScenarioEvent& event, int slot) { return choices_of(event).at(slot); }

void change_event_kind(ScenarioEvent& event, int kind) {
    if (kind >= kEventKinds || kind == event.kind) return;
    if (event.type >= types_of_kind(kind).count) event.type = 0;
    set_event_kind(event, kind);
}

void change_event_type(ScenarioEvent& event, int type) {
    if (type >= types_of_kind(event.kind).count || type == event.type) return;
    event.type = type;
    if (event.has(EVENT_FLAG_END_OF_MISSION) && !event_may_run_at_mission_end(event)) event.flags = 0;
    std::vector<int> valid;
    if (!event_kind_info(event.kind).has_choices) return;
    const int first_valid = count_valid_choices(event, valid) > 0 ? valid.front() : -1;
    Choices choices = choices_of(event);
    for (int& choice : choices) {
        if (!choice_is_valid(event, choice)) choice = &choice == &choices.front() ? first_valid : -1;
    }
    store(event, choices);
}

void change_event_choice(ScenarioEvent& event, int slot, int value) {
    Choices choices = choices_of(event);
    choices.at(slot) = value < event_kind_info(event.kind).choice_min ? -1 : value;
    store(event, choices);
}

void cycle_trigger_mode(ScenarioEvent& event) {
    switch (event.flags) {
        case 0: event.flags = EVENT_FLAG_REPEATING; break;
        case EVENT_FLAG_REPEATING: event.flags = EVENT_FLAG_TRIGGERED_ONLY; break;
        case EVENT_FLAG_TRIGGERED_ONLY:
            event.flags = event_may_run_at_mission_end(event) ? std::uint32_t{EVENT_FLAG_END_OF_MISSION} : 0;
            break;
        default: event.flags = 0; break;
    }
}

// A monster conquers no city, and a city that attacks is not destroyed by losing.
void cycle_fail_outcome(ScenarioEvent& event) {
    int outcome = event.fail_outcome + 1;
    if (outcome == FAIL_DESTROYED && event.type == REQUEST_ATTACKS_RIVAL) outcome = FAIL_CONQUERED;
    const int last = event.type == REQUEST_TERRORIZED ? FAIL_DESTROYED : FAIL_CONQUERED;
    event.fail_outcome = outcome > last ? FAIL_NOTHING : outcome;
}

}  // namespace orvo
