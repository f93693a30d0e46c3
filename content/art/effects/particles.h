#pragma once

#include "content/art/kit/canvas.h"
#include "content/art/kit/sprite.h"

namespace art {

// Smoke, fire, spray and light, as soft discs about an anchor. Positions are in pixels, with y running down.
class Cloud {
public:
    Cloud() : image_(2 * kReach, 2 * kReach) {}

    void puff(Vec2 centre, float radius, Colour colour, float opacity = 1);
    // A glint with four rays.
    void sparkle(Vec2 centre, float radius, Colour colour);
    void draw(const Sprite& sprite, float opacity = 1);

    Sprite sprite(Point anchor_shift = {}) const;

private:
    static constexpr int kReach = 110;
    Image image_;
};

// Each adds one moment of an effect; `phase` loops, and `progress` runs once, from 0 to 1.
void add_fire(Cloud& cloud, float phase, float size, int seed);
void add_smoke(Cloud& cloud, Vec2 source, float phase, float height, Colour colour, int seed);
void add_sparkles(Cloud& cloud, float phase, float width, float height, Colour colour);
void add_splash(Cloud& cloud, float progress, float size, Colour colour, int seed);

}  // namespace art
