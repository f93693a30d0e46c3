#include "tests/media/bildam/image_test.h"

namespace {

using Tga = ImageTest;

struct Head {
    uint8_t type = 2;
    uint8_t bits = 24;
    uint16_t width = 1;
    uint16_t height = 1;
    uint16_t colours = 0;
    uint8_t colour_bits = 0;
    uint8_t identification = 0;
};

Bytes header(const Head& head) {
    return Bytes{head.identification, head.colours != 0, head.type, 0, 0} + u16(head.colours) +
           Bytes{head.colour_bits, 0, 0, 0, 0} + u16(head.width) + u16(head.height) + Bytes{head.bits, 0};
}

Bytes repeated(const Bytes& bytes, int times) { return times == 0 ? Bytes() : bytes + repeated(bytes, times - 1); }

// The packets of one row, one element after the other: a run of two or more repeats, up to 128 of them, else up to 128
// literals, which stop before a run begins. A run of 128 gives up its last element when something else follows it.
Bytes plain_packets(const uint8_t* row, int width, int size) {
    constexpr int kLongest = 128;
    constexpr uint8_t kRepeats = 0x80;
    const auto same = [&](int i, int j) { return j < width && std::memcmp(row + i * size, row + j * size, size) == 0; };
    Bytes packets;
    for (int start = 0; start < width;) {
        int run = 1;
        while (run < kLongest && same(start, start + run)) ++run;
        if (run == kLongest && start + run < width && !same(start, start + run)) --run;
        if (run == 1) {
            while (run < kLongest && start + run < width && !same(start + run, start + run + 1)) ++run;
            packets = packets + Bytes{uint8_t(run - 1)} + Bytes(row + start * size, row + (start + run) * size);
        } else {
            packets =
                packets + Bytes{uint8_t(kRepeats + run - 1)} + Bytes(row + start * size, row + (start + 1) * size);
        }
        start += run;
    }
    return packets;
}

}  // namespace

TEST_F(Tga, PacksRandomImagesOfEachDepthByThePlainRules) {
    constexpr int kWidth = 300, kHeight = 30;
    constexpr int kFileHeaderBytes = 18;
    for (const uint8_t format : {QV_IMAGE_PALETTED, QV_IMAGE_555, QV_IMAGE_24BIT, QV_IMAGE_32BIT}) {
        for (const int change_one_in : {1, 3, 60}) {
            Image image = make_image(kWidth, kHeight, format, QV_PACKER_RUN_LENGTH, 4);
            std::mt19937 random(change_one_in);
            const int size = bytes_per_pixel(format);
            uint32_t pixel = 0;
            for (int i = 0; i < kWidth * kHeight; ++i) {
                if (random() % change_one_in == 0) pixel = random() % 3 == 0 ? 0 : random();
                std::memcpy(&image.pixels[i / kWidth * image.header.bytesPerRow + i % kWidth * size], &pixel, size);
            }
            Bytes packets, pixels;
            for (int y = 0; y < kHeight; ++y) {
                const uint8_t* row = &image.pixels[y * image.header.bytesPerRow];
                packets = packets + plain_packets(row, kWidth, size);
                pixels = pixels + Bytes(row, row + kWidth * size);
            }
            const Bytes file = written(tga, image);
            const size_t start = kFileHeaderBytes + (format == QV_IMAGE_PALETTED ? QV_IMAGE_PALETTE_BYTES : 0);
            EXPECT_EQ(Bytes(file.begin() + start, file.end()), packets) << int{format} << ", " << change_one_in;
            EXPECT_EQ(read(tga, file).pixels, pixels) << int{format} << ", " << change_one_in;
        }
    }
}

