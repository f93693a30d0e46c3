#pragma once

#include <string_view>

// A hidden box in which codes are typed. F9 opens it over the city.
namespace orvo {

extern bool codes_enabled;

void open_code_entry();
void draw_code_entry();
void code_entry_input();

// The code's row; a row without a code when the text names none, and -1 while codes are off.
int find_code(std::string_view text);
bool run_code(int row);  // false for a row without a code

}  // namespace orvo
