#pragma once

#include <string_view>

#include "game/shell/base/text_store.h"
#include "game/shell/text/font.h"

// A colour is a pixel value; 0 keeps the font's own colours.
namespace orvo {

// What the last text left behind. A caller that joins texts reads `width`; one that stacks them reads `height`.
struct TextPen {
    int width = 0;  // the advance of the last text, and one space
    int line_height = 0;
    int height = 0;          // of the last wrapped text
    int max_line_width = 0;  // of the last wrapped text
    int centre_offset = 0;   // of the last centred text
    // Where the cursor of the current text field fell, from the start of its text.
    int cursor_x = 0;
    int cursor_y = 0;
    int cursor_width = 0;
};
extern TextPen text_pen;

void reset_text_draw_state();

// Text drawn at y has its glyphs' tops this far above y, so that a line of text sits on y like a row of the panels.
constexpr int kGlyphLift = 3;

// All that draw one line return the pen width.
int draw_text(std::string_view text, int x, int y, Font font, int colour = 0);
int draw_text_centered(std::string_view text, int x, int y, int width, Font font, int colour = 0);
int draw_text_right(std::string_view text, int x, int y, int width, Font font, int colour = 0);
int draw_joined_text_centered(std::string_view first, std::string_view second, int x, int y, int width, Font font,
                              int colour = 0);

// Word-wrapped, left-aligned or with each line centred. They leave the height in `text_pen` and return 0, or
// kTooManyLines when the text was cut.
constexpr int kTooManyLines = 100;
int draw_text_wrapped(std::string_view text, int x, int y, int width, Font font, int colour = 0);
int draw_text_lines(std::string_view text, int x, int y, int width, Font font, int colour = 0);

// The prefix is one character, 0 for none; '@' is a gap.
int draw_number(int value, char prefix, std::string_view suffix, int x, int y, Font font, int colour = 0);
int draw_number_centered(int value, char prefix, std::string_view suffix, int x, int y, int width, Font font,
                         int colour = 0);
int draw_number_right(int value, char prefix, std::string_view suffix, int x, int y, int width, Font font,
                      int colour = 0);
int draw_number_with_text(int value, std::string_view first, std::string_view second, int x, int y, int width,
                          Font font, int colour = 0);
// The number, then text `index` for 1 and -1 and the text after it for any other value.
int draw_signed_number_and_text_id(TextGroup group, int index, int value, int x, int y, Font font, int colour = 0);
// A year with its era. Kinds 1 and 2 set the era of a negative year closer.
int draw_date(int kind, int year, int x, int y, Font font, int colour = 0);

int draw_text_id(TextGroup group, int index, int x, int y, Font font, int colour = 0);
int draw_text_id_centered(TextGroup group, int index, int x, int y, int width, Font font, int colour = 0);
int draw_text_id_right(TextGroup group, int index, int x, int y, int width, Font font, int colour = 0);
int draw_text_id_wrapped(TextGroup group, int index, int x, int y, int width, Font font, int colour = 0);
int draw_text_id_multiline(TextGroup group, int index, int x, int y, int width, Font font, int colour = 0);
int text_id_width(TextGroup group, int index, Font font);

}  // namespace orvo