TEST_F(Tga, ReadsColourMapsOfEachDepth) {
    const struct {
        uint8_t bits;
        Bytes map, expected;
    } cases[] = {
        {16, u16(0x7FFF) + u16(0x0C41), {255, 255, 255, 15, 23, 31}},
        {15, u16(0) + u16(0x001F), {7, 7, 7, 255, 7, 7}},
        {24, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {32, {1, 2, 3, 9, 4, 5, 6, 9}, {1, 2, 3, 4, 5, 6}},
        {8, {1, 2}, Bytes(6)},
    };
    for (const auto& c : cases) {
        const Head head{.type = 1, .bits = 8, .colours = 2, .colour_bits = c.bits, .identification = 3};
        const Image image = read(tga, header(head) + Bytes(3, 'x') + c.map + Bytes{77});
        EXPECT_EQ(image.palette, c.expected + Bytes(762));
        EXPECT_EQ(image.pixels, Bytes{77});
    }
    const Image image = read(tga, header({.colours = 300, .colour_bits = 24}) + Bytes(900, 5) + Bytes{1, 2, 3});
    EXPECT_EQ(image.palette, Bytes(768, 5));
    EXPECT_EQ(image.pixels, (Bytes{1, 2, 3}));
}

TEST_F(Tga, ReadsPacketsAcrossRowsAndCutsThemAtEitherEnd) {
    const std::pair<Bytes, Bytes> cases[] = {
        {{0x82, 1, 2, 0x00, 3, 4}, {1, 2, 1, 2, 1, 2, 3, 4}},
        {{0x80, 1, 2, 0xFF, 3, 4}, {1, 2, 3, 4, 3, 4, 3, 4}},
        {{0x7F, 1, 2, 3, 4}, {1, 2, 3, 4, 0, 0, 0, 0}},
        {{0x80, 1, 2, 0x82, 3}, {1, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [packets, pixels] : cases)
        EXPECT_EQ(read(tga, header({.type = 10, .bits = 16, .width = 2, .height = 2}) + packets).pixels, pixels);
}

TEST_F(Tga, WritesKnownPackets) {
    const std::pair<Bytes, Bytes> cases[] = {
        {{0x10, 0x20, 0x30}, {0x02, 0x10, 0x20, 0x30}},
        {Bytes(130, 7), {0xFF, 7, 0x81, 7}},
        {Bytes(128, 7) + Bytes{8}, {0xFE, 7, 0x01, 7, 8}},
        {repeated({1, 2, 2}, 10), repeated({0x00, 1, 0x81, 2}, 10)},  // longer than the row itself
    };
    for (const auto& [row, packets] : cases) {
        Image image = make_image(row.size(), 2, QV_IMAGE_PALETTED, QV_PACKER_RUN_LENGTH);
        image.header.bytesPerRow += 1;
        image.pixels = row + Bytes{7} + row;
        const Bytes file = written(tga, image);
        EXPECT_EQ(Bytes(file.begin() + 18 + 768, file.end()), packets + packets);
        EXPECT_EQ(read(tga, file).pixels, row + row);
    }
}

TEST_F(Tga, KeepsTheOriginAndTheOrderOfRows) {
    for (const auto& [bottom_up, right_to_left, descriptor] : {std::tuple{1, 0, 0x08}, {0, 0, 0x28}, {1, 1, 0x18}}) {
        Image image = make_image(2, 1, QV_IMAGE_32BIT, QV_PACKER_NONE);
        image.header.version = QV_BILDAM_VERSION;
        image.header.originX = 40000;
        image.header.originY = 9;
        image.header.bottomUp = bottom_up;
        image.header.rightToLeft = right_to_left;
        image.header.widerThanTall = 1;
        const Bytes file = written(tga, image);
        EXPECT_EQ(file[17], descriptor);
        const Image back = read(tga, file);
        EXPECT_EQ(std::memcmp(&back.header, &image.header, sizeof(ImageHeader)), 0);
    }
}

TEST_F(Tga, RefusesUnknownKindsAndImpossibleSizes) {
    const std::pair<Head, int> cases[] = {
        {{.type = 3, .bits = 8}, QV_PackerTypeNotSupported},
        {{.type = 11, .bits = 8}, QV_PackerTypeNotSupported},
        {{.bits = 15}, QV_ColorFormatNotSupported},
        {{.bits = 8}, QV_ColorFormatNotSupported},
        {{.type = 9, .bits = 16}, QV_ColorFormatNotSupported},
        {{.bits = 32, .width = 32768, .height = 32769, .colours = 1}, QV_OutOfMemory},
        {{.type = 9, .bits = 8, .width = 65535, .height = 32768}, QV_OutOfMemory},
    };
    for (const auto& c : cases) EXPECT_EQ(read(tga, header(c.first)).status, c.second) << "case " << &c - cases;
    EXPECT_EQ(read(tga, header({}), 1).status, QV_IndexOutOfRange);
}
