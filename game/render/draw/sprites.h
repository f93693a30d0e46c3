#pragma once

// Drawing images into the back buffer, inside the clip rectangle. (x, y) is an image's top-left corner; for an
// isometric image it is the top-left corner of the footprint's topmost diamond.

#include <cstdint>

#include "game/render/draw/canvas.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

constexpr Pixel kNoTint = 0;
constexpr Pixel kGreenTint = 0x1FE3;
constexpr Pixel kRedTint = 0xF863;

// While it is not 0, it is ANDed into every pixel that an image covers.
extern Pixel sprite_tint_mask;

// The colour of font glyphs; with 0 they keep their own pixels.
extern Pixel glyph_colour;

// Sets the tint for a scope.
class ScopedTint {
public:
    explicit ScopedTint(Pixel mask) : previous_(sprite_tint_mask) { sprite_tint_mask = mask; }
    ~ScopedTint() { sprite_tint_mask = previous_; }
    ScopedTint(const ScopedTint&) = delete;
    ScopedTint& operator=(const ScopedTint&) = delete;

private:
    Pixel previous_;
};

// Gives the number of columns drawn (58 for a footprint of several tiles), or 0 when nothing was drawn. `mirror` flips
// the image left to right; on an image that is itself a flipped alias of another, the two cancel out.
int draw_sprite(int image, int x, int y, bool mirror = false);

// Draws the image's stored pixels flipped, alias or not.
int draw_sprite_mirrored(int image, int x, int y);

// Draws the image in shades of one 5-5-5 colour.
int draw_sprite_recoloured(int image, int x, int y, std::uint16_t colour_555);

// The part of an isometric image that rises above its diamonds. False when it has none.
bool draw_tile_top(int image, int x, int y);
bool draw_tile_top_mirrored(int image, int x, int y);

// ANDs the mask into what lies under the image's shape, and does not draw the image.
int draw_sprite_and_mask(int image, int x, int y, Pixel mask);

// Copies a part of a large uncompressed image, such as the world map, whatever the clip rectangle.
void draw_picture_window(int image, Rect window, int x, int y);

inline int draw_image(int image, int x, int y) { return draw_sprite(image, x, y); }

// Image `index` of a group.
inline int draw_image(ImageGroup group, int index, int x, int y) {
    return draw_sprite(first_image(group) + index, x, y);
}

// For callers that mirror by the view's rotation.
inline void draw_sprite_facing(int image, Point at, bool mirrored) {
    mirrored ? draw_sprite_mirrored(image, at.x, at.y) : draw_sprite(image, at.x, at.y);
}

inline void draw_tile_top_facing(int image, Point at, bool mirrored) {
    mirrored ? draw_tile_top_mirrored(image, at.x, at.y) : draw_tile_top(image, at.x, at.y);
}

}  // namespace orvo
