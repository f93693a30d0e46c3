// Files pass between Bildam and ImageMagick, and both must see the same picture.

#include <cstdio>

#include "tests/media/bildam/image_test.h"

namespace {

using ImageMagick = NamedImageTest;

Bytes convert(const std::string& arguments) {
    Bytes printed;
    FILE* pipe = popen(("convert " + arguments).c_str(), "r");
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) printed.push_back(byte);
    EXPECT_EQ(pclose(pipe), 0) << arguments;
    return printed;
}

// Blue, green, red and alpha, from the top left. Only the bits that the pixel format stores are kept.
Bytes stored_bits(Bytes picture, int pixel_format) {
    const uint8_t five = bytes_per_pixel(pixel_format) == 2 ? 0xF8 : 0xFF;
    const uint8_t masks[] = {five, pixel_format == QV_IMAGE_565 ? uint8_t{0xFC} : five, five,
                             uint8_t(pixel_format == QV_IMAGE_32BIT ? 0xFF : 0)};
    for (size_t i = 0; i < picture.size(); ++i) picture[i] &= masks[i % 4];
    return picture;
}

Bytes picture_of(const Image& image) {
    const ImageHeader& header = image.header;
    const int size = bytes_per_pixel(header.pixelFormat);
    Bytes picture;
    for (int i = 0; i < header.width * header.height; ++i) {
        const int y = header.bottomUp ? header.height - 1 - i / header.width : i / header.width;
        const uint8_t* stored = &image.pixels.at(y * header.bytesPerRow + i % header.width * size);
        uint8_t colour[4]{};
        if (size == 2) {
            const int word = stored[0] | stored[1] << 8, extra_green = header.pixelFormat == QV_IMAGE_565;
            colour[0] = word << 3;
            colour[1] = word >> (2 + extra_green);
            colour[2] = word >> (7 + extra_green);
        } else {
            std::copy_n(size == 1 ? &image.palette.at(3 * *stored) : stored, std::max(size, 3), colour);
        }
        picture.insert(picture.end(), colour, colour + 4);
    }
    return stored_bits(picture, header.pixelFormat);
}

void expect_same_picture(const Image& image, const std::string& file) {
    const Bytes theirs = convert(file + " -auto-orient -depth 8 bgra:-");
    EXPECT_TRUE(picture_of(image) == stored_bits(theirs, image.header.pixelFormat));
}

}  // namespace

TEST_F(ImageMagick, WritesFilesThatWeRead) {
    const std::string translucent = "-alpha set -channel A -evaluate set 60% +channel ";
    const struct {
        const BildamMethodTable& format;
        std::string kind, options;
        int pixel_format, packer;
    } cases[] = {
        {bmp, "bmp3", "-colors 200 -compress none", QV_IMAGE_PALETTED, QV_PACKER_NONE},
        {bmp, "bmp2", "-colors 200 -compress none", QV_IMAGE_PALETTED, QV_PACKER_NONE},
        {bmp, "bmp", "-define bmp:subtype=RGB555", QV_IMAGE_555, QV_PACKER_NONE},
        {bmp, "bmp", "-define bmp:subtype=RGB565", QV_IMAGE_565, QV_PACKER_NONE},
        {bmp, "bmp2", "", QV_IMAGE_24BIT, QV_PACKER_NONE},
        {bmp, "bmp3", "", QV_IMAGE_24BIT, QV_PACKER_NONE},
        {bmp, "bmp", translucent, QV_IMAGE_32BIT, QV_PACKER_NONE},
        {gif, "gif", "-set comment hello", QV_IMAGE_PALETTED, QV_PACKER_LZW},
        {gif, "gif87", "-colors 2", QV_IMAGE_PALETTED, QV_PACKER_LZW},
        {gif, "gif", "-colors 13 -interlace GIF", QV_IMAGE_PALETTED, QV_PACKER_LZW},
        {tga, "tga", "-colors 200 -type Palette", QV_IMAGE_PALETTED, QV_PACKER_NONE},
        {tga, "tga", "-colors 20 -type Palette -compress rle", QV_IMAGE_PALETTED, QV_PACKER_RUN_LENGTH},
        {tga, "tga", "-depth 5", QV_IMAGE_555, QV_PACKER_NONE},
        {tga, "tga", "-depth 5 -compress rle", QV_IMAGE_555, QV_PACKER_RUN_LENGTH},
        {tga, "tga", "-orient TopLeft", QV_IMAGE_24BIT, QV_PACKER_NONE},
        {tga, "tga", "-compress rle", QV_IMAGE_24BIT, QV_PACKER_RUN_LENGTH},
        {tga, "tga", translucent, QV_IMAGE_32BIT, QV_PACKER_NONE},
        {tga, "tga", translucent + "-compress rle", QV_IMAGE_32BIT, QV_PACKER_RUN_LENGTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.options);
        convert("rose: -resize 203x " + c.options + " " + c.kind + ":picture");
        const Image image = load(c.format, "picture");
        ASSERT_EQ(image.status, QV_OK);
        EXPECT_EQ(image.header.pixelFormat, c.pixel_format);
        EXPECT_EQ(image.header.packerType, c.packer);
        expect_same_picture(image, c.kind + ":picture");
    }
}

TEST_F(ImageMagick, ReadsTheFilesThatWeWrite) {
    const struct {
        const BildamMethodTable& format;
        const char* name;
        Bytes pixel_formats;
        uint8_t packer;
        bool bottom_up;
    } cases[] = {{bmp, "x.bmp", {4, 5, 6, 7, 8}, QV_PACKER_NONE, true},
                 {gif, "x.gif", {4}, QV_PACKER_LZW, false},
                 {tga, "x.tga", {4, 5, 7, 8}, QV_PACKER_NONE, true},
                 {tga, "x.tga", {4, 5, 7, 8}, QV_PACKER_RUN_LENGTH, false}};
    for (const auto& c : cases) {
        for (const uint8_t pixel_format : c.pixel_formats) {
            SCOPED_TRACE(testing::Message() << c.name << " format " << +pixel_format << " packer " << +c.packer);
            Image image = make_image(203, 90, pixel_format, c.packer, 4);
            image.header.bottomUp = c.bottom_up;
            ASSERT_EQ(save(c.format, c.name, image), QV_OK);
            expect_same_picture(image, c.name);
        }
    }
}
