#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvo {

// The position of the first occurrence; 0 when there is none.
int find_text(std::string_view data, std::string_view text);
// The position just after the first occurrence; 0 when there is none.
int find_char(std::string_view data, char character);
// The position of the first digit or "-", at most 999.
int skip_to_number(std::string_view text);
// An optional "-" and up to eight digits; 0 without digits.
int parse_int(std::string_view text);
// The first number after the next `mark`, up to which the text is dropped; 0 once the text has run out.
int take_number_after(std::string_view& text, char mark);
// 0 when equal, else 1 + the first position that differs.
int compare_bytes(std::string_view a, std::string_view b);

std::string to_upper(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);
bool less_ignoring_case(std::string_view a, std::string_view b);

// The value in decimal; `plus` puts "+" before one that is not negative.
std::string format_int(int value, bool plus = false);

// The text with its first "%s" replaced. Nothing else in it has a meaning, so it may come from a file.
std::string substitute(std::string_view pattern, std::string_view value);

// The same for a text with several values: each "%s" or "%d" takes the next one, or nothing when they have run out.
std::string fill_markers(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace orvo
