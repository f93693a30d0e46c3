// GIF files: any image of an animation is read, single images are written.

#include <algorithm>
#include <string_view>

#include "media/base/code_stream.h"
#include "media/bildam/format.h"
#include "media/bildam/gif_lzw.h"

using namespace qv;

namespace {

enum Introducer : std::uint8_t { kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B };
constexpr std::uint8_t kGraphicControlLabel = 0xF9;

// The flags of the screen and of an image.
constexpr std::uint8_t kHasColourTable = 0x80;
constexpr std::uint8_t kInterlaced = 0x40;
constexpr std::uint8_t kEightBitColours = 0x70;
constexpr std::uint8_t kTableSizeMask = 0x07;

constexpr std::uint8_t kHasTransparentColour = 0x01;
constexpr double kSecondsPerDelayUnit = 0.01;
constexpr std::uint8_t kWrittenCodeSize = 8;
constexpr std::uint32_t kLongestWrittenSubBlock = 254;

struct [[gnu::packed]] ScreenDescriptor {
    char signature[6];
    std::uint16_t width;
    std::uint16_t height;
    std::uint8_t flags;
    std::uint8_t background;
    std::uint8_t aspect;
};

struct [[gnu::packed]] ImageDescriptor {
    std::uint16_t left;
    std::uint16_t top;
    std::uint16_t width;
    std::uint16_t height;
    std::uint8_t flags;
};

struct [[gnu::packed]] GraphicControl {
    std::uint8_t flags;
    std::uint16_t delay;
    std::uint8_t transparent_index;

