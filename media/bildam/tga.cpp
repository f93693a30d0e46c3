// TGA files: colour-mapped and true-colour, plain and run-length coded.

#include <algorithm>

#include "media/base/run_length.h"
#include "media/bildam/format.h"

using namespace qv;

namespace {

// An image type is one of the first two, plus the third for packets.
enum ImageType : std::uint8_t { kColourMapped = 1, kTrueColour = 2, kRunLengthCoded = 8 };

enum Descriptor : std::uint8_t { kEightAlphaBits = 0x08, kRightToLeft = 0x10, kTopDown = 0x20 };

constexpr std::uint8_t kHasColourMap = 1;

struct [[gnu::packed]] FileHeader {
    std::uint8_t identification_length;
    std::uint8_t colour_map_type;
    std::uint8_t image_type;
    std::uint16_t first_colour;
    std::uint16_t colour_count;
    std::uint8_t colour_bits;
    std::uint16_t origin_x;
    std::uint16_t origin_y;
    std::uint16_t width;
    std::uint16_t height;
    std::uint8_t bits;
    std::uint8_t descriptor;

    int pixel_bytes() const { return bits / kBitsPerByte; }
    int row_bytes() const { return pixel_bytes() * width; }
    std::int64_t pixel_count() const { return std::int64_t{width} * height; }
    bool has_packets() const { return (image_type & kRunLengthCoded) != 0; }
    // At worst every pixel is a packet.
    std::int64_t most_packet_bytes() const { return (pixel_bytes() + 1) * pixel_count(); }
};
static_assert(sizeof(FileHeader) == 18);

std::uint32_t tga_rle_compress(std::uint8_t* output, const std::uint8_t* input, int count, int element_size) {
    return encode_runs(output, input, count, element_size, RunHeader::HighBit);
}

std::uint32_t tga_rle_decompress(std::uint8_t* output, const std::uint8_t* input, std::uint32_t length,
                                 int element_size, std::uint32_t most_elements) {
    std::uint32_t position = 0;
    return decode_runs(output, input, length, element_size, most_elements, position, RunHeader::HighBit);
}

int check_kind(const FileHeader& file) {
    const int kind = file.image_type & ~kRunLengthCoded;
    if (kind != kColourMapped && kind != kTrueColour) return QV_PackerTypeNotSupported;
    const auto format = plain_format_of(file.bits);
    return format && (format == QV_IMAGE_PALETTED) == (kind == kColourMapped) ? QV_OK : QV_ColorFormatNotSupported;
}

int describe(const FileHeader& file, ImageHeader& header) {
    header = blank_header();
    header.width = file.width;
    header.height = file.height;
    header.originX = file.origin_x;
    header.originY = file.origin_y;
    header.bytesPerRow = file.row_bytes();
    header.rightToLeft = (file.descriptor & kRightToLeft) != 0;
    header.bottomUp = (file.descriptor & kTopDown) == 0;
    header.widerThanTall = file.width > file.height;
    if (const int status = check_kind(file)) return status;
    header.pixelFormat = *plain_format_of(file.bits);
    header.packerType = file.has_packets() ? QV_PACKER_RUN_LENGTH : QV_PACKER_NONE;
    return QV_OK;
}

// Five bits are widened with ones, as in Rastel.
void widen_555(std::uint16_t colour, std::uint8_t* entry) {
    for (int i = 0; i < kPaletteEntryBytes; ++i) entry[i] = static_cast<std::uint8_t>((colour >> 5 * i) << 3 | 7);
}

// Entries of an unknown size stay black.
void read_colour_map(FileReader& reader, const FileHeader& file, std::uint8_t* palette) {
    const int bits = file.colour_bits == 15 ? 16 : file.colour_bits;
    const int entry_bytes = bits / kBitsPerByte;
    const std::int64_t start = reader.position();
    for (int i = 0; i < file.colour_count && i < QV_IMAGE_PALETTE_ENTRIES; ++i) {
        std::uint8_t* entry = palette + i * kPaletteEntryBytes;
        reader.seek(start + i * entry_bytes);
        if (bits == 16) widen_555(reader.read<std::uint16_t>(), entry);
        if (bits == 24 || bits == 32) reader.read(entry, kPaletteEntryBytes);
    }
    reader.seek(start + file.colour_count * entry_bytes);
}

Block read_plain_pixels(FileReader& reader, const FileHeader& file) {
    const std::int64_t size = file.pixel_count() * file.pixel_bytes();
    Block pixels = allocate_block(size);
    if (pixels) reader.read(pixels.get(), size);
    return pixels;
}

// Pixels that the packets do not reach are zeros.
Block read_packed_pixels(FileReader& reader, const FileHeader& file) {
    const std::int64_t size = file.pixel_count() * file.pixel_bytes();
    const Block packets = allocate_block(file.most_packet_bytes());
    Block pixels = packets ? allocate_block(size) : nullptr;
    if (!pixels) return nullptr;
    const auto length = static_cast<std::uint32_t>(std::min(file.most_packet_bytes(), reader.bytes_left()));
    reader.read(packets.get(), length);
    const std::uint32_t unpacked = tga_rle_decompress(pixels.get(), packets.get(), length, file.pixel_bytes(),
                                                      static_cast<std::uint32_t>(file.pixel_count()));
    std::fill(pixels.get() + unpacked, pixels.get() + size, 0);
    return pixels;
}

int read_data(FileReader& reader, ImageBlocks& blocks) {
    const auto file = reader.read<FileHeader>();
    if (const int status = check_kind(file)) return status;
    reader.skip(file.identification_length);
    if (file.colour_map_type == kHasColourMap) {
        blocks.palette = allocate_zeroed_block(QV_IMAGE_PALETTE_BYTES);
        if (!blocks.palette) return QV_OutOfMemory;
        read_colour_map(reader, file, blocks.palette.get());
    }
    if (!blocks.pixels_wanted) return QV_OK;
    blocks.pixels = file.has_packets() ? read_packed_pixels(reader, file) : read_plain_pixels(reader, file);
    return blocks.pixels ? QV_OK : QV_OutOfMemory;
}

FileHeader file_header_for(const ImageHeader& header) {
    FileHeader file{};
    file.image_type = kTrueColour;
    if (header.pixelFormat == QV_IMAGE_PALETTED) {
        file.image_type = kColourMapped;
        file.colour_map_type = kHasColourMap;
        file.colour_count = QV_IMAGE_PALETTE_ENTRIES;
        file.colour_bits = kPaletteEntryBytes * kBitsPerByte;
    }
    if (header.packerType == QV_PACKER_RUN_LENGTH) file.image_type |= kRunLengthCoded;
    file.origin_x = static_cast<std::uint16_t>(header.originX);
    file.origin_y = static_cast<std::uint16_t>(header.originY);
    file.width = static_cast<std::uint16_t>(header.width);
    file.height = static_cast<std::uint16_t>(header.height);
    file.bits = static_cast<std::uint8_t>(bits_per_pixel(header.pixelFormat));
    if (header.pixelFormat == QV_IMAGE_32BIT) file.descriptor |= kEightAlphaBits;
    if (header.rightToLeft) file.descriptor |= kRightToLeft;
    if (!header.bottomUp) file.descriptor |= kTopDown;
    return file;
}

// No packet crosses the end of a row.
int write_image(int descriptor, const ImageHeader& header, const std::uint8_t* pixels, const std::uint8_t* palette) {
    const FileHeader file = file_header_for(header);
    Block packets;
    if (file.has_packets() && file.pixel_count() > 0) {
        if (file.most_packet_bytes() <= kLargestBlock) packets = allocate_block(file.most_packet_bytes() / file.height);
        if (!packets) return QV_OutOfMemory;
    }
    FileWriter writer(descriptor);
    writer.write(file);
    if (file.colour_map_type == kHasColourMap) writer.write(palette, QV_IMAGE_PALETTE_BYTES);
    for (int y = 0; y < file.height; ++y) {
        const std::uint8_t* row = row_of(header, pixels, y, file.row_bytes());
        if (packets) {
            writer.write(packets.get(), tga_rle_compress(packets.get(), row, file.width, file.pixel_bytes()));
        } else {
            writer.write(row, file.row_bytes());
        }
    }
    return writer.finish();
}

}  // namespace

