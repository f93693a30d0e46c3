#include "content/art/modeller/sprites.h"

namespace art {
namespace {

bool inside_footprint(int tiles, int x, int y) {
    const int row = std::min(y, footprint_height(tiles) - 1 - y);
    return row >= 0 && std::abs(2 * x + 1 - footprint_width(tiles)) < 4 * row + 2;
}

// The pixel's centre and corners, so that lines on the ground are smooth.
Colour ground_at(const Ground& ground, float screen_x, float screen_y) {
    constexpr float kSamples[][2] = {{0.25f, 0.125f}, {0.75f, 0.375f}, {0.25f, 0.625f}, {0.75f, 0.875f}};
    Colour sum;
    for (const auto& [dx, dy] : kSamples) {
        const float across = (screen_x + dx) / kTileStepX;
        const float down = (screen_y + dy) / kTileStepY;
        sum = sum + ground((down + across) / 2, (down - across) / 2);
    }
    return sum * (1.f / std::size(kSamples));
}

Colour in_shadow(Colour colour, float shadow) {
    return colour * Colour{1 - shadow, 1 - 0.94f * shadow, 1 - 0.72f * shadow};
}

}  // namespace

Sprite tile_sprite(int tiles, const Ground& ground, const Model& model) {
    const bool flat = model.triangles().empty();
    float highest = 0;
    for (const Model::Triangle& triangle : model.triangles()) {
        for (const Model::Vertex& corner : triangle.corners) highest = std::min(highest, project(corner.point).y);
    }
    const int rise = static_cast<int>(std::ceil(-highest));
    const Rect window{-footprint_width(tiles) / 2, -rise, footprint_width(tiles), footprint_height(tiles) + rise};
    const Image solids = flat ? Image() : render_window(model, window);

    Sprite sprite{SpriteKind::Tile};
    sprite.image = Image::from(window.width, window.height, [&](int x, int y) {
        const Pixel solid = solids.get(x, y);
        if (!inside_footprint(tiles, x, y - rise)) return Pixel{solid.colour, solid.alpha};
        const Colour floor = in_shadow(ground_at(ground, window.x + x, window.y + y), solid.shadow);
        return Pixel{mix(floor, solid.colour, solid.alpha), 1};
    });
    if (flat) return sprite;
    sprite.top = Image::from(window.width, window.height, [&](int x, int y) {
        return Pixel{sprite.image.get(x, y).colour, solids.get(x, y).alpha};
    });
    return sprite;
}

Point place_in_tile(const Sprite& tile, Vec3 point) {
    const int tiles = (tile.image.width() + 2) / (2 * kTileStepX);
    const Vec3 place = project(point);
    return {tile.image.width() / 2 + static_cast<int>(std::lround(place.x)),
            tile.image.height() - footprint_height(tiles) + static_cast<int>(std::lround(place.y))};
}

Sprite figure_sprite(const Model& model, const View& view) {
    Rendering rendering = render(model, view);
    return blended(std::move(rendering.image), rendering.origin);
}

Image fitted_picture(const Model& model, int width, int height, View view) {
    view.floor = Floor::None;
    view.zoom = 1;
    Vec3 low{1e9f, 1e9f, 0};
    Vec3 high = low * -1;
    for (const Model::Triangle& triangle : model.triangles()) {
        for (const Model::Vertex& corner : triangle.corners) {
            const Vec3 p = project(corner.point, view);
            low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
        }
    }
    view.zoom = std::min((width - 1) / (high.x - low.x), (height - 1) / (high.y - low.y));
    const Vec3 middle = mix(low, high, 0.5f) * view.zoom;
    const Point corner{static_cast<int>(std::lround(middle.x - width / 2.f)),
                       static_cast<int>(std::lround(middle.y - height / 2.f))};
    return render_window(model, {corner.x, corner.y, width, height}, view);
}

}  // namespace art
