#include <algorithm>
#include <bit>

#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/render3d/target.h"

using namespace qv;

namespace {

constexpr int kSmallestSide = 2;
constexpr int kLargestWidth = 1024;

bool is_texture_width(int width) {
    return width >= kSmallestSide && width <= kLargestWidth && std::has_single_bit(static_cast<unsigned>(width));
}

int row_shift(int width) {
    return is_texture_width(width) ? std::countr_zero(static_cast<unsigned>(width) * sizeof(std::uint16_t)) : 0;
}

}  // namespace

int QV_createTexture(Texture** out, Device3D* device, int width, int height, uint32_t format, int levelCount) {
    if (any_bad(out, device) || width < kSmallestSide || height < kSmallestSide) return QV_IllegalParameter;
    if (format & QV_PACKING_MASK) return QV_PackerTypeNotSupported;
    const Bitmap* target = render_target(*device);
    if (!target) return QV_ModeNotSet;
    if (pixel_format(format) != pixel_format(*target)) return QV_ColorFormatNotSupported;
    if (levelCount < 1 || levelCount > QV_MOST_TEXTURE_LEVELS) return QV_IllegalParameter;
    if (!is_texture_width(width) || std::min(width, height) >> (levelCount - 1) < kSmallestSide) return QV_IllegalSize;

    Owned<Texture> texture = allocate_record<Texture>();
    if (!texture) return QV_OutOfMemory;
    texture->ownerDevice = device;
    for (int level = 0; level < levelCount; ++level) {
        Bitmap*& bitmap = texture->levelBitmaps[level];
        const int status =
            create_companion(&bitmap, *target, width >> level, height >> level, format | QV_TEXTURE_BITMAP);
        if (status != QV_OK) {
            QV_deleteTexture(texture.release());
            return status;
        }
        texture->levelRowShift[level] = row_shift(bitmap->width);
        ++texture->levelCount;
    }
    *out = texture.release();
    return QV_OK;
}

int QV_deleteTexture(Texture* texture) {
    if (is_bad_write_ptr(texture)) return QV_IllegalParameter;
    for (int level = 0; level < texture->levelCount; ++level) {
        Bitmap* bitmap = texture->levelBitmaps[level];
        if (const int status = call(bitmap->methods->deleteBitmap, bitmap)) return status;
    }
    heap_delete(texture);
    return QV_OK;
}
