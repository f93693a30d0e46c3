#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "content/pack/packers.h"

namespace content {
namespace {

constexpr std::size_t kDifficultyCount = 5;

// By column, the percentage for each difficulty.
using Scales = std::map<int, std::array<int, kDifficultyCount>>;

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in{std::string(text)};
    for (std::string piece; std::getline(in, piece, separator);) {
        if (!trimmed(piece).empty()) pieces.emplace_back(trimmed(piece));
    }
    return pieces;
}

void read_scale(std::string_view arguments, Scales& scales) {
    const std::vector<std::string> words = split(arguments, ' ');
    if (words.empty()) return scales.clear();
    if (words.size() != 1 + kDifficultyCount) throw Error("@scale takes a column and five percentages");
    for (std::size_t i = 0; i < kDifficultyCount; ++i) scales[std::stoi(words[0])][i] = std::stoi(words[1 + i]);
}

std::string value_for(const std::string& value, int column, const Scales& scales, std::size_t difficulty) {
    const std::vector<std::string> choices = split(value, '/');
    if (choices.size() == kDifficultyCount) return choices[difficulty];
    if (choices.size() != 1) throw Error("a value needs one or five choices: " + value);
    if (!scales.contains(column)) return value;
    return std::to_string(std::lround(std::stoi(value) * scales.at(column)[difficulty] / 100.0));
}

std::string line_for(const std::string& line, const Scales& scales, std::size_t difficulty) {
    const std::size_t open = line.find('{');
    const std::size_t close = line.find('}');
    if (open == line.npos) return line;
    if (line.find(';') < open) throw Error("the game would count the brace in this comment as a record: " + line);
    if (close == line.npos) throw Error("a record must end on its own line: " + line);

    std::string result = line.substr(0, open + 1);
    int column = 0;
    for (const std::string& value : split(line.substr(open + 1, close - open - 1), ',')) {
        result += ' ' + value_for(value, column++, scales, difficulty) + ',';
    }
    return result + ' ' + line.substr(close);
}

// "@file Name_%s.txt A B C D E" stands for five names, and "@file Name.txt" for one.
std::vector<std::string> file_names(std::string_view arguments) {
    const std::size_t marker = arguments.find("%s");
    if (marker == arguments.npos) return {std::string(trimmed(arguments))};
    const std::size_t end = arguments.find(' ', marker);
    std::vector<std::string> names = split(arguments.substr(end), ' ');
    if (names.size() != kDifficultyCount) throw Error("@file needs a name for each of the five difficulties");
    for (std::string& name : names) name = trimmed(std::string(arguments.substr(0, end)).replace(marker, 2, name));
    return names;
}

void pack_model(const Path& source, const Path& folder) {
    constexpr std::string_view kFile = "@file";
    constexpr std::string_view kScale = "@scale";
    std::map<std::string, std::string> files;
    std::vector<std::string> names;
    Scales scales;
    for (const std::string& line : source_lines(source)) {
        if (line.starts_with(kFile)) {
            names = file_names(line.substr(kFile.size()));
        } else if (line.starts_with(kScale)) {
            read_scale(line.substr(kScale.size()), scales);
        } else {
            for (std::size_t i = 0; i < names.size(); ++i) files[names[i]] += line_for(line, scales, i) + "\r\n";
        }
    }
    if (files.empty()) throw Error("no @file line");
    for (const auto& [name, text] : files) write_file(folder / name, text);
}

}  // namespace

void pack_models(const Path& sources, const Path& output) {
    for (const Path& source : files_in(sources, ".model")) {
        try {
            pack_model(source, output / "Model");
        } catch (const std::exception& error) {
            throw Error(source.string() + ": " + error.what());
        }
    }
}

}  // namespace content
