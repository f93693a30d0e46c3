#include <cctype>
#include <map>

#include "content/pack/packers.h"

namespace content {
namespace {

constexpr int kGroupCount = 1000;
constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kIndexEntryBytes = 8;
constexpr std::size_t kStringsOffset = kHeaderBytes + kGroupCount * kIndexEntryBytes;

// An empty string would show the one after it, so an unused place holds a blank.
constexpr std::string_view kFiller = " ";

using Group = std::map<int, std::string>;

void read_group(const Path& path, Group& group) {
    for (const std::string& line : source_lines(path)) {
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[0]))) {
            throw Error(path.string() + ": not an entry: " + line);
        }
        std::string_view text = trimmed(std::string_view(line).substr(equals + 1));
        const bool padded = text.size() > 2 && text.front() == '"' && text.back() == '"' &&
                            (text[1] == ' ' || text[text.size() - 2] == ' ');
        if (padded) text = text.substr(1, text.size() - 2);
        if (!group.emplace(std::stoi(line), text.empty() ? kFiller : text).second) {
            throw Error(path.string() + ": entry given twice: " + line);
        }
    }
}

}  // namespace

void pack_texts(const Path& sources, const Path& output) {
    std::vector<Group> groups(kGroupCount);
    for (const Path& path : files_in(sources, ".txt")) read_group(path, groups.at(std::stoi(path.filename())));

    std::string file = "Orvo string table";
    file.resize(kStringsOffset);
    for (int number = 0; number < kGroupCount; ++number) {
        const Group& group = groups[number];
        const int count = group.empty() ? 0 : group.rbegin()->first + 1;
        const std::size_t entry = kHeaderBytes + number * kIndexEntryBytes;
        put32(file, entry, file.size() - kStringsOffset);
        put32(file, entry + 4, count);
        for (int index = 0; index < count; ++index) {
            file += group.contains(index) ? std::string_view(group.at(index)) : kFiller;
            file += '\0';
        }
    }
    write_file(output / "Orvo_Text.eng", file);
}

}  // namespace content
