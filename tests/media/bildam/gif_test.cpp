#include <bit>

#include "tests/media/bildam/image_test.h"

namespace {

using Gif = ImageTest;
using Codes = std::vector<unsigned>;

// With the usual code size of these tests, 4.
constexpr unsigned kClear = 16, kEnd = 17, kFirstEntry = 18;
constexpr uint8_t kBackground = 9;
const Bytes kTrailer{0x3B};

Bytes screen(int width, int height) {
    return Bytes{'G', 'I', 'F', '8', '7', 'a'} + u16(width) + u16(height) + Bytes{0x80, kBackground, 0} +
           Bytes{1, 2, 3, 4, 5, 6};
}

Bytes control(int delay, int transparent) {
    return Bytes{0x21, 0xF9, 4, 1} + u16(delay) + Bytes{uint8_t(transparent), 0};
}

Bytes descriptor(int width, int height, int left = 0, int top = 0, uint8_t flags = 0) {
    return Bytes{0x2C} + u16(left) + u16(top) + u16(width) + u16(height) + Bytes{flags};
}

// Packs the codes bit by bit into sub-blocks, with no fill.
Bytes coded(const Codes& codes, uint8_t code_size = 4) {
    const unsigned clear = 1u << code_size;
    Bytes packed;
    size_t bits = 0;
    unsigned newest = clear + 1;
    for (const unsigned code : codes) {
        for (unsigned i = 0; i < std::min<unsigned>(std::bit_width(newest), 12); ++i, ++bits) {
            if (bits % 8 == 0) packed.push_back(0);
            packed.back() |= (code >> i & 1) << bits % 8;
        }
        newest = code == clear ? clear + 1 : newest + 1;
    }
    Bytes blocks{code_size};
    for (size_t i = 0; i < packed.size(); i += 255) {
        const auto size = static_cast<uint8_t>(std::min<size_t>(255, packed.size() - i));
        blocks = blocks + Bytes{size} + part(packed, i, size);
    }
    return blocks + Bytes{0};
}

}  // namespace

