#pragma once

#include <optional>

#include "media/rastel/bitmap/blending.h"
#include "media/rastel/colour/rgb.h"

// The thirty blits are one routine under two frames, unscaled and scaled. A frame checks the arguments, locks the
// bitmaps and names the rules in which its family differs from the other.
namespace qv {

// The arguments of any blit. The z-buffer lies over the destination, and the two maps over the source.
struct Blit {
    Bitmap* dst;
    Rect to;
    Bitmap* src;
    Rect from;
    bool transparent = false;
    std::optional<int> alpha = {};
    std::optional<Bitmap*> alpha_map = {};
    std::optional<Bitmap*> z_buffer = {};
    std::optional<Bitmap*> z_map = {};
    int z = 0;  // with a z map, the offset that is added to its bytes

    Blit& keyed();
    Blit& blended(int weight_of_old);
    Blit& weighted_by(Bitmap* map);
    Blit& at_depth(Bitmap* buffer, int depth);
    Blit& at_depths(Bitmap* buffer, Bitmap* map, int offset);
    Blit onto(Bitmap& other) const;

    bool blends() const { return alpha || alpha_map; }
    bool has_bad_pointer() const;
    bool has_bad_alpha() const { return alpha && !is_byte(*alpha); }
    bool has_bad_constant_z() const { return z_buffer && !z_map && !is_byte(z); }
    bool buffers_cover_rectangles() const;
};

inline bool is_unfit_map(const std::optional<Bitmap*>& map) { return map && !is_plain_grey(**map); }

// How source pixels get into the destination's format.
enum class BlitPath {
    SameFormat,  // as they are; the key is the value 0
    Paletted,    // through the palette or one of its caches; the key is index 0
    Mixed,       // through red, green and blue; the key is black
};

BlitPath path_between(const Bitmap& src, const Bitmap& dst);

struct BlitRules {
    BlitPath path;
    Conversion conversion;  // on the mixed path
    BlendForm blend;
    bool key_stores_depth;
    // Pixel by pixel, where the source row is the one drawn: a pixel then reads the pixels before it as drawn.
    bool reads_as_drawn = false;
};

// Draws a checked blit between locked bitmaps, of which the destination is plain. It fails only before it draws.
int transfer(const Blit& blit, const BlitRules& rules);

}  // namespace qv
