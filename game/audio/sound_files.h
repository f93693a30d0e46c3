#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// A list's line that names a longer path is ignored.
constexpr std::size_t kLongestListedPath = 99;

bool find_sound_file(std::string_view path);

// The file's sample index; kNoSample when there is no such file, which then counts as missing content.
int register_sound_file(std::string_view path);

// The words of every line of a playlist or an ambient set, without comments and empty lines.
using Words = std::vector<std::string>;
std::vector<Words> read_word_lines(std::string_view path);

}  // namespace orvo