int TGA_getFileExtensionList(char** list, int32_t* count) { return hand_out_list("tga", list, count); }

int TGA_getFileDescriptionList(char** list, int32_t* count) { return hand_out_list("TGA-Dateien", list, count); }

int TGA_getSupportedFormats(uint8_t** formats, int32_t* formatCount, uint8_t** packers, int32_t* packerCount) {
    return hand_out_codes({QV_IMAGE_PALETTED, QV_IMAGE_555, QV_IMAGE_24BIT, QV_IMAGE_32BIT}, formats, formatCount,
                          {QV_PACKER_NONE, QV_PACKER_RUN_LENGTH}, packers, packerCount);
}

int TGA_readImageCount(int, int32_t* count) { return count_single_image(count); }

int TGA_readImageHeader(int file, ImageHeader* header, int index) {
    if (is_bad_write_ptr(header)) return QV_IllegalParameter;
    if (index != 0) return QV_IndexOutOfRange;
    FileReader reader(file);
    return reader.outcome(describe(reader.read<FileHeader>(), *header));
}

int TGA_readImageData(int file, const ImageHeader* header, uint8_t** pixels, uint8_t** palette, int index) {
    return read_blocks(header, pixels, palette, [&](ImageBlocks& blocks) -> int {
        if (index != 0) return QV_IndexOutOfRange;
        FileReader reader(file);
        return reader.outcome(read_data(reader, blocks));
    });
}

int TGA_writeImage(int file, const ImageHeader* header, const uint8_t* pixels, const uint8_t* palette) {
    if (are_bad_writer_arguments(header, pixels, palette)) return QV_IllegalParameter;
    if (header->pixelFormat == QV_IMAGE_PALETTED && !palette) return QV_PaletteNeeded;
    if (bits_per_pixel(header->pixelFormat) == 0 || header->pixelFormat == QV_IMAGE_565)
        return QV_ColorFormatNotSupported;
    if (header->packerType > QV_PACKER_RUN_LENGTH) return QV_PackerTypeNotSupported;
    if (!has_16_bit_size(*header)) return QV_IllegalSize;
    return write_image(file, *header, pixels, palette);
}
