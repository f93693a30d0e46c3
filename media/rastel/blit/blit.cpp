#include "media/rastel/blit/blit.h"

namespace qv {

Blit& Blit::keyed() {
    transparent = true;
    return *this;
}

Blit& Blit::blended(int weight_of_old) {
    alpha = weight_of_old;
    return *this;
}

Blit& Blit::weighted_by(Bitmap* map) {
    alpha_map = map;
    return *this;
}

Blit& Blit::at_depth(Bitmap* buffer, int depth) {
    z_buffer = buffer;
    z = depth;
    return *this;
}

Blit& Blit::at_depths(Bitmap* buffer, Bitmap* map, int offset) {
    z_map = map;
    return at_depth(buffer, offset);
}

Blit Blit::onto(Bitmap& other) const {
    Blit redirected = *this;
    redirected.dst = &other;
    return redirected;
}

bool Blit::has_bad_pointer() const {
    return any_bad(dst, src, alpha_map.value_or(src), z_buffer.value_or(src), z_map.value_or(src));
}

bool Blit::buffers_cover_rectangles() const {
    const auto covered = [](const std::optional<Bitmap*>& buffer, const Rect& area) {
        return !buffer || area.empty() || covers(**buffer, area);
    };
    return covered(z_buffer, to) && covered(z_map, from) && covered(alpha_map, from);
}

BlitPath path_between(const Bitmap& src, const Bitmap& dst) {
    if (whole_bytes_per_pixel(dst.format) == 0) return BlitPath::Mixed;
    if (pixel_format(src) == pixel_format(dst)) return BlitPath::SameFormat;
    return pixel_format(src) == QV_FORMAT_PALETTED ? BlitPath::Paletted : BlitPath::Mixed;
}

}  // namespace qv
