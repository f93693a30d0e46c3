#include "game/ui/messages/rich_text.h"

#include <algorithm>

#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kParagraphIndent = 50;
constexpr int kLargestNumber = 99999;  // longer numbers in the markup stop here, and name nothing
constexpr int kLinkMargin = 2;
constexpr int kLinkHeight = 15;
constexpr int kGlyphOverhang = 8;  // how far accents reach above their line
// A picture is centred in the text's whole tiles, a little to the left.
constexpr int kPictureMargin = 4;
constexpr Pixel kEmbossColour = 0xFF3A;

// Running text spaces its glyphs by itself, as a link changes the font within a line: the smallest font's glyphs stand
// two pixels apart, and a byte without a glyph takes the room of a blank.
constexpr int kPlainGlyphGap = 2;
constexpr int kMissingGlyphAdvance = 6;
// An accented capital reaches above the line; it is raised so far as it is taller than a plain one.
constexpr int kFirstAccented = 128;
constexpr int kCedilla = 231;  // its mark hangs below the line instead
constexpr int kPlainGlyphHeight = 10;

struct Line {
    std::string_view text{};
    int indent = 0;
    int image = 0;  // the picture whose top is on this line
};

struct Word {
    std::size_t length = 0;  // with the blanks before it and its markup
    int width = 0;
};

bool is_digit(char character) { return character >= '0' && character <= '9'; }
bool starts_link(std::string_view text) { return text.size() > 1 && text[0] == '@' && is_digit(text[1]); }
bool starts_break(std::string_view text) {
    return text.starts_with("@L") || text.starts_with("@P") || text.starts_with("@G");
}

int take_number(std::string_view& text) {
    int number = 0;
    for (; !text.empty() && is_digit(text.front()); text.remove_prefix(1)) {
        number = std::min(number * 10 + text.front() - '0', kLargestNumber);
    }
    return number;
}

int take_link_target(std::string_view& text) {
    text.remove_prefix(1);
    return take_number(text);
}

std::size_t leading_blanks(std::string_view text) { return std::min(text.find_first_not_of(' '), text.size()); }

// "_" joins words and is drawn as a blank, as is "#".
int rich_glyph_image(char character, Font font) {
    return character == '_' || character == '#' ? 0 : glyph_image(character, font);
}

int rich_advance(char character, Font font) {
    if (static_cast<unsigned char>(character) < ' ') return 0;
    const int image = rich_glyph_image(character, font);
    if (image == 0) return kMissingGlyphAdvance;
    return sprite_image_size(image).width + (font == Font::Plain ? kPlainGlyphGap : 0);
}

int rich_width(std::string_view text, Font font) {
    int width = 0;
    for (const char character : text) width += rich_advance(character, font);
    return width;
}

// Draws one glyph with its top on y; returns its advance.
int draw_rich_glyph(char character, int x, int y, Font font) {
    const int image = rich_glyph_image(character, font);
    if (image != 0) {
        const int code = static_cast<unsigned char>(character);
        const int height = sprite_image_size(image).height;
        const bool raised = code >= kFirstAccented && code != kCedilla && height > kPlainGlyphHeight;
        draw_sprite(image, x, y - (raised ? height - kPlainGlyphHeight - 1 : 0));
    }
    return rich_advance(character, font);
}

int draw_rich_glyphs(std::string_view text, int x, int y, Font font, Pixel colour) {
    glyph_colour = colour;
    int advance = 0;
    for (const char character : text) advance += draw_rich_glyph(character, x + advance, y, font);
    glyph_colour = 0;
    return advance;
}

Word measure_next_word(std::string_view text, Font font) {
    const std::size_t blanks = leading_blanks(text);
    std::string_view rest = text.substr(blanks);
    int width = 0;
    while (!rest.empty() && rest.front() != ' ' && !starts_break(rest)) {
        if (starts_link(rest)) {
            take_link_target(rest);
        } else {
            width += rich_advance(rest.front(), font);
            rest.remove_prefix(1);
        }
    }
    width += static_cast<int>(blanks) * rich_advance(' ', font);
    return {text.size() - rest.size(), width};
}

// The words that fit, or one word alone that does not.
std::string_view take_words(std::string_view& text, int room, Font font) {
    text.remove_prefix(leading_blanks(text));
    std::size_t length = 0;
    while (length < text.size() && !starts_break(text.substr(length))) {
        const Word word = measure_next_word(text.substr(length), font);
        room -= word.width;
        if (length > 0 && word.width > 0 && room <= 0) break;
        length += word.length;
    }
    const std::string_view words = text.substr(0, length);
    text.remove_prefix(length);
    return words;
}

