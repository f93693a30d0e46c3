#include <cstdio>
#include <set>

#include "content/phrases/templates.h"
#include "game/scenario/phrases/phrase_names.h"

namespace content {
namespace {

constexpr std::string_view kFull = "PHRASE_";
constexpr std::string_view kCondensed = "PHRASE_CONDENSED_";
constexpr int kCategories = 20;
// The other settings take away the reply buttons, so every category starts as shown in full.
constexpr int kShowInFull = 2;

void pack_phrases(const Phrases& phrases, const Path& output) {
    std::string texts = "; The texts of the game's messages.\r\n";
    std::string categories =
        "; How each category is shown at first, then the phrases at which the category changes.\r\n";
    for (int i = 0; i < kCategories; ++i) categories += std::to_string(i) + "," + std::to_string(kShowInFull) + "\r\n";

    std::set<std::string> known;
    std::string missing;
    int category = -1;
    for (const std::string name : orvo::kPhraseNames) {
        const bool condensed = name.starts_with(kCondensed);
        const std::string stem = *known.insert(name.substr(condensed ? kCondensed.size() : kFull.size())).first;
        if (!phrases.contains(stem)) {
            if (!condensed) missing += " " + stem;
            continue;
        }
        const Phrase& phrase = phrases.at(stem);
        const std::string& text = condensed ? phrase.condensed : phrase.full;
        if (text.find('"') != text.npos) throw Error(stem + " holds a double quote");
        texts += name + " \"" + text + "\"\r\n";
        if (phrase.category != category) categories += name + "," + std::to_string(phrase.category) + "\r\n";
        category = phrase.category;
    }
    for (const auto& [stem, phrase] : phrases) {
        if (!known.contains(stem)) throw Error("the game has no phrase " + stem);
    }
    // MISSING
    write_file(output / "Model" / "Orvo eventmsg.txt", texts);
    write_file(output / "Model" / "Orvo event message categories.txt", categories);
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) try {
    if (argc != 3) throw content::Error("usage: orvo-pack-phrases SOURCE_FOLDER OUTPUT_FOLDER");
    content::pack_phrases(content::expand_phrase_sources(argv[1]), argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvo-pack-phrases: %s\n", error.what());
    return 1;
}
