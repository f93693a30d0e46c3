#include "game/scenario/events/event_list.h"

#include <algorithm>

#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/messages/message_context.h"
#include "game/shell/base/log.h"

namespace orvo {

EventList event_list;
int current_event_index = -1;
bool invasion_search;

namespace {

int event_count() { return std::clamp(event_list.count, 0, kMaxEvents); }

void make_scratch(ScenarioEvent& event) {
    clear_event_runtime(event);
    event.kind = EVENT_INVASION;
}

bool invaders_remain(int index) {
    const auto fights_on = [&](const Company& company) {
        return company.in_use && !company.withdrawing && !company.recalled && company.army_event == index;
    };
    const auto carries_troops = [&](const Figure& ship) {
        return ship.is_alive() && ship.type == FIG_ENEMY_TRANSPORT && ship.army_event == index;
    };
    return std::ranges::any_of(companies, fights_on) || std::ranges::any_of(figures, carries_troops);
}

bool may_be_reused(const ScenarioEvent& event, int index) {
    const bool over = event.has(EVENT_FLAG_RUNTIME) && event.has(EVENT_FLAG_DONE) && !event.active;
    if (!over || event_is_due(event, true)) return false;
    return event.kind != EVENT_INVASION || !invaders_remain(index);
}

int first_reusable_index() {
    int index = 0;
    while (index < event_count() && !may_be_reused(event_list.events[index], index)) ++index;
    return index;
}

int add_goal_event(EventKind kind) {
    ScenarioEvent* event = add_event(true);
    if (!event) return -1;
    event->kind = kind;
    event->flags = EVENT_FLAG_GOAL_OWNED;
    return event->index;
}

void unlink(ScenarioEvent& event, int removed) {
    for (std::int16_t* link : {&event.link_comply, &event.link_refused, &event.link_late, &event.link_defeat}) {
        if (*link >= removed) *link = *link == removed ? -1 : *link - 1;
    }
}

int index_after(const ScenarioEvent* event) { return event ? event_list.events.id_of(*event) + 1 : 0; }

template <class Test>
ScenarioEvent* find_next(const ScenarioEvent* after, Test test) {
    for (int index = index_after(after); index < event_count(); ++index) {
        ScenarioEvent& event = event_list.events[index];
        if (!test(event)) continue;
        event.index = index;
        return &event;
    }
    return nullptr;
}

}  // namespace

void event_list_init(EventList& list) {
    list = {};
    list.editor_selection = -1;
    for (int index = 0; index < kEventSlots; ++index) {
        ScenarioEvent& event = list.events[index];
        event.subtype = event.amount = event.year_offset = event.city = event.target = -1;
        reset_event(event);
        event.index = index;
    }
    make_scratch(list.events[kScratchEvent]);
}

std::span<ScenarioEvent> listed_events() { return {event_list.events.data(), static_cast<std::size_t>(event_count())}; }

void prepare_event_list() {
    event_list.count = event_count();
    for (ScenarioEvent& event : listed_events()) prepare_event(event);
    for (int index = 0; index < kEventSlots; ++index) event_list.events[index].index = index;
    reset_scratch_event();
}

void reset_scratch_event() { make_scratch(event_list.events[kScratchEvent]); }

ScenarioEvent* add_event(bool from_editor) {
    if (from_editor && event_count() >= kMaxEditorEvents) return nullptr;
    const int index = first_reusable_index();
    if (index == kMaxEvents) {
        log_line("ERR:Could not add event");
        return nullptr;
    }
    event_list.count = std::max(event_count(), index + 1);
    ScenarioEvent& event = event_list.events[index];
    event = {};
    reset_event(event);
    event.index = index;
    return &event;
}

ScenarioEvent* add_runtime_event(EventKind kind) {
    ScenarioEvent* event = add_event();
    if (!event) return nullptr;
    event->kind = kind;
    event->flags = EVENT_FLAG_RUNTIME;
    set_event_date(*event);
    return event;
}

int add_goal_event_kind4() { return add_goal_event(EVENT_GOD_QUEST); }
int add_goal_event_kind26() { return add_goal_event(EVENT_MONSTER); }

bool remove_event(int index, bool force) {
    EventList& list = event_list;
    if (index < 0 || index >= event_count()) return false;
    if (list.events[index].has(EVENT_FLAG_GOAL_OWNED) && !force) return false;

    list.count = event_count() - 1;
    for (int to = index; to < list.count; ++to) {
        list.events[to] = list.events[to + 1];
        list.events[to].index = to;
        if (list.events[to].has(EVENT_FLAG_GOAL_OWNED)) renumber_goal_events(to + 1, to);
    }
    for (ScenarioEvent& event : listed_events()) unlink(event, index);
    if (list.editor_first_row >= list.count) list.editor_first_row = std::max(list.editor_first_row - 1, 0);
    if (list.editor_selection >= list.count) list.editor_selection = -1;
    return true;
}

ScenarioEvent* get_event(int index) {
    return index == kScratchEvent || (index >= 0 && index < event_count()) ? &event_list.events[index] : nullptr;
}

ScenarioEvent* get_invasion_event(int index) {
    ScenarioEvent* event = get_event(index);
    return event && (index == kScratchEvent || is_invasion_event(*event)) ? event : nullptr;
}

ScenarioEvent* get_message_event(const MessageContext& context) { return get_event(context.event_index); }

bool link_is_live(const ScenarioEvent& event, int link) {
    const ScenarioEvent* linked = get_event(link);
    return linked && linked->has(EVENT_FLAG_TRIGGERED_ONLY) && link != event.index;
}

ScenarioEvent* find_next_event_of_kind(EventKind kind, const ScenarioEvent* after) {
    return find_next(after, [&](const ScenarioEvent& event) { return event.kind == kind; });
}

ScenarioEvent* find_next_kind4_event(const ScenarioEvent* after) {
    return find_next_event_of_kind(EVENT_GOD_QUEST, after);
}
ScenarioEvent* find_next_kind26_event(const ScenarioEvent* after) {
    return find_next_event_of_kind(EVENT_MONSTER, after);
}
ScenarioEvent* find_next_kind29_event(const ScenarioEvent* after) {
    return find_next_event_of_kind(EVENT_TRIBUTE_DUE, after);
}
ScenarioEvent* find_next_kind33_event(const ScenarioEvent* after) {
    return find_next_event_of_kind(EVENT_STRIKE_FORCE, after);
}

ScenarioEvent* find_next_open_request_event(const ScenarioEvent* after) {
    return find_next(after, [](const ScenarioEvent& event) { return is_request_event(event) && event.active; });
}

ScenarioEvent* find_next_invasion_event(const ScenarioEvent* after, bool include_scratch) {
    invasion_search = true;
    ScenarioEvent* found = find_next_event_of_kind(EVENT_INVASION, after);
    if (!found && include_scratch && index_after(after) <= kScratchEvent) found = get_event(kScratchEvent);
    current_event_index = found ? event_list.events.id_of(*found) : -1;
    return found;
}

}  // namespace orvo