void add_picture(std::vector<Line>& lines, int image) {
    if (image == 0) return;
    if (lines.size() > 1) lines.emplace_back();
    const int rows = std::max(sprite_image_size(image).height / kRichLineHeight, 1);
    lines.push_back({.image = image});
    lines.resize(lines.size() + rows - 1);
}

std::vector<Line> break_into_lines(std::string_view text, int width, Font font) {
    std::vector<Line> lines;
    int indent = 0;
    while (!text.empty() && lines.size() < kMaxRichLines) {
        lines.push_back({take_words(text, width - indent, font), indent});
        indent = 0;
        if (!starts_break(text)) continue;
        const char markup = text[1];
        text.remove_prefix(2);
        if (markup == 'P') indent = kParagraphIndent;
        if (markup == 'G') add_picture(lines, message_picture_image(take_number(text)));
    }
    if (lines.size() > kMaxRichLines) lines.resize(kMaxRichLines);
    return lines;
}

// Returns the advance. A glyph's top stands on the line's y. A body in the smallest font stands out from any ground by
// a light edge, its links too.
int draw_run(std::string_view text, int x, int y, Font font, Font body_font, bool measure) {
    if (measure) return rich_width(text, font);
    if (body_font == Font::Plain) draw_rich_glyphs(text, x - 1, y - 1, font, kEmbossColour);
    return draw_rich_glyphs(text, x, y, font, 0);
}

void add_link(RichText& view, int target, int x1, int x2, int y) {
    if (target >= kMessageTextCount || view.links.size() >= kMaxLinks) return;
    view.links.push_back({{x1 - kLinkMargin, y - 1, x2 - x1 + 2 * kLinkMargin + 1, kLinkHeight}, target});
}

// The word after a link's number.
std::string_view link_label(std::string_view text) {
    return text.substr(0, text.find_first_of(" @", leading_blanks(text)));
}

// A link's box is as wide as its word measured in the body's font.
void draw_rich_line(RichText& view, std::string_view line, int x, int y, bool measure) {
    while (!line.empty()) {
        const bool is_link = starts_link(line);
        const int target = is_link ? take_link_target(line) : 0;
        const std::string_view run = is_link ? link_label(line) : line.substr(0, line.find('@', 1));
        const int end = x + draw_run(run, x, y, is_link ? view.link_font : view.font, view.font, measure);
        if (is_link && end > x) add_link(view, target, x, x + rich_width(run, view.font), y);
        x = end;
        line.remove_prefix(run.size());
    }
}

}  // namespace

void layout_rich_text(RichText& view, std::string_view text, int x, int y, int width, bool measure) {
    const std::vector<Line> lines = break_into_lines(text, width, view.font);
    view.line_count = static_cast<int>(lines.size());
    view.links.clear();
    const int end = std::min(view.line_count, view.first_line + view.visible_lines);
    if (measure) {
        // Nothing is drawn, but the links are where drawing would put them.
        for (int index = view.first_line; index < end; ++index) {
            const int line_y = y + (index - view.first_line) * kRichLineHeight;
            draw_rich_line(view, lines[index].text, x + lines[index].indent, line_y, true);
        }
        return;
    }

    const int bottom = y + view.visible_lines * kRichLineHeight;
    const ScopedClip clip({x - 1, y - kGlyphOverhang + kGlyphLift, x + width, bottom + kGlyphLift});
    for (int index = 0; index < end; ++index) {
        const Line& line = lines[index];
        const int line_y = y + (index - view.first_line) * kRichLineHeight;
        if (line.image != 0) {
            // It may begin above the view and reach into it.
            const ScopedClip picture_clip({x, y, x + width, bottom});
            const int room = width / kPanelTile * kPanelTile - sprite_image_size(line.image).width - kPictureMargin;
            draw_sprite(line.image, x + room / 2 - kPictureMargin, line_y);
        } else if (index >= view.first_line) {
            draw_rich_line(view, line.text, x + line.indent, line_y, false);
        }
    }
}

std::optional<int> link_at_mouse(const RichText& view) {
    if (!mouse.left_pressed) return std::nullopt;
    const auto link = std::ranges::find_if(view.links, [](const Link& l) { return l.area.contains(mouse.position()); });
    return link != view.links.end() ? std::optional(link->target) : std::nullopt;
}

int message_picture_image(int picture) {
    return picture >= 1 && picture <= kMessagePictureCount ? first_image(ImageGroup::MessagePictures) + picture - 1 : 0;
}

}  // namespace orvo
