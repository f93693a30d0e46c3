// orvo-pack-maps OUTPUT_FOLDER: starts the game on the content in that folder and writes the maps and adventures there.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "content/maps/maps.h"
#include "content/pack/files.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/app/program.h"
#include "game/shell/base/log.h"
#include "game/shell/save/saved_games.h"
#include "platform/paths.h"

namespace {

constexpr char kAdventures[] = "Adventures";

struct MapFile {
    const char* name;
    void (*make)();
};

constexpr MapFile kMaps[] = {{"Plain.map", orvo::maps::make_plain},
                             {"Coast.map", orvo::maps::make_coast},
                             {"Island.map", orvo::maps::make_island},
                             {"Attica.map", orvo::maps::make_attica},
                             {"Founding.map", orvo::maps::make_founding}};

// The packages and the tutorials' saved games, without the editor's working files.
void copy_adventures(const std::filesystem::path& output) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(platform::roots().home)) {
        const std::filesystem::path name = file.path().lexically_relative(platform::roots().home);
        if (name.parent_path() == kAdventures && file.is_regular_file())
            content::write_file(output / name, content::read_file(file.path()));
    }
}

void pack_maps(const std::filesystem::path& output) {
    // A map row that does not shrink is stored raw, which the game reports; here no one needs to hear it.
    orvo::log_errors_only_when_asked();
    setenv("ORVO_DATA", output.c_str(), 1);
    unsetenv("ORVO_HOME");  // the player's own settings and files must play no part
    if (orvo::start_up("") != orvo::StartResult::Started) throw std::runtime_error("the game does not start");
    for (const MapFile& map : kMaps) {
        map.make();
        orvo::scenario.picture = static_cast<std::int16_t>(&map - kMaps);  // each its own view in the list
        const orvo::Bytes bytes = orvo::write_map_chunks();
        content::write_file(output / "maps" / map.name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    orvo::maps::make_introduction();
    orvo::maps::make_tutorials();
    copy_adventures(output);
    orvo::shut_down();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orvo-pack-maps OUTPUT_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        pack_maps(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvo-pack-maps: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
