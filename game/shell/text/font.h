#pragma once

#include <string_view>

namespace orvo {

// The groups of the fonts set. Screens choose a text's colour by its font.
enum class Font {
    Plain = 0,       // small, dark; tooltips and labels
    Body = 1,        // dark, for raised panels
    Hover = 2,       // Body under the mouse
    Light = 3,       // white, for sunken panels
    Warning = 4,     // bad news
    Gold = 5,        // good news and emphasis
    Large = 6,       // titles, dark
    LargeLight = 7,  // titles on sunken panels
    Panel = 8,       // the side panel's ordinary lines
    Menu = 9,        // the hovered menu item and the top bar
    PanelGood = 10,  // a requirement that is met
    PanelNote = 11,
    PanelAlert = 12,  // urgent trouble
    PanelHeading = 13,
    PanelWarning = 14,
    Label = 15,  // the editors' labels
    Small = 16,
};
constexpr int kFontCount = 17;

struct FontMetrics {
    int space_width;
    int line_height;
    int glyph_gap;
    // Measuring allows more room than drawing takes, so centred text keeps clear of its edges.
    int measured_space_width;
    int measured_glyph_gap;
};

const FontMetrics& font_metrics(Font font);

// The image of the character's glyph; 0 when it has none.
int glyph_image(char character, Font font);

// How far drawing the character moves the pen.
int glyph_advance(char character, Font font);

int text_width(std::string_view text, Font font);
int char_width(char character, Font font);  // as wrapping counts it

}  // namespace orvo