    bool has_transparency() const { return (flags & kHasTransparentColour) != 0; }
};

static_assert(sizeof(ScreenDescriptor) == 13 && sizeof(ImageDescriptor) == 9 && sizeof(GraphicControl) == 4);

// The stored rows go to picture rows first, first + step and so on, one pass after the other.
struct RowPass {
    int first;
    int step;
};
constexpr std::initializer_list<RowPass> kPlainRows{{0, 1}};
constexpr std::initializer_list<RowPass> kInterlacedRows{{0, 8}, {4, 8}, {2, 4}, {1, 2}};

int colour_table_bytes(std::uint8_t flags) {
    return flags & kHasColourTable ? kPaletteEntryBytes * (2 << (flags & kTableSizeMask)) : 0;
}

// Between the file's red, green, blue and a palette's blue, green, red.
void swap_red_and_blue(std::uint8_t* colours) {
    for (int i = 0; i < QV_IMAGE_PALETTE_BYTES; i += kPaletteEntryBytes) std::swap(colours[i], colours[i + 2]);
}

// Returns the bytes that they hold. The end of the file reads as the size 0 that ends them.
std::int64_t skip_sub_blocks(FileReader& reader) {
    std::int64_t total = 0;
    while (const auto size = reader.read<std::uint8_t>()) {
        reader.skip(size);
        total += size;
    }
    return total;
}

// Passes over stray bytes. The end of the file counts as the trailer.
Introducer next_introducer(FileReader& reader) {
    while (reader.bytes_left() > 0) {
        const auto byte = reader.read<std::uint8_t>();
        if (byte == kExtension || byte == kImage || byte == kTrailer) return Introducer{byte};
    }
    return kTrailer;
}

// Skips any other extension. The 0 that ends a graphic control is left as a stray byte.
std::optional<GraphicControl> read_extension(FileReader& reader) {
    if (reader.read<std::uint8_t>() != kGraphicControlLabel) {
        skip_sub_blocks(reader);
        return std::nullopt;
    }
    reader.skip(1);  // its size
    return reader.read<GraphicControl>();
}

int count_images(FileReader& reader) {
    reader.skip(colour_table_bytes(reader.read<ScreenDescriptor>().flags));
    int images = 0;
    for (Introducer block; (block = next_introducer(reader)) != kTrailer;) {
        if (block == kImage) {
            reader.skip(colour_table_bytes(reader.read<ImageDescriptor>().flags));
            ++images;
        }
        reader.skip(1);  // an extension's label, or an image's code size
        skip_sub_blocks(reader);
    }
    return images;
}

// A blank one when an image comes first, and nothing when the file has neither.
std::optional<GraphicControl> first_graphic_control(FileReader& reader) {
    for (Introducer block; (block = next_introducer(reader)) != kTrailer;) {
        if (block == kImage) return GraphicControl{};
        if (const auto control = read_extension(reader)) return control;
    }
    return std::nullopt;
}

int read_header(FileReader& reader, ImageHeader& header) {
    const auto screen = reader.read<ScreenDescriptor>();
    if (!std::string_view(screen.signature, sizeof screen.signature).starts_with("GIF")) return QV_FileHeaderDestroyed;
    reader.skip(colour_table_bytes(screen.flags));
    const auto control = first_graphic_control(reader);
    if (!control) return QV_FileHeaderDestroyed;
    header = blank_header();
    header.width = header.bytesPerRow = screen.width;
    header.height = screen.height;
    header.widerThanTall = screen.width > screen.height;
    header.pixelFormat = QV_IMAGE_PALETTED;
    header.packerType = QV_PACKER_LZW;
    header.frameDelay = static_cast<float>(control->delay * kSecondsPerDelayUnit);
    header.transparentIndex = control->has_transparency() ? control->transparent_index : 0;
    return QV_OK;
}

// False at the end of the file. A graphic control holds until the next one, even past its own image.
bool find_image(FileReader& reader, GraphicControl& control) {
    Introducer block;
    while ((block = next_introducer(reader)) == kExtension) control = read_extension(reader).value_or(control);
    return block == kImage;
}

struct Codes {
    Block bytes;
    std::uint32_t length;  // filled up with zeros to whole words
};

Codes gather_codes(FileReader& reader) {
    const std::int64_t start = reader.position();
    const std::int64_t stored = skip_sub_blocks(reader);
    const std::int64_t length = (stored + kCodeWordBytes - 1) / kCodeWordBytes * kCodeWordBytes;
    const std::int64_t end = reader.position();
    Codes codes{allocate_zeroed_block(length + 1), static_cast<std::uint32_t>(length)};
    reader.seek(start);
    for (std::int64_t gathered = 0; codes.bytes && gathered < stored;) {
        const std::int64_t size = std::min<std::int64_t>(reader.read<std::uint8_t>(), stored - gathered);
        if (size == 0) break;
        reader.read(codes.bytes.get() + gathered, size);
        gathered += size;
    }
    reader.seek(end);
    return codes;
}

// The rows as they are stored. Damaged codes are no failure: the last good pixel stands for the rest.
Block decode_image(FileReader& reader, const ImageDescriptor& image) {
    const std::int64_t count = std::int64_t{image.width} * image.height;
    if (most_gif_code_bytes(count) > kLargestBlock) return nullptr;
    const int initial_width = reader.read<std::uint8_t>() + 1;
    const Codes codes = gather_codes(reader);
    Block pixels = allocate_block(count);
    if (!codes.bytes || !pixels) return nullptr;

    std::optional<std::uint32_t> produced = 0;
    if (initial_width <= kWidestGifCode) {
        produced = gif_lzw_decompress(pixels.get(), codes.bytes.get(), codes.length, static_cast<std::uint32_t>(count),
                                      initial_width);
    }
    if (!produced) return nullptr;
    const std::uint8_t last = *produced > 0 ? pixels[*produced - 1] : 0;
    std::fill(pixels.get() + *produced, pixels.get() + count, last);
    return pixels;
}

void draw_row(std::uint8_t* to, const std::uint8_t* from, int width, const GraphicControl& control) {
    if (!control.has_transparency()) {
        std::copy_n(from, width, to);
        return;
    }
    const std::uint8_t key = control.transparent_index;
    for (int x = 0; x < width; ++x) to[x] = from[x] == key ? to[x] : from[x];
}

void draw_image(std::uint8_t* canvas, const ScreenDescriptor& screen, const std::uint8_t* rows,
                const ImageDescriptor& image, const GraphicControl& control) {
    const int width = std::min<int>(image.width, screen.width - image.left);
    if (width <= 0) return;
    for (const RowPass& pass : image.flags& kInterlaced ? kInterlacedRows : kPlainRows) {
        for (int y = pass.first; y < image.height; y += pass.step, rows += image.width) {
            const std::ptrdiff_t line = image.top + y;
            if (line < screen.height) draw_row(canvas + line * screen.width + image.left, rows, width, control);
        }
    }
}

Block blank_canvas(const ScreenDescriptor& screen) {
    const std::int64_t size = std::int64_t{screen.width} * screen.height;
    Block canvas = allocate_block(size);
    if (canvas) std::fill_n(canvas.get(), size, screen.background);
    return canvas;
}

// Nothing is ever disposed of: each image is drawn over the ones before, and its colours over theirs.
int read_data(FileReader& reader, int last_image, ImageBlocks& blocks) {
    const auto screen = reader.read<ScreenDescriptor>();
    blocks.palette = allocate_zeroed_block(QV_IMAGE_PALETTE_BYTES);
    if (!blocks.palette) return QV_OutOfMemory;
    reader.read(blocks.palette.get(), colour_table_bytes(screen.flags));
    GraphicControl control{};
    for (std::int64_t i = 0; i <= last_image; ++i) {
        if (!find_image(reader, control)) return QV_FileHeaderDestroyed;
        const auto image = reader.read<ImageDescriptor>();
        // An empty image would leave nothing to allocate, which is no shortage of memory.
        if (image.width == 0 || image.height == 0) return QV_FileHeaderDestroyed;
        reader.read(blocks.palette.get(), colour_table_bytes(image.flags));
        const Block rows = decode_image(reader, image);
        if (!rows) return QV_OutOfMemory;
        if (!blocks.pixels_wanted) continue;
        if (screen.width == 0 || screen.height == 0) return QV_FileHeaderDestroyed;
        if (!blocks.pixels) blocks.pixels = blank_canvas(screen);
        if (!blocks.pixels) return QV_OutOfMemory;
        draw_image(blocks.pixels.get(), screen, rows.get(), image, control);
    }
    swap_red_and_blue(blocks.palette.get());
    return QV_OK;
}

Codes encode_image(const ImageHeader& header, const std::uint8_t* pixels) {
    const std::int64_t count = std::int64_t{header.width} * header.height;
    Block codes = allocate_block(most_gif_code_bytes(count));
    const Block rows = codes ? allocate_block(count + 1) : nullptr;
    if (!rows) return {};
    std::uint8_t* gathered = rows.get();
    for (int y = 0; y < header.height; ++y)
        gathered = std::copy_n(row_of(header, pixels, y, header.width), header.width, gathered);
    const auto length =
        gif_lzw_compress(codes.get(), rows.get(), static_cast<std::uint32_t>(count), kWrittenCodeSize + 1);
    return length ? Codes{std::move(codes), *length} : Codes{};
}

void write_sub_blocks(FileWriter& writer, const Codes& codes) {
    for (std::uint32_t done = 0; done < codes.length; done += kLongestWrittenSubBlock) {
        const auto size = static_cast<std::uint8_t>(std::min(kLongestWrittenSubBlock, codes.length - done));
        writer.write(size);
        writer.write(codes.bytes.get() + done, size);
    }
    writer.write(std::uint8_t{0});
}

int write_image(int file, const ImageHeader& header, const std::uint8_t* pixels, const std::uint8_t* palette) {
    const Codes codes = encode_image(header, pixels);
    if (!codes.bytes) return QV_OutOfMemory;
    const auto width = static_cast<std::uint16_t>(header.width);
    const auto height = static_cast<std::uint16_t>(header.height);
    std::uint8_t colours[QV_IMAGE_PALETTE_BYTES];
    std::copy_n(palette, sizeof colours, colours);
    swap_red_and_blue(colours);

    FileWriter writer(file);
    constexpr std::uint8_t kFullTable = kHasColourTable | kEightBitColours | kTableSizeMask;
    writer.write(ScreenDescriptor{{'G', 'I', 'F', '8', '9', 'a'}, width, height, kFullTable, 0, 0});
    writer.write(colours);
    writer.write(kImage);
    writer.write(ImageDescriptor{0, 0, width, height, 0});
    writer.write(kWrittenCodeSize);
    write_sub_blocks(writer, codes);
    writer.write(kTrailer);
    return writer.finish();
}

}  // namespace

