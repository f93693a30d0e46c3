#include "game/shell/text/draw_text.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/render/draw/sprites.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/text_field.h"

namespace orvo {

TextPen text_pen;

namespace {

constexpr int kFirstAccented = 128;
constexpr int kCedilla = 231;  // its accent hangs below the line
constexpr int kEndCursorWidth = 4;
constexpr int kLineGap = 5;
constexpr int kMostLines = 99;
constexpr std::size_t kLongestLine = 199;
constexpr std::size_t kLongestJoinedText = 255;

constexpr int kEraBefore = 0;
constexpr int kEraAfter = 1;

// Where a line lies in its whole text, so that the cursor of a text field can be found in it.
struct LinePlace {
    int first_character = 0;
    int y = 0;
};

// Draws one glyph; returns its advance.
int draw_font_glyph(char character, int x, int y, Font font) {
    const FontMetrics& metrics = font_metrics(font);
    const int code = static_cast<unsigned char>(character);
    if (code < ' ') return 0;
    const int image = character == '#' || character == '_' ? 0 : glyph_image(character, font);
    if (image == 0) return metrics.space_width;
    const ImageSize size = sprite_image_size(image);
    const bool has_accent_above = code >= kFirstAccented && code != kCedilla;
    const int raise = has_accent_above ? std::max(0, size.height - metrics.line_height) : 0;
    draw_sprite(image, x, y - kGlyphLift - raise);
    return glyph_advance(character, font);
}

void record_cursor(int x, int y, int width) {
    text_pen.cursor_x = x;
    text_pen.cursor_y = y;
    text_pen.cursor_width = width;
}

int draw_line_of_text(std::string_view text, int x, int y, Font font, int colour, LinePlace place) {
    const int cursor = text_field_cursor() - place.first_character;
    glyph_colour = static_cast<Pixel>(colour);
    int pen = 0;
    int count = 0;
    for (const char character : text) {
        const int advance = draw_font_glyph(character, x + pen, y, font);
        if (count++ == cursor) record_cursor(pen, place.y, advance);
        pen += advance;
    }
    if (cursor >= count) record_cursor(pen, place.y, kEndCursorWidth);
    glyph_colour = 0;
    text_pen.line_height = font_metrics(font).line_height;
    return text_pen.width = pen + font_metrics(font).space_width;
}

int centring_offset(std::string_view text, int width, Font font) {
    return text_pen.centre_offset = std::max(0, (width - text_width(text, font)) / 2);
}

// A word is the separators before it and then its characters.
std::string_view first_word(std::string_view text) {
    constexpr std::string_view kSeparators = " $";
    return text.substr(0, text.find_first_of(kSeparators, text.find_first_not_of(kSeparators)));
}

// The words that fit, or one word alone that does not.
std::string_view first_line(std::string_view text, int width, Font font) {
    std::size_t length = 0;
    int line_width = 0;
    while (length < text.size()) {
        const std::string_view word = first_word(text.substr(length));
        for (const char character : word) line_width += char_width(character, font);
        if (length > 0 && (line_width >= width || length + word.size() > kLongestLine)) break;
        length += word.size();
    }
    return text.substr(0, std::min(length, kLongestLine));
}

int draw_paragraph(std::string_view text, int x, int y, int width, Font font, int colour, bool centred) {
    text_pen.height = 0;
    text_pen.max_line_width = 0;
    std::size_t done = 0;
    for (int number = 0; number < kMostLines; ++number) {
        const std::string_view line = first_line(text.substr(done), width, font);
        const int offset = centred ? centring_offset(line, width, font) : 0;
        draw_line_of_text(line, x + offset, y + text_pen.height, font, colour,
                          {static_cast<int>(done), text_pen.height});
        text_pen.max_line_width = std::max(text_pen.max_line_width, text_pen.width);
        text_pen.height += text_pen.line_height + kLineGap;
        // The blank at which the line broke belongs to the word that opens the next line.
        done += line.size();
        if (done == text.size()) return 0;
    }
    return kTooManyLines;
}

std::string number_text(int value, char prefix, std::string_view suffix) {
    return std::string(prefix ? 1 : 0, prefix).append(format_int(value)).append(suffix);
}

std::string joined(std::string_view first, std::string_view second) {
    return std::string(first).append(" ").append(second);
}

}  // namespace

void reset_text_draw_state() {
    text_pen.width = 0;
    text_pen.height = 0;
    record_cursor(0, 0, 0);
}

int draw_text(std::string_view text, int x, int y, Font font, int colour) {
    return draw_line_of_text(text, x, y, font, colour, {});
}

int draw_text_centered(std::string_view text, int x, int y, int width, Font font, int colour) {
    return draw_text(text, x + centring_offset(text, width, font), y, font, colour);
}

int draw_text_right(std::string_view text, int x, int y, int width, Font font, int colour) {
    return draw_text(text, x + std::max(0, width - text_width(text, font)), y, font, colour);
}

int draw_joined_text_centered(std::string_view first, std::string_view second, int x, int y, int width, Font font,
                              int colour) {
    return draw_text_centered(joined(first, second).substr(0, kLongestJoinedText), x, y, width, font, colour);
}

int draw_text_wrapped(std::string_view text, int x, int y, int width, Font font, int colour) {
    return draw_paragraph(text, x, y, width, font, colour, false);
}

int draw_text_lines(std::string_view text, int x, int y, int width, Font font, int colour) {
    return draw_paragraph(text, x, y, width, font, colour, true);
}

int draw_number(int value, char prefix, std::string_view suffix, int x, int y, Font font, int colour) {
    return draw_text(number_text(value, prefix, suffix), x, y, font, colour);
}

int draw_number_centered(int value, char prefix, std::string_view suffix, int x, int y, int width, Font font,
                         int colour) {
    return draw_text_centered(number_text(value, prefix, suffix), x, y, width, font, colour);
}

int draw_number_right(int value, char prefix, std::string_view suffix, int x, int y, int width, Font font, int colour) {
    return draw_text_right(number_text(value, prefix, suffix), x, y, width, font, colour);
}

int draw_number_with_text(int value, std::string_view first, std::string_view second, int x, int y, int width,
                          Font font, int colour) {
    return draw_joined_text_centered(joined(first, format_int(value)), second, x, y, width, font, colour);
}

int draw_signed_number_and_text_id(TextGroup group, int index, int value, int x, int y, Font font, int colour) {
    const int number_width = draw_number(value, value < 0 ? '\0' : ' ', "", x, y, font, colour);
    const bool singular = value == 1 || value == -1;
    draw_text_id(group, singular ? index : index + 1, x + number_width, y, font, colour);
    return text_pen.width += number_width;
}

int draw_date(int kind, int year, int x, int y, Font font, int colour) {
    // A date of a list stands in a narrow column: its year has a blank on either side, and its era is pulled back
    // over them by so many pixels. Any other date reads "800 BC".
    constexpr int kListKinds = 2;
    constexpr int kListCloser[kListKinds] = {8, 11};
    int first_width = 0;
    if (year >= 0) {
        first_width = draw_text_id(TextGroup::Eras, kEraAfter, x, y, font, colour);
        draw_number(year, '\0', "", x + first_width, y, font, colour);
    } else if (kind >= 1 && kind <= kListKinds) {
        first_width = draw_text(" " + format_int(-year) + " ", x, y, font, colour) - kListCloser[kind - 1];
        draw_text_id(TextGroup::Eras, kEraBefore, x + first_width, y, font, colour);
    } else {
        first_width = draw_number(-year, '\0', "", x, y, font, colour);
        draw_text_id(TextGroup::Eras, kEraBefore, x + first_width, y, font, colour);
    }
    return text_pen.width += first_width;
}

int draw_text_id(TextGroup group, int index, int x, int y, Font font, int colour) {
    return draw_text(text_fetch(group, index), x, y, font, colour);
}

int draw_text_id_centered(TextGroup group, int index, int x, int y, int width, Font font, int colour) {
    return draw_text_centered(text_fetch(group, index), x, y, width, font, colour);
}

int draw_text_id_right(TextGroup group, int index, int x, int y, int width, Font font, int colour) {
    return draw_text_right(text_fetch(group, index), x, y, width, font, colour);
}

int draw_text_id_wrapped(TextGroup group, int index, int x, int y, int width, Font font, int colour) {
    return draw_text_wrapped(text_fetch(group, index), x, y, width, font, colour);
}

int draw_text_id_multiline(TextGroup group, int index, int x, int y, int width, Font font, int colour) {
    return draw_text_lines(text_fetch(group, index), x, y, width, font, colour);
}

int text_id_width(TextGroup group, int index, Font font) { return text_width(text_fetch(group, index), font); }

}  // namespace orvo
