#pragma once

#include <optional>
#include <utility>

#include "content/art/kit/image.h"

namespace art {

// How an image is stored, which decides how the game draws it.
enum class SpriteKind {
    Cutout,   // hard edges; shadows halve the light. Can be mirrored, tinted and re-coloured.
    Blended,  // soft edges and shadows; draw_sprite_mirrored draws it without them
    Plain,    // uncompressed, with a colour key: panels, and images whose pixels the game reads
    Tile,     // the diamonds of a footprint, and what stands on them
    Glyph,    // a letter, which takes the text colour
    Mirror,   // another image of the same group, flipped
};

struct Sprite {
    SpriteKind kind = SpriteKind::Cutout;
    Image image{};
    Point anchor{};  // the game's offset_x and offset_y

    Image top{};        // of a tile: the part of `image` that stands up, and hides what is behind
    int mirror_of = 0;  // of a mirror: how many images further on the original lies

    // These replace the values of the group's row, and also serve for images other than a group's first.
    std::optional<int> frames{};
    std::optional<int> directions{};
    int speed_class = 4;  // an animation steps every 20 ms times this
    bool ping_pong = false;

    bool placeholder = false;  // nobody has painted it; the game counts it as missing when it is drawn
};

inline Sprite cutout(Image image, Point anchor = {}) { return {SpriteKind::Cutout, std::move(image), anchor}; }
inline Sprite blended(Image image, Point anchor = {}) { return {SpriteKind::Blended, std::move(image), anchor}; }
inline Sprite plain(Image image, Point anchor = {}) { return {SpriteKind::Plain, std::move(image), anchor}; }

// An image that is meant to show nothing.
inline Sprite blank() { return cutout(Image(1, 1)); }

// The shape of the tiles on the screen.
constexpr int kTileStepX = 30;
constexpr int kTileStepY = 15;
constexpr int footprint_width(int tiles) { return 2 * kTileStepX * tiles - 2; }
constexpr int footprint_height(int tiles) { return 2 * kTileStepY * tiles; }

}  // namespace art
