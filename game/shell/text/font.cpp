#include "game/shell/text/font.h"

#include <cstdint>

#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kFirstCharacter = ' ';
constexpr int kWrappedSpaceWidth = 4;
constexpr std::size_t kMostCharactersMeasured = 10000;

// The glyph of each character from the space on, counted from 1; 0 for none.
// clang-format off
constexpr std::uint8_t kGlyphs[256 - kFirstCharacter] = {
      0,  63,  64,   0,   0,  65,   0,  74,  67,  68,  66,  70,  78,  69,  79,  77,
     62,  53,  54,  55,  56,  57,  58,  59,  60,  61,  72,  73,   0,  71,   0,  75,
      0,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
     42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,   0,  99,   0,   0,  80,
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,
     16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,   0,   0,   0,   0,   0,
    101,  97,  86,  84,  81,  83,   1, 103, 129,  85,  87,  89, 110,  93, 105,  27,
    106, 103, 109,  96,  93,  95, 100,  99,  25, 123, 107,   0, 111,   0,   0,   0,
     82, 127,  94,  98, 102, 108,   1,  15, 128,   0,   0,   0,   0,   0,   0,   0,
    130,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 128,
    114, 112, 113, 113, 105, 131, 109, 101, 116, 106, 115, 115, 119, 117, 118, 118,
      0, 108, 122, 120, 121, 121, 123,   0, 132, 126, 124, 125, 107,  51,   0, 104,
     83,  82,  84,  81,  81, 133, 103, 101,  87,  86,  88,  85,  91,  90,  92,  89,
      0, 102,  95,  94,  96,  96,  93,   0, 134,  99,  98, 100,  97,  25,   0,  25,
};
// clang-format on

// The fonts with metrics of their own, in the order in which a font's group is matched against theirs.
struct NamedFont {
    Font font;
    FontMetrics metrics;
};
constexpr NamedFont kNamedFonts[] = {
    {Font::Large, {8, 23, 0, 10, 1}},
    {Font::LargeLight, {8, 24, 0, 10, 1}},
    {Font::Plain, {4, 9, 1, 4, 1}},
    {Font::Small, {4, 7, 0, 6, 0}},
};
constexpr FontMetrics kOtherMetrics = {6, 11, 0, 6, 0};

// A fonts set with fewer groups than these draws the font with the plain one's glyphs.
struct FontFallback {
    Font font;
    int fewest_groups;
};
constexpr FontFallback kFontFallbacks[] = {{Font::Large, 6}, {Font::LargeLight, 7}, {Font::Small, 16}};

// The group of the fonts set, from 0, that draws a font. With no set loaded there is nothing to fall back from.
int font_group(Font font, int groups = sprite_slot_group_count(SLOT_FONTS)) {
    for (const auto [fallen, fewest_groups] : kFontFallbacks) {
        if (font == fallen && groups > 0 && groups < fewest_groups) return static_cast<int>(Font::Plain);
    }
    return static_cast<int>(font);
}

}  // namespace

// When a fallback gives two named fonts one group, the one matched first lends its metrics to both.
const FontMetrics& font_metrics(Font font) {
    const int groups = sprite_slot_group_count(SLOT_FONTS);
    const int group = font_group(font, groups);
    for (const NamedFont& named : kNamedFonts) {
        if (font_group(named.font, groups) == group) return named.metrics;
    }
    return kOtherMetrics;
}

int glyph_image(char character, Font font) {
    const int code = static_cast<unsigned char>(character);
    const int glyph = code < kFirstCharacter ? 0 : kGlyphs[code - kFirstCharacter];
    if (glyph == 0) return 0;
    return first_image(image_group_in_slot(SLOT_FONTS, font_group(font) + 1)) + glyph - 1;
}

int glyph_advance(char character, Font font) {
    if (static_cast<unsigned char>(character) < kFirstCharacter) return 0;
    const int image = character == '_' ? 0 : glyph_image(character, font);
    return image ? sprite_image_size(image).width + font_metrics(font).glyph_gap : font_metrics(font).space_width;
}

int text_width(std::string_view text, Font font) {
    const FontMetrics& metrics = font_metrics(font);
    int width = 0;
    for (const char character : text.substr(0, kMostCharactersMeasured)) {
        if (character == ' ') {
            width += metrics.measured_space_width;
        } else if (const int image = glyph_image(character, font)) {
            width += sprite_image_size(image).width + metrics.measured_glyph_gap;
        }
    }
    return width;
}

int char_width(char character, Font font) {
    if (character == ' ') return kWrappedSpaceWidth;
    const int image = glyph_image(character, font);
    return image ? sprite_image_size(image).width + 1 : 0;
}

}  // namespace orvo
