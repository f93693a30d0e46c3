#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's texts and names are in one byte a character: Latin-1, but for the two letters of the French "oe". The
// machine's names and texts are UTF-8.
namespace platform {

std::string to_utf8(std::string_view text);

// The first character of a UTF-8 text, or 0 when the code page lacks it.
int first_game_character(std::string_view utf8);

// The whole of a UTF-8 text; none when it is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> from_utf8(std::string_view utf8);

}  // namespace platform
