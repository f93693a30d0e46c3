#include <algorithm>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/colour/rgb.h"

using namespace qv;

namespace {

constexpr int kUnchangedFactor = 256;  // and the limit of brightness and contrast
constexpr int kOneBitLuminance = 128;
constexpr int kNoLuminance = -1;
constexpr std::uint32_t kAnyBorrowedPalette =
    QV_BORROWED_PALETTE | QV_BORROWED_CACHE15 | QV_BORROWED_CACHE16 | QV_BORROWED_CACHE_GREY;

int lightness(Rgb colour) {
    const auto [darkest, brightest] = std::minmax({colour.red, colour.green, colour.blue});
    return (darkest + brightest) / 2;
}

// The palette as a bitmap of one row.
Bitmap palette_as_row(const Bitmap& paletted) {
    Bitmap row{};
    row.width = QV_PALETTE_ENTRIES;
    row.height = 1;
    row.format = QV_FORMAT_24BIT;
    row.pixels = paletted.palette;
    return row;
}

// The tones of a paletted bitmap lie in its palette: `work(Bitmap&)` gets that, and its rows are left alone.
template <class Work>
int with_palette(Bitmap& bitmap, Work work) {
    BitmapLock lock;
    if (const int status = lock.acquire(bitmap)) return status;
    if (bitmap.borrowedFlags & kAnyBorrowedPalette) return QV_FunctionNotSupported;
    if (lacks_palette(bitmap)) return QV_PaletteDestroyed;
    Bitmap row = palette_as_row(bitmap);
    return work(row);
}

template <class Change>
int change_tones(Bitmap& bitmap, Change change) {
    const auto changed = [&](Bitmap& tones) -> int {
        change(tones);
        return QV_OK;
    };
    if (pixel_format(bitmap) != QV_FORMAT_PALETTED) return change_pixels(bitmap, changed);
    // Setting the palette anew brings the caches up to date, while the bitmap is still locked.
    return with_palette(bitmap, [&](Bitmap& tones) {
        changed(tones);
        return QV_setPalette(&bitmap, bitmap.palette);
    });
}

template <class Change>
std::uint32_t recolour(std::uint32_t format, std::uint32_t pixel, Change change) {
    return encode_pixel(format, change(components_of(format, pixel)), nullptr, Conversion::Bare);
}

template <class Change>
int change_colours(Bitmap& bitmap, Change change) {
    return change_tones(bitmap, [&](Bitmap& tones) {
        transform_pixels(tones, whole(tones),
                         [&](std::uint32_t pixel) { return recolour(pixel_format(tones), pixel, change); });
    });
}

// The mean of the rows' means.
int average_lightness(const Bitmap& tones) {
    const std::uint32_t format = pixel_format(tones);
    if (whole_bytes_per_pixel(format) == 0 || whole(tones).empty()) return 0;
    std::int64_t rows = 0;
    for (int y = 0; y < tones.height; ++y) {
        std::int64_t sum = 0;
        for (int x = 0; x < tones.width; ++x)
            sum += lightness(components_of(format, read_pixel(row_of(tones, y), format, x)));
        rows += sum / tones.width;
    }
    return static_cast<int>(rows / tones.height);
}

Rgb scaled_about(Rgb colour, int pivot, int brightness, int contrast) {
    const int side = (lightness(colour) > pivot) - (lightness(colour) < pivot);
    const int factor = std::max(0, kUnchangedFactor + brightness + side * contrast);
    const auto scaled = [&](int level) { return std::min(level * factor / kUnchangedFactor, int{UINT8_MAX}); };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue)};
}

int change_brightness_contrast(Bitmap* bitmap, int brightness, int contrast, int pivot, bool keeps_key) {
    const auto allowed = [](int value) { return value >= -kUnchangedFactor && value <= kUnchangedFactor; };
    if (is_bad_write_ptr(bitmap) || !allowed(brightness) || !allowed(contrast)) return QV_IllegalParameter;
    if (pixel_format(*bitmap) == QV_FORMAT_1BIT) return QV_OK;
    return change_tones(*bitmap, [&](Bitmap& tones) {
        if (pivot < 0) pivot = average_lightness(tones);
        transform_pixels(tones, whole(tones), [&](std::uint32_t pixel) {
            if (keeps_key && pixel == 0) return pixel;
            const std::uint32_t changed = recolour(pixel_format(tones), pixel, [&](Rgb colour) {
                return scaled_about(colour, pivot, brightness, contrast);
            });
            return keeps_key ? std::max(changed, 1u) : changed;
        });
    });
}

}  // namespace

int QV_grayScale(Bitmap* bitmap) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    if (pixel_format(*bitmap) == QV_FORMAT_1BIT || pixel_format(*bitmap) == QV_FORMAT_GREY) return QV_OK;
    return change_colours(*bitmap, [](Rgb colour) {
        const int grey = grey_of(colour.red, colour.green, colour.blue);
        return Rgb{grey, grey, grey};
    });
}

int QV_invertBitmap(Bitmap* bitmap) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    return change_colours(*bitmap, [](Rgb colour) { return Rgb::from_24bit(~colour.to_24bit()); });
}

int QV_changeBrightnessContrast(Bitmap* bitmap, int brightness, int contrast, int pivot) {
    return change_brightness_contrast(bitmap, brightness, contrast, pivot, false);
}

int QV_changeBrightnessContrastTransparent(Bitmap* bitmap, int brightness, int contrast, int pivot) {
    return change_brightness_contrast(bitmap, brightness, contrast, pivot, true);
}

int QV_getAverageLuminance(Bitmap* bitmap) {
    if (is_bad_write_ptr(bitmap)) return kNoLuminance;
    if (pixel_format(*bitmap) == QV_FORMAT_1BIT) return kOneBitLuminance;
    int luminance = 0;
    const auto measure = [&](Bitmap& tones) -> int {
        luminance = average_lightness(tones);
        return QV_OK;
    };
    const bool paletted = pixel_format(*bitmap) == QV_FORMAT_PALETTED;
    const int status = paletted ? with_palette(*bitmap, measure) : read_pixels(*bitmap, measure);
    return status ? kNoLuminance : luminance;
}
