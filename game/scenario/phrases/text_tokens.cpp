#include "game/scenario/phrases/text_tokens.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/economy/city.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/dealings.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"

namespace orvo {

int text_city_a = -1;
int text_city_b = -1;
int text_conflict_good;
int text_hero = -1;
int text_hero_role = -1;
int text_warning_amount;
int text_percent_complete;
int text_games_kind;
int text_monument_type;
MonumentTextValues monument_text_values;
GoalTextValues goal_text_values;

namespace {

constexpr int kFirstGreeting = 11;
constexpr int kFirstForeignArmy = 12;
constexpr int kFirstGamesName = 67;
constexpr TextId kAnotherCity{TextGroup::TradeOrders, 24};

const MessageContext* override_context = nullptr;
const CityHistoryEntry* current_history_entry = nullptr;
bool message_mode = false;  // the condensed texts are wanted
bool reason_mode = false;   // the reason phrase is being expanded

// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, value)) {}
    Override(const Override&) = delete;
    ~Override() { variable_ = saved_; }

private:
    T& variable_;
    T saved_;
};

const MessageContext& context() { return current_message_context(); }
const GoalTextValues& goal = goal_text_values;

int chosen(int of_goal, int of_reason, int of_message) {
    return goal.active ? of_goal : reason_mode ? of_reason : of_message;
}

int chosen_city() { return chosen(goal.city, context().reason_city, context().city); }
int chosen_item() { return chosen(goal.item, context().reason_item, context().item); }
int rival_city() { return reason_mode ? context().reason_rival_city : context().rival_city; }

int chosen_amount() {
    if (monument_text_values.active && !goal.active) return monument_text_values.amount;
    return chosen(goal.amount, context().reason_amount, context().amount);
}

int named_god() {
    const int god = chosen(goal.god, context().reason_god, context().god);
    return god >= 0 && god < GOD_COUNT ? god : GOD_ORVO;
}

std::string text(TextGroup group, int index) { return text_get(group, index); }
std::string text_below(int count, TextGroup group, int index) {
    return index >= 0 && index < count ? text(group, index) : "";
}
std::string number(int value) { return std::to_string(value); }

// Nothing for a city that does not exist.
template <class Field>
std::string city_text(int place, TextGroup group, Field WorldCity::*field, int first = 0) {
    return world_cities.holds(place) ? text(group, first + world_cities[place].*field) : "";
}

std::string city_name(int place) { return city_text(place, TextGroup::CityNames, &WorldCity::name); }
std::string city_name_or_another(int place) { return place == -1 ? text_get(kAnotherCity) : city_name(place); }
std::string nationality(int place, int first = 0) {
    return city_text(place, TextGroup::Nationalities, &WorldCity::picture, first);
}

std::string player_name() {
    const std::string name(text_of(settings.player_name));
    return scenario.player_title == 0 ? name : name + " " + text(TextGroup::PlayerTitles, scenario.player_title);
}

std::string reason_phrase() {
    if (reason_mode) return "";
    const Override reason(reason_mode, true);
    const int phrase = context().reason_phrase;
    return message_mode ? get_message_phrase_text(phrase) : get_phrase_text(phrase, kShortTextSize);
}

std::string hero_needed() {
    const int hero = text_hero_role != -1 ? text_hero_role : myth_role_hero(context().hero_needed);
    return text_below(HERO_COUNT, TextGroup::HeroesNeeded, hero);
}

std::string monster() {
    return text_below(MONSTER_COUNT, TextGroup::Monsters, goal.active ? goal.monster : context().rival_city);
}

std::string commemorative_monument() {
    // Entries of the aesthetics page by monument number; the marked ones give way to a general word.
    constexpr Slots<int, 10> kNames = {{0, 4, 6, 9, 12, 7, 10, 5, 8, 11}};
    constexpr int kMarkedA = 4, kMarkedB = 9;
    constexpr int kAnyStatue = 13, kAnyMonument = 14;
    constexpr int kFirstStatue = 10;

    const MonumentTextValues& monument = monument_text_values;
    if (!monument.active) return "";
    const int statue = monument.number - kFirstStatue;
    if (statue >= 0 && statue < 2 * GOD_COUNT) {
        return monument.first_mark ? text(TextGroup::AestheticsPage, kAnyStatue)
                                   : text(TextGroup::Gods, statue % GOD_COUNT);
    }
    const int name = kNames[monument.number];
    const bool gives_way = name == 0 || monument.number == kMarkedA || monument.number == kMarkedB;
    if (gives_way && monument.second_mark) return text(TextGroup::AestheticsPage, kAnyMonument);
    return name == 0 ? "" : text(TextGroup::AestheticsPage, name);
}

std::string quest_description() {
    const ScenarioEvent* event = get_event(goal.event);
    return event ? describe_event(*event) : "";
}

std::string finish_date() {
    return number(std::abs(goal.finish_year)) + " " + text(TextGroup::Eras, goal.finish_year < 0 ? 0 : 1);
}

std::string military_or_better() {
    enum { kWarship = 69, kHorsemen = 71, kHoplitesOrBetter = 72, kWarships = 73, kAnySoldiers = 74 };
    switch (goal.military_class) {
        case MILITARY_HOPLITES: return text(TextGroup::Military, kHoplitesOrBetter);
        case MILITARY_HORSEMEN: return text(TextGroup::Military, kHorsemen);
        case MILITARY_WARSHIPS: return text(TextGroup::Military, goal.amount == 1 ? kWarship : kWarships);
        default: return text(TextGroup::Military, kAnySoldiers);
    }
}

std::string city_affected() {
    if (!current_history_entry) return "";
    return text_below(ROLE_KINDRED + 1, TextGroup::HistoryRoles, current_history_entry->role);
}

struct MessageToken {
    std::string_view name;
    std::string (*handler)();
};

// A placeholder that only begins a name matches the first such row, so the order matters.
constexpr MessageToken kTokens[] = {
    {"greeting", [] { return text(TextGroup::Ranks, kFirstGreeting + city.greeting); }},
    {"player_name", player_name},
    {"city_name", [] { return city_name(chosen_city()); }},
    {"leader_name", [] { return city_text(chosen_city(), TextGroup::Leaders, &WorldCity::character); }},
    {"amount", [] { return number(chosen_amount()); }},
    {"item", [] { return text(TextGroup::GoodsAsked, chosen_item()); }},
    {"time_allotted", [] { return number(context().time_allotted); }},
    {"travel_time", [] { return number(context().time_allotted); }},
    {"time_until_attack", [] { return number(context().time_until_attack); }},
    {"reason_phrase", reason_phrase},
    {"amount_granted", [] { return number(context().amount_granted); }},
    {"a_foreign_army", [] { return nationality(chosen_city(), kFirstForeignArmy); }},
    {"god", [] { return text(TextGroup::Gods, named_god()); }},
    {"rival_city_name", [] { return city_name(rival_city()); }},
    {"players_city_adjective",
     [] { return city_text(find_player_world_city(), TextGroup::CityAdjectives, &WorldCity::name); }},
    {"hero_needed", hero_needed},
    {"monster", monster},
    {"commemorative_monument", commemorative_monument},
    {"warning_amount", [] { return number(text_warning_amount); }},
    {"monument_name", [] { return text(TextGroup::Buildings, text_monument_type); }},
    {"percent_complete", [] { return number(goal.active ? goal.percent_complete : text_percent_complete) + "%"; }},
    {"gift_size", [] { return text(TextGroup::GiftSizes, gift_size_class(context().item, context().amount)); }},
    {"city_nameA", [] { return city_name_or_another(text_city_a); }},
    {"city_nameB", [] { return city_name_or_another(text_city_b); }},
    {"conflict_item", [] { return text(TextGroup::GoodsAsked, text_conflict_good); }},
    {"quest_description", quest_description},
    {"house_level", [] { return goal.active ? text(TextGroup::Buildings, goal.house_level) : ""; }},
    {"finish_date", finish_date},
    {"military_type", [] { return goal.active ? std::string(military_class_name(goal.military_class)) : ""; }},
    {"diplomatic_status", [] { return goal.active ? text(TextGroup::CityStatus, goal.diplomatic_status) : ""; }},
    {"months_remaining", [] { return goal.active ? number(goal.months_remaining) : ""; }},
    {"games_name", [] { return text(TextGroup::CulturePage, kFirstGamesName + text_games_kind); }},
    {"bribe_amount", [] { return number(context().payment); }},
    {"city_affected", city_affected},
    {"nationality", [] { return nationality(chosen_city()); }},
    {"rival_nationality", [] { return nationality(rival_city()); }},
    {"god_quest", [] { return text(TextGroup::GodQuests, named_god()); }},
    {"hero_name", [] { return text_hero == -1 ? "" : text(TextGroup::Heroes, text_hero); }},
    {"last_colony", [] { return city_name_or_another(scenario.last_colony); }},
    {"itemshort", [] { return text(TextGroup::Goods, chosen_item()); }},
    {"military_or_better", [] { return goal.active ? military_or_better() : ""; }},
};

const MessageToken* find_token(std::string_view placeholder) {
    for (const MessageToken& token : kTokens) {
        if (equal_ignoring_case(token.name.substr(0, placeholder.size()), placeholder)) return &token;
    }
    return nullptr;
}

// False at a placeholder that is unknown or not closed; `out` then holds what came before it.
bool append_expanded(std::string_view source, std::string& out) {
    for (std::size_t open; (open = source.find('[')) != source.npos;) {
        out += source.substr(0, open);
        const std::size_t close = source.find(']', open);
        if (close == source.npos) return false;
        const MessageToken* token = find_token(source.substr(open + 1, close - open - 1));
        if (!token) return false;
        out += token->handler();
        source.remove_prefix(close + 1);
    }
    out += source;
    return true;
}

std::string expanded(std::string_view source, int size) {
    std::string out;
    append_expanded(source, out);
    return out.substr(0, std::max(size - 1, 0));
}

std::string expanded_phrase(int phrase, int size) {
    if (const char* source = phrase_store.text(phrase)) return expanded(source, size);
    if (const char* name = PhraseStore::name(phrase)) report_missing(MissingKind::Phrase, name);
    return "";
}

}  // namespace

