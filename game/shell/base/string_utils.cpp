#include "game/shell/base/string_utils.h"

#include <algorithm>

namespace orvo {
namespace {

constexpr int kMostDigits = 8;
constexpr std::size_t kFurthestNumber = 999;

char upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

int find_text(std::string_view data, std::string_view text) {
    const std::size_t position = data.find(text);
    return position == data.npos ? 0 : position;
}

int find_char(std::string_view data, char character) {
    const std::size_t position = data.find(character);
    return position == data.npos ? 0 : position + 1;
}

int skip_to_number(std::string_view text) {
    text = text.substr(0, kFurthestNumber);
    return std::min(text.find_first_of("-0123456789"), text.size());
}

int parse_int(std::string_view text) {
    const bool negative = text.starts_with('-');
    int value = 0;
    for (const char digit : text.substr(negative, kMostDigits)) {
        if (digit < '0' || digit > '9') break;
        value = value * 10 + digit - '0';
    }
    return negative ? -value : value;
}

int take_number_after(std::string_view& text, char mark) {
    text.remove_prefix(std::min(text.find_first_of("-0123456789", text.find(mark)), text.size()));
    return parse_int(text);
}

int compare_bytes(std::string_view a, std::string_view b) {
    return a == b ? 0 : 1 + (std::ranges::mismatch(a, b).in1 - a.begin());
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, upper, upper); }

bool less_ignoring_case(std::string_view a, std::string_view b) { return to_upper(a) < to_upper(b); }

std::string format_int(int value, bool plus) { return (plus && value >= 0 ? "+" : "") + std::to_string(value); }

std::string substitute(std::string_view pattern, std::string_view value) {
    constexpr std::string_view kMark = "%s";
    const std::size_t position = pattern.find(kMark);
    std::string result(pattern.substr(0, position));
    if (position != pattern.npos) result.append(value).append(pattern.substr(position + kMark.size()));
    return result;
}

std::string fill_markers(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    auto value = values.begin();
    while (!pattern.empty()) {
        const bool marker = pattern.starts_with("%s") || pattern.starts_with("%d");
        if (!marker) text += pattern.front();
        if (marker && value != values.end()) text += *value++;
        pattern.remove_prefix(marker ? 2 : 1);
    }
    return text;
}

}  // namespace orvo
