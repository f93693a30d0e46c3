#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/art/kit/canvas.h"
#include "content/art/painters.h"
#include "content/pack/files.h"

namespace art {
namespace {

// In the order of the game's glyph table.
constexpr std::u32string_view kLetters =
    U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!\"%*()-+=:;'?\\/,._"
    U"äáàâëéèêïíìîöóòôüúùûçñæßÄÉÜÑÆŒœÁÂÀÊÈÍÎÌÓÔÒÖÚÛÙ¡¿°°ÅØåø";
static_assert(kLetters.size() == 134);

// The game puts the foot of a letter with an accent on the line's bottom, and the top of any other on its top. So
// that both stand on one baseline, that lies no lower than the line's bottom.
constexpr int kFirstAccented = 80;

struct Font {
    Typeface face;
    int size;
    Colour ink;
    int line_height = 11;        // as the game's text drawing has it
    int baseline = 11;           // rows from the top of a letter without an accent
    Colour paper = kPanelStone;  // glyphs have no transparency, so their soft edges are mixed with this
};

constexpr Colour kRedInk = rgb(0xB01810);
constexpr Colour kBlueInk = rgb(0x10386E);
constexpr Colour kGreenInk = rgb(0x1A5A1C);
constexpr Colour kTitleInk = rgb(0x6E2410);

constexpr Font kFonts[] = {
    {Typeface::Regular, 12, kInk, 9, 9},      // 0: notices, mostly given a colour
    {Typeface::Regular, 14, kInk},            // 1: running text and buttons
    {Typeface::Regular, 14, kRedInk},         // 2: under the pointer
    {Typeface::Regular, 14, kBlueInk},        // 3: figures and typed text
    {Typeface::Regular, 14, kRedInk},         // 4: warnings
    {Typeface::Regular, 14, kBlueInk},        // 5: lists and links
    {Typeface::Bold, 21, kTitleInk, 23, 19},  // 6: titles
    {Typeface::Bold, 21, kBlueInk, 24, 19},   // 7: titles of boxes
    {Typeface::Regular, 12, kInk},            // 8: side panel
    {Typeface::Regular, 14, kTitleInk},       // 9: chosen items
    {Typeface::Regular, 12, kGreenInk},       // 10: all is well
    {Typeface::Regular, 12, kTitleInk},       // 11
    {Typeface::Regular, 12, kRedInk},         // 12: something is lacking
    {Typeface::Regular, 12, kBlueInk},        // 13: side panel labels
    {Typeface::Regular, 12, kRedInk},         // 14: side panel warnings
    {Typeface::Regular, 13, kInk},            // 15: advice and the editors
    {Typeface::Regular, 10, kInk, 7, 7},      // 16: the smallest
};
static_assert(std::ranges::all_of(kFonts, [](const Font& font) { return font.baseline <= font.line_height; }));

class Typesetter {
public:
    explicit Typesetter(const Font& font) {
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, typeface_file(font.face).c_str(), 0, &face_)) {
            throw content::Error("cannot open " + typeface_file(font.face));
        }
        FT_Set_Pixel_Sizes(face_, 0, font.size);
    }
    Typesetter(const Typesetter&) = delete;
    ~Typesetter() { FT_Done_FreeType(library_); }

    const FT_GlyphSlotRec& render(char32_t letter) {
        FT_Load_Char(face_, letter, FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL);
        return *face_->glyph;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

Sprite paint_glyph(const Font& font, int index) {
    // Fainter pixels are left out: in a text colour they would be drawn at full strength.
    constexpr float kFaintest = 0.26f;
    constexpr float kSolid = 0.45f;
    constexpr float kWeight = 0.75f;
    constexpr int kAccentRoom = 4;

    Typesetter typesetter(font);
    const FT_GlyphSlotRec& glyph = typesetter.render(kLetters[index]);
    const bool stands_on_foot = index >= kFirstAccented && kLetters[index] != U'ç';
    const int baseline = stands_on_foot ? font.baseline + kAccentRoom : font.baseline;
    const int height = stands_on_foot ? font.line_height + kAccentRoom : baseline + font.size / 3;
    const Rect bitmap{std::max(glyph.bitmap_left, 0), baseline - glyph.bitmap_top, static_cast<int>(glyph.bitmap.width),
                      static_cast<int>(glyph.bitmap.rows)};
    const auto cover_at = [&](int x, int y) {
        if (!bitmap.contains({x, y})) return 0.f;
        return glyph.bitmap.buffer[(y - bitmap.y) * glyph.bitmap.pitch + x - bitmap.x] / 255.f;
    };

    // The game advances by the image's width, so that grows only for a stroke that would be cut off.
    int width = std::max(static_cast<int>(glyph.advance.x / 64), 2);
    for (int y = 0; y < height; ++y) {
        while (cover_at(width, y) > kSolid) ++width;
    }
    return {SpriteKind::Glyph, Image::from(width, height, [&](int x, int y) {
                const float cover = cover_at(x, y);
                return cover < kFaintest ? Pixel{} : Pixel{mix(font.paper, font.ink, std::pow(cover, kWeight)), 1};
            })};
}

}  // namespace

void paint_fonts(Gallery& gallery) {
    for (int number = 0; const Font& font : kFonts) {
        gallery.paint(ImageGroup::FontPlain + number++, [&font](int index) { return paint_glyph(font, index); });
    }
}

}  // namespace art
