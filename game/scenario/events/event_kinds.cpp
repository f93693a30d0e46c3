#include "game/scenario/events/event_kinds.h"

#include <algorithm>
#include <initializer_list>

#include "game/economy/goods.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/text_store.h"

namespace orvo {
namespace {

bool is_one_of(int value, std::initializer_list<int> values) { return std::ranges::count(values, value) != 0; }

constexpr auto kKinds = [] {
    Slots<EventKindInfo, kEventKinds> kinds{};
    kinds.fill({false, false, false, false, false, 0, 0, TextGroup::None});  // the markers and the empty kind
    const auto set = [&](std::initializer_list<EventKind> rows, EventKindInfo info) {
        for (const EventKind kind : rows) kinds[kind] = info;
    };
    constexpr bool X = true, _ = false;
    // A city, which is a map point; choices, which are items; an amount; the range of choices and their names.
    set({EVENT_REQUEST, EVENT_GIFT, EVENT_TRIBUTE_PAID, EVENT_TRIBUTE_DUE, EVENT_REQUEST_GRANTED, EVENT_DEMAND_REFUSED},
        {X, _, X, X, X, 1, ITEM_STRIKE, TextGroup::Goods});
    set({EVENT_INVASION}, {X, X, X, _, X, 1, 3, TextGroup::InvaderKinds});
    set({EVENT_EARTHQUAKE, EVENT_LAVA, EVENT_FLOOD}, {X, X, _, _, X, 0, GOD_COUNT, TextGroup::Gods});
    set({EVENT_GOD_QUEST}, {X, _, X, X, X, 0, ITEM_STRIKE, TextGroup::Goods});
    set({EVENT_LANDSLIDE}, {X, X, _, _, X, 0, 0, TextGroup::None});
    set({EVENT_MARKER_6, EVENT_MARKER_7, EVENT_CITY_STATUS, EVENT_RIVAL_AWAY}, {X, _, _, _, _, 0, 0, TextGroup::None});
    set({EVENT_WAGE_RISE, EVENT_WAGE_FALL, EVENT_FAVOUR_RISE, EVENT_FAVOUR_FALL, EVENT_STRIKE_FORCE},
        {X, _, _, _, X, 0, 0, TextGroup::None});
    set({EVENT_DEMAND_RISE, EVENT_DEMAND_FALL, EVENT_SUPPLY_RISE, EVENT_SUPPLY_FALL},
        {X, _, X, X, _, 1, ITEM_MONEY, TextGroup::Goods});
    set({EVENT_PRICE_RISE, EVENT_PRICE_FALL}, {_, _, X, X, X, 1, ITEM_MONEY, TextGroup::Goods});
    set({EVENT_MONSTER}, {_, _, X, _, _, 0, kMonsterRoles, TextGroup::MonsterRoles});
    set({EVENT_GOD_INVASION}, {_, _, X, _, _, 0, GOD_COUNT, TextGroup::Gods});
    set({EVENT_MOOD}, {X, _, X, _, _, 0, 10, TextGroup::None});
    set({EVENT_GAMES_BEGIN, EVENT_GAMES_CANCELLED, EVENT_GAMES_CONCLUDE}, {_, _, X, _, X, 0, 0, TextGroup::None});
    return kinds;
}();

bool is_request_of(const ScenarioEvent& event, std::initializer_list<int> types) {
    return event.kind == EVENT_REQUEST && is_one_of(event.type, types);
}

bool is_change_of(const ScenarioEvent& event, std::initializer_list<int> types) {
    return event.kind == EVENT_CITY_STATUS && is_one_of(event.type, types);
}

bool may_be_requested(int type, int item) {
    if (is_food_good(item) || item == GOOD_HORSES || item == ITEM_HERO) return false;
    switch (type) {
        case REQUEST_GENERAL:
        case REQUEST_FESTIVAL: return item != ITEM_TROOPS;
        case REQUEST_BUILDING_PROJECT: return is_one_of(item, {GOOD_TIMBER, GOOD_MARBLE, GOOD_SCULPTURE, ITEM_MONEY});
        case REQUEST_FAMINE: return item == ITEM_FOOD;
        case REQUEST_FINANCIAL_WOES: return item == ITEM_MONEY;
        case REQUEST_UNDER_ATTACK:
        case REQUEST_ATTACKS_RIVAL:
        case REQUEST_TERRORIZED:
        case REQUEST_PLAYER_ACTION: return item == ITEM_TROOPS;
        default: return false;
    }
}

bool is_active_hostile_god(int god) {
    const int position = myth_find_position(god);
    return myth_position_group(position) == 1 && myth_position_active(position) == 1;
}

// The value itself if it will do, else the next that will; -1 when none does.
int valid_choice_from(const ScenarioEvent& event, int value) {
    std::vector<int> choices;
    if (value == -1 || count_valid_choices(event, choices) == 0) return -1;
    const auto next = std::ranges::lower_bound(choices, value);
    return next == choices.end() ? choices.front() : *next;
}

// "5" or "5-10"; a list of values shows as -1.
std::string spec_text(ValueSpec spec) {
    if (!spec.is_range()) return std::to_string(spec.is_single() ? spec.first : -1);
    return std::to_string(spec.second) + (spec.third != spec.second ? "-" + std::to_string(spec.third) : "");
}

std::string trigger_text(const ScenarioEvent& event) {
    if (event.has(EVENT_FLAG_TRIGGERED_ONLY)) {
        for (const ScenarioEvent& other : listed_events()) {
            if (has_links(other) && other.link_comply == event.index) return "*" + std::to_string(other.index) + " ";
        }
        return "*** ";
    }
    return event.has(EVENT_FLAG_END_OF_MISSION) ? " * " : "+" + std::to_string(event.start_month) + " ";
}

std::string choices_text(const ScenarioEvent& event) {
    const EventKindInfo& info = event_kind_info(event.kind);
    std::string names;
    for (const int choice : {event.subtype_spec.first, event.subtype_spec.second, event.subtype_spec.third}) {
        if (choice <= 0 || choice < info.choice_min || info.choice_text_group == TextGroup::None) continue;
        names += (names.empty() ? "" : "/") + std::string(text_get(info.choice_text_group, choice));
    }
    return names;
}

}  // namespace

const EventKindInfo& event_kind_info(int kind) { return kKinds[kind]; }
bool uses_kind_table_city(int kind) { return kKinds[kind].has_city && !kKinds[kind].city_is_target; }
const char* kind_name(int kind) { return kKinds.holds(kind) ? text_get(TextGroup::EventKinds, kind) : ""; }

bool is_request_event(const ScenarioEvent& event) { return is_one_of(event.kind, {EVENT_REQUEST, EVENT_TRIBUTE_DUE}); }

bool event_involves_army(const ScenarioEvent& event) {
    return is_request_event(event) || is_invasion_event(event) ||
           is_change_of(event, {CHANGE_GOD_DISASTER, CHANGE_REBELLION}) ||
           (is_god_quest_event(event) && event_has_choice(event, ITEM_TROOPS)) ||
           (is_quest_event(event) && event.type == MONSTER_EVENT_INVADES);
}

int event_army_kind(const ScenarioEvent& event) { return is_invasion_event(event) ? 1 : is_quest_event(event) ? 3 : 0; }
bool is_army_or_quest_event(const ScenarioEvent& event) { return event_army_kind(event) != 0; }
bool is_god_quest_event(const ScenarioEvent& event) { return event.kind == EVENT_GOD_QUEST; }
bool has_links(const ScenarioEvent& event) { return is_god_quest_event(event) || is_quest_event(event); }
bool is_invasion_event(const ScenarioEvent& event) { return event.kind == EVENT_INVASION; }
bool is_quest_event(const ScenarioEvent& event) { return event.kind == EVENT_MONSTER; }

bool is_sea_invasion(const ScenarioEvent& event) {
    const ValueSpec& points = event.city_spec;
    return is_invasion_event(event) && (points.is_range() ? points.third : points.first) > kLandInvasionPoints;
}

bool event_needs_god(const ScenarioEvent& event) {
    return is_request_of(event, {REQUEST_FESTIVAL}) ||
           is_change_of(event, {CHANGE_GOD_DISASTER, CHANGE_GOD_DISASTER_ENDS});
}

bool god_quest_wants_hero(const ScenarioEvent& event) {
    return is_god_quest_event(event) && event_has_choice(event, ITEM_HERO);
}

bool event_needs_monster(const ScenarioEvent& event) { return is_request_of(event, {REQUEST_TERRORIZED}); }

bool is_military_request(const ScenarioEvent& event) {
    return is_request_of(event, {REQUEST_UNDER_ATTACK, REQUEST_ATTACKS_RIVAL, REQUEST_TERRORIZED});
}

bool event_has_army_route(const ScenarioEvent& event) {
    return is_request_of(event, {REQUEST_UNDER_ATTACK, REQUEST_ATTACKS_RIVAL}) ||
           (event.kind == EVENT_REQUEST && event.subtype == ITEM_TROOPS) ||
           is_change_of(event, {CHANGE_CONQUERED_BY_RIVAL});
}

bool event_kind_has_type(const ScenarioEvent& event) {
    return is_one_of(event.kind, {EVENT_REQUEST, EVENT_GOD_QUEST, EVENT_CITY_STATUS, EVENT_RIVAL_AWAY, EVENT_MONSTER});
}

bool event_uses_amount(const ScenarioEvent& event) {
    switch (event.kind) {
        case EVENT_GOD_QUEST: return false;
        case EVENT_CITY_STATUS: return event.type >= CHANGE_MILITARY_RISE && event.type <= CHANGE_ECONOMY_FALL;
        case EVENT_REQUEST: return !is_request_of(event, {REQUEST_UNDER_ATTACK, REQUEST_ATTACKS_RIVAL});
        default: return event_kind_info(event.kind).uses_amount;
    }
}

bool is_kind1_type9_subtype20_event(const ScenarioEvent& event) {
    return is_request_of(event, {REQUEST_PLAYER_ACTION}) && event.subtype == ITEM_TROOPS;
}

bool event_may_run_at_mission_end(const ScenarioEvent& event) {
    if (event.kind == EVENT_CITY_STATUS) {
        const bool about_tribute = event.type >= CHANGE_TRIBUTE_SUSPENDED && event.type <= CHANGE_COLONY_REBELLIOUS;
        return !about_tribute && !event_needs_god(event);
    }
    return is_one_of(event.kind, {EVENT_DEMAND_RISE, EVENT_DEMAND_FALL, EVENT_PRICE_RISE, EVENT_PRICE_FALL,
                                  EVENT_SUPPLY_RISE, EVENT_SUPPLY_FALL});
}

bool choice_is_valid(const ScenarioEvent& event, int value) {
    const EventKindInfo& info = event_kind_info(event.kind);
    if (value < info.choice_min || value >= info.choice_max) return false;
    switch (event.kind) {
        case EVENT_REQUEST: return may_be_requested(event.type, value);
        case EVENT_EARTHQUAKE:
        case EVENT_LAVA:
        case EVENT_FLOOD:
        case EVENT_GOD_INVASION: return is_active_hostile_god(value);
        case EVENT_GOD_QUEST: return is_one_of(value, {ITEM_TROOPS, ITEM_HERO}) && event.type < GOD_COUNT;
        case EVENT_GIFT: return !is_one_of(value, {GOOD_HORSES, ITEM_TROOPS, ITEM_HERO});
        case EVENT_MONSTER: return value < kFirstInvaderRole;
        default: return true;
    }
}

int count_valid_choices(const ScenarioEvent& event, std::vector<int>& choices) {
    choices.clear();
    for (int value = 0; value < event_kind_info(event.kind).choice_max; ++value) {
        if (choice_is_valid(event, value)) choices.push_back(value);
    }
    return static_cast<int>(choices.size());
}

void clean_event_choices(ScenarioEvent& event) {
    const ValueSpec old = event.subtype_spec;
    set_value_spec_list(event.subtype_spec, valid_choice_from(event, old.first), valid_choice_from(event, old.second),
                        valid_choice_from(event, old.third));
}

void set_event_kind(ScenarioEvent& event, int kind) {
    event.kind = static_cast<EventKind>(kind);
    event.subtype_spec = ValueSpec::single(1);
    if (kind == EVENT_CITY_STATUS) event.type = CHANGE_CITY_ACTIVE;
    clean_event_choices(event);
    if (!event_may_run_at_mission_end(event)) event.flags &= ~EVENT_FLAG_END_OF_MISSION;
}

std::string describe_event(const ScenarioEvent& event) {
    std::string line = trigger_text(event);
    if (!event.has(EVENT_FLAG_END_OF_MISSION)) line += "+" + spec_text(event.year_spec);
    // A quest asks for a number of soldiers or heroes that its choice names, so it shows no amount.
    if (event_uses_amount(event)) line += " " + spec_text(event.amount_spec);
    if (event_kind_info(event.kind).has_choices) line += " " + choices_text(event);
    return line;
}

}  // namespace orvo
