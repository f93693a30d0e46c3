// BMP files: Windows and OS/2 headers are read, Windows headers written. Offsets count from the start of the file.

#include <algorithm>
#include <cstdlib>

#include "media/bildam/format.h"

using namespace qv;

namespace {

constexpr std::uint16_t kSignature = 0x4D42;  // "BM"
constexpr int kRowAlignment = 4;
constexpr int kColourEntryBytes = 4;  // blue, green, red, 0

enum Compression : std::uint32_t {
    kPlain = 0,
    kRunLength8 = 1,
    kBitFields = 3,
    kEmbeddedJpeg = 4,
    kBitFieldsWithAlpha = 6,  // a fourth mask, for alpha, follows the three
};

struct [[gnu::packed]] FileHeader {
    std::uint16_t signature;
    std::uint32_t file_size;
    std::uint32_t reserved;
    std::uint32_t pixel_offset;
};

struct CoreHeader {
    std::uint32_t size;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t planes;
    std::uint16_t bits;
};

struct InfoHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height;  // negative for top-down rows
    std::uint16_t planes;
    std::uint16_t bits;
    std::uint32_t compression;
    std::uint32_t image_size;
    std::int32_t resolution[2];
    std::uint32_t colours_used;
    std::uint32_t colours_important;
};

struct ColourMasks {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

constexpr int kAlphaMaskBytes = 4;

static_assert(sizeof(FileHeader) == 14 && sizeof(CoreHeader) == 12 && sizeof(InfoHeader) == 40);

constexpr ColourMasks kMasks555{0x7C00, 0x03E0, 0x001F};
constexpr ColourMasks kMasks565{0xF800, 0x07E0, 0x001F};
constexpr ColourMasks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

bool operator==(const ColourMasks& a, const ColourMasks& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// An OS/2 header is widened to a Windows one, with zeros for what it lacks.
struct Headers {
    FileHeader file;
    InfoHeader info;
    ColourMasks masks;

    bool is_os2() const { return info.size < sizeof(InfoHeader); }
    std::int64_t end() const { return sizeof(FileHeader) + std::int64_t{info.size}; }
};

int read_headers(FileReader& reader, Headers& headers) {
    headers = {};
    headers.file = reader.read<FileHeader>();
    const auto size = reader.read<std::uint32_t>();
    reader.seek(sizeof(FileHeader));
    if (headers.file.signature != kSignature || size < sizeof(CoreHeader) || size > reader.bytes_left())
        return QV_FileHeaderDestroyed;

    InfoHeader& info = headers.info;
    if (size < sizeof(InfoHeader)) {
        const auto core = reader.read<CoreHeader>();
        info.width = core.width;
        info.height = core.height;
        info.bits = core.bits;
    } else {
        info = reader.read<InfoHeader>();
        headers.masks = reader.read<ColourMasks>();
    }
    info.size = size;
    if (info.width < 0 || info.height == INT32_MIN) return QV_FileHeaderDestroyed;
    const bool packed = info.bits == bits_per_pixel(QV_IMAGE_PALETTED) && info.compression == kRunLength8;
    return packed ? QV_PackerTypeNotSupported : QV_OK;
}

// Bit fields are read only where they name a layout of our own; any other would pass for one and give noise.
std::optional<std::uint8_t> format_of_bit_fields(std::optional<std::uint8_t> plain, const ColourMasks& masks) {
    if (plain == QV_IMAGE_555) {
        if (masks == kMasks555) return QV_IMAGE_555;
        if (masks == kMasks565) return QV_IMAGE_565;
        return std::nullopt;
    }
    if (plain == QV_IMAGE_32BIT && masks != kMasks888) return std::nullopt;
    return plain;
}

std::optional<std::uint8_t> pixel_format_of(const Headers& headers) {
    const bool is_15_bit = headers.info.bits == 15 && !headers.is_os2();
    const auto format = is_15_bit ? QV_IMAGE_555 : plain_format_of(headers.info.bits);
    switch (headers.info.compression) {
        case kBitFields:
        case kBitFieldsWithAlpha: return format_of_bit_fields(format, headers.masks);
        case kEmbeddedJpeg: return format == QV_IMAGE_24BIT ? std::nullopt : format;
        default: return format;
    }
}

std::int64_t bare_row_bytes(const ImageHeader& header) {
    return std::int64_t{header.width} * (bits_per_pixel(header.pixelFormat) / kBitsPerByte);
}

std::int64_t padded_row_bytes(const ImageHeader& header) {
    return (bare_row_bytes(header) + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

// Some programs do not pad their rows, and only the image size tells.
std::int64_t stored_row_bytes(const ImageHeader& header, std::uint32_t image_size) {
    const std::int64_t padded = padded_row_bytes(header);
    if (image_size == 0 || header.height == 0) return padded;
    const std::int64_t stated = std::int64_t{image_size} / header.height;
    return stated >= bare_row_bytes(header) ? std::min(stated, padded) : padded;
}

int read_header(FileReader& reader, ImageHeader& header) {
    Headers headers;
    if (const int status = read_headers(reader, headers)) return status;
    header = blank_header();
    header.width = headers.info.width;
    header.height = std::abs(headers.info.height);
    header.bottomUp = headers.info.height >= 0;
    const auto format = pixel_format_of(headers);
    if (!format) return QV_ColorFormatNotSupported;
    header.pixelFormat = *format;
    const std::int64_t row_bytes = stored_row_bytes(header, headers.info.image_size);
    if (row_bytes > kLargestBlock) return QV_OutOfMemory;
    header.bytesPerRow = static_cast<std::int32_t>(row_bytes);
    return QV_OK;
}

// Returns the bytes that the colour table takes in the file.
std::int64_t read_palette(FileReader& reader, const Headers& headers, std::uint8_t* palette) {
    if (headers.is_os2()) {
        reader.seek(sizeof(FileHeader) + sizeof(CoreHeader));
        reader.read(palette, QV_IMAGE_PALETTE_BYTES);
        return QV_IMAGE_PALETTE_BYTES;
    }
    const std::int64_t stated = headers.info.colours_used;
    const std::int64_t entries = stated != 0 ? stated : std::int64_t{QV_IMAGE_PALETTE_ENTRIES};
    for (int i = 0; i < entries && i < QV_IMAGE_PALETTE_ENTRIES; ++i) {
        reader.seek(headers.end() + i * kColourEntryBytes);
        reader.read(palette + i * kPaletteEntryBytes, kPaletteEntryBytes);
    }
    return entries * kColourEntryBytes;
}

int read_data(FileReader& reader, const ImageHeader& header, ImageBlocks& blocks) {
    Headers headers;
    if (const int status = read_headers(reader, headers)) return status;
    std::int64_t after_tables = headers.end();
    if (header.pixelFormat == QV_IMAGE_PALETTED) {
        blocks.palette = allocate_zeroed_block(QV_IMAGE_PALETTE_BYTES);
        if (!blocks.palette) return QV_OutOfMemory;
        after_tables += read_palette(reader, headers, blocks.palette.get());
    } else if (headers.info.size == sizeof(InfoHeader)) {
        // Larger headers hold the masks themselves.
        if (headers.info.compression == kBitFields) after_tables += sizeof(ColourMasks);
        if (headers.info.compression == kBitFieldsWithAlpha) after_tables += sizeof(ColourMasks) + kAlphaMaskBytes;
    }
    if (!blocks.pixels_wanted) return QV_OK;

    const std::int64_t size = std::int64_t{header.bytesPerRow} * header.height;
    blocks.pixels = allocate_block(size);
    if (!blocks.pixels) return QV_OutOfMemory;
    reader.seek(headers.file.pixel_offset != 0 ? headers.file.pixel_offset : after_tables);
    reader.read(blocks.pixels.get(), size);
    return QV_OK;
}

// The caller's rows may be of any length; the file's are padded, as every reader expects.
int write_image(int file, const ImageHeader& header, const std::uint8_t* pixels, const std::uint8_t* palette) {
    const std::int64_t row_bytes = padded_row_bytes(header);
    if (row_bytes > kLargestBlock || row_bytes * header.height > kLargestBlock) return QV_OutOfMemory;
    const std::int64_t pixel_bytes = bare_row_bytes(header);
    constexpr std::uint8_t kPadding[kRowAlignment] = {};
    const bool has_masks = header.pixelFormat == QV_IMAGE_565;
    const int colours = header.pixelFormat == QV_IMAGE_PALETTED ? QV_IMAGE_PALETTE_ENTRIES : 0;

    InfoHeader info{};
    info.size = sizeof info;
    info.width = header.width;
    info.height = header.height;
    info.planes = 1;
    info.bits = static_cast<std::uint16_t>(bits_per_pixel(header.pixelFormat));
    info.compression = has_masks ? kBitFields : kPlain;
    info.image_size = static_cast<std::uint32_t>(row_bytes * header.height);
    const std::uint32_t pixel_offset =
        sizeof(FileHeader) + sizeof info + (has_masks ? sizeof(ColourMasks) : 0) + colours * kColourEntryBytes;

    FileWriter writer(file);
    writer.write(FileHeader{kSignature, pixel_offset + info.image_size, 0, pixel_offset});
    writer.write(info);
    if (has_masks) writer.write(kMasks565);
    for (int i = 0; i < colours; ++i) {
        writer.write(palette + i * kPaletteEntryBytes, kPaletteEntryBytes);
        writer.write(std::uint8_t{0});
    }
    for (int y = 0; y < header.height; ++y) {
        writer.write(row_of(header, pixels, y, static_cast<int>(row_bytes)), pixel_bytes);
        writer.write(kPadding, row_bytes - pixel_bytes);
    }
    return writer.finish();
}

}  // namespace

int BMP_getFileExtensionList(char** list, int32_t* count) { return hand_out_list("bmp", list, count); }

int BMP_getFileDescriptionList(char** list, int32_t* count) { return hand_out_list("BMP-Dateien", list, count); }

int BMP_getSupportedFormats(uint8_t** formats, int32_t* formatCount, uint8_t** packers, int32_t* packerCount) {
    return hand_out_codes({QV_IMAGE_PALETTED, QV_IMAGE_555, QV_IMAGE_565, QV_IMAGE_24BIT, QV_IMAGE_32BIT}, formats,
                          formatCount, {QV_PACKER_NONE}, packers, packerCount);
}

int BMP_readImageCount(int, int32_t* count) { return count_single_image(count); }

int BMP_readImageHeader(int file, ImageHeader* header, int index) {
    if (is_bad_write_ptr(header)) return QV_IllegalParameter;
    if (index != 0) return QV_IndexOutOfRange;
    FileReader reader(file);
    return reader.outcome(read_header(reader, *header));
}

int BMP_readImageData(int file, const ImageHeader* header, uint8_t** pixels, uint8_t** palette, int index) {
    return read_blocks(header, pixels, palette, [&](ImageBlocks& blocks) -> int {
        if (index != 0) return QV_IndexOutOfRange;
        FileReader reader(file);
        return reader.outcome(read_data(reader, *header, blocks));
    });
}

int BMP_writeImage(int file, const ImageHeader* header, const uint8_t* pixels, const uint8_t* palette) {
    if (are_bad_writer_arguments(header, pixels, palette)) return QV_IllegalParameter;
    if (header->pixelFormat == QV_IMAGE_PALETTED && !palette) return QV_PaletteNeeded;
    if (bits_per_pixel(header->pixelFormat) == 0) return QV_ColorFormatNotSupported;
    if (header->packerType != QV_PACKER_NONE) return QV_PackerTypeNotSupported;
    if (header->width < 0 || header->height < 0 || header->bytesPerRow < 0) return QV_IllegalSize;
    return write_image(file, *header, pixels, palette);
}
