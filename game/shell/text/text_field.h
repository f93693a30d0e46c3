#pragma once

#include <span>

#include "game/shell/text/font.h"

// Short texts that the player edits in place, in buffers that belong to others.
namespace orvo {

enum TextFieldId {
    FIELD_NONE = 0,
    FIELD_PLAYER_NAME = 1,
    FIELD_SAVE_NAME = 2,
    FIELD_MAP_NAME = 4,
    FIELD_DESCRIPTION = 6,
    FIELD_EDITOR_TEXT = 7,
    FIELD_SECOND_NAME = 8,
    FIELD_ADVENTURE_NAME = 9,
};
constexpr int kTextFieldCount = 20;

extern char save_name_buffer[65];     // FIELD_SAVE_NAME
extern char editor_text_buffer[256];  // FIELD_EDITOR_TEXT
extern char second_name_buffer[65];   // FIELD_SECOND_NAME

extern bool text_insert_mode;      // typing inserts; otherwise it ends the text at the cursor
extern bool text_field_confirmed;  // set by Enter, cleared by the screen that reads it

// A restricted field refuses "!", ",", "." and "?". The text is full at `max_width` pixels.
void text_field_setup(int index, std::span<char> buffer, int max_length, int max_width, bool restricted, Font font);

// Makes the field current for as long as the current screen shows; returns the length of its text, counted up to one
// past the most characters the field takes.
int text_field_begin(int index);
void text_field_end();

// Whether Enter was pressed since the last call.
bool take_text_confirmation();

// The cursor's position in the current field; -1 with none.
int text_field_cursor();

void text_field_type(int character);
void text_field_backspace();
void text_field_delete();
void text_field_cursor_left();
void text_field_cursor_right();
void text_field_cursor_to_start();
void text_field_cursor_to_end();
void text_field_toggle_insert();
void text_field_confirm();

}  // namespace orvo
