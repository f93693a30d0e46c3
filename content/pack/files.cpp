#include "content/pack/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {
namespace {

// The fonts have plain quotes and dashes only, so typographic ones are flattened.
struct Substitute {
    std::string_view utf8;
    std::string_view plain;
};
constexpr Substitute kSubstitutes[] = {{"‘", "'"}, {"’", "'"}, {"“", "\""}, {"”", "\""},
                                       {"–", "-"}, {"—", "-"}, {"…", "..."}};

std::string to_code_page(std::string_view text, const Path& source) {
    std::string result;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto* substitute =
            std::ranges::find_if(kSubstitutes, [&](const Substitute& s) { return text.starts_with(s.utf8); });
        if (lead < 0x80) {
            result += text[0];
            text.remove_prefix(1);
        } else if ((lead == 0xC2 || lead == 0xC3) && text.size() > 1) {
            result += static_cast<char>(lead << 6 | (text[1] & 0x3F));
            text.remove_prefix(2);
        } else if (substitute != std::end(kSubstitutes)) {
            result += substitute->plain;
            text.remove_prefix(substitute->utf8.size());
        } else {
            throw Error(source.string() + ": no such letter in the game's code page: " + std::string(text));
        }
    }
    return result;
}

}  // namespace

std::string read_file(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void write_file(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const Path draft = path.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw Error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

std::vector<Path> files_in(const Path& folder, std::string_view extension) {
    std::vector<Path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> source_lines(const Path& path) {
    std::vector<std::string> lines;
    std::istringstream in(read_file(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with('#')) lines.push_back(to_code_page(trimmed(line), path));
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void put16(std::string& bytes, std::size_t offset, int value) {
    bytes.at(offset) = static_cast<char>(value);
    bytes.at(offset + 1) = static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::size_t offset, std::int64_t value) {
    put16(bytes, offset, static_cast<int>(value & 0xFFFF));
    put16(bytes, offset + 2, static_cast<int>(value >> 16 & 0xFFFF));
}

}  // namespace content
