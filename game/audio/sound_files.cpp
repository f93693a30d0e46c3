#include "game/audio/sound_files.h"

#include <algorithm>

#include "game/audio/engine.h"
#include "game/shell/base/files.h"
#include "game/shell/base/missing.h"

namespace orvo {
namespace {

constexpr std::size_t kLongestLine = 200;
constexpr std::string_view kWordSeparators = " ,\t\r";

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of(separators), text.size());
        if (length > 0) pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

}  // namespace

bool find_sound_file(std::string_view path) { return file_exists_with_disc_fallback(path); }

int register_sound_file(std::string_view path) {
    if (path.empty()) return kNoSample;
    if (find_sound_file(path)) return sample_names_add(path);
    report_missing(MissingKind::Sound, path);
    return kNoSample;
}

std::vector<Words> read_word_lines(std::string_view path) {
    std::vector<Words> lines;
    for (const std::string& line : split(read_text_file(path).value_or(""), "\n")) {
        Words words = split(line.substr(0, kLongestLine), kWordSeparators);
        if (!words.empty() && line.front() != ';') lines.push_back(std::move(words));
    }
    return lines;
}

}  // namespace orvo
