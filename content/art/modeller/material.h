#pragma once

#include <functional>

#include "content/art/kit/colour.h"
#include "content/art/modeller/space.h"

namespace art {

// The colour of a surface at a point, given the way it faces.
using Pattern = std::function<Colour(Vec3 point, Vec3 normal)>;

struct Material {
    Colour colour;
    Pattern pattern;  // replaces `colour` when set
    float gloss = 0;  // strength of the sun's glint
    float glow = 0;   // 1 shines by itself and casts no shadow

    Material(Colour plain_colour) : colour(plain_colour) {}
    explicit Material(Pattern surface) : pattern(std::move(surface)) {}
};

Material plaster(Colour colour = kWhitewash);
Material marble(Colour colour = kMarble);
// Courses of squared blocks on walls, and slabs on level faces; `course` is a block's height.
Material masonry(Colour colour = kLimestone, float course = 0.14f);
Material roof_tiles(Colour colour = kTerracotta);
Material thatch(Colour colour = kStraw);
Material planks(Colour colour = kTimber);
Material rough_stone(Colour colour = kGreyStone);
Material foliage(Colour colour = kLeaf);
// Stripes that run down the slope.
Material stripes(Colour first, Colour second = kWhitewash, float width = 0.11f);
Material metal(Colour colour = kBronze);
Material pool_water(Colour colour = kPoolBlue, float phase = 0);
Material glowing(Colour colour);

}  // namespace art
