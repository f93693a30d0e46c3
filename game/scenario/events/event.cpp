#include "game/scenario/events/event.h"

#include <initializer_list>

#include <cstring>

#include "game/economy/calendar.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kDefaultMonthsAllowed = 2;

// All that one run of an event leaves in its flags.
constexpr std::uint32_t kFlagsOfOneRun = EVENT_FLAG_DONE | EVENT_FLAG_REVEALED | EVENT_FLAG_ORACLE_POSTED |
                                         EVENT_FLAG_ARMY_LATE | EVENT_FLAG_ARMY_IN_TIME | EVENT_FLAG_GOOD_OUTCOME |
                                         EVENT_FLAG_GOD_FIGHTS | EVENT_FLAG_TROOPS_LENT | EVENT_FLAG_ARMY_ARRIVED |
                                         EVENT_FLAG_POSTPONED;

// The top of a range is never drawn.
std::int16_t draw_value(ValueSpec spec) {
    if (spec.is_single()) return spec.first;
    if (spec.is_range()) {
        return spec.second == spec.third ? spec.second : spec.second + random_next() % (spec.third - spec.second);
    }
    const std::int16_t values[] = {spec.first, spec.second, spec.third};
    return values[random_next() % value_spec_count(spec)];
}

// An earthquake keeps four positions over the words that an invasion would use.
void store_earthquake_point(ScenarioEvent& event) {
    const MapPoint point = scenario.earthquake_point;
    const MapPoint positions[] = {point, point, point, point};
    std::memcpy(reinterpret_cast<char*>(&event) + offsetof(ScenarioEvent, lead_formation), positions, sizeof positions);
}

}  // namespace

void reset_event(ScenarioEvent& event) {
    event.index = -1;
    event.kind = EVENT_NONE;
    event.start_month = 0;
    event.link_comply = event.link_refused = event.link_late = event.link_defeat = -1;
    event.flags = EVENT_FLAG_REPEATING;
    event.subtype_spec = ValueSpec::single(1);
    event.amount_spec = ValueSpec::range(5, 10);
    event.year_spec = ValueSpec::range(1, 2);
    event.city_spec = ValueSpec::range(1, 8);
    event.target_spec = ValueSpec::range(0, 231);
    event.months_allowed = kDefaultMonthsAllowed;
    event.countdown = 0;
    event.state = 0;
    event.active = 0;
    event.stock_notice_given = 0;
    event.parent_event = -1;
    event.god = 0;
    event.myth_handle = 0;
    clear_event_runtime(event);
}

void clear_event_runtime(ScenarioEvent& event) {
    event.lead_company = event.lead_x = event.lead_y = event.lead_formation = 0;
    event.shared_target_x = event.shared_target_y = event.shared_target_building = 0;
    event.runtime_mark = 0;
}

void mark_event_done(ScenarioEvent& event) {
    event.active = 0;
    event.flags |= EVENT_FLAG_DONE;
}

void finish_event(ScenarioEvent& event) {
    event.state = kEventFinished;
    mark_event_done(event);
}

void prepare_event(ScenarioEvent& event) {
    event.flags &= ~kFlagsOfOneRun;
    event.subtype = draw_value(event.subtype_spec);
    event.amount = draw_value(event.amount_spec);
    event.year_offset = draw_value(event.year_spec);
    event.city = draw_value(event.city_spec);
    event.target = draw_value(event.target_spec);
    event.countdown = event.start_month + event.year_offset;
    event.state = 0;
    event.active = 0;
    event.stock_notice_given = 0;
    event.runtime_flag = 0;
    event.chosen_good = 0;
    event.parent_event = -1;
    event.parent_reason_phrase = -1;
    event.parent_city = 0;
    if (event.kind == EVENT_EARTHQUAKE) store_earthquake_point(event);
    event.travel_slack = random_next() % 5 + 4;
    event.coin = random_next() % 2;
}

void shift_event_date(ScenarioEvent& event) {
    if (event.has(EVENT_FLAG_TRIGGERED_ONLY | EVENT_FLAG_END_OF_MISSION)) return;
    const int month = event.start_month + calendar.month;
    event.start_month = month % kMonthsPerYear;
    event.year_offset += month / kMonthsPerYear;
}

void set_event_date(ScenarioEvent& event, int months_ahead) {
    const int month = calendar.month + months_ahead;
    event.start_month = month % kMonthsPerYear;
    event.year_offset = calendar.year - scenario.start_year + month / kMonthsPerYear;
}

void set_event_city(ScenarioEvent& event, int place) {
    event.city = place;
    event.city_spec = ValueSpec::single(place);
}

int value_spec_count(ValueSpec spec) {
    if (spec.is_range()) return spec.second < 0 && spec.third < 0 ? 0 : spec.third - spec.second + 1;
    return spec.second < 0 ? 1 : spec.third < 0 ? 2 : 3;
}

void set_value_spec_list(ValueSpec& spec, int first, int second, int third) {
    std::int16_t values[] = {-1, -1, -1};
    int count = 0;
    for (const int value : {first, second, third}) {
        if (value >= 0) values[count++] = value;
    }
    if (count == 0) values[0] = first, values[1] = second, values[2] = third;
    spec = {values[0], values[1], values[2]};
}

int event_scale(const ScenarioEvent& event, int item) { return event.amount * item_load_units(item); }

bool event_has_choice(const ScenarioEvent& event, int value) {
    const ValueSpec& choices = event.subtype_spec;
    return choices.first == value || choices.second == value || choices.third == value;
}

}  // namespace orvo
