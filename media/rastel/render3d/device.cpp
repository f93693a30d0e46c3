#include <cfenv>

#include "media/base/heap.h"
#include "media/host/loader.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/render3d/target.h"

using namespace qv;

namespace {

constexpr std::uint32_t kZBufferFormat = std::uint32_t{QV_FORMAT_GREY} | QV_SCREEN_BITMAP | QV_ZBUFFER_BITMAP;
constexpr std::uint32_t kFarthest = 0xFF;

int create_device(Device3D** out, Bitmap* bitmap, Screen* screen, std::uint32_t option1, std::uint32_t option2,
                  bool with_z_buffer, const Device3DMethodTable* methods) {
    if (methods->version != QV_VERSION) return QV_UnsupportedMethodsVersion;
    if (screen && (screen->modeFlags & QV_MODE_KIND_MASK) == 0) return QV_ModeNotSet;
    const Bitmap& target = screen ? *screen->drawBuffer : *bitmap;
    if (whole_bytes_per_pixel(target.format) != sizeof(std::uint16_t)) return QV_ColorFormatNotSupported;
    if (is_packed(target)) return QV_PackerTypeNotSupported;

    Owned<Device3D> device = allocate_record<Device3D>();
    if (!device) return QV_OutOfMemory;
    device->methods = methods;
    device->version = QV_VERSION;
    device->clipRight = target.width - 1;
    device->clipBottom = target.height - 1;
    device->targetBitmap = bitmap;
    device->targetScreen = screen;
    device->optionWord1 = option1;
    device->optionWord2 = option2;
    if (with_z_buffer) {
        const int status =
            create_companion(&device->zBufferBitmap, target, target.width, target.height, kZBufferFormat);
        if (status != QV_OK) return status;
    }
    *out = device.release();
    return QV_OK;
}

int fill_whole(Bitmap* bitmap, std::uint32_t value) {
    return call(bitmap->methods->fillRect, bitmap, 0, 0, bitmap->width, bitmap->height, value);
}

}  // namespace

bool QV_get3DDeviceInterface(Device3DMethodTable* table, const char* libraryName, const char* entryPrefix,
                             bool noFallback) {
    if (is_bad_write_ptr(table)) return false;
    *table = {};
    table->version = QV_VERSION;
    if (libraryName) {
        const DriverLibrary driver(libraryName, entryPrefix);
        if (!driver.loaded()) return false;
#define BIND(name, bytes, parameters) driver.bind(table->name, #name "@" #bytes);
        QV_DEVICE_METHODS(BIND)
        if (noFallback) return true;
    }
#define FALL_BACK(name, bytes, parameters) \
    if (!table->name) table->name = QV_##name;
    QV_DEVICE_METHODS(FALL_BACK)
    return true;
}

int QV_create3DDevice(Device3D** out, Bitmap* target, uint32_t optionWord1, uint32_t optionWord2, bool withZBuffer,
                      const Device3DMethodTable* methods) {
    if (any_bad(methods, target, out)) return QV_IllegalParameter;
    return create_device(out, target, nullptr, optionWord1, optionWord2, withZBuffer, methods);
}

int QV_create3DDevice_Screen(Device3D** out, Screen* screen, uint32_t optionWord1, uint32_t optionWord2,
                             bool withZBuffer, const Device3DMethodTable* methods) {
    if (any_bad(methods, screen, out)) return QV_IllegalParameter;
    return create_device(out, nullptr, screen, optionWord1, optionWord2, withZBuffer, methods);
}

int QV_delete3DDevice(Device3D* device) {
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    if (Bitmap* z_buffer = device->zBufferBitmap) {
        if (const int status = call(z_buffer->methods->deleteBitmap, z_buffer)) return status;
    }
    heap_delete(device);
    return QV_OK;
}

int QV_clear3DDevice(Device3D* device, uint32_t colour) {
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    Bitmap* target = render_target(*device);
    if (!target) return QV_ModeNotSet;
    if (const int status = fill_whole(target, colour)) return status;
    if (const int status = device->zBufferBitmap ? fill_whole(device->zBufferBitmap, kFarthest) : QV_OK) return status;
    device->renderingDepth = 0;
    return QV_OK;
}

int QV_beginRendering(Device3D* device) {
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    if (++device->renderingDepth == 1) {
        std::feholdexcept(&device->savedControlWord);
        std::fesetround(FE_TONEAREST);
    }
    return QV_OK;
}

int QV_endRendering(Device3D* device) {
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    if (device->renderingDepth == 0) return QV_RenderingNotStarted;
    if (--device->renderingDepth == 0) std::fesetenv(&device->savedControlWord);
    return QV_OK;
}

int QV_setClipRect(Device3D* device, int left, int top, int right, int bottom) {
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    if (left < 0 || top < 0 || left > right || top > bottom) return QV_CoordinateOutOfRange;
    const Bitmap* target = render_target(*device);
    if (!target) return QV_ModeNotSet;
    if (!covers(*target, right, bottom, 1, 1)) return QV_CoordinateOutOfRange;
    device->clipLeft = left;
    device->clipRight = right;
    device->clipTop = top;
    device->clipBottom = bottom;
    return QV_OK;
}
