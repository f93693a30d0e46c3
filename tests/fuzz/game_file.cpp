// Takes the input as a list of edits to one of the game's files; see tests/support/damage.h. The first byte of the
// input chooses which of the sound files below is damaged.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/app/program.h"
#include "game/shell/base/files.h"
#include "tests/support/damage.h"

namespace {

using namespace orvo;

// ./run saves these cities in the home folder: towns of several sizes and maps, one with a monster and a hero.
constexpr std::string_view kGames[] = {
    "ready.sav",
    "village.sav",
    "argos.sav",
    "quarter.sav",
    "gods.sav",
    "invasion.sav",
    "Adventures\\tutorial00.sav",
    "Adventures\\tutorial01.sav",
};
constexpr std::string_view kMaps[] = {"Attica", "Coast", "Founding", "Island", "Plain"};
constexpr std::string_view kAdventures[] = {"housing", "food", "A City is Born"};

template <std::size_t Count>
std::vector<std::string_view> present(const std::string_view (&names)[Count], std::string_view folder,
                                      std::string_view extension) {
    std::vector<std::string_view> found;
    for (const std::string_view name : names) {
        if (file_length(std::string(folder) + std::string(name) + std::string(extension)) > 0) found.push_back(name);
    }
    if (found.empty()) std::abort();
    return found;
}

std::string_view chosen(const std::vector<std::string_view>& names, ConstByteSpan edits) {
    return names[edits.empty() ? 0 : edits[0] % names.size()];
}

void saved_game(ConstByteSpan edits) {
    static const auto games = present(kGames, "", "");
    const bool in_its_rows = edits.size() % 4 != 0;
    in_its_rows ? play_damaged_game(chosen(games, edits), edits) : read_damaged_game_file(chosen(games, edits), edits);
}

void map(ConstByteSpan edits) {
    static const auto maps = present(kMaps, "maps\\", ".map");
    play_damaged_map(chosen(maps, edits), edits);
}

void adventure(ConstByteSpan edits) {
    static const auto adventures = present(kAdventures, "Adventures\\", ".pak");
    read_damaged_adventure(chosen(adventures, edits), edits);
}

constexpr struct {
    std::string_view name;
    void (*read)(ConstByteSpan);
} kReaders[] = {
    {"game", saved_game},
    {"map", map},
    {"adventure", adventure},
    {"progress", read_damaged_progress},
    {"sprites", read_damaged_sprites},
    {"texts", read_damaged_texts},
    {"models", read_damaged_models},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = start_up("") == StartResult::Started;
    if (!started) std::abort();
    for (const auto& reader : kReaders) {
        if (reader.name == READER) reader.read({data, size});
    }
    return 0;
}
