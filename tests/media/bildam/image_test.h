#pragma once

#include <cstring>
#include <filesystem>
#include <random>

#include "tests/media/support/images.h"
#include "tests/media/support/leak_checked.h"

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes u16(unsigned value) { return {uint8_t(value), uint8_t(value >> 8)}; }
inline Bytes u32(uint32_t value) { return u16(value) + u16(value >> 16); }
inline Bytes part(const Bytes& bytes, size_t start, size_t count) {
    return Bytes(bytes.begin() + start, bytes.begin() + start + count);
}

// Noise with runs in it, in rows that are padded with zeros to a multiple of `alignment`.
inline Image make_image(int width, int height, uint8_t pixel_format, uint8_t packer, int alignment = 1) {
    static std::mt19937 random;
    const int size = bytes_per_pixel(pixel_format);
    Image image;
    image.header.width = width;
    image.header.height = height;
    image.header.bytesPerRow = (width * size + alignment - 1) / alignment * alignment;
    image.header.pixelFormat = pixel_format;
    image.header.packerType = packer;
    image.pixels.resize(image.header.bytesPerRow * height);
    uint32_t pixel = 0;
    for (int i = 0; i < width * height; ++i) {
        if (random() % 3 != 0) pixel = random();
        std::memcpy(&image.pixels[i / width * image.header.bytesPerRow + i % width * size], &pixel, size);
    }
    if (pixel_format == QV_IMAGE_PALETTED)
        std::generate_n(std::back_inserter(image.palette), QV_IMAGE_PALETTE_BYTES, std::ref(random));
    return image;
}

class ImageTest : public LeakChecked {
protected:
    static Image read(const BildamMethodTable& format, const Bytes& content, int index = 0) {
        return read_image(format, MemoryFile(content), index);
    }

    static Bytes written(const BildamMethodTable& format, const Image& image) {
        const MemoryFile file;
        EXPECT_EQ(write_image(format, file, image), QV_OK);
        return file.content();
    }

    const BildamMethodTable bmp = image_format("BMP");
    const BildamMethodTable gif = image_format("GIF");
    const BildamMethodTable tga = image_format("TGA");
};

// Works in an empty folder of its own.
class NamedImageTest : public ImageTest {
protected:
    NamedImageTest() {
        if (!mkdtemp(folder_.data())) std::abort();
        std::filesystem::current_path(folder_);
    }

    ~NamedImageTest() override {
        std::filesystem::current_path(origin_);
        std::filesystem::remove_all(folder_);
    }

    static Image load(const BildamMethodTable& format, const char* name) {
        Image image;
        uint8_t stale = 0;
        uint8_t *pixels = &stale, *palette = &stale;
        image.status = QV_readBildam(&format, name, &image.header, &pixels, &palette);
        // A call refused before the format's reader ran leaves the caller's addresses as they were.
        if (image.status != QV_OK && pixels == &stale && palette == &stale) return image;
        image.take(pixels, palette);
        return image;
    }

    static int save(const BildamMethodTable& format, const char* name, const Image& image, bool overwrite = true) {
        return QV_writeBildam(&format, name, overwrite, &image.header, image.pixels.data(),
                              image.palette.empty() ? nullptr : image.palette.data());
    }

private:
    const std::filesystem::path origin_ = std::filesystem::current_path();
    std::string folder_ = testing::TempDir() + "bildam-XXXXXX";
};
