#include "game/shell/base/text_store.h"

#include <string>

#include "game/shell/base/files.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/slots.h"

namespace orvo {

const char* current_text = "";
const char* second_text = "";

namespace {

struct GroupEntry {
    std::int32_t offset;
    std::int32_t count;
};

// The fixed part of a file, and the texts that follow it. The string's own NUL ends a text that the file left open.
template <int HeaderBytes, class Entry, int Count>
struct TextFile {
    Slots<Entry, Count> entries{};
    std::string texts;

    bool load(std::string_view path) {
        const auto file = read_file(path);
        if (!file) return false;
        ByteReader reader(*file);
        if (!reader.take(HeaderBytes) || !reader.read_into(bytes_of(entries))) return false;
        texts.assign(reader.rest().begin(), reader.rest().end());
        return true;
    }
};

TextFile<28, GroupEntry, kTextGroupCount> string_table;
TextFile<24, MessageTextEntry, kMessageTextCount> message_file;

constexpr const char* kBlank = " ";

bool is_control(char c) { return static_cast<unsigned char>(c) < ' '; }

// The position after the NUL that ends the string at `position`. A NUL after a control byte is that byte's argument.
std::size_t skip_string(const std::string& texts, std::size_t position) {
    for (;; ++position) {
        position = texts.find('\0', position);
        if (position == texts.npos) return texts.size();
        if (position == 0 || texts[position - 1] == '\0' || !is_control(texts[position - 1])) return position + 1;
    }
}

const char* message_text(int type, std::int32_t MessageTextEntry::*offset) {
    return message_file.entries.holds(type) ? message_text_at(message_file.entries[type].*offset) : kBlank;
}

// A group cannot hold more texts than its data has from its offset on: a count beyond them is cut to the texts that
// are there, so that whoever walks the whole group stops at the end of the data.
void limit_group_counts() {
    const std::string& texts = string_table.texts;
    for (GroupEntry& group : string_table.entries.items) {
        const bool starts_inside = group.offset >= 0 && static_cast<std::size_t>(group.offset) < texts.size();
        std::int32_t present = 0;
        for (std::size_t position = starts_inside ? group.offset : texts.size();
             present < group.count && position < texts.size(); ++present) {
            position = skip_string(texts, position);
        }
        group.count = present;
    }
}

}  // namespace

bool load_text_files(std::string_view string_table_path, std::string_view message_file_path) {
    free_text_files();
    if (!string_table.load(string_table_path)) return false;
    limit_group_counts();
    return message_file.load(message_file_path);
}

void free_text_files() {
    current_text = second_text = "";
    string_table = {};
    message_file = {};
}

const char* text_peek(TextGroup group, int index) {
    const std::string& texts = string_table.texts;
    if (index < 0 || index >= text_group_count(group)) return "";
    std::size_t position = string_table.entries[group].offset;
    for (; index > 0 && position < texts.size(); --index) position = skip_string(texts, position);
    while (position < texts.size() && is_control(texts[position])) ++position;
    return position < texts.size() ? &texts[position] : "";
}

const char* text_get(TextGroup group, int index) {
    const char* text = text_peek(group, index);
    if (const std::string_view found = text; found.empty() || found == kBlank) {
        report_missing(MissingKind::Text, std::to_string(static_cast<int>(group)) + '/' + std::to_string(index));
    }
    return text;
}

int text_group_count(TextGroup group) { return string_table.entries[group].count; }

const char* text_fetch(TextGroup group, int index) { return current_text = text_get(group, index); }

const char* text_fetch_second(TextGroup group, int index) { return second_text = text_get(group, index); }

const MessageTextEntry& message_text_entry(int type) { return message_file.entries[type]; }

const char* message_text_at(int offset) {
    const std::string& texts = message_file.texts;
    return offset > 0 && static_cast<std::size_t>(offset) < texts.size() ? &texts[offset] : "";
}

const char* message_title(int type) { return message_text(type, &MessageTextEntry::title_offset); }

const char* message_caption(int type) { return message_text(type, &MessageTextEntry::caption_offset); }

const char* message_body(int type) { return message_text(type, &MessageTextEntry::body_offset); }

const char* message_voice_file(int type) { return message_text(type, &MessageTextEntry::voice_offset); }

}  // namespace orvo
