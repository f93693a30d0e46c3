#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/shell/base/text_groups.h"

namespace orvo {

constexpr int kTextGroupCount = 1000;
constexpr int kMessageTextCount = 1000;

// One text of the string table.
struct TextId {
    TextGroup group = TextGroup::None;
    int index = 0;
};

bool load_text_files(std::string_view string_table_path, std::string_view message_file_path);
void free_text_files();

// Never null: a text that does not exist is empty, and is reported as missing.
const char* text_get(TextGroup group, int index);
inline const char* text_get(TextId id) { return text_get(id.group, id.index); }
// The same without the report, for code that goes through a whole group.
const char* text_peek(TextGroup group, int index);
int text_group_count(TextGroup group);

// `text_get`, kept in one of two slots.
const char* text_fetch(TextGroup group, int index);
const char* text_fetch_second(TextGroup group, int index);
extern const char* current_text;
extern const char* second_text;

// The layout and the texts of one type of message window. Offsets count from the start of the message text data.
struct MessageTextEntry {
    std::int16_t layout;  // 0 help page, 2 city message, others plain
    std::int16_t kind;    // what a city message shows beside its text
    std::int16_t reserved_4;
    std::int16_t box_x;  // from the dialog origin
    std::int16_t box_y;
    std::int16_t box_width;  // in tiles of 16 pixels
    std::int16_t box_height;
    std::int16_t picture;  // from 1; 0 for none
    std::int16_t picture_x;
    std::int16_t picture_y;
    std::int16_t picture2;
    std::int16_t picture2_x;
    std::int16_t picture2_y;
    std::int16_t title_x;  // 0 centres the title
    std::int16_t title_y;
    std::int16_t caption_x;  // 0 for no caption
    std::int16_t caption_y;
    std::int16_t reserved_34[2];
    std::int16_t voice_box_x;
    std::int16_t voice_box_y;
    std::int16_t reserved_42[7];
    std::int32_t urgent;
    std::int32_t voice_offset;  // 0 for none
    std::int32_t reserved_64;
    std::int32_t title_offset;
    std::int32_t caption_offset;
    std::int32_t body_offset;
};
static_assert(sizeof(MessageTextEntry) == 80);
static_assert(offsetof(MessageTextEntry, voice_offset) == 60);
static_assert(offsetof(MessageTextEntry, title_offset) == 68);

// A type outside the table gives a blank entry and one-blank texts.
const MessageTextEntry& message_text_entry(int type);
const char* message_text_at(int offset);  // empty for an offset of 0 or outside the data
const char* message_title(int type);
const char* message_caption(int type);
const char* message_body(int type);
const char* message_voice_file(int type);  // empty for none; one blank for a type that has no entry

}  // namespace orvo