TEST_F(Gif, DecodesCodesAndFillsInAfterDamage) {
    const std::pair<Bytes, Bytes> cases[] = {
        {coded({kClear, 1, 2, kFirstEntry, kFirstEntry + 1, kEnd}), {1, 2, 1, 2, 2, 1}},
        {coded({3, kFirstEntry, kFirstEntry + 1}), {3, 3, 3, 3, 3, 3}},  // each names the entry just added
        {coded({1, 2, 3, 4, 5, kFirstEntry}), {1, 2, 3, 4, 5, 1}},
        {coded({1, 2, kEnd, 3}), {1, 2, 2, 2, 2, 2}},
        {coded({1, 2, kFirstEntry + 2, 3}), {1, 2, 2, 2, 2, 2}},
        {coded({1, 2, kClear, kFirstEntry, 3}), {1, 2, 2, 2, 2, 2}},
        {coded({kFirstEntry, 3}), Bytes(6)},
        {Bytes{12, 4, 1, 1, 1, 1, 0}, Bytes(6)},
        {Bytes{7, 2, 5, 6}, {5, 6, 0, 0, 0, 0}},  // cut off, after which the fill reads as codes
        {Bytes{7, 4, 5, 6, 7, 8}, {5, 6, 7, 8, 8, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(gif, screen(6, 1) + descriptor(6, 1) + c.first).pixels, c.second) << "case " << &c - cases;
}

TEST_F(Gif, CompletesTheLastEntryOfAFullTable) {
    Codes codes(4095 - kFirstEntry, 1);
    codes.insert(codes.end(), {2, 3, 4, 4095, 4095, kEnd});
    const int count = 4095 - kFirstEntry + 7;
    const Image image = read(gif, screen(count, 1) + descriptor(count, 1) + ::coded(codes));
    EXPECT_EQ(part(image.pixels, count - 7, 7), (Bytes{2, 3, 4, 2, 3, 2, 3}));
}

TEST_F(Gif, PlacesInterlacedRows) {
    const Bytes file = screen(1, 10) + descriptor(1, 10, 0, 0, 0x40) + coded({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(read(gif, file).pixels, (Bytes{0, 5, 3, 6, 2, 7, 4, 8, 1, 9}));
}

TEST_F(Gif, DrawsEachImageOverTheOnesBefore) {
    const Bytes comment{0x21, 0xFE, 2, 0x2C, 0x3B, 0};
    const Bytes file = screen(3, 2) + comment + descriptor(2, 1) + coded({1, 2}) +  //
                       control(50, 7) + descriptor(3, 3, 1, 0) + coded({7, 3, 8, 4, 7, 8, 8, 8, 8}) + Bytes{0x55} +
                       descriptor(2, 1, 0, 1, 0x80) + Bytes{11, 12, 13, 14, 15, 16} + coded({5, 7}) +  //
                       descriptor(1, 1, 60000, 0) + coded({1}) + kTrailer + descriptor(1, 1) + coded({1});
    int32_t count = 0;
    EXPECT_EQ(gif.readImageCount(MemoryFile(file), &count), QV_OK);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(read(gif, file, -1).pixels, Bytes());
    EXPECT_EQ(read(gif, file, 0).pixels, (Bytes{1, 2, 9, 9, 9, 9}));
    EXPECT_EQ(read(gif, file, 1).pixels, (Bytes{1, 2, 3, 9, 4, 9}));
    EXPECT_EQ(read(gif, file, 3).pixels, (Bytes{1, 2, 3, 5, 4, 9}));  // 7 is still transparent
    EXPECT_EQ(read(gif, file, 4).status, QV_FileHeaderDestroyed);
    EXPECT_EQ(read(gif, file, 1).palette, (Bytes{3, 2, 1, 6, 5, 4}) + Bytes(762));
    EXPECT_EQ(read(gif, file, 3).palette, (Bytes{13, 12, 11, 16, 15, 14}) + Bytes(762));
    EXPECT_EQ(read(gif, file, 1).header.frameDelay, 0.0f);
}

TEST_F(Gif, DescribesTheScreenAndTheFirstControl) {
    const ImageHeader h = read(gif, screen(200, 100) + control(50, 7) + control(9, 1) + descriptor(1, 1)).header;
    EXPECT_EQ(std::tuple(h.width, h.height, h.bytesPerRow, h.frameDelay, h.transparentIndex),
              std::tuple(200, 100, 200, 0.5f, 7));
    EXPECT_TRUE(h.widerThanTall && !h.bottomUp);
}

TEST_F(Gif, RefusesFilesWithoutAnImageOrWithAnImpossibleOne) {
    const std::pair<Bytes, int> cases[] = {
        {Bytes{'J'} + part(screen(1, 1), 1, 18) + descriptor(1, 1) + coded({1}), QV_FileHeaderDestroyed},
        {screen(1, 1) + kTrailer + descriptor(1, 1), QV_FileHeaderDestroyed},
        {screen(1, 1) + control(0, 0), QV_FileHeaderDestroyed},
        {screen(1, 1) + Bytes{0x21, 0xFE, 200, 1}, QV_FileHeaderDestroyed},
        {screen(1, 1) + descriptor(0, 1) + coded({1}), QV_FileHeaderDestroyed},
        {screen(1, 1) + descriptor(1, 0) + coded({1}), QV_FileHeaderDestroyed},
        {screen(0, 1) + descriptor(1, 1) + coded({1}), QV_FileHeaderDestroyed},
        {screen(1, 1) + descriptor(65535, 32769) + coded({1}), QV_OutOfMemory},
        {screen(65535, 65535) + descriptor(1, 1) + coded({1}), QV_OutOfMemory},
    };
    for (const auto& c : cases) EXPECT_EQ(read(gif, c.first).status, c.second) << "case " << &c - cases;
}

TEST_F(Gif, WritesWholeWordsOfCodesInSubBlocksOf254Bytes) {
    Image image = make_image(2, 2, QV_IMAGE_PALETTED, QV_PACKER_LZW);
    image.header.bytesPerRow = 3;
    image.pixels = {5, 5, 99, 5, 6};
    Bytes colours = image.palette;
    for (size_t i = 0; i < colours.size(); i += 3) std::swap(colours[i], colours[i + 2]);
    const Bytes codes = part(coded({256, 5, 258, 6, 257}, 8), 2, 6);
    EXPECT_EQ(written(gif, image), (Bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0xF7, 0, 0}) + colours +
                                       descriptor(2, 2) + (Bytes{8, 8}) + codes + Bytes(3) + kTrailer);
    EXPECT_EQ(written(gif, make_image(40, 40, QV_IMAGE_PALETTED, QV_PACKER_LZW))[13 + 768 + 11], 254);
}
