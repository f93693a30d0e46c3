#include "game/scenario/phrases/phrase_store.h"

#include <algorithm>
#include <unordered_map>

#include "game/scenario/phrases/phrase_names.h"
#include "game/shell/base/files.h"
#include "game/shell/base/string_utils.h"

namespace orvo {

PhraseStore phrase_store;
PhraseCategories phrase_categories;

namespace {

constexpr int kNoText = -1;
constexpr std::string_view kLineBreaks = "\r\n";

bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool is_phrase(int id) { return id >= 0 && id < kPhraseCount; }

// Removes `count` bytes, or all that are left, from the front of the text and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

std::string_view take_line(std::string_view& text) { return take(text, text.find_first_of(kLineBreaks)); }

std::string_view take_word(std::string_view& text) {
    return take(text, std::find_if(text.begin(), text.end(), is_blank) - text.begin());
}

// Steps over blanks and comments; false at the end of the file.
bool skip_to_item(std::string_view& file) {
    while (!file.empty()) {
        if (file.front() == ';') {
            take_line(file);
        } else if (is_blank(file.front())) {
            file.remove_prefix(1);
        } else {
            return true;
        }
    }
    return false;
}

// After a backslash: steps over the rest of the line and its break if nothing but blanks stand there.
bool skip_line_join(std::string_view& file) {
    std::string_view rest = file;
    const std::string_view line = take_line(rest);
    if (rest.empty() || !std::all_of(line.begin(), line.end(), is_blank)) return false;
    take(rest, rest.starts_with("\r\n") || rest.starts_with("\n\r") ? 2 : 1);
    file = rest;
    return true;
}

// The text up to the closing quote, or to the end of the file.
void append_quoted_text(std::string_view& file, std::string& data) {
    while (!file.empty()) {
        const char c = take(file, 1).front();
        if (c == '"') break;
        if (c != '\\' || !skip_line_join(file)) data += c;
    }
    data += '\0';
}

int number_at(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    return parse_int(text);
}

std::vector<int> condensed_counterparts() {
    constexpr std::string_view kFull = "PHRASE_";
    constexpr std::string_view kCondensed = "PHRASE_CONDENSED_";
    std::vector<int> counterparts(kPhraseCount, kNoPhrase);
    for (int id = 0; id < kPhraseCount; ++id) {
        const std::string_view name = kPhraseNames[id];
        if (!name.starts_with(kCondensed)) continue;
        counterparts.at(PhraseStore::find(std::string(kFull).append(name.substr(kCondensed.size())))) = id;
    }
    return counterparts;
}

}  // namespace

void PhraseStore::load(std::string_view path) { parse(read_text_file(path).value_or("")); }

void PhraseStore::parse(std::string_view file) {
    clear();
    offsets_.assign(kPhraseCount, kNoText);
    while (skip_to_item(file)) {
        const int id = find(take_word(file));
        if (id == kNoPhrase) continue;
        if (!skip_to_item(file)) return;
        if (take(file, 1) != "\"") return clear();
        offsets_[id] = static_cast<int>(data_.size());
        append_quoted_text(file, data_);
    }
}

void PhraseStore::clear() {
    data_.clear();
    offsets_.clear();
}

const char* PhraseStore::text(int id) const {
    if (!is_phrase(id) || offsets_.empty() || offsets_[id] == kNoText) return nullptr;
    return data_.c_str() + offsets_[id];
}

int PhraseStore::find(std::string_view name) {
    static const auto ids = [] {
        std::unordered_map<std::string, int> by_name;
        for (int id = 0; id < kPhraseCount; ++id) by_name.emplace(to_upper(kPhraseNames[id]), id);
        return by_name;
    }();
    const auto found = ids.find(to_upper(name));
    return found == ids.end() ? kNoPhrase : found->second;
}

const char* PhraseStore::name(int id) { return is_phrase(id) ? kPhraseNames[id] : nullptr; }

int map_message_to_phrase(int id) {
    static const std::vector<int> counterparts = condensed_counterparts();
    return is_phrase(id) ? counterparts[id] : kNoPhrase;
}

bool load_message_categories(std::string_view path) {
    const auto file = read_text_file(path);
    return file && parse_message_categories(*file);
}

bool parse_message_categories(std::string_view file) {
    constexpr std::uint8_t kUnnamed = 255;
    PhraseCategories read{};
    read.of_phrase.fill(kUnnamed);
    for (int position = 0; skip_to_item(file); ++position) {
        const std::string_view line = take_line(file);
        const std::size_t comma = line.find(',');
        const bool is_header = position < kMessageCategories;
        // A header's comma stands before any control byte: a tab before it is a fault too.
        const auto is_control = [](char c) { return static_cast<unsigned char>(c) < ' '; };
        const bool comma_first = comma != line.npos && std::none_of(line.begin(), line.begin() + comma, is_control);
        if (is_header && (!comma_first || parse_int(line) != position)) return false;
        if (comma == line.npos) continue;
        const auto value = static_cast<std::uint8_t>(number_at(line.substr(comma + 1)));
        if (is_header) {
            read.default_setting[position] = value;
        } else {
            read.of_phrase[PhraseStore::find(line.substr(0, comma))] = std::min<int>(value, kMessageCategories - 1);
        }
    }

    std::uint8_t previous = 0;
    for (std::uint8_t& category : read.of_phrase) {
        if (category == kUnnamed) category = previous;
        previous = category;
    }
    phrase_categories = read;
    return true;
}

}  // namespace orvo
