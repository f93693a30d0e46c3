#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

// Texts in the fixed character fields of records.
namespace orvo {

// The field's text, up to its NUL or its end.
constexpr std::string_view text_of(std::span<const char> field) {
    return {field.data(), static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin())};
}

// Stores as much of the text as fits before a NUL, and clears the rest of the field.
constexpr void set_text(std::span<char> field, std::string_view text) {
    if (field.empty()) return;
    const std::size_t length = std::min(text.size(), field.size() - 1);
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < length ? text[i] : '\0';
}

// Makes sure that a field read from a file ends inside itself.
constexpr void terminate_text(std::span<char> field) {
    if (!field.empty()) field.back() = '\0';
}

}  // namespace orvo
