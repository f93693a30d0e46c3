// Takes the input as a list of edits to one of the game's files; see tests/support/damage.h.

#include <cstdlib>
#include <string_view>

#include "game/shell/app/program.h"
#include "game/shell/base/files.h"
#include "tests/support/damage.h"

namespace {

using namespace orvo;

// ./run leaves a city with a monster, a hero's hall and a world in the home folder.
void saved_game(ConstByteSpan edits) {
    const bool in_its_rows = edits.size() % 4 != 0;
    in_its_rows ? play_damaged_game("ready.sav", edits) : read_damaged_game_file(edits);
}

constexpr struct {
    std::string_view name;
    void (*read)(ConstByteSpan);
} kReaders[] = {
    {"game", saved_game},
    {"map", [](ConstByteSpan edits) { play_damaged_map("Island", edits); }},
    {"adventure", read_damaged_adventure},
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