const MessageContext& current_message_context() {
    return override_context ? *override_context : message_log.entries[message_log.selected].context;
}

bool expand_tokens(std::string_view source, std::span<char> buffer) {
    std::string out;
    const bool whole = append_expanded(source, out);
    set_text(buffer, out);
    return whole && out.size() < buffer.size();
}

std::string get_phrase_text(int phrase, int size) {
    const Override full(message_mode, false);
    return expanded_phrase(phrase, size);
}

std::string get_phrase_text_with(int phrase, const MessageContext& values, int size) {
    const Override with(override_context, &values);
    return get_phrase_text(phrase, size);
}

std::string get_message_phrase_text(int phrase, int size) {
    const Override condensed(message_mode, true);
    return expanded_phrase(map_message_to_phrase(phrase), size);
}

// [city_name] is the city whose history it is, and [rival_city_name] the other one in the matter.
std::string get_history_text(const CityHistoryEntry& entry, int size) {
    MessageContext values;
    values.announcement_phrase = entry.phrase;
    values.city = entry.city;
    values.item = static_cast<std::int8_t>(entry.item);
    values.rival_city = entry.other_city;
    values.reserved_34 = static_cast<std::int8_t>(entry.role);
    const Override told(current_history_entry, &entry);
    return get_phrase_text_with(entry.phrase, values, size);
}

std::string substitute_text_tokens(std::string_view source, int size) {
    const Override full(message_mode, false);
    return expanded(source, size);
}

std::string substitute_text_tokens_with(std::string_view source, const MessageContext& values, int size) {
    const Override with(override_context, &values);
    return substitute_text_tokens(source, size);
}

std::string expand_goal_text(std::string_view source, const GoalTextValues& values, int size) {
    const Override with(goal_text_values, values);
    goal_text_values.active = true;
    return substitute_text_tokens(source, size);
}

}  // namespace orvo
