#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenario/phrases/phrase_ids.h"
#include "game/shell/base/slots.h"

namespace orvo {

constexpr const char* kPhraseFile = "Model\\Orvo eventmsg.txt";
constexpr const char* kMessageCategoriesFile = "Model\\Orvo event message categories.txt";

class PhraseStore {
public:
    // A file that is missing or unsound leaves every phrase without a text.
    void load(std::string_view path = kPhraseFile);
    void parse(std::string_view file);
    void clear();

    // Null when there is no such phrase or the file gave it no text.
    const char* text(int id) const;
    // Ignores the case of letters; -1 for no phrase.
    static int find(std::string_view name);
    static const char* name(int id);

private:
    std::string data_;
    std::vector<int> offsets_;  // into data_, by id; -1 for no text
};

extern PhraseStore phrase_store;

// The condensed counterpart of a full phrase, or kNoPhrase.
int map_message_to_phrase(int id);

constexpr int kMessageCategories = 20;

struct PhraseCategories {
    Slots<std::uint8_t, kPhraseCount> of_phrase;
    Slots<std::uint8_t, kMessageCategories> default_setting;  // how each is shown until the player chooses
};

extern PhraseCategories phrase_categories;

bool load_message_categories(std::string_view path = kMessageCategoriesFile);
bool parse_message_categories(std::string_view file);

}  // namespace orvo
