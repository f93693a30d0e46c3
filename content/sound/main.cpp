#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "content/pack/jobs.h"
#include "content/sound/effects/recipes.h"
#include "content/sound/films.h"
#include "content/sound/music/score.h"
#include "content/sound/output/media_file.h"
#include "game/audio/effect_files.h"

namespace sound {
namespace {

using content::Path;

constexpr const char* kAmbientSet = "sound_fxu.txt";
constexpr const char* kPlaylists = "music.txt";

// The game finds its files in any letter case and with either separator.
std::string on_disk(std::string path) {
    for (char& letter : path) letter = letter == '\\' ? '/' : static_cast<char>(std::tolower(letter));
    return path;
}

// All that the game's tables and the ambient set name.
std::set<std::string> effect_paths(const Path& sources) {
    std::set<std::string> paths;
    for (const auto& file : orvo::ui_effect_files()) paths.insert(on_disk(file.path));
    for (const auto& file : orvo::figure_effect_files()) paths.insert(on_disk(file.path));
    for (const auto& file : orvo::building_sound_files()) paths.insert(on_disk(file.path));
    std::string folder = "audio/ambient/layer1/";
    for (const std::string& line : content::source_lines(sources / kAmbientSet)) {
        const std::string word = line.substr(0, line.find(' '));
        if (word == "LAYER2_START") folder = "audio/ambient/layer2/";
        if (word.ends_with(".wav")) paths.insert(on_disk(folder + word));
    }
    return paths;
}

Wave make_effect(const Path& path) {
    const Path folder = path.parent_path().filename();
    if (folder == "layer1") return make_loop(path.stem());
    return folder == "layer2" ? make_city_sound(path.stem()) : make_event_effect(path.stem());
}

// The game goes by a file's content, so all music is MP3 and all films are AVI whatever their names.
void pack_score(const Path& source, const Path& output) {
    const Score score = read_score(source);
    const Stereo music = perform(score);
    const bool is_film = score.files.at(0).ends_with(".bik");
    const std::string bytes = is_film ? make_film(source.stem(), music, output / "data") : mp3_file(music);
    for (const std::string& file : score.files) content::write_file(output / file, bytes);
}

void pack(const Path& sources, const Path& output) {
    std::vector<content::Job> jobs;
    for (const Path& score : content::files_in(sources, ".score")) jobs.push_back([=] { pack_score(score, output); });
    for (const std::string& path : effect_paths(sources)) {
        jobs.push_back([=] { content::write_file(output / path, wav_file(make_effect(path))); });
    }
    content::run_side_by_side(jobs);
    for (const char* list : {kPlaylists, kAmbientSet}) {
        content::write_file(output / "audio" / list, content::read_file(sources / list));
    }
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: orvo-pack-sound SOURCE_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        sound::pack(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvo-pack-sound: %s\n", error.what());
        return 1;
    }
}
