#include "game/shell/text/text_field.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/scenario/scenario_settings.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/hooks/text_fields.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/slots.h"

namespace orvo {

char save_name_buffer[65];
char editor_text_buffer[256];
char second_name_buffer[65];
bool text_insert_mode = false;
bool text_field_confirmed = false;

namespace {

struct TextField {
    std::span<char> buffer;
    int max_length = 0;
    int max_width = 0;
    bool restricted = false;
    Font font = Font::Plain;
    int cursor = 0;

    std::string text() const { return std::string(text_of(buffer)); }
    int length() const { return static_cast<int>(text_of(buffer).size()); }
    bool is_full() const { return cursor >= max_length || text_width(text_of(buffer), font) >= max_width; }
};

struct CodeRange {
    int first;
    int last;
};
constexpr CodeRange kNameCharacters[] = {{' ', ' '}, {'-', '-'}, {'0', '9'}, {'A', 'Z'}, {'a', 'z'},
                                         {140, 140}, {156, 156}, {161, 161}, {191, 207}, {209, 214},
                                         {216, 220}, {223, 246}, {249, 252}};

Slots<TextField, kTextFieldCount> fields;
int current_index = FIELD_NONE;
ScreenId current_field_screen = ScreenId::MainMenu;

// Null unless the screen that made the field current is showing. Its owner may have changed the text meanwhile.
TextField* text_field_check() {
    if (current_index == FIELD_NONE || current_screen != current_field_screen) return nullptr;
    TextField& field = fields[current_index];
    field.cursor = std::clamp(field.cursor, 0, std::max(0, std::min(field.length(), field.max_length)));
    return &field;
}

bool is_allowed(int character, bool restricted) {
    const bool is_punctuation = character == '!' || character == ',' || character == '.' || character == '?';
    if (is_punctuation) return !restricted;
    return std::ranges::any_of(kNameCharacters,
                               [=](CodeRange r) { return character >= r.first && character <= r.last; });
}

}  // namespace

void text_field_setup(int index, std::span<char> buffer, int max_length, int max_width, bool restricted, Font font) {
    const int room = static_cast<int>(buffer.size()) - 1;
    // A negative most stays as given: such a field takes nothing, and counts as empty when it begins.
    fields[index] = {buffer, std::min(max_length, room), max_width, restricted, font};
}

int text_field_begin(int index) {
    current_index = index;
    current_field_screen = current_screen;
    // The count stops one past the most the field takes: a longer text is all the same to its caller.
    const TextField& field = fields[index];
    return field.max_length < 0 ? 0 : std::min(field.length(), field.max_length + 1);
}

void text_field_end() { current_index = FIELD_NONE; }

bool take_text_confirmation() { return std::exchange(text_field_confirmed, false); }

int text_field_cursor() {
    const TextField* field = text_field_check();
    return field ? field->cursor : -1;
}

void text_field_type(int character) {
    TextField* field = text_field_check();
    if (!field || !is_allowed(character, field->restricted)) return;
    if (field->is_full()) return;
    if (text_insert_mode && field->length() >= field->max_length) return;
    const std::string text = field->text();
    const std::string tail = text_insert_mode ? text.substr(field->cursor) : "";
    set_text(field->buffer, text.substr(0, field->cursor) + static_cast<char>(character) + tail);
    ++field->cursor;
}

void text_field_backspace() {
    if (text_field_cursor() <= 0) return;
    text_field_cursor_left();
    text_field_delete();
}

void text_field_delete() {
    TextField* field = text_field_check();
    if (field) set_text(field->buffer, field->text().erase(field->cursor, 1));
}

void text_field_cursor_left() {
    if (TextField* field = text_field_check()) --field->cursor;
}

void text_field_cursor_right() {
    if (TextField* field = text_field_check()) ++field->cursor;
}

void text_field_cursor_to_start() {
    if (TextField* field = text_field_check()) field->cursor = 0;
}

void text_field_cursor_to_end() {
    if (TextField* field = text_field_check()) field->cursor = field->length();
}

void text_field_toggle_insert() { text_insert_mode = !text_insert_mode; }

void text_field_confirm() { text_field_confirmed = true; }

void set_up_description_field() {
    text_field_setup(FIELD_DESCRIPTION, scenario.description, 500, 400, false, Font::Plain);
}

void set_up_text_fields() {
    text_field_end();
    text_field_setup(FIELD_PLAYER_NAME, settings.player_name, 31, 104, true, Font::Plain);
    text_field_setup(FIELD_SAVE_NAME, save_name_buffer, 32, 280, true, Font::Light);
    text_field_setup(FIELD_MAP_NAME, current_map_name, 32, 280, true, Font::Light);
    set_up_description_field();
    text_field_setup(FIELD_EDITOR_TEXT, editor_text_buffer, 255, 280, false, Font::Plain);
    text_field_setup(FIELD_SECOND_NAME, second_name_buffer, 64, 280, true, Font::Light);
    text_field_setup(FIELD_ADVENTURE_NAME, settings.adventure_name, 258, 104, false, Font::Body);
}

}  // namespace orvo
