#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/shell/base/geometry.h"
#include "game/shell/text/font.h"

// Wrapped text with markup, as help pages, briefings and tooltips use it:
//
//     @L    ends the line
//     @P    ends the line and indents the next
//     @G7   shows image 7 of ImageGroup::MessagePictures, counted from 1, centred on lines of its own
//     @20   makes the word after it a link to message type 20; "_" joins several words into one, drawn as blanks
namespace orvo {

constexpr int kRichLineHeight = 16;
constexpr int kMaxRichLines = 999;
constexpr int kMaxLinks = 50;
constexpr int kMessagePictureCount = 130;

struct Link {
    Rect area;
    int target = 0;  // a message type
};

// One view of a text. Each window keeps its own.
struct RichText {
    Font font = Font::Body;
    Font link_font = Font::Light;
    int first_line = 0;
    int visible_lines = kMaxRichLines;
    int line_count = 0;       // of the text laid out last
    std::vector<Link> links;  // those on the lines drawn last
};

// Counts the text's lines, and unless it is only to `measure`, draws the visible ones from (x, y) and records their
// links.
void layout_rich_text(RichText& view, std::string_view text, int x, int y, int width, bool measure);

// On a left press, the target of the link under the mouse.
std::optional<int> link_at_mouse(const RichText& view);

// The image of a message picture; 0 when there is no such picture.
int message_picture_image(int picture);

}  // namespace orvo
