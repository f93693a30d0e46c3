#include <numeric>

#include "tests/media/bildam/image_test.h"

namespace {

using Bmp = ImageTest;

struct Info {
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t image_size = 0;
    uint32_t colours = 0;
    uint32_t size = 40;
};

// With no pixel offset, so that the reader must work it out.
const Bytes kFileHeader = Bytes{'B', 'M'} + Bytes(12);

Bytes headers(const Info& info) {
    return kFileHeader + u32(info.size) + u32(info.width) + u32(info.height) + u16(1) + u16(info.bits) +
           u32(info.compression) + u32(info.image_size) + Bytes(8) + u32(info.colours) + Bytes(4);
}

Bytes os2_headers(int width, int height, int bits) {
    return kFileHeader + u32(12) + u16(width) + u16(height) + u16(1) + u16(bits);
}

}  // namespace

TEST_F(Bmp, FindsTheFormatAndThePixelsOfEachKind) {
    const Bytes pixels{1, 2, 3, 4};
    const std::pair<Bytes, int> cases[] = {
        {headers({.bits = 15}), QV_IMAGE_555},
        {headers({.bits = 16}), QV_IMAGE_555},
        {headers({.bits = 16, .compression = 3}) + u32(0x7C00) + u32(0x3E0) + u32(0x1F), QV_IMAGE_555},
        {headers({.bits = 16, .compression = 3}) + u32(0xF800) + u32(0x7E0) + u32(0x1F), QV_IMAGE_565},
        {headers({.bits = 32, .size = 124}) + Bytes(84), QV_IMAGE_32BIT},
        {headers({.bits = 32, .compression = 3}) + u32(0xFF0000) + u32(0xFF00) + u32(0xFF), QV_IMAGE_32BIT},
        {headers({.bits = 32, .compression = 3, .size = 108}) + u32(0xFF0000) + u32(0xFF00) + u32(0xFF) + Bytes(56),
         QV_IMAGE_32BIT},
        // Bit fields with alpha hold a fourth mask.
        {headers({.bits = 32, .compression = 6}) + u32(0xFF0000) + u32(0xFF00) + u32(0xFF) + u32(0xFF000000),
         QV_IMAGE_32BIT},
        {headers({.bits = 16, .compression = 6}) + u32(0xF800) + u32(0x7E0) + u32(0x1F) + u32(0), QV_IMAGE_565},
        {headers({.bits = 8, .colours = 300}) + Bytes(1200), QV_IMAGE_PALETTED},
        {os2_headers(1, 1, 16), QV_IMAGE_555},
        {os2_headers(1, 1, 8) + Bytes(768, 1), QV_IMAGE_PALETTED},
    };
    for (const auto& c : cases) {
        const Image image = read(bmp, c.first + pixels);
        EXPECT_EQ(image.header.pixelFormat, c.second) << "case " << &c - cases;
        EXPECT_EQ(image.pixels, pixels) << "case " << &c - cases;
        EXPECT_EQ(image.palette.empty(), c.second != QV_IMAGE_PALETTED);
    }
}

TEST_F(Bmp, ReadsAShortPaletteAndTopDownRowsThatAreCutOff) {
    const Image image = read(bmp, headers({.height = -2, .bits = 8, .colours = 2}) + Bytes{1, 2, 3, 9, 4, 5, 6, 9, 7});
    EXPECT_EQ(std::pair(image.header.height, image.header.bottomUp), (std::pair<int, uint8_t>(2, 0)));
    EXPECT_EQ(image.palette, (Bytes{1, 2, 3, 4, 5, 6}) + Bytes(762));
    EXPECT_EQ(image.pixels, Bytes{7} + Bytes(7));
}

TEST_F(Bmp, TrustsTheImageSizeOnlyForRowsThatHoldAllPixels) {
    for (const auto& [size, row_bytes] : {std::pair{0u, 12}, {18, 9}, {17, 12}, {1, 12}, {99, 12}, {UINT32_MAX, 12}})
        EXPECT_EQ(read(bmp, headers({.width = 3, .height = 2, .image_size = size})).header.bytesPerRow, row_bytes);
}

