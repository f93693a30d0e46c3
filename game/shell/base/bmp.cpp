#include "game/shell/base/bmp.h"

#include <algorithm>

#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/screen.h"

namespace orvo {
namespace {

struct [[gnu::packed]] BmpHeader {
    char magic[2] = {'B', 'M'};
    std::uint32_t file_size = 0;
    std::uint32_t reserved = 0;
    std::uint32_t pixel_offset = sizeof(BmpHeader);
    std::uint32_t info_size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bits_per_pixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t image_size = 0;
    std::uint32_t resolution_and_palette[4] = {};
};
static_assert(sizeof(BmpHeader) == 54);

}  // namespace

// Every screen width gives rows of a multiple of four bytes, so none needs padding. A file that cannot be written is
// reported, so that no caller takes a missing picture for a saved one.
bool save_screenshot_bmp(std::string_view name) {
    BmpHeader header;
    header.width = screen_width;
    header.height = screen_height;
    header.image_size = screen_width * screen_height * 3;
    header.file_size = header.image_size + sizeof header;
    Bytes file;
    append_value(file, header);
    for (int y = screen_height - 1; y >= 0; --y) {
        for (const std::uint16_t pixel : std::span(back_buffer + y * screen_width, screen_width)) {
            file.push_back(pixel << 3 & 0xF8);
            file.push_back(pixel >> 3 & 0xFC);
            file.push_back(pixel >> 8 & 0xF8);
        }
    }
    return write_whole_file(name, file);
}

std::optional<std::size_t> bmp_pixel_offset(ConstByteSpan file) {
    const auto header = ByteReader(file).read<BmpHeader>();
    if (!header || header->pixel_offset < sizeof(BmpHeader) || header->pixel_offset > file.size()) return std::nullopt;
    return std::size_t{header->pixel_offset};
}

bool flip_bmp_rows(ByteSpan file) {
    const auto offset = bmp_pixel_offset(file);
    if (!offset) return false;
    const BmpHeader header = *ByteReader(file).read<BmpHeader>();
    if (header.width <= 0 || header.height <= 0) return false;
    // A row is the image size's share of one line, which a damaged header can make shorter than the width.
    const std::size_t pitch = header.image_size / header.height;
    const ByteSpan pixels = file.subspan(*offset);
    if (pitch < static_cast<std::size_t>(header.width) || pitch * header.height > pixels.size()) return false;
    for (int top = 0, bottom = header.height - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(pixels.subspan(top * pitch, pitch), pixels.subspan(bottom * pitch, pitch));
    }
    return true;
}

}  // namespace orvo