int GIF_getFileExtensionList(char** list, int32_t* count) { return hand_out_list("gif", list, count); }

int GIF_getFileDescriptionList(char** list, int32_t* count) { return hand_out_list("GIF-Dateien", list, count); }

int GIF_getSupportedFormats(uint8_t** formats, int32_t* formatCount, uint8_t** packers, int32_t* packerCount) {
    return hand_out_codes({QV_IMAGE_PALETTED}, formats, formatCount, {QV_PACKER_LZW}, packers, packerCount);
}

int GIF_readImageCount(int file, int32_t* count) {
    if (is_bad_write_ptr(count)) return QV_IllegalParameter;
    FileReader reader(file);
    *count = count_images(reader);
    return reader.outcome(QV_OK);
}

int GIF_readImageHeader(int file, ImageHeader* header, int) {
    if (is_bad_write_ptr(header)) return QV_IllegalParameter;
    FileReader reader(file);
    return reader.outcome(read_header(reader, *header));
}

int GIF_readImageData(int file, const ImageHeader* header, uint8_t** pixels, uint8_t** palette, int index) {
    return read_blocks(header, pixels, palette, [&](ImageBlocks& blocks) {
        FileReader reader(file);
        return reader.outcome(read_data(reader, index, blocks));
    });
}

int GIF_writeImage(int file, const ImageHeader* header, const uint8_t* pixels, const uint8_t* palette) {
    if (are_bad_writer_arguments(header, pixels, palette)) return QV_IllegalParameter;
    if (header->pixelFormat != QV_IMAGE_PALETTED) return QV_ColorFormatNotSupported;
    if (!palette) return QV_PaletteNeeded;
    if (header->packerType != QV_PACKER_LZW) return QV_PackerTypeNotSupported;
    if (!has_16_bit_size(*header)) return QV_IllegalSize;
    return write_image(file, *header, pixels, palette);
}
