// Drawing touches no pixel: each quad goes to the device's method table as two triangles.

#include "media/rastel/bitmap/access.h"
#include "media/rastel/landscape/texture_table.h"
#include "media/rastel/landscape/view.h"
#include "media/rastel/render3d/numbers.h"
#include "media/rastel/render3d/target.h"

using namespace qv;

namespace {

constexpr bool kIntegerCoordinates = true;

// The triangle operations of one kind of shading. The textured ones are indexed by transparency.
struct Operations {
    decltype(Device3DMethodTable::drawTriangleFlatShade) untextured;
    decltype(Device3DMethodTable::drawTexturedTriangleFlatShade) textured[2];
    decltype(Device3DMethodTable::drawTexturedTriangleFlatShadeAlpha) blended[2];
};

Operations operations_of(const Device3DMethodTable& table, bool gouraud) {
    if (gouraud) {
        return {table.drawTriangleGouraudShade,
                {table.drawTexturedTriangleGouraudShade, table.drawTexturedTriangleGouraudShadeTransparent},
                {table.drawTexturedTriangleGouraudShadeAlpha, table.drawTexturedTriangleGouraudShadeTransparentAlpha}};
    }
    return {table.drawTriangleFlatShade,
            {table.drawTexturedTriangleFlatShade, table.drawTexturedTriangleFlatShadeTransparent},
            {table.drawTexturedTriangleFlatShadeAlpha, table.drawTexturedTriangleFlatShadeTransparentAlpha}};
}

// The first texture of the table gives its coordinates to all.
Point last_texel(const Landscape& land) {
    for (int i = 0; i < land.textureCount; ++i) {
        if (const Texture* texture = land.textures[i])
            return {texture->levelBitmaps[0]->width - 1, texture->levelBitmaps[0]->height - 1};
    }
    return {0, 0};
}

struct Corner {
    Point on_screen;
    bool projected;
    int height;
    std::uint32_t shade;
};

// In the order of kQuadCorners, which makes the first three and the last three a triangle.
using Quad = std::array<Corner, 4>;

struct QuadPainter {
    Landscape& land;
    const Camera& camera;
    Operations operations;
    std::uint32_t fallback_colour;
    int min_height, max_height;
    Rect window;
    Point far_texel = last_texel(land);

    std::uint32_t shade_at(Point point) const {
        const int shades = shades_per_point(land.colourMode);
        const std::uint8_t* bytes = land.colourMap + (std::ptrdiff_t{point.y} * land.width + point.x) * shades;
        std::uint32_t shade = 0;
        for (int channel = 0; channel < kShadeChannels; ++channel)
            shade |= bytes[shades > 1 ? channel : 0] << 8 * channel;
        return shade;
    }

    // `column_offset` is where the point's column lies along x, the landscape's position not counted.
    Corner project(Point point, float column_offset) const {
        const int height = heights_of(land)[point];
        const auto& matrix = camera.rotationMatrix;
        const float dx = column_offset + land.position.x - camera.cameraPosition.x;
        const float dz = point.y * land.scale.z + land.position.z - camera.cameraPosition.z;
        const float dy = camera.cameraPosition.y - (height * land.scale.y + land.position.y);
        const float depth = dy * matrix[2][1] + dz * matrix[2][2];
        if (depth == 0) return {};
        const float x = dx * camera.projectionScaleX / depth + camera.projectionCentreX;
        const float y =
            (dy * matrix[1][1] + dz * matrix[1][2]) * camera.projectionScaleY / depth + camera.projectionCentreY;
        if (!fits_int(x) || !fits_int(y)) return {};
        return {{static_cast<int>(x), static_cast<int>(y)}, true, height, shade_at(point)};
    }

    bool shows(const Quad& quad) const {
        const auto any = [&](auto test) { return std::any_of(quad.begin(), quad.end(), test); };
        return !any([&](const Corner& corner) { return !corner.projected; }) &&
               any([&](const Corner& corner) { return corner.height >= min_height && corner.height <= max_height; }) &&
               any([&](const Corner& corner) { return corner.on_screen.x >= window.x; }) &&
               any([&](const Corner& corner) { return corner.on_screen.x < window.x + window.width; }) &&
               any([&](const Corner& corner) { return corner.on_screen.y >= window.y; }) &&
               any([&](const Corner& corner) { return corner.on_screen.y < window.y + window.height; });
    }

    // What the device cannot draw is left out.
    void draw_triangle(int number, const TriangleVertex* vertices) const {
        if (!has_entry_for(land, number)) {
            call(operations.untextured, land.device, fallback_colour, vertices, kIntegerCoordinates);
            return;
        }
        const auto [texture, flags, alpha] = entry_of(land, number - 1);
        const bool transparent = flags & LS_TEXTURE_TRANSPARENT;
        if (flags & LS_TEXTURE_ALPHA) {
            call(operations.blended[transparent], land.device, texture, alpha, vertices, kIntegerCoordinates);
        } else {
            call(operations.textured[transparent], land.device, texture, vertices, kIntegerCoordinates);
        }
    }

    void submit(int number, const Quad& quad) const {
        std::array<TriangleVertex, 4> vertices;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            // A texture's top row lies at the far side of its quad.
            const int u = kQuadCorners[i].x * far_texel.x, v = (1 - kQuadCorners[i].y) * far_texel.y;
            vertices[i] = {{quad[i].on_screen.x}, {quad[i].on_screen.y}, {0}, {u}, {v}, quad[i].shade};
        }
        land.triangleCount += 2;
        draw_triangle(number, &vertices[0]);
        draw_triangle(number, &vertices[1]);
    }

    void draw_row(int z, int first_column, int last_column) const {
        // The offset grows by one column at each step.
        float column_offset = first_column * land.scale.x;
        Quad quad{Corner{}, project({first_column, z}, column_offset), Corner{},
                  project({first_column, z + 1}, column_offset)};
        for (int x = first_column; x < last_column; ++x) {
            column_offset += land.scale.x;
            quad = {quad[1], project({x + 1, z}, column_offset), quad[3], project({x + 1, z + 1}, column_offset)};
            const int number = textures_of(land)[{x, z}];
            if (number != 0 && shows(quad)) submit(number, quad);
        }
    }
};

}  // namespace

int LS_drawLandscape(Landscape* landscape, const Camera* camera, bool gouraud, uint32_t fallbackColour, int minHeight,
                     int maxHeight, int x, int y, int w, int h) {
    if (any_bad(landscape, camera) || !is_byte(minHeight) || !is_byte(maxHeight) || minHeight > maxHeight)
        return QV_IllegalParameter;
    const Bitmap* target = render_target(*landscape->device);
    if (!target) return QV_ModeNotSet;
    const MapSize screen{target->width, target->height};
    const Rect window = screen.clipped_area(x, y, w, h);
    if (window.empty()) return QV_OK;
    const Rect block = points_under(*landscape, *camera, screen, window);
    if (block.empty()) return QV_OK;

    landscape->triangleCount = 0;
    const Operations operations = operations_of(*landscape->device->methods, gouraud);
    const QuadPainter painter{*landscape, *camera, operations, fallbackColour, minHeight, maxHeight, window};
    for (int z = block.y + block.height - 2; z >= block.y; --z) painter.draw_row(z, block.x, block.x + block.width - 1);
    return QV_OK;
}
