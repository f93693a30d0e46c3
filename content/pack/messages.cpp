#include <algorithm>
#include <map>

#include "content/pack/guide.h"
#include "content/pack/packers.h"

namespace content {
namespace {

constexpr int kEntryCount = 1000;
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kEntryBytes = 80;
constexpr std::size_t kTextsOffset = kHeaderBytes + kEntryCount * kEntryBytes;

enum class FieldType { Number, Text };

struct MessageField {
    std::string_view key;
    int offset;
    FieldType type = FieldType::Number;
    int usual = 0;
    std::string_view usual_with{};  // the usual value holds only for an entry that has this key
};

// Left alone, an entry is a help page in the middle of the screen.
constexpr MessageField kMessageFields[] = {
    {"layout", 0},  // 0 help page, 2 city message, others plain
    {"kind", 2},    // of a city message: 1 alert with a place, 2 request, 3 city status, 4 sticky, ...
    {"x", 6, FieldType::Number, -16},
    {"y", 8, FieldType::Number, 16},
    {"width", 10, FieldType::Number, 32},  // in tiles of 16 pixels
    {"height", 12, FieldType::Number, 28},
    {"picture", 14},
    {"picture_x", 16, FieldType::Number, 20, "picture"},
    {"picture_y", 18, FieldType::Number, 48, "picture"},
    {"picture2", 20},
    {"picture2_x", 22},
    {"picture2_y", 24},
    {"title_x", 26},
    {"title_y", 28},
    {"caption_x", 30, FieldType::Number, 148, "caption"},
    {"caption_y", 32, FieldType::Number, 68, "caption"},
    {"voice_box_x", 38},
    {"voice_box_y", 40},
    {"urgent", 56},
    {"voice", 60, FieldType::Text},
    {"title", 68, FieldType::Text},
    {"caption", 72, FieldType::Text},
    {"body", 76, FieldType::Text},
};

using Entry = MessageSource;

bool take_field(Entry& entry, std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = trimmed(line.substr(0, equals));
    if (std::ranges::find(kMessageFields, key, &MessageField::key) == std::end(kMessageFields)) return false;
    entry[std::string(key)] = trimmed(line.substr(equals + 1));
    return true;
}

void read_entries(const Path& path, std::map<int, Entry>& entries) {
    Entry* entry = nullptr;
    bool new_paragraph = false;
    for (const std::string& line : source_lines(path)) {
        if (line.empty()) {
            new_paragraph = true;
        } else if (line.front() == '[' && line.back() == ']' && line.find_first_not_of("[0123456789]") == line.npos) {
            const auto [place, is_new] = entries.try_emplace(std::stoi(line.substr(1)));
            if (!is_new || place->first >= kEntryCount) throw Error(path.string() + ": bad or repeated entry " + line);
            entry = &place->second;
        } else if (!entry) {
            throw Error(path.string() + ": text before the first entry: " + line);
        } else if (entry->contains("body") || !take_field(*entry, line)) {
            std::string& body = (*entry)["body"];
            if (!body.empty()) body += new_paragraph ? " @L@L" : " ";
            body += line;
            new_paragraph = false;
        }
    }
}

}  // namespace

void pack_messages(const Path& sources, const Path& output) {
    std::map<int, Entry> entries;
    for (const Path& path : files_in(sources, ".txt")) read_entries(path, entries);
    write_file(output / "Guide.html", guide_document(entries));

    std::string file = "Orvo messages";
    file.resize(kTextsOffset + 1);  // text offset 0 is the empty text
    for (int number = 0; number < kEntryCount; ++number) {
        const Entry& entry = entries[number];
        for (const MessageField& field : kMessageFields) {
            const std::size_t offset = kHeaderBytes + number * kEntryBytes + field.offset;
            const auto given = entry.find(field.key);
            if (field.type == FieldType::Number) {
                const int usual = field.usual_with.empty() || entry.contains(field.usual_with) ? field.usual : 0;
                put16(file, offset, given == entry.end() ? usual : std::stoi(given->second));
            } else if (given != entry.end()) {
                put32(file, offset, file.size() - kTextsOffset);
                file += given->second + '\0';
            }
        }
    }
    write_file(output / "Orvo_MM.eng", file);
}

}  // namespace content
