#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "content/art/kit/image.h"

namespace art {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// A flat colour, or one that fades into another from the top of a shape to its bottom.
struct Paint {
    Colour top;
    Colour bottom;
    float alpha;

    Paint(Colour colour, float opacity = 1) : top(colour), bottom(colour), alpha(opacity) {}
    Paint(Colour upper, Colour lower, float opacity = 1) : top(upper), bottom(lower), alpha(opacity) {}
};

enum class Typeface { Regular, Bold };

std::string typeface_file(Typeface face);

// Flat, smooth-edged drawing: name a shape, then fill it, stroke it, or both.
//     canvas.circle({8, 8}, 6).fill(kGold).stroke(kInk, 1);
class Canvas {
public:
    Canvas(int width, int height);

    Canvas& rect(float x, float y, float width, float height, float corner_radius = 0);
    Canvas& circle(Vec2 centre, float radius) { return ellipse(centre, radius, radius); }
    Canvas& ellipse(Vec2 centre, float radius_x, float radius_y);
    Canvas& arc(Vec2 centre, float radius, float from_degrees, float to_degrees);
    Canvas& line(const std::vector<Vec2>& points);
    Canvas& polygon(const std::vector<Vec2>& points);
    // A smooth line through the points.
    Canvas& curve(const std::vector<Vec2>& points, bool closed = false);
    // Letters, centred on `baseline`, `spacing` pixels further apart than usual.
    Canvas& text(const std::string& letters, Vec2 baseline, float size, Typeface face = Typeface::Bold,
                 float spacing = 0);

    Canvas& fill(Paint paint);
    Canvas& stroke(Paint paint, float width);

    // Later shapes are scaled, turned and moved by this, in place of any earlier placing.
    void place(Vec2 origin, float scale = 1, float degrees = 0);

    // For whatever the shapes above don't cover.
    cairo_t* cairo() { return context_.get(); }

    Image image() const;

private:
    cairo_t* new_shape();
    void use(Paint paint);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace art
