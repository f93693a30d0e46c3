#include "media/rastel/colour/rgb.h"

#include <climits>
#include <cstdlib>

namespace qv {
namespace {

constexpr int kMidGrey = 128;

Rgb grey(int level) { return {level, level, level}; }

Rgb decode_16bit(std::uint32_t value, int green_bits, Conversion conversion) {
    const auto field = [&](int lowest, int bits) {
        return static_cast<int>((value >> lowest & ((1 << bits) - 1)) << (8 - bits));
    };
    const Rgb bare{field(5 + green_bits, 5), field(5, green_bits), field(0, 5)};
    if (conversion == Conversion::Bare || (conversion == Conversion::KeepsKey && bare.is_black())) return bare;
    return {bare.red | 0xFF >> 5, bare.green | 0xFF >> green_bits, bare.blue | 0xFF >> 5};
}

}  // namespace

Rgb decode_pixel(std::uint32_t format, std::uint32_t value, const std::uint8_t* palette, Conversion conversion) {
    switch (format) {
        case QV_FORMAT_1BIT: return grey(value ? UINT8_MAX : 0);
        case QV_FORMAT_GREY: return grey(static_cast<int>(value));
        case QV_FORMAT_PALETTED:
            if (conversion == Conversion::KeepsKey && value == 0) return {};
            return Rgb::from_24bit(palette_colour(palette, static_cast<int>(value)));
        case QV_FORMAT_555: return decode_16bit(value, 5, conversion);
        case QV_FORMAT_565: return decode_16bit(value, 6, conversion);
        case QV_FORMAT_24BIT: return Rgb::from_24bit(value);
        default: return {};
    }
}

std::uint32_t encode_pixel(std::uint32_t format, Rgb colour, const std::uint8_t* palette, Conversion conversion) {
    const bool keeps_key = conversion == Conversion::KeepsKey;
    if (keeps_key && colour.is_black()) return 0;
    const auto visible = [&](std::uint32_t value) { return keeps_key && value == 0 ? 1 : value; };
    switch (format) {
        case QV_FORMAT_1BIT: return colour.mean() > kMidGrey;
        case QV_FORMAT_GREY: return colour.mean();
        case QV_FORMAT_PALETTED: return QV_findNearestColor(QV_FORMAT_24BIT, colour.to_24bit(), palette);
        case QV_FORMAT_555: return visible(to_555(colour.red, colour.green, colour.blue));
        case QV_FORMAT_565: return visible(to_565(colour.red, colour.green, colour.blue));
        case QV_FORMAT_24BIT: return colour.to_24bit();
        default: return 0;
    }
}

Rgb components_of(std::uint32_t format, std::uint32_t value) {
    format = pixel_format(format);
    return decode_pixel(format == QV_FORMAT_PALETTED ? std::uint32_t{QV_FORMAT_GREY} : format, value, nullptr,
                        Conversion::Filled);
}

int colour_distance(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

}  // namespace qv

using namespace qv;

uint32_t QV_toRGB(uint32_t format, int red, int green, int blue) {
    const Rgb colour{red & 0xFF, green & 0xFF, blue & 0xFF};
    const std::uint8_t luminance = grey_of(colour.red, colour.green, colour.blue);
    switch (pixel_format(format)) {
        case QV_FORMAT_1BIT: return luminance >= kMidGrey;
        case QV_FORMAT_GREY:
        case QV_FORMAT_PALETTED: return luminance;
        default: return encode_pixel(pixel_format(format), colour, nullptr, Conversion::Bare);
    }
}

int QV_toRed(uint32_t format, uint32_t value) { return components_of(format, value).red; }
int QV_toGreen(uint32_t format, uint32_t value) { return components_of(format, value).green; }
int QV_toBlue(uint32_t format, uint32_t value) { return components_of(format, value).blue; }

// Of equally near entries the last one wins.
int QV_findNearestColor(uint32_t format, uint32_t value, const uint8_t* palette) {
    const Rgb wanted = components_of(format, value);
    int nearest = 0;
    for (int i = 0, least = INT_MAX; i < QV_PALETTE_ENTRIES; ++i) {
        const int distance = colour_distance(wanted, {palette[3 * i + 2], palette[3 * i + 1], palette[3 * i]});
        if (distance > least) continue;
        least = distance;
        nearest = i;
    }
    return nearest;
}