TEST_F(Bmp, RefusesDamagedAndUnknownFiles) {
    const std::pair<Bytes, int> cases[] = {
        {{}, QV_FileHeaderDestroyed},
        {Bytes{'M', 'B'} + part(headers({}), 2, 52), QV_FileHeaderDestroyed},
        {headers({.size = 11}), QV_FileHeaderDestroyed},
        {headers({.size = 41}), QV_FileHeaderDestroyed},
        {headers({.size = UINT32_MAX - 8}), QV_FileHeaderDestroyed},
        {headers({.width = -1}), QV_FileHeaderDestroyed},
        {headers({.height = INT32_MIN}), QV_FileHeaderDestroyed},
        {headers({.width = 1 << 30, .bits = 32}), QV_OutOfMemory},
        {headers({.width = 1 << 14, .height = 1 << 15, .bits = 32}), QV_OutOfMemory},
        {headers({.width = 65537, .height = 65536, .bits = 8}), QV_OutOfMemory},
        {headers({.bits = 8, .compression = 1}), QV_PackerTypeNotSupported},
        // Bit fields of another layout, and pixels that are a JPEG stream, would read as noise.
        {headers({.bits = 16, .compression = 3}) + u32(0x0F00) + u32(0xF0) + u32(0xF), QV_ColorFormatNotSupported},
        {headers({.bits = 16, .compression = 3}) + u32(0x7C00) + u32(0x7E0) + u32(0x1F), QV_ColorFormatNotSupported},
        {headers({.bits = 16, .compression = 3}) + Bytes(12), QV_ColorFormatNotSupported},
        {headers({.bits = 32, .compression = 3}) + u32(0xFF) + u32(0xFF00) + u32(0xFF0000), QV_ColorFormatNotSupported},
        {headers({.bits = 32, .compression = 3}) + u32(0x3FF00000) + u32(0xFFC00) + u32(0x3FF),
         QV_ColorFormatNotSupported},
        {headers({.bits = 32, .compression = 3, .size = 108}) + u32(0xFF000000) + u32(0xFF0000) + u32(0xFF00) +
             Bytes(56),
         QV_ColorFormatNotSupported},
        {headers({.bits = 32, .compression = 6}) + u32(0xFF000000) + u32(0xFF00) + u32(0xFF) + u32(0xFF0000),
         QV_ColorFormatNotSupported},
        {headers({.bits = 16, .compression = 6}) + u32(0xF00) + u32(0xF0) + u32(0xF) + u32(0xF000),
         QV_ColorFormatNotSupported},
        {headers({.bits = 16, .compression = 6}) + u32(0xC000) + u32(0x3800) + u32(0x400) + u32(0x3FF),
         QV_ColorFormatNotSupported},
        {headers({.bits = 24, .compression = 4}), QV_ColorFormatNotSupported},
        {headers({.bits = 4, .compression = 2}), QV_ColorFormatNotSupported},
        {headers({.bits = 1}), QV_ColorFormatNotSupported},
        {os2_headers(1, 1, 15), QV_ColorFormatNotSupported},
    };
    for (const auto& c : cases) EXPECT_EQ(read(bmp, c.first).status, c.second) << "case " << &c - cases;
    EXPECT_EQ(read(bmp, headers({}), 1).status, QV_IndexOutOfRange);
}

TEST_F(Bmp, WritesItsHeadersAndThenTheRowsAsGiven) {
    const Image image = make_image(10, 10, QV_IMAGE_24BIT, QV_PACKER_NONE, 4);
    const Bytes info = part(headers({.width = 10, .height = 10, .image_size = 320}), 14, 40);
    EXPECT_EQ(written(bmp, image), (Bytes{'B', 'M'}) + u32(374) + u32(0) + u32(54) + info + image.pixels);
}

TEST_F(Bmp, PadsEachRowInTheFileWhateverTheRowsGiven) {
    // Three 24-bit pixels are 9 bytes, stored in 12; the caller's rows hold 9, 10 and 0 (meaning padded) bytes.
    for (const int given : {9, 10, 0}) {
        const int stride = given != 0 ? given : 12;
        Image image = make_image(3, 2, QV_IMAGE_24BIT, QV_PACKER_NONE);
        image.header.bytesPerRow = given;
        image.pixels.resize(stride * 2);
        std::iota(image.pixels.begin(), image.pixels.end(), uint8_t{1});
        const Bytes rows = part(image.pixels, 0, 9) + Bytes(3) + part(image.pixels, stride, 9) + Bytes(3);
        const Bytes file = written(bmp, image);
        EXPECT_EQ(part(file, 34, 4), u32(24)) << given;  // the image size
        EXPECT_EQ(Bytes(file.begin() + 54, file.end()), rows) << given;
        EXPECT_EQ(read(bmp, file).header.bytesPerRow, 12) << given;
    }
}
