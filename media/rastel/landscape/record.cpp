#include "media/rastel/landscape/record.h"

#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/texture_table.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

// Copies the points that both have, point (0, 0) of `to` being `origin` of `from`.
void copy_maps(Landscape& to, const Landscape& from, Point origin) {
    const Rect shared = size_of(from).cut(origin.x, origin.y, to.width, to.height);
    const int shades = shades_per_point(from.colourMode);
    for (int y = shared.y; y < shared.y + shared.height; ++y) {
        const std::ptrdiff_t source = std::ptrdiff_t{y} * from.width + shared.x;
        const std::ptrdiff_t destination = std::ptrdiff_t{y - origin.y} * to.width + (shared.x - origin.x);
        std::copy_n(from.heightMap + source, shared.width, to.heightMap + destination);
        std::copy_n(from.textureMap + source, shared.width, to.textureMap + destination);
        std::copy_n(from.colourMap + source * shades, std::ptrdiff_t{shared.width} * shades,
                    to.colourMap + destination * shades);
    }
}

// Gives a landscape the maps of a rectangle, which may reach beyond its own.
int reframe(Landscape& land, const Rect& frame) {
    OwnedLandscape other;
    if (const int status = create_landscape(other, land.device, frame.width, frame.height, land.colourMode))
        return status;
    copy_maps(*other, land, {frame.x, frame.y});
    std::swap(land.heightMap, other->heightMap);
    std::swap(land.colourMap, other->colourMap);
    std::swap(land.textureMap, other->textureMap);
    land.width = frame.width;
    land.height = frame.height;
    land.visibleRect = {};
    return QV_OK;
}

}  // namespace

int qv::create_landscape(OwnedLandscape& out, Device3D* device, int width, int height, int colour_mode) {
    if (width < 1 || height < 1) return QV_IllegalSize;
    if (colour_mode != LS_GREY_LIGHT && colour_mode != LS_COLOURED_LIGHT) return QV_IllegalParameter;
    const std::int64_t points = MapSize{width, height}.point_count();
    if (points > UINT32_MAX / std::max<int>(shades_per_point(colour_mode), sizeof(std::int16_t))) return QV_OutOfMemory;

    out.reset(allocate_record<Landscape>().release());
    if (!out) return QV_OutOfMemory;
    out->device = device;
    out->scale = {1, 1, 1, {}};
    out->width = width;
    out->height = height;
    out->colourMode = colour_mode;
    out->heightMap = allocate_zeroed<std::uint8_t>(points).release();
    out->colourMap = allocate_zeroed<std::uint8_t>(points * shades_per_point(colour_mode)).release();
    out->textureMap = allocate_zeroed<std::int16_t>(points).release();
    return out->heightMap && out->colourMap && out->textureMap ? QV_OK : QV_OutOfMemory;
}

int LS_createLandscape(Landscape** out, Device3D* device, int width, int height, int colourMode) {
    if (any_bad(out, device)) return QV_IllegalParameter;
    OwnedLandscape land;
    if (const int status = create_landscape(land, device, width, height, colourMode)) return status;
    *out = land.release();
    return QV_OK;
}

int LS_cloneLandscape(Landscape** out, const Landscape* source) {
    if (any_bad(out, source)) return QV_IllegalParameter;
    OwnedLandscape clone;
    if (const int status = create_landscape(clone, source->device, source->width, source->height, source->colourMode))
        return status;
    if (const int status = resize_table(*clone, source->textureCount)) return status;
    clone->position = source->position;
    clone->scale = source->scale;
    copy_maps(*clone, *source, {0, 0});
    for (int i = 0; i < source->textureCount; ++i) set_entry(*clone, i, entry_of(*source, i));
    *out = clone.release();
    return QV_OK;
}

int LS_deleteLandscape(Landscape* landscape) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    heap_delete(landscape->heightMap);
    heap_delete(landscape->colourMap);
    heap_delete(landscape->textureMap);
    free_table(*landscape);
    heap_delete(landscape);
    return QV_OK;
}

int LS_setPosition(Landscape* landscape, const float position[6]) {
    if (any_bad(landscape, position)) return QV_IllegalParameter;
    landscape->position = vector_of(position);
    return QV_OK;
}

int LS_setScale(Landscape* landscape, const float scale[6]) {
    if (any_bad(landscape, scale) || scale[0] <= 0 || scale[1] <= 0 || scale[2] <= 0) return QV_IllegalParameter;
    landscape->scale = vector_of(scale);
    return QV_OK;
}

int LS_minimizeLandscape(Landscape* landscape) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    const TextureMap numbers = textures_of(*landscape);
    Point first{numbers.width, numbers.height}, last{0, 0};
    for (const Point quad : by_rows(numbers.quads())) {
        if (numbers[quad] == 0) continue;
        first = {std::min(first.x, quad.x), std::min(first.y, quad.y)};
        last = {std::max(last.x, quad.x), std::max(last.y, quad.y)};
    }
    if (first.x >= last.x || first.y >= last.y) return QV_OK;
    return reframe(*landscape, rect_between(first, last + kRight + kDown));
}

int LS_expandLandscape(Landscape* landscape, int margin) {
    if (is_bad_write_ptr(landscape) || margin < 1) return QV_IllegalParameter;
    if (margin > (INT32_MAX - std::max(landscape->width, landscape->height)) / 2) return QV_OutOfMemory;
    return reframe(*landscape, {-margin, -margin, landscape->width + 2 * margin, landscape->height + 2 * margin});
}
