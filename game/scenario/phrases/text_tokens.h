#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvo {

struct CityHistoryEntry;
struct MessageContext;

// Texts hold placeholders such as [city_name]. Their values come from the selected message of the log unless a
// context is given, and from these variables, which the code that shows a text sets just before.
extern int text_city_a;  // world cities; -1 none
extern int text_city_b;
extern int text_conflict_good;
extern int text_hero;       // -1 none
extern int text_hero_role;  // a hero that replaces the message's; -1 none
extern int text_warning_amount;
extern int text_percent_complete;
extern int text_games_kind;
extern int text_monument_type;  // the building type that [monument_name] names: that of the open info window

// While `active`, what [amount] and [commemorative_monument] say on the aesthetics page.
struct MonumentTextValues {
    bool active = false;
    int number = 0;
    int amount = 0;
    bool first_mark = false;
    bool second_mark = false;
};
extern MonumentTextValues monument_text_values;

// While `active`, these replace the message's values.
struct GoalTextValues {
    int months_remaining = 0;
    int diplomatic_status = 0;
    int military_class = 0;
    int percent_complete = 0;
    int finish_year = 0;
    int house_level = 0;
    int city = -1;
    int event = -1;
    int item = 0;
    int monster = -1;
    int god = 0;
    int amount = 0;
    bool active = false;
};
extern GoalTextValues goal_text_values;

// The room for an expanded text, with its closing NUL. What does not fit is cut off.
constexpr int kShortTextSize = 200;
constexpr int kLongTextSize = 1000;

// False when the text was cut short: by a full buffer, or at a placeholder that is unknown or not closed.
bool expand_tokens(std::string_view text, std::span<char> buffer);

std::string get_phrase_text(int phrase, int size = kLongTextSize);
std::string get_phrase_text_with(int phrase, const MessageContext& context, int size = kLongTextSize);
// The phrase's condensed text, for the ticker and the message list.
std::string get_message_phrase_text(int phrase, int size = kShortTextSize);
std::string get_history_text(const CityHistoryEntry& entry, int size = kShortTextSize);
// For the texts of the string table.
std::string substitute_text_tokens(std::string_view text, int size = kLongTextSize);
std::string substitute_text_tokens_with(std::string_view text, const MessageContext& context, int size = kLongTextSize);
std::string expand_goal_text(std::string_view text, const GoalTextValues& values, int size = kShortTextSize);

const MessageContext& current_message_context();

}  // namespace orvo
