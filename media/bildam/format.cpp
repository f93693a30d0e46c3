#include "media/bildam/format.h"

#include <cstddef>
#include <cstring>
#include <utility>

// Separately built format libraries rely on this layout.
static_assert(sizeof(ImageHeader) == 1088);
static_assert(offsetof(ImageHeader, bottomUp) == 28 && offsetof(ImageHeader, frameDelay) == 48);
static_assert(offsetof(ImageHeader, pixelFormat) == 56);

namespace qv {

Block allocate_block(std::int64_t size) { return size <= kLargestBlock ? allocate<std::uint8_t>(size) : nullptr; }

Block allocate_zeroed_block(std::int64_t size) {
    return size <= kLargestBlock ? allocate_zeroed<std::uint8_t>(size) : nullptr;
}

int hand_out_list(const char* text, char** list, std::int32_t* count) {
    if (any_bad(list, count)) return QV_IllegalParameter;
    *list = allocate_copy(text, std::strlen(text) + 1).release();
    *count = *list ? 1 : 0;
    return *list ? QV_OK : QV_OutOfMemory;
}

int hand_out_codes(std::initializer_list<std::uint8_t> format_codes, std::uint8_t** formats, std::int32_t* format_count,
                   std::initializer_list<std::uint8_t> packer_codes, std::uint8_t** packers,
                   std::int32_t* packer_count) {
    if (any_bad(formats, format_count, packers, packer_count)) return QV_IllegalParameter;
    *formats = *packers = nullptr;
    *format_count = *packer_count = 0;
    Block format_block = allocate_copy(format_codes.begin(), format_codes.size());
    Block packer_block = allocate_copy(packer_codes.begin(), packer_codes.size());
    if (!format_block || !packer_block) return QV_OutOfMemory;
    *formats = format_block.release();
    *packers = packer_block.release();
    *format_count = static_cast<std::int32_t>(format_codes.size());
    *packer_count = static_cast<std::int32_t>(packer_codes.size());
    return QV_OK;
}

int count_single_image(std::int32_t* count) {
    if (is_bad_write_ptr(count)) return QV_IllegalParameter;
    *count = 1;
    return QV_OK;
}

ImageHeader blank_header() {
    ImageHeader header{};
    header.version = QV_BILDAM_VERSION;
    return header;
}

int bits_per_pixel(int pixel_format) {
    switch (pixel_format) {
        case QV_IMAGE_PALETTED: return 8;
        case QV_IMAGE_555:
        case QV_IMAGE_565: return 16;
        case QV_IMAGE_24BIT: return 24;
        case QV_IMAGE_32BIT: return 32;
        default: return 0;
    }
}

std::optional<std::uint8_t> plain_format_of(int bits) {
    for (const std::uint8_t format : {QV_IMAGE_PALETTED, QV_IMAGE_555, QV_IMAGE_24BIT, QV_IMAGE_32BIT}) {
        if (bits_per_pixel(format) == bits) return format;
    }
    return std::nullopt;
}

bool has_16_bit_size(const ImageHeader& header) {
    return std::in_range<std::uint16_t>(header.width) && std::in_range<std::uint16_t>(header.height);
}

const std::uint8_t* row_of(const ImageHeader& header, const std::uint8_t* pixels, int y, int row_bytes) {
    return pixels + std::ptrdiff_t{y} * (header.bytesPerRow != 0 ? header.bytesPerRow : row_bytes);
}

// Rows shorter than their pixels would have the writer read past the caller's block.
bool has_short_rows(const ImageHeader& header) {
    const std::int64_t pixel_bytes = std::int64_t{header.width} * bits_per_pixel(header.pixelFormat) / kBitsPerByte;
    return header.bytesPerRow > 0 && header.bytesPerRow < pixel_bytes;
}

bool are_bad_writer_arguments(const ImageHeader* header, const std::uint8_t* pixels, const std::uint8_t* palette) {
    return any_bad(header, pixels) || any_given_but_bad(palette) || has_short_rows(*header);
}

}  // namespace qv
