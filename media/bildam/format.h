#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "bildam.h"
#include "media/base/heap.h"
#include "media/base/pointers.h"
#include "media/bildam/file.h"

// What the entry points of all formats have in common.
namespace qv {

using Block = Owned<std::uint8_t[]>;

constexpr std::int64_t kLargestBlock = INT32_MAX;
constexpr int kBitsPerByte = 8;
constexpr int kPaletteEntryBytes = 3;

// Null for a size of 0 or above kLargestBlock, too.
Block allocate_block(std::int64_t size);
Block allocate_zeroed_block(std::int64_t size);

// A list of one string.
int hand_out_list(const char* text, char** list, std::int32_t* count);

int hand_out_codes(std::initializer_list<std::uint8_t> format_codes, std::uint8_t** formats, std::int32_t* format_count,
                   std::initializer_list<std::uint8_t> packer_codes, std::uint8_t** packers,
                   std::int32_t* packer_count);

// For the formats whose files hold one image.
int count_single_image(std::int32_t* count);

ImageHeader blank_header();

// 0 for an unknown pixel format.
int bits_per_pixel(int pixel_format);

// Whether the width and the height fit the unsigned 16-bit fields of a file.
bool has_16_bit_size(const ImageHeader& header);

// Row `y` of a pixel block whose rows hold `row_bytes` of pixels.
const std::uint8_t* row_of(const ImageHeader& header, const std::uint8_t* pixels, int y, int row_bytes);

bool are_bad_writer_arguments(const ImageHeader* header, const std::uint8_t* pixels, const std::uint8_t* palette);

// The format of pixels of 8, 16, 24 or 32 bits, where 16 means 5-5-5.
std::optional<std::uint8_t> plain_format_of(int bits);

// The blocks of a read, which reach the caller only when all went well.
struct ImageBlocks {
    bool pixels_wanted;
    Block pixels = nullptr;
    Block palette = nullptr;
};

// The frame of every readImageData. `read` fills the ImageBlocks and returns a status.
template <class Read>
int read_blocks(const ImageHeader* header, std::uint8_t** pixels, std::uint8_t** palette, Read read) {
    if (any_given_but_bad(pixels, palette)) return QV_IllegalParameter;
    if (pixels) *pixels = nullptr;
    if (palette) *palette = nullptr;
    if (is_bad_read_ptr(header)) return QV_IllegalParameter;

    ImageBlocks blocks{pixels != nullptr};
    if (const int status = read(blocks)) return status;
    if (pixels) *pixels = blocks.pixels.release();
    if (palette) *palette = blocks.palette.release();
    return QV_OK;
}

}  // namespace qv
