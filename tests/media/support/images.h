#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bildam.h"

using Bytes = std::vector<uint8_t>;

// A file descriptor without a name.
class MemoryFile {
public:
    explicit MemoryFile(const Bytes& content = {}) : descriptor_(memfd_create("image", 0)) {
        if (!content.empty() && pwrite(descriptor_, content.data(), content.size(), 0) < 0) std::abort();
    }
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor_); }

    operator int() const { return descriptor_; }
    off_t position() const { return lseek(descriptor_, 0, SEEK_CUR); }

    Bytes content() const {
        Bytes bytes;
        uint8_t piece[4096];
        for (ssize_t n; (n = pread(descriptor_, piece, sizeof piece, bytes.size())) > 0;)
            bytes.insert(bytes.end(), piece, piece + n);
        return bytes;
    }

private:
    int descriptor_;
};

inline BildamMethodTable image_format(const char* prefix) {
    BildamMethodTable table;
    if (!QV_getBildamInterface(&table, "Bildam", prefix)) std::abort();
    return table;
}

// Copies a block that a library handed out, and frees it.
inline Bytes take_block(uint8_t* block, size_t size) {
    const Bytes bytes = block ? Bytes(block, block + size) : Bytes();
    memba_free(block);
    return bytes;
}

struct Image {
    int status = QV_OK;
    ImageHeader header{};
    Bytes pixels;
    Bytes palette;

    void take(uint8_t* pixel_block, uint8_t* palette_block) {
        pixels = take_block(pixel_block, size_t(header.bytesPerRow) * header.height);
        palette = take_block(palette_block, QV_IMAGE_PALETTE_BYTES);
    }
};

inline Image read_image(const BildamMethodTable& format, int file, int index = 0) {
    Image image;
    uint8_t* pixels = nullptr;
    uint8_t* palette = nullptr;
    image.status = format.readImageHeader(file, &image.header, index);
    if (image.status == QV_OK) image.status = format.readImageData(file, &image.header, &pixels, &palette, index);
    image.take(pixels, palette);
    return image;
}

inline int write_image(const BildamMethodTable& format, int file, const Image& image) {
    return format.writeImage(file, &image.header, image.pixels.data(),
                             image.palette.empty() ? nullptr : image.palette.data());
}

inline int bytes_per_pixel(int pixel_format) {
    return pixel_format == QV_IMAGE_PALETTED ? 1 : std::max(2, pixel_format - QV_IMAGE_PALETTED);
}
