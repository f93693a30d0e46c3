#include <bit>
#include <map>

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

constexpr unsigned kCodeCount = 4096;

// The plain LZW coding: the longest string of the table, and that string with the pixel after it as a new entry. A full
// table is cleared, or kept as it is to the end.
Codes plain_lzw(const Bytes& pixels, uint8_t code_size, bool clears_full_table = true) {
    const unsigned clear = 1u << code_size;
    std::map<std::pair<unsigned, uint8_t>, unsigned> table;
    unsigned next = clear + 2;
    Codes codes{clear};
    for (size_t i = 0; i < pixels.size();) {
        unsigned prefix = pixels[i++];
        for (; i < pixels.size(); ++i) {
            const auto longer = table.find({prefix, pixels[i]});
            if (longer == table.end()) break;
            prefix = longer->second;
        }
        codes.push_back(prefix);
        if (i == pixels.size()) break;
        if (next < kCodeCount) {
            table[{prefix, pixels[i]}] = next++;
        } else if (clears_full_table) {
            codes.push_back(clear);
            table.clear();
            next = clear + 2;
        }
    }
    codes.push_back(clear + 1);
    return codes;
}

// The bytes of the sub-blocks from `start` on.
Bytes unblocked(const Bytes& blocks, size_t start) {
    Bytes bytes;
    for (size_t at = start; at < blocks.size() && blocks[at] != 0; at += 1 + blocks[at])
        bytes = bytes + part(blocks, at + 1, blocks[at]);
    return bytes;
}

enum class Pixels { Noise, ShortRuns, LongRuns };

// Pixels below 2 to the code size.
Bytes random_pixels(size_t count, uint8_t code_size, Pixels kind, std::mt19937& random) {
    const unsigned colours = 1u << code_size;
    const unsigned change_one_in = kind == Pixels::Noise ? 1 : kind == Pixels::ShortRuns ? 4 : 200;
    Bytes pixels(count);
    uint8_t pixel = 0;
    for (uint8_t& p : pixels) {
        if (random() % change_one_in == 0) pixel = random() % colours;
        p = pixel;
    }
    return pixels;
}

constexpr Pixels kKinds[] = {Pixels::Noise, Pixels::ShortRuns, Pixels::LongRuns};

}  // namespace

TEST_F(Gif, WritesTheCodesOfThePlainCodingOverRandomImages) {
    constexpr size_t kCodesStart = 13 + QV_IMAGE_PALETTE_BYTES + 10 + 1;  // after the screen, colours and image
    std::mt19937 random;
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 3}, {255, 2}, {300, 200}, {64, 1000}};
    for (const auto& [width, height] : sizes) {
        for (const Pixels kind : kKinds) {
            Image image = make_image(width, height, QV_IMAGE_PALETTED, QV_PACKER_LZW);
            image.pixels = random_pixels(image.pixels.size(), 8, kind, random);
            Bytes codes = unblocked(coded(plain_lzw(image.pixels, 8), 8), 1);
            codes.resize((codes.size() + 3) / 4 * 4);  // whole words
            EXPECT_EQ(unblocked(written(gif, image), kCodesStart), codes)
                << width << " x " << height << ", kind " << int(kind);
        }
    }
}

TEST_F(Gif, ReadsTheCodesOfEveryCodeSize) {
    constexpr size_t kWidth = 250, kHeight = 120;
    std::mt19937 random;
    for (uint8_t code_size = 1; code_size <= 8; ++code_size) {
        for (const Pixels kind : kKinds) {
            for (const bool clears_full_table : {true, false}) {
                const Bytes pixels = random_pixels(kWidth * kHeight, code_size, kind, random);
                const Bytes file = screen(kWidth, kHeight) + descriptor(kWidth, kHeight) +
                                   coded(plain_lzw(pixels, code_size, clears_full_table), code_size);
                EXPECT_EQ(read(gif, file).pixels, pixels) << "code size " << int{code_size} << ", kind " << int(kind)
                                                          << (clears_full_table ? ", cleared" : "");
            }
        }
    }
}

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
