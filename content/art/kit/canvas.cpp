#include "content/art/kit/canvas.h"

#include <cairo-ft.h>

#include <cstdint>
#include <mutex>
#include <numbers>

#include "content/pack/files.h"

namespace art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

cairo_font_face_t* open_font_face(Typeface typeface) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, typeface_file(typeface).c_str(), 0, &face)) {
        throw content::Error("cannot open " + typeface_file(typeface));
    }
    return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

// The faces are opened once and kept until the program ends.
cairo_font_face_t* font_face(Typeface typeface) {
    static cairo_font_face_t* const faces[] = {open_font_face(Typeface::Regular), open_font_face(Typeface::Bold)};
    return faces[static_cast<int>(typeface)];
}

}  // namespace

std::string typeface_file(Typeface face) {
    return std::string(ORVO_TYPEFACE_DIR) + (face == Typeface::Bold ? "/PTF75F.ttf" : "/PTF55F.ttf");
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

cairo_t* Canvas::new_shape() {
    cairo_new_path(cairo());
    return cairo();
}

Canvas& Canvas::rect(float x, float y, float width, float height, float corner_radius) {
    cairo_t* pen = new_shape();
    const float r = corner_radius;
    cairo_arc(pen, x + width - r, y + r, r, -90 * kDegree, 0);
    cairo_arc(pen, x + width - r, y + height - r, r, 0, 90 * kDegree);
    cairo_arc(pen, x + r, y + height - r, r, 90 * kDegree, 180 * kDegree);
    cairo_arc(pen, x + r, y + r, r, 180 * kDegree, 270 * kDegree);
    cairo_close_path(pen);
    return *this;
}

Canvas& Canvas::ellipse(Vec2 centre, float radius_x, float radius_y) {
    cairo_t* pen = new_shape();
    if (radius_x <= 0 || radius_y <= 0) return *this;
    cairo_save(pen);
    cairo_translate(pen, centre.x, centre.y);
    cairo_scale(pen, radius_x, radius_y);
    cairo_arc(pen, 0, 0, 1, 0, 360 * kDegree);
    cairo_restore(pen);
    return *this;
}

Canvas& Canvas::arc(Vec2 centre, float radius, float from_degrees, float to_degrees) {
    cairo_arc(new_shape(), centre.x, centre.y, radius, from_degrees * kDegree, to_degrees * kDegree);
    return *this;
}

Canvas& Canvas::line(const std::vector<Vec2>& points) {
    cairo_t* pen = new_shape();
    for (Vec2 point : points) cairo_line_to(pen, point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Vec2>& points) {
    cairo_close_path(line(points).cairo());
    return *this;
}

Canvas& Canvas::curve(const std::vector<Vec2>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    cairo_t* pen = new_shape();
    cairo_move_to(pen, points[0].x, points[0].y);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec2 before = point(i - 1), from = point(i), to = point(i + 1), after = point(i + 2);
        cairo_curve_to(pen, from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6,
                       to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6, to.x, to.y);
    }
    if (closed) cairo_close_path(pen);
    return *this;
}

Canvas& Canvas::text(const std::string& letters, Vec2 baseline, float size, Typeface face, float spacing) {
    // The faces are shared, and the painters run on several threads.
    static std::mutex faces_in_use;
    const std::lock_guard lock(faces_in_use);
    cairo_t* pen = new_shape();
    cairo_set_font_face(pen, font_face(face));
    cairo_set_font_size(pen, size);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, letters.c_str(), &extents);
    cairo_move_to(pen, baseline.x - (extents.x_advance + spacing * (letters.size() - 1)) / 2, baseline.y);
    for (char letter : letters) {
        cairo_text_path(pen, std::string(1, letter).c_str());
        cairo_rel_move_to(pen, spacing, 0);
    }
    return *this;
}

void Canvas::use(Paint paint) {
    double left, top, right, bottom;
    cairo_path_extents(cairo(), &left, &top, &right, &bottom);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, top, 0, bottom + 0.01);
    cairo_pattern_add_color_stop_rgba(fade, 0, paint.top.r, paint.top.g, paint.top.b, paint.alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, paint.bottom.r, paint.bottom.g, paint.bottom.b, paint.alpha);
    cairo_set_source(cairo(), fade);
    cairo_pattern_destroy(fade);
}

Canvas& Canvas::fill(Paint paint) {
    use(paint);
    cairo_fill_preserve(cairo());
    return *this;
}

Canvas& Canvas::stroke(Paint paint, float width) {
    use(paint);
    cairo_set_line_width(cairo(), width);
    cairo_stroke_preserve(cairo());
    return *this;
}

void Canvas::place(Vec2 origin, float scale, float degrees) {
    cairo_identity_matrix(cairo());
    cairo_translate(cairo(), origin.x, origin.y);
    cairo_rotate(cairo(), degrees * kDegree);
    cairo_scale(cairo(), scale, scale);
}

Image Canvas::image() const {
    cairo_surface_t* surface = surface_.get();
    cairo_surface_flush(surface);
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int width = cairo_image_surface_get_width(surface);
    return Image::from(width, cairo_image_surface_get_height(surface), [&](int x, int y) {
        const std::uint32_t word = words[y * width + x];
        const float alpha = (word >> 24) / 255.f;
        return alpha > 0 ? Pixel{rgb(word & 0xFFFFFF) * (1 / alpha), alpha} : Pixel{};
    });
}

}  // namespace art
