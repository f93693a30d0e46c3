#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/runs.h"

using namespace qv;

namespace {

constexpr int kLargestShift = 8;

struct Channel {
    int lowest, bits;
};

// Brightening wraps around, except in 24-bit: there it stops at white, unless the level would reach bit 15.
std::uint32_t shift_level(std::uint32_t level, int shift, bool saturates) {
    constexpr std::uint32_t kOverflow = 0x8000;
    if (shift < 0) return level >> -shift;
    const std::uint32_t shifted = level << shift;
    if (!saturates) return shifted;
    return shifted >= kOverflow ? 0 : std::min(shifted, std::uint32_t{UINT8_MAX});
}

void adjust_brightness(Bitmap& bitmap, const Rect& area, int shift) {
    const bool saturates = pixel_format(bitmap) == QV_FORMAT_24BIT;
    const auto shift_channels = [&](auto... channels) {
        transform_pixels(bitmap, area, [=](std::uint32_t pixel) {
            const auto shifted = [=](Channel channel) {
                const std::uint32_t mask = (1u << channel.bits) - 1;
                return (shift_level(pixel >> channel.lowest & mask, shift, saturates) & mask) << channel.lowest;
            };
            return (shifted(channels) | ...);
        });
    };
    switch (pixel_format(bitmap)) {
        case QV_FORMAT_GREY: return shift_channels(Channel{0, 8});
        case QV_FORMAT_555: return shift_channels(Channel{0, 5}, Channel{5, 5}, Channel{10, 5});
        case QV_FORMAT_565: return shift_channels(Channel{0, 5}, Channel{5, 6}, Channel{11, 5});
        case QV_FORMAT_24BIT: return shift_channels(Channel{0, 8}, Channel{8, 8}, Channel{16, 8});
        default: return;
    }
}

void adjust_brightness_masked(Bitmap& bitmap, const Rect& area, const Bitmap& mask, int mask_x, int mask_y, int shift) {
    for (int y = 0; y < area.height; ++y) {
        for_each_run(mask, mask_x, mask_y + y, area.width, [&](const Run& run) {
            const auto open = [&](int i) { return run.value(QV_FORMAT_GREY, i) != 0; };
            for (int begin = 0, end; begin < run.count; begin = end) {
                end = run.repeated ? run.count : begin + 1;
                while (end < run.count && open(end) == open(begin)) ++end;
                if (open(begin))
                    adjust_brightness(bitmap, {area.x + run.offset + begin, area.y + y, end - begin, 1}, shift);
            }
        });
    }
}

int check_change(const Bitmap& bitmap, const Rect& area, int shift) {
    if (!covers(bitmap, area)) return QV_CoordinateOutOfRange;
    if (shift < -kLargestShift || shift > kLargestShift) return QV_IllegalParameter;
    const bool has_channels = pixel_format(bitmap) != QV_FORMAT_PALETTED && pixel_format(bitmap) != QV_FORMAT_1BIT;
    return has_channels ? QV_OK : QV_FunctionNotSupported;
}

}  // namespace

// A packed bitmap is changed by calling the same export again on a plain copy, which locks what it uses once more.
// An empty rectangle changes nothing, and so leaves a packed bitmap's storage as it is.
int QV_bltBrightness(Bitmap* bitmap, int x, int y, int w, int h, int value) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    const Rect area{x, y, w, h};
    if (const int status = check_change(*bitmap, area, value)) return status;
    BitmapLock lock;
    if (const int status = lock.acquire(*bitmap)) return status;
    if (area.empty()) return QV_OK;
    if (is_packed(*bitmap))
        return change_locked(*bitmap, [&](Bitmap& plain) { return QV_bltBrightness(&plain, x, y, w, h, value); });
    adjust_brightness(*bitmap, area, value);
    return QV_OK;
}

int QV_bltBrightnessMask(Bitmap* dst, int dx, int dy, Bitmap* mask, int mx, int my, int w, int h, int value) {
    if (any_bad(dst, mask)) return QV_IllegalParameter;
    if (!covers(*mask, mx, my, w, h)) return QV_CoordinateOutOfRange;
    const Rect area{dx, dy, w, h};
    if (const int status = check_change(*dst, area, value)) return status;
    if (whole_bytes_per_pixel(mask->format) != 1) return QV_IllegalMaskFormat;
    BitmapLocks locks;
    if (const int status = locks.acquire({dst, mask})) return status;
    if (lacks_row_offsets(*mask)) return QV_BitmapDestroyed;
    if (area.empty()) return QV_OK;
    if (is_packed(*dst)) {
        return change_locked(
            *dst, [&](Bitmap& plain) { return QV_bltBrightnessMask(&plain, dx, dy, mask, mx, my, w, h, value); });
    }
    adjust_brightness_masked(*dst, area, *mask, mx, my, value);
    return QV_OK;
}
