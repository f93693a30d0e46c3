// The scaled blits with a depth test, a constant alpha or an alpha map, against values worked out by hand: a misreading
// that the library shared with the reference of blits_test.cpp would still show here.

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "tests/media/support/bitmaps.h"

namespace {

constexpr uint32_t k1Bit = QV_FORMAT_1BIT, kGrey = QV_FORMAT_GREY, kPaletted = QV_FORMAT_PALETTED;
constexpr uint32_t k555 = QV_FORMAT_555, k565 = QV_FORMAT_565, k24 = QV_FORMAT_24BIT;

struct Call {
    Bitmap *dst, *z_buffer, *src, *alpha_map, *z_map;
    int dx, dy, dw, dh, sx, sy, sw, sh;
    int alpha, z;  // z is the offset of a z map
};

using Blit = std::function<int(const Call&)>;

#define RECTS c.dx, c.dy, c.dw, c.dh, c.src, c.sx, c.sy, c.sw, c.sh
const std::map<std::string, Blit> kBlits = {
    {"ZBuffer", [](const Call& c) { return QV_bltStretchZBuffer(c.dst, c.z_buffer, RECTS, c.z); }},
    {"ZMap", [](const Call& c) { return QV_bltStretchZMap(c.dst, c.z_buffer, RECTS, c.z_map, c.z); }},
    {"TransparentZBuffer",
     [](const Call& c) { return QV_bltStretchTransparentZBuffer(c.dst, c.z_buffer, RECTS, c.z); }},
    {"TransparentZMap",
     [](const Call& c) { return QV_bltStretchTransparentZMap(c.dst, c.z_buffer, RECTS, c.z_map, c.z); }},
    {"Alpha", [](const Call& c) { return QV_bltStretchAlpha(c.dst, RECTS, c.alpha); }},
    {"AlphaZBuffer", [](const Call& c) { return QV_bltStretchAlphaZBuffer(c.dst, c.z_buffer, RECTS, c.alpha, c.z); }},
    {"AlphaZMap",
     [](const Call& c) { return QV_bltStretchAlphaZMap(c.dst, c.z_buffer, RECTS, c.alpha, c.z_map, c.z); }},
    {"TransparentAlpha", [](const Call& c) { return QV_bltStretchTransparentAlpha(c.dst, RECTS, c.alpha); }},
    {"TransparentAlphaZBuffer",
     [](const Call& c) { return QV_bltStretchTransparentAlphaZBuffer(c.dst, c.z_buffer, RECTS, c.alpha, c.z); }},
    {"TransparentAlphaZMap",
     [](const Call& c) { return QV_bltStretchTransparentAlphaZMap(c.dst, c.z_buffer, RECTS, c.alpha, c.z_map, c.z); }},
    {"Alphamap", [](const Call& c) { return QV_bltStretchAlphamap(c.dst, RECTS, c.alpha_map); }},
    {"AlphamapZBuffer",
     [](const Call& c) { return QV_bltStretchAlphamapZBuffer(c.dst, c.z_buffer, RECTS, c.alpha_map, c.z); }},
    {"AlphamapZMap",
     [](const Call& c) { return QV_bltStretchAlphamapZMap(c.dst, c.z_buffer, RECTS, c.alpha_map, c.z_map, c.z); }},
};
#undef RECTS

// Two source columns into one destination pixel: the scaled path, which takes the first column and its map bytes.
TEST(ScaledVariants, GiveTheirKnownValues) {
    const struct {
        const char* blit;
        uint32_t from, fresh, to, old;
        int alpha;      // also the byte of the alpha map
        int z, z_byte;  // z is the offset of a z map
        uint32_t stored, result, stored_after;
    } cases[] = {
        // Depth: equal passes; beyond the byte's range all pass or none; a passing depth stores its low byte.
        {"ZBuffer", kGrey, 9, kGrey, 1, 0, 7, 0, 7, 9, 7},
        {"ZBuffer", kGrey, 9, kGrey, 1, 0, 8, 0, 7, 1, 7},
        {"ZBuffer", kGrey, 9, kGrey, 1, 0, -1, 0, 0, 9, 255},
        {"ZBuffer", kGrey, 9, kGrey, 1, 0, 300, 0, 255, 1, 255},
        {"ZBuffer", k555, 0, k24, 0x123456, 0, 0, 0, 0, 0x070707, 0},
        {"ZMap", kGrey, 9, kGrey, 1, 0, -10, 5, 0, 9, 251},
        {"ZMap", kGrey, 9, kGrey, 1, 0, 6, 250, 255, 1, 255},
        // A transparent pixel leaves the z-buffer; 0x8000 is black only where it is converted.
        {"TransparentZBuffer", kGrey, 0, kGrey, 7, 0, 3, 0, 255, 7, 255},
        {"TransparentZBuffer", k555, 0x8000, k24, 0x123456, 0, 3, 0, 255, 0x123456, 255},
        {"TransparentZBuffer", k555, 0x8000, k555, 0x1234, 0, 3, 0, 255, 0x8000, 3},
        {"TransparentZMap", k555, 0x7FFF, k24, 0, 0, 0, 4, 9, 0xF8F8F8, 4},
        // The blend keeps the old value's weight, divides by 255 and widens short channels with ones.
        {"Alpha", kGrey, 200, kGrey, 100, 64, 0, 0, 0, 174, 0},
        {"Alpha", kGrey, 255, kGrey, 0, 128, 0, 0, 0, 127, 0},
        {"Alpha", kGrey, 0, kGrey, 255, 128, 0, 0, 0, 128, 0},
        {"Alpha", k555, 0x7FFF, k555, 0, 128, 0, 0, 0, 0x3DEF, 0},
        {"Alpha", k565, 0xFFFF, k565, 0, 128, 0, 0, 0, 0x7BEF, 0},
        {"Alpha", k555, 0x8421, k555, 0x8421, 255, 0, 0, 0, 0x0421, 0},
        {"Alpha", k555, 0x0020, k565, 0, 0, 0, 0, 0, 0x0060, 0},
        {"Alpha", k565, 0x0060, k555, 0, 0, 0, 0, 0, 0x0020, 0},
        {"Alpha", k555, 0x0001, k24, 0, 0, 0, 0, 0, 0x07070F, 0},
        {"Alpha", k24, 0xFF0000, kGrey, 0, 0, 0, 0, 0, 85, 0},
        {"Alpha", k565, 0xFFFF, kGrey, 0, 0, 0, 0, 0, 255, 0},
        {"Alpha", kGrey, 129, k1Bit, 0, 127, 0, 0, 0, 1, 0},
        {"Alpha", kGrey, 129, k1Bit, 0, 128, 0, 0, 0, 0, 0},
        {"Alpha", kGrey, 128, k1Bit, 1, 0, 0, 0, 0, 0, 0},
        {"AlphaZBuffer", kGrey, 200, kGrey, 100, 255, 4, 0, 9, 100, 4},
        {"AlphaZBuffer", kGrey, 200, k1Bit, 0, 200, 4, 0, 9, 0, 4},
        {"AlphaZMap", kGrey, 200, kGrey, 100, 0, -10, 5, 0, 200, 251},
        {"AlphaZMap", kGrey, 200, kGrey, 100, 0, 300, 0, 255, 100, 255},
        // With a key, short channels are widened with zeros.
        {"TransparentAlpha", k555, 0x0020, k565, 0, 0, 0, 0, 0, 0x0040, 0},
        {"TransparentAlpha", k555, 0x7FFF, k24, 0, 0, 0, 0, 0, 0xF8F8F8, 0},
        {"TransparentAlpha", k565, 0xFFFF, kGrey, 0, 0, 0, 0, 0, 249, 0},
        {"TransparentAlpha", k555, 0x8000, k555, 0x1234, 0, 0, 0, 0, 0, 0},
        {"TransparentAlpha", k555, 0x8000, k565, 0x1234, 0, 0, 0, 0, 0x1234, 0},
        {"TransparentAlpha", k1Bit, 1, k1Bit, 0, 127, 0, 0, 0, 1, 0},
        {"TransparentAlpha", k1Bit, 0, k1Bit, 1, 0, 0, 0, 0, 1, 0},
        {"TransparentAlpha", k1Bit, 1, k1Bit, 0, 128, 0, 0, 0, 0, 0},
        {"TransparentAlphaZBuffer", k565, 0, k24, 0x123456, 0, 3, 0, 255, 0x123456, 255},
        {"TransparentAlphaZBuffer", kGrey, 0, kGrey, 7, 0, 3, 0, 255, 7, 255},
        {"TransparentAlphaZBuffer", kGrey, 200, k1Bit, 1, 128, 3, 0, 255, 1, 3},
        {"TransparentAlphaZMap", kGrey, 200, kGrey, 100, 255, -10, 5, 0, 100, 251},
        // The alpha map's byte weighs the old value, through the same tables, without a case for 255.
        {"Alphamap", kGrey, 0, kGrey, 255, 254, 0, 0, 0, 254, 0},
        {"Alphamap", k555, 0x7FFF, k555, 0x8421, 255, 0, 0, 0, 0x0421, 0},
        {"Alphamap", k555, 0x0001, k24, 0x646464, 0, 0, 0, 0, 0x07070F, 0},
        {"Alphamap", kGrey, 129, k1Bit, 0, 127, 0, 0, 0, 1, 0},
        {"Alphamap", kGrey, 129, k1Bit, 0, 128, 0, 0, 0, 0, 0},
        {"AlphamapZBuffer", kGrey, 200, kGrey, 100, 255, 4, 0, 9, 100, 4},
        {"AlphamapZBuffer", kGrey, 200, kGrey, 100, 0, 5, 0, 4, 100, 4},
        {"AlphamapZMap", kGrey, 200, kGrey, 100, 128, -10, 5, 0, 149, 251},
    };
    for (const auto& c : cases) {
        const uint32_t other = c.from == k1Bit ? !c.fresh : c.fresh ^ 0x0101;
        const TestBitmap src = make_bitmap(2, 1, c.from, {c.fresh, other}), dst = make_bitmap(1, 1, c.to, {c.old});
        const TestBitmap z_buffer = make_bitmap(1, 1, kGrey, {c.stored});
        const TestBitmap z_map = make_bitmap(2, 1, kGrey, {static_cast<uint32_t>(c.z_byte), 0});
        const TestBitmap alpha_map = make_bitmap(2, 1, kGrey, {static_cast<uint32_t>(c.alpha), 255});
        Call call{};
        call.dst = dst.get(), call.z_buffer = z_buffer.get(), call.src = src.get(), call.alpha_map = alpha_map.get();
        call.z_map = z_map.get(), call.dw = call.dh = call.sh = 1, call.sw = 2, call.alpha = c.alpha, call.z = c.z;
        const std::string where = std::string(c.blit) + " from " + std::to_string(c.from) + " to " +
                                  std::to_string(c.to) + " alpha " + std::to_string(c.alpha);
        EXPECT_EQ(kBlits.at(c.blit)(call), QV_OK) << where;
        EXPECT_EQ(QV_getPixel(dst.get(), 0, 0), c.result) << where;
        EXPECT_EQ(QV_getPixel(z_buffer.get(), 0, 0), c.stored_after) << where;
    }
}

// The maps lie over the source and move with it: enlarged, each byte serves the pixels that its source pixel serves.
TEST(ScaledVariants, MapsAreSampledWithTheSource) {
    constexpr int kSourceX = 2;
    const TestBitmap src = make_bitmap(12, 2, kGrey, std::vector<uint32_t>(24, 200));
    // Row 0 of the maps, from column 2: weights 0, 255, 128, 64 and depths 10, 200, 0, 50; row 1 another.
    const TestBitmap alpha_map =
        make_bitmap(13, 2, kGrey, {9, 9, 0, 255, 128, 64, 9, 9, 9, 9, 9, 9, 9, 9, 9, 255, 255, 0, 0});
    const TestBitmap z_map = make_bitmap(14, 2, kGrey, {9, 9, 10, 200, 0, 50, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 255});
    const std::vector<uint32_t> first_row{200, 200, 100, 100, 149, 149, 174, 174},
        second_row{100, 100, 100, 100, 200, 200, 200, 200};
    std::vector<uint32_t> enlarged = first_row;
    enlarged.insert(enlarged.end(), first_row.begin(), first_row.end());
    for (int i = 0; i < 2; ++i) enlarged.insert(enlarged.end(), second_row.begin(), second_row.end());

    const TestBitmap dst = make_bitmap(8, 4, kGrey, std::vector<uint32_t>(32, 100));
    ASSERT_EQ(QV_bltStretchAlphamap(dst.get(), 0, 0, 8, 4, src.get(), kSourceX, 0, 4, 2, alpha_map.get()), QV_OK);
    EXPECT_EQ(pixels_of(dst.get()), enlarged);

    // Reduced, every second byte: columns 2, 4, 6 and 8 of the map.
    const TestBitmap reduced_map = make_bitmap(10, 1, kGrey, {9, 9, 0, 9, 255, 9, 128, 9, 64, 9});
    const TestBitmap small = make_bitmap(4, 1, kGrey, std::vector<uint32_t>(4, 100));
    ASSERT_EQ(QV_bltStretchAlphamap(small.get(), 0, 0, 4, 1, src.get(), kSourceX, 0, 8, 1, reduced_map.get()), QV_OK);
    EXPECT_EQ(pixels_of(small.get()), (std::vector<uint32_t>{200, 100, 149, 174}));

    // The z-buffer lies over the destination; the z map is sampled as the alpha map is.
    const TestBitmap depths_dst = make_bitmap(8, 2, kGrey, std::vector<uint32_t>(16, 1));
    const TestBitmap z_buffer = make_bitmap(9, 2, kGrey, std::vector<uint32_t>(18, 100));
    ASSERT_EQ(
        QV_bltStretchZMap(depths_dst.get(), z_buffer.get(), 0, 0, 8, 2, src.get(), kSourceX, 0, 4, 2, z_map.get(), 0),
        QV_OK);
    EXPECT_EQ(pixels_of(depths_dst.get()), (std::vector<uint32_t>{200, 200, 1, 1, 200, 200, 200, 200,  //
                                                                  200, 200, 200, 200, 1, 1, 200, 200}));
    EXPECT_EQ(pixels_of(z_buffer.get()), (std::vector<uint32_t>{10, 10, 100, 100, 0, 0, 50, 50, 100,  //
                                                                0, 0, 0, 0, 100, 100, 0, 0, 100}));
}

// Onto grey the palette gives its weighted grey; where colours are matched, equal ones go to the last index, and with
// a key it is the black entries that are skipped.
TEST(ScaledVariants, PalettedSourcesTakeTheirPath) {
    constexpr int kRed = 1, kBlack = 2;
    const TestBitmap src = make_bitmap(3, 1, kPaletted, {0, kRed, kBlack});
    std::memset(src->palette, 0, QV_PALETTE_BYTES);
    std::memset(src->palette, 255, 3);  // entry 0 is white
    src->palette[3 * kRed + 2] = 255;   // entry 1 pure red
    const TestBitmap grey = make_bitmap(4, 1, kGrey, {7, 7, 7, 7});
    ASSERT_EQ(QV_bltStretchAlpha(grey.get(), 0, 0, 4, 1, src.get(), kRed, 0, 2, 1, 0), QV_OK);
    EXPECT_EQ(pixels_of(grey.get()), (std::vector<uint32_t>{76, 76, 0, 0}));

    // The palette worker skips index 0, whatever its colour; the converting worker skips the black entries.
    const TestBitmap wide = make_bitmap(6, 1, k555, std::vector<uint32_t>(6, 0x1234));
    ASSERT_EQ(QV_bltStretchTransparentAlpha(wide.get(), 0, 0, 6, 1, src.get(), 0, 0, 3, 1, 0), QV_OK);
    EXPECT_EQ(pixels_of(wide.get()), (std::vector<uint32_t>{0x1234, 0x1234, 0x7C00, 0x7C00, 0, 0}));
    const TestBitmap bits = make_bitmap(6, 1, k1Bit, {0, 0, 1, 1, 1, 1});
    ASSERT_EQ(QV_bltStretchTransparentAlpha(bits.get(), 0, 0, 6, 1, src.get(), 0, 0, 3, 1, 0), QV_OK);
    EXPECT_EQ(pixels_of(bits.get()), (std::vector<uint32_t>{1, 1, 0, 0, 1, 1}));

    // Between two palettes with a depth test the colours are matched, not the indices copied.
    const TestBitmap dst = make_bitmap(6, 1, kPaletted, std::vector<uint32_t>(6, 3));
    std::memset(dst->palette, 0, QV_PALETTE_BYTES);
    for (const int index : {5, 9}) dst->palette[3 * index + 2] = 255;
    std::memset(dst->palette + 3 * 200, 255, 3);
    const TestBitmap z_buffer = make_bitmap(6, 1, kGrey, std::vector<uint32_t>(6, 255));
    ASSERT_EQ(QV_bltStretchTransparentZBuffer(dst.get(), z_buffer.get(), 0, 0, 6, 1, src.get(), 0, 0, 3, 1, 8), QV_OK);
    EXPECT_EQ(pixels_of(dst.get()), (std::vector<uint32_t>{200, 200, 9, 9, 3, 3}));
    EXPECT_EQ(pixels_of(z_buffer.get()), (std::vector<uint32_t>{8, 8, 8, 8, 255, 255}));
    ASSERT_EQ(QV_bltStretchZBuffer(dst.get(), z_buffer.get(), 0, 0, 6, 1, src.get(), 0, 0, 3, 1, 8), QV_OK);
    EXPECT_EQ(pixels_of(dst.get()), (std::vector<uint32_t>{200, 200, 9, 9, 255, 255}));
}

// Rows are drawn left to right, one pixel after the other: where the source lies under the destination, a pixel reads
// the ones drawn before it as they are now.
TEST(ScaledVariants, ASourceUnderItsDestinationIsReadAsDrawn) {
    const TestBitmap grey = make_bitmap(8, 1, kGrey, {10, 20, 30, 40, 50, 60, 70, 80});
    ASSERT_EQ(QV_bltStretchAlpha(grey.get(), 1, 0, 4, 1, grey.get(), 0, 0, 2, 1, 0), QV_OK);
    EXPECT_EQ(pixels_of(grey.get()), (std::vector<uint32_t>{10, 10, 10, 10, 10, 60, 70, 80}));

    const TestBitmap bits = make_bitmap(8, 1, k1Bit, {1});
    ASSERT_EQ(QV_bltStretchTransparentAlpha(bits.get(), 1, 0, 3, 1, bits.get(), 0, 0, 3, 1, 0), QV_OK);
    EXPECT_EQ(pixels_of(bits.get()), (std::vector<uint32_t>{1, 1, 1, 1, 0, 0, 0, 0}));

    // A packed bitmap is drawn through a copy, and reads its rows as they were.
    const TestBitmap plain = make_bitmap(8, 1, kGrey, {10, 20, 30, 40, 50, 60, 70, 80});
    const TestBitmap packed = converted(plain.get(), kGrey | QV_PACKED);
    ASSERT_EQ(QV_bltStretchAlpha(packed.get(), 1, 0, 4, 1, packed.get(), 0, 0, 2, 1, 0), QV_OK);
    EXPECT_EQ(pixels_of(packed.get()), (std::vector<uint32_t>{10, 10, 10, 20, 20, 60, 70, 80}));
}

// The checks run in a fixed order, before anything is locked or drawn.
TEST(ScaledVariants, RefuseInTheOrderOfTheirChecks) {
    const TestBitmap dst = make_bitmap(8, 2, k565), paletted = make_bitmap(8, 2, kPaletted);
    const TestBitmap src = make_bitmap(8, 2, k565, std::vector<uint32_t>(16, 0x1234));
    const TestBitmap grey = make_bitmap(8, 2, kGrey), packed = make_bitmap(8, 2, kGrey | QV_PACKED);
    const TestBitmap wide = make_bitmap(8, 2, k24);
    const struct {
        const char* blit;
        std::function<void(Call&)> spoil;
        int status;
    } cases[] = {
        {"TransparentZMap", [](Call& c) { c.z_map = nullptr; }, QV_IllegalParameter},
        {"Alphamap", [](Call& c) { c.alpha_map = nullptr, c.sx = -1; }, QV_IllegalParameter},
        {"AlphaZMap", [](Call& c) { c.dy = 1; }, QV_CoordinateOutOfRange},
        {"Alpha", [](Call& c) { c.alpha = -1; }, QV_AlphaValueOutOfRange},
        {"TransparentAlpha", [](Call& c) { c.alpha = 256; }, QV_AlphaValueOutOfRange},
        {"AlphaZBuffer", [](Call& c) { c.alpha = c.z = 300; }, QV_ZValueOutOfRange},
        {"AlphamapZBuffer", [&](Call& c) { c.z = -1, c.z_buffer = packed.get(); }, QV_ZValueOutOfRange},
        {"TransparentAlphaZBuffer", [&](Call& c) { c.alpha = 300, c.z_buffer = packed.get(); },
         QV_AlphaValueOutOfRange},
        {"AlphaZMap", [](Call& c) { c.z = INT_MIN; }, QV_OK},
        {"ZBuffer", [&](Call& c) { c.z = 256, c.z_buffer = wide.get(); }, QV_IllegalZBufferFormat},
        {"AlphaZMap", [&](Call& c) { c.z_map = packed.get(); }, QV_IllegalZBufferFormat},
        {"AlphamapZMap", [&](Call& c) { c.z_map = wide.get(), c.alpha_map = packed.get(); }, QV_IllegalZBufferFormat},
        {"Alphamap", [&](Call& c) { c.alpha_map = packed.get(), c.dst = paletted.get(); }, QV_IllegalAlphamapFormat},
        {"Alphamap", [&](Call& c) { c.alpha_map = wide.get(); }, QV_IllegalAlphamapFormat},
        {"Alphamap", [&](Call& c) { c.dst = paletted.get(); }, QV_ColorFormatNotSupported},
        {"TransparentAlphaZMap", [&](Call& c) { c.dst = c.src = paletted.get(); }, QV_ColorFormatNotSupported},
    };
    for (const auto& [blit, spoil, status] : cases) {
        const TestBitmap alpha_map = make_bitmap(8, 2, kGrey, std::vector<uint32_t>(16, 0));
        const TestBitmap z_buffer = make_bitmap(8, 2, kGrey, std::vector<uint32_t>(16, 255));
        Call call{dst.get(), z_buffer.get(), src.get(), alpha_map.get(), grey.get(), 0, 0, 8, 2, 0, 0, 4, 1, 0, 0};
        spoil(call);
        EXPECT_EQ(kBlits.at(blit)(call), status) << blit;
        const uint32_t drawn = status == QV_OK ? 0x1234 : 0;
        EXPECT_EQ(pixels_of(dst.get()), std::vector<uint32_t>(16, drawn)) << blit;
        for (Bitmap* bitmap : {dst.get(), src.get(), paletted.get(), grey.get(), packed.get(), wide.get()})
            EXPECT_EQ(bitmap->lockCount, 0u) << blit;
        if (status == QV_OK) QV_fillRect(dst.get(), 0, 0, 8, 2, 0);
    }
}

}  // namespace
