#include <algorithm>
#include <optional>

#include "game/economy/calendar.h"
#include "game/myth/behaviour/target_search.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/events/event_edits.h"
#include "game/ui/editor/events/event_pages.h"
#include "game/ui/editor/forms.h"

namespace orvo {
namespace {

enum EditorText {
    kAttacker = 32,
    kNoLink = 105,
    kEventNumber = 139,
    kMonth = 140,
    kEarliest = 141,
    kLatest = 142,
    kCity = 143,
    kMapPoint = 144,
    kUpTo = 145,
    kAmount = 146,
    kStrength = 147,
    kMonths = 150,
    kFollowUp = 156,
    kOnce = 157,
    kRepeating = 158,
    kTriggered = 159,
    kAtMissionEnd = 160,
    kWarships = 161,
    kMonster = 175,
    kTemper = 177,
    kGod = 215,
    kAsksFor = 216,
    kHero = 267,
    kFirstReward = 268,
    kAttackedBy = 271,
    kRivalAttacked = 272,
    kCityFate = 285,
    kRivalFate = 286,
    kFirstFate = 287,
};

constexpr PickerPlace kKeypad{200, 40};
constexpr PickerPlace kKindPicker{150, 10};
constexpr PickerPlace kTypePicker{417, 38};
constexpr PickerPlace kChoicePicker{261, 160};
constexpr PickerPlace kTargetPickers[] = {{150, 200}, {300, 200}, {440, 200}};

constexpr int kQuestRewards = 3;
constexpr int kMonsterTempers = 4;
constexpr int kLinkReasons = 7;
constexpr int kLinkPreset = 999;

ScreenId screen_under_dialog = ScreenId::EventList;
std::int16_t pending_value;
int pending_param;  // of the button that opened the picker

bool has_selection() { return get_event(event_list.editor_selection); }
ScenarioEvent& edited() { return event_list.events[event_list.editor_selection]; }

void pick_pending(const std::vector<int>& values, TextGroup labels, PickerPlace place, Handler on_done) {
    pending_param = widget_param;
    pick_from(values, labels, picker_target(pending_value), place, on_done);
}

void enter_pending(Handler on_done, int preset = 0) {
    pending_param = widget_param;
    pending_value = preset;
    enter_number(picker_target(pending_value), kKeypad, on_done);
}

// ---- Which fields an event has ----

template <bool (*test)(const ScenarioEvent&)>
bool when() {
    return test(edited());
}

const EventKindInfo& kind_info() { return event_kind_info(edited().kind); }
bool is_dated() { return !edited().has(EVENT_FLAG_END_OF_MISSION); }
bool shows_start_month() { return is_dated() && !edited().has(EVENT_FLAG_TRIGGERED_ONLY); }
bool has_choices() { return kind_info().has_choices && !is_invasion_event(edited()); }
bool has_city() { return kind_info().has_city; }
bool has_city_range() { return has_city() && !is_god_quest_event(edited()); }
bool is_free() { return !edited().has(EVENT_FLAG_GOAL_OWNED); }
// Its amount is the strength of the disaster.
bool has_strength() {
    const int kind = edited().kind;
    return kind == EVENT_EARTHQUAKE || kind == EVENT_LAVA || kind == EVENT_FLOOD;
}
bool attacks_rival() { return edited().kind == EVENT_REQUEST && edited().type == REQUEST_ATTACKS_RIVAL; }

// ---- Kind, type and choices ----

void edit_kind() {
    if (!is_free()) return;
    pick_pending(offered_event_kinds(), TextGroup::EventKinds, kKindPicker,
                 [] { change_event_kind(edited(), pending_value); });
}

void edit_trigger() {
    if (is_free()) cycle_trigger_mode(edited());
}

std::string trigger_text(int) {
    if (edited().has(EVENT_FLAG_TRIGGERED_ONLY)) return editor_text(kTriggered);
    if (edited().has(EVENT_FLAG_REPEATING)) return editor_text(kRepeating);
    return editor_text(is_dated() ? kOnce : kAtMissionEnd);
}

void edit_type() {
    pick_pending(offered_event_types(edited().kind), types_of_kind(edited().kind).names, kTypePicker,
                 [] { change_event_type(edited(), pending_value); });
}

std::string type_text(int) { return text_peek(types_of_kind(edited().kind).names, edited().type); }

void edit_choice() {
    std::vector<int> choices;
    const int count = count_valid_choices(edited(), choices);
    if (count == 0) return;
    if (count == 1) {
        edited().subtype_spec = ValueSpec::single(choices.front());
        return;
    }
    pick_pending(choices, kind_info().choice_text_group, kChoicePicker,
                 [] { change_event_choice(edited(), pending_param, pending_value); });
}

std::string choice_text(int slot) {
    const int choice = event_choice(edited(), slot);
    return choice_is_valid(edited(), choice) ? text_peek(kind_info().choice_text_group, choice) : "";
}

// ---- Ranges ----

enum End { LOW, HIGH };

template <ValueSpec ScenarioEvent::*spec>
void edit_end() {
    enter_pending([] { (pending_param == LOW ? set_spec_low : set_spec_high)(edited().*spec, pending_value); });
}

int end_of(ValueSpec spec, int end) { return end == LOW ? ends_of(spec).low : ends_of(spec).high; }

template <ValueSpec ScenarioEvent::*spec>
constexpr Field range_field(Point at, int width, End end, Condition shown) {
    return {{at.x, at.y, at.x + width, at.y + 25, edit_end<spec>, end},
            [](int which) { return std::to_string(end_of(edited().*spec, which)); },
            shown};
}

// Its two lines are drawn by `draw_year`.
constexpr Field year_field(int y, End end) {
    return {
        {40, y, 140, y + 42, edit_end<&ScenarioEvent::year_spec>, end}, [](int) { return std::string(); }, is_dated};
}

void draw_year(int y, End end) {
    const int years = end_of(edited().year_spec, end);
    const Point at = dialog_origin() + Point{40, y};
    draw_text_centered(format_int(years, true), at.x, at.y + 5, 100, Font::Body);
    if (edited().has(EVENT_FLAG_TRIGGERED_ONLY)) {
        draw_text_centered(editor_text(kMonths), at.x, at.y + 22, 100, Font::Body);
    } else {
        draw_date(0, scenario.start_year + years, at.x + 20, at.y + 22, Font::Body);
    }
}

void edit_quest_city() {
    enter_pending([] { edited().city_spec = ValueSpec::single(pending_value); });
}

std::string quest_city_name(int) {
    const WorldCity* place = get_world_city(ends_of(edited().city_spec).low);
    return place && place->used ? text_get(TextGroup::CityNames, place->name) : "";
}

// ---- Times, targets and the rest ----

void edit_start_month() {
    enter_pending([] { edited().start_month = std::min<int>(pending_value, kMonthsPerYear - 1); });
}

std::string start_month_text(int) {
    return shows_start_month() && edited().start_month < kMonthsPerYear ? format_int(edited().start_month, true) : "";
}

void edit_months_allowed() {
    enter_pending([] { edited().months_allowed = pending_value; });
}

// A quest keeps the troops that it needs in the same word.
std::string months_allowed_text(int) {
    const int value = edited().months_allowed;
    const std::string unit = is_god_quest_event(edited()) ? text_get(TextGroup::Goods, ITEM_TROOPS)
                                                          : editor_text(value == 1 ? kMonth : kMonths);
    return std::to_string(value) + ' ' + unit;
}

std::int16_t& target_of(int rank) {
    return rank == 0   ? edited().myth_handle
           : rank == 1 ? edited().monster_second_target
                       : edited().monster_third_target;
}

void edit_target() {
    pick_from(values_below(TARGET_CATEGORY_COUNT), TextGroup::AttackTargets, picker_target(target_of(widget_param)),
              kTargetPickers[widget_param]);
}

std::string target_text(int rank) {
    return text_peek(TextGroup::AttackTargets, TARGET_CATEGORY_COUNT + target_of(rank));
}

void cycle_reward() { edited().myth_handle = (edited().myth_handle + 1) % kQuestRewards; }

void edit_link() {
    enter_pending([] { edited().link_comply = pending_value; }, kLinkPreset);
}

void edit_link_reason() {
    pick_from(values_below(kLinkReasons), TextGroup::LinkReasons, picker_target(edited().link_reasons[0]),
              kTargetPickers[0]);
}

std::string link_reason_text(int) { return text_peek(TextGroup::LinkReasons, kLinkReasons + edited().link_reasons[0]); }

void draw_linked_kind() {
    const int link = edited().link_comply;
    const bool live = link_is_live(edited(), link);
    draw_text(live ? kind_name(event_list.events[link].kind) : editor_text(kNoLink), origin_x + 410, origin_y + 249,
              Font::Body);
}

// ---- The last field, which holds a different thing for each kind ----

struct ExtraField {
    bool (*applies)(const ScenarioEvent&);
    int caption;
    int count;  // 0 for a plain number
    TextGroup names;
};

constexpr ExtraField kExtraFields[] = {
    {is_sea_invasion, kWarships, 0, TextGroup::None},
    {event_needs_god, kGod, GOD_COUNT, TextGroup::Gods},
    {god_quest_wants_hero, kHero, kHeroRoles, TextGroup::HeroRoles},
    {event_needs_monster, kMonster, kMonsterRoles, TextGroup::MonsterRoles},
    {is_quest_event, kTemper, kMonsterTempers, TextGroup::MonsterTempers},
};

const ExtraField* extra_field() {
    const auto found = std::ranges::find_if(kExtraFields, [](const ExtraField& row) { return row.applies(edited()); });
    return found == std::end(kExtraFields) ? nullptr : found;
}

PickerTarget extra_value() {
    return is_quest_event(edited()) ? picker_target(edited().monster_aggression) : picker_target(edited().god);
}

void edit_extra() {
    const ExtraField& field = *extra_field();
    if (field.count == 0) return enter_number(extra_value(), kKeypad);
    pick_from(values_below(field.count), field.names, extra_value(), kChoicePicker);
}

std::string extra_text(int) {
    const int value = extra_value().get();
    return extra_field()->count == 0 ? std::to_string(value) : text_get(extra_field()->names, value);
}

// What another kind left in a shared field may be too large for this one. Only a monster's temper is also kept from
// falling below 0; a god, a target or a reward below its range is left as it is.
void clamp_shared_fields() {
    const auto reset_if_beyond = [](PickerTarget field, int count) {
        if (field.get() >= count) field.set(0);
    };
    if (const ExtraField* extra = extra_field(); extra && extra->count > 0) {
        if (is_quest_event(edited()) && extra_value().get() < 0) extra_value().set(0);
        reset_if_beyond(extra_value(), extra->count);
    }
    if (is_army_or_quest_event(edited())) reset_if_beyond(picker_target(target_of(0)), TARGET_CATEGORY_COUNT);
    if (is_god_quest_event(edited())) reset_if_beyond(picker_target(edited().myth_handle), kQuestRewards);
}

Field fields[] = {
    {{258, 20, 428, 45, edit_kind}, [](int) { return std::string(kind_name(edited().kind)); }, is_free},
    {{430, 20, 590, 45, edit_trigger}, trigger_text, is_free},
    {{188, 46, 428, 71, edit_type}, type_text, when<event_kind_has_type>},
    {{64, 60, 114, 85, edit_start_month}, start_month_text, is_dated},
    year_field(125, LOW),
    year_field(195, HIGH),
    {{180, 72, 310, 97, edit_choice, 0}, choice_text, has_choices},
    {{320, 72, 450, 97, edit_choice, 1}, choice_text, has_choices},
    {{460, 72, 590, 97, edit_choice, 2}, choice_text, has_choices},
    range_field<&ScenarioEvent::city_spec>({270, 100}, 100, LOW, has_city_range),
    range_field<&ScenarioEvent::city_spec>({420, 100}, 100, HIGH, has_city_range),
    {{270, 100, 370, 125, edit_quest_city},
     [](int) { return std::to_string(ends_of(edited().city_spec).low); },
     when<is_god_quest_event>},
    {{420, 100, 520, 125}, quest_city_name, when<is_god_quest_event>},
    range_field<&ScenarioEvent::amount_spec>({412, 142}, 70, LOW, when<event_uses_amount>),
    range_field<&ScenarioEvent::amount_spec>({522, 142}, 70, HIGH, when<event_uses_amount>),
    {{170, 180, 270, 205, edit_months_allowed}, months_allowed_text, when<event_involves_army>},
    range_field<&ScenarioEvent::target_spec>({412, 180}, 70, LOW, when<is_invasion_event>),
    range_field<&ScenarioEvent::target_spec>({522, 180}, 70, HIGH, when<is_invasion_event>),
    {{170, 212, 300, 237, edit_target, 0}, target_text, when<is_army_or_quest_event>},
    {{320, 212, 450, 237, edit_target, 1}, target_text, when<is_quest_event>},
    {{460, 212, 590, 237, edit_target, 2}, target_text, when<is_quest_event>},
    {{170, 212, 300, 237, cycle_reward},
     [](int) { return editor_text(kFirstReward + edited().myth_handle); },
     when<is_god_quest_event>},
    {{290, 244, 330, 269, edit_link}, [](int) { return std::to_string(edited().link_comply); }, when<has_links>},
    {{340, 244, 400, 269, edit_link_reason}, link_reason_text, when<has_links>},
    {{290, 372, 350, 397, [] { enter_number(picker_target(edited().rival_city), kKeypad); }},
     [](int) { return std::to_string(edited().rival_city); },
     when<event_has_army_route>},
    {{472, 372, 592, 397, edit_extra}, extra_text, [] { return extra_field() != nullptr; }},
    {{290, 397, 400, 422, [] { cycle_fail_outcome(edited()); }},
     [](int) { return editor_text(kFirstFate + std::min<int>(edited().fail_outcome, FAIL_CONQUERED)); },
     when<is_military_request>},
};

constexpr Caption kCaptions[] = {
    {kEarliest, {40, 108}, is_dated},
    {kLatest, {40, 178}, is_dated},
    {kAsksFor, {460, 53}, [] { return edited().kind == EVENT_REQUEST; }},
    {kCity, {180, 105}, [] { return has_city() && !kind_info().city_is_target; }},
    {kMapPoint, {180, 105}, [] { return has_city() && kind_info().city_is_target; }},
    {kUpTo, {388, 105}, has_city_range},
    {kAmount, {320, 147}, [] { return event_uses_amount(edited()) && !has_strength(); }},
    {kStrength, {320, 147}, [] { return event_uses_amount(edited()) && has_strength(); }},
    {kUpTo, {495, 147}, when<event_uses_amount>},
    {kAttacker, {320, 185}, when<is_invasion_event>},
    {kUpTo, {495, 185}, when<is_invasion_event>},
    {kFollowUp, {140, 248}, when<has_links>},
    {kAttackedBy, {140, 376}, [] { return event_has_army_route(edited()) && !attacks_rival(); }},
    {kRivalAttacked, {140, 376}, attacks_rival},
    {kCityFate, {110, 404}, [] { return is_military_request(edited()) && !attacks_rival(); }},
    {kRivalFate, {110, 404}, attacks_rival},
};

}  // namespace

void open_event_dialog() {
    if (current_screen != ScreenId::EventDialog) screen_under_dialog = current_screen;
    open_screen(ScreenId::EventDialog);
}

void close_event_dialog() { open_screen(screen_under_dialog); }

void draw_event_dialog() {
    if (!has_selection()) return close_event_dialog();
    if (edited().kind == EVENT_NONE) {
        remove_event(event_list.editor_selection, false);
        return close_event_dialog();
    }
    clamp_shared_fields();
    draw_editor_page({0, 0}, 38, 28, "", LeaveHint::None);
    draw_text(editor_text(kEventNumber) + ' ' + std::to_string(event_list.editor_selection), origin_x + 20,
              origin_y + 20, Font::Large);
    draw_fields(fields);
    draw_captions(kCaptions);
    if (is_dated()) {
        draw_year(125, LOW);
        draw_year(195, HIGH);
    }
    if (has_links(edited())) draw_linked_kind();
    if (const ExtraField* extra = extra_field()) {
        const int x = extra->caption == kWarships ? 388 : 363;
        draw_text_id(TextGroup::Editor, extra->caption, origin_x + x, origin_y + 378, Font::Body);
    }
}

void event_dialog_input() {
    if (mouse.right_pressed) return close_event_dialog();
    if (has_selection()) handle_fields(fields);
}

}  // namespace orvo
