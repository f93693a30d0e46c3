#include <gmock/gmock.h>

#include <climits>
#include <utility>

#include "tests/media/support/bitmaps.h"

namespace {

using testing::ElementsAre;

TEST(Bitmap, RowsAreRoundedToWords) {
    EXPECT_EQ(make_bitmap(33, 1, QV_FORMAT_1BIT)->pitch, 8);
    EXPECT_EQ(make_bitmap(5, 1, QV_FORMAT_24BIT)->pitch, 16);
    EXPECT_EQ(make_bitmap(1, 1, QV_FORMAT_555)->pitch, 4);
}

TEST(Bitmap, RefusesWhatItCannotStore) {
    const struct {
        int width, height;
        uint32_t format;
        int status;
    } cases[] = {
        {0, 1, QV_FORMAT_GREY, QV_IllegalParameter},
        {10923, 1, QV_FORMAT_24BIT, QV_IllegalParameter},
        {30000, INT_MAX, QV_FORMAT_GREY, QV_IllegalParameter},
        {8, 8, QV_PACKED, QV_PackerTypeNotSupported},
        {8, 8, 0x25, QV_PackerTypeNotSupported},
        {8, 8, 1, QV_OutOfMemory},
    };
    for (const auto& c : cases) {
        Bitmap* made = nullptr;
        EXPECT_EQ(QV_createBitmap(&made, c.width, c.height, c.format, 0, 0, builtin_methods()), c.status)
            << c.width << ' ' << c.format;
        EXPECT_EQ(made, nullptr);
    }
}

TEST(Bitmap, PackedRowsAreMeasuredAndClonedInAnyOrder) {
    int32_t size = 0;
    EXPECT_EQ(QV_getBitmapSize(make_bitmap(300, 2, QV_PACKED | QV_FORMAT_555).get(), &size), QV_OK);
    EXPECT_EQ(size, 21);

    const TestBitmap packed = make_bitmap(1, 5, QV_PACKED | QV_FORMAT_24BIT, {1, 2, 3, 4, 5});
    std::swap(packed->rowOffsets[0], packed->rowOffsets[4]);
    Bitmap* clone = nullptr;
    ASSERT_EQ(QV_cloneBitmap(&clone, packed.get(), builtin_methods()), QV_OK);
    EXPECT_THAT(pixels_of(TestBitmap(clone).get()), ElementsAre(5, 2, 3, 4, 1));
}

TEST(Bitmap, NewPackedRowsAreZeroRunsAStrideApart) {
    const TestBitmap wide = make_bitmap(300, 2, QV_PACKED | QV_FORMAT_555);
    EXPECT_EQ(wide->pitch, 0);
    EXPECT_THAT(std::vector(wide->rowOffsets, wide->rowOffsets + 2), ElementsAre(0u, 12u));
    EXPECT_THAT(std::vector(wide->pixels, wide->pixels + 9), ElementsAre(0x81, 0, 0, 0x81, 0, 0, 0xD5, 0, 0));
    EXPECT_THAT(pixels_of(wide.get()), testing::Each(0u));
    for (const int width : {1, 128}) {
        const TestBitmap narrow = make_bitmap(width, 1, QV_PACKED | QV_FORMAT_GREY);
        EXPECT_THAT(std::vector(narrow->pixels, narrow->pixels + 3), ElementsAre(width == 1 ? 0x00 : 0x81, 0, 0))
            << width;
    }
}

TEST(Bitmap, TakesOverOrBorrowsOnlyWhatTheDescriptorNames) {
    Bitmap descriptor{};
    descriptor.width = 2;
    descriptor.height = 2;
    descriptor.format = QV_FORMAT_PALETTED;
    uint8_t pixels[12] = {};
    descriptor.pixels = pixels;
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createFromData(&made, &descriptor, true, builtin_methods()), QV_OK);
    EXPECT_EQ(made->pitch, 4);
    EXPECT_EQ(made->borrowedFlags, QV_BORROWED_PIXELS) << "its own palette is not borrowed";
    EXPECT_NE(made->palette, nullptr);
    EXPECT_EQ(QV_deleteBitmap(made), QV_OK);

    descriptor.format = QV_FORMAT_GREY;
    descriptor.pixels = static_cast<uint8_t*>(memba_alloc(12));
    ASSERT_EQ(QV_createFromData(&made, &descriptor, false, builtin_methods()), QV_OK);
    EXPECT_EQ(made->borrowedFlags, 0u);
    EXPECT_EQ(made->palette, nullptr);
    EXPECT_EQ(QV_deleteBitmap(made), QV_OK);
}

TEST(Bitmap, LockCountStopsAtBothEnds) {
    const TestBitmap bitmap = make_bitmap(1, 1, QV_FORMAT_GREY);
    EXPECT_EQ(QV_unlock(bitmap.get()), QV_OK);
    EXPECT_EQ(bitmap->lockCount, 0u);
    bitmap->lockCount = UINT32_MAX;
    EXPECT_EQ(QV_lock(bitmap.get()), QV_OK);
    EXPECT_EQ(bitmap->lockCount, UINT32_MAX);
    bitmap->lockCount = 0;
    uint8_t* pixels = std::exchange(bitmap->pixels, nullptr);
    EXPECT_EQ(QV_lock(bitmap.get()), QV_BitmapDestroyed);
    bitmap->pixels = pixels;
}

TEST(Bitmap, WritingToBorrowedPackedRowsLeavesTheLenderAlone) {
    const TestBitmap lender = make_bitmap(4, 2, QV_PACKED | QV_FORMAT_GREY, {0, 0, 0, 0, 9, 9, 9, 9});
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createFromData(&made, lender.get(), true, builtin_methods()), QV_OK);
    const TestBitmap borrower(made);
    EXPECT_EQ(QV_setPixel(made, 1, 0, 5), QV_OK);
    EXPECT_THAT(std::vector(made->pixels, made->pixels + 5), ElementsAre(0x01, 0x00, 0x05, 0xFF, 0x00));
    EXPECT_EQ(made->borrowedFlags, 0u);
    EXPECT_THAT(pixels_of(lender.get()), ElementsAre(0, 0, 0, 0, 9, 9, 9, 9));
}

TEST(Bitmap, DeletingFreesNothingWhenStorageIsDestroyed) {
    const TestBitmap bitmap = make_bitmap(1, 1, QV_FORMAT_PALETTED);
    bitmap->cacheGrey = destroyed_pointer<uint8_t>();
    EXPECT_EQ(QV_deleteBitmap(bitmap.get()), QV_PaletteDestroyed);
    bitmap->cacheGrey = nullptr;
}

TEST(Palette, CachesFollowThePaletteAndOwnBlocksAreKept) {
    uint8_t palette[QV_PALETTE_BYTES] = {0x12, 0xFF, 0x80, 159, 159, 159};
    uint16_t cache15[256] = {}, cache16[256] = {};
    uint8_t grey[256] = {};
    const TestBitmap bitmap = make_bitmap(1, 1, QV_FORMAT_PALETTED);
    ASSERT_EQ(QV_setPaletteReference(bitmap.get(), bitmap->palette, cache15, cache16, grey), QV_OK);
    EXPECT_FALSE(bitmap->borrowedFlags & QV_BORROWED_PALETTE);
    ASSERT_EQ(QV_setPalette(bitmap.get(), palette), QV_OK);
    EXPECT_EQ(cache15[0], 16 << 10 | 31 << 5 | 2);
    EXPECT_EQ(cache16[0], 16 << 11 | 63 << 5 | 2);
    EXPECT_THAT(std::vector(grey, grey + 2), ElementsAre(182, 158));

    void* alone = nullptr;
    EXPECT_EQ(QV_createCachedPalette(&alone, palette, QV_FORMAT_24BIT), QV_IllegalParameter);
    ASSERT_EQ(QV_createCachedPalette(&alone, palette, QV_PACKED | QV_FORMAT_555), QV_OK);
    EXPECT_EQ(*static_cast<uint16_t*>(alone), cache15[0]);
    memba_free(alone);
}

TEST(Palette, ReferencingWithoutCachesLetsBlitsBuildOwnedOnes) {
    const TestBitmap paletted = make_bitmap(1, 1, QV_FORMAT_PALETTED), target = make_bitmap(1, 1, QV_FORMAT_565);
    uint8_t shared[QV_PALETTE_BYTES] = {0x12, 0xFF, 0x80};
    ASSERT_EQ(QV_bltCopy(target.get(), 0, 0, paletted.get(), 0, 0, 1, 1), QV_OK);
    ASSERT_NE(paletted->cache16, nullptr);
    ASSERT_EQ(QV_setPaletteReference(paletted.get(), shared, nullptr, nullptr, nullptr), QV_OK);
    EXPECT_EQ(paletted->cache16, nullptr);
    EXPECT_EQ(paletted->borrowedFlags, QV_BORROWED_PALETTE);
    ASSERT_EQ(QV_bltCopy(target.get(), 0, 0, paletted.get(), 0, 0, 1, 1), QV_OK);
    EXPECT_NE(paletted->cache16, nullptr);
    EXPECT_EQ(paletted->borrowedFlags, QV_BORROWED_PALETTE);
    EXPECT_EQ(QV_getPixel(target.get(), 0, 0), 16 << 11 | 63 << 5 | 2);
}

TEST(Pixels, BlendAsTheExportedTablesDo) {
    EXPECT_EQ(Alpha8BPP_DivTable[Alpha8BPP_Color8BPP_Inverse[128][200] + Alpha8BPP_Color8BPP[128][100]], 149);
    EXPECT_EQ(Alpha8BPP_Color16BPP_Inverse[0][63], 16065);
    EXPECT_EQ(Alpha8BPP_DivTable[65535], 1);
    const struct {
        uint32_t format, old, colour;
        int alpha, result;
    } cases[] = {
        {QV_FORMAT_GREY, 100, 200, 128, 149},
        {QV_PACKED | QV_FORMAT_GREY, 100, 200, 255, 100},
        {QV_FORMAT_565, 0, 0xFFFF, 128, 0x7BEF},
        {QV_FORMAT_555, 0x8000, 0xFFFF, 0, 0x7FFF},
        {QV_FORMAT_1BIT, 0, 3, 127, 1},
        {QV_FORMAT_1BIT, 0, 1, 128, 0},
        {QV_FORMAT_24BIT, 0x640000, 0xC800FF, 128, 0x95007F},
    };
    for (const auto& c : cases) {
        const TestBitmap bitmap = make_bitmap(2, 1, c.format, {0, c.old});
        EXPECT_EQ(QV_setPixelAlpha(bitmap.get(), 1, 0, c.colour, c.alpha), QV_OK);
        EXPECT_THAT(pixels_of(bitmap.get()), ElementsAre(0, c.result)) << c.format;
    }
}

TEST(Pixels, DepthTestPassesTiesAndStaysInsideTheBuffer) {
    const TestBitmap bitmap = make_bitmap(3, 1, QV_FORMAT_565), depths = make_bitmap(2, 1, QV_FORMAT_GREY, {10, 10});
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), depths.get(), 0, 0, 0xF800, 10), QV_OK);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), depths.get(), 1, 0, 0xF800, 11), QV_OK);
    EXPECT_EQ(QV_setPixelAlphaZBuffer(bitmap.get(), depths.get(), 1, 0, 1, 255, 0), QV_OK);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), depths.get(), 2, 0, 1, 0), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), bitmap.get(), 0, 0, 1, 0), QV_IllegalZBufferFormat);
    EXPECT_EQ(QV_setPixelAlphaZBuffer(bitmap.get(), depths.get(), 0, 0, 1, 300, -1), QV_ZValueOutOfRange);
    EXPECT_THAT(pixels_of(bitmap.get()), ElementsAre(0xF800, 0, 0));
    EXPECT_THAT(pixels_of(depths.get()), ElementsAre(10, 10));
}

TEST(MoveRect, SurvivesOverlapAndOddSizes) {
    for (uint32_t format : {+QV_FORMAT_GREY, QV_PACKED | QV_FORMAT_24BIT}) {
        const TestBitmap bitmap = make_bitmap(3, 3, format, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        EXPECT_EQ(QV_moveRect(bitmap.get(), 1, 1, 0, 0, 2, 2), QV_OK);
        EXPECT_EQ(QV_moveRect(bitmap.get(), 0, 0, 1, 1, -5, 2), QV_OK);
        EXPECT_EQ(QV_moveRect(bitmap.get(), 0, 0, 1, 0, INT_MAX, 1), QV_CoordinateOutOfRange);
        EXPECT_THAT(pixels_of(bitmap.get()), ElementsAre(1, 2, 3, 4, 1, 2, 7, 4, 5));
    }
    EXPECT_EQ(QV_moveRect(make_bitmap(8, 1, QV_FORMAT_1BIT).get(), 0, 0, 1, 0, 2, 1), QV_ColorFormatNotSupported);
}

TEST(MethodTable, TakesOnlyWhatTheDriverItselfDefines) {
    BitmapMethodTable table;
    ASSERT_TRUE(QV_getBitmapInterface(&table, TEST_DRIVER, "QV", true));
    EXPECT_EQ(table.getDriverTechnology(), 7);
    EXPECT_EQ(table.createBitmap, nullptr);

    ASSERT_TRUE(QV_getBitmapInterface(&table, TEST_DRIVER, "TEST", false));
    EXPECT_EQ(table.createBitmap, QV_createBitmap);
    Bitmap* made = nullptr;
    ASSERT_EQ(table.createBitmap(&made, 1, 1, QV_FORMAT_GREY, 0, 0, &table), QV_OK);
    EXPECT_EQ(QV_setPixel(made, 0, 0, 1), QV_LockFailed);
    table.deleteBitmap(made);

    EXPECT_FALSE(QV_getBitmapInterface(&table, "no such library", "QV", false));
    EXPECT_EQ(table.version, QV_VERSION);
    EXPECT_EQ(table.lock, nullptr);
    EXPECT_FALSE(QV_getBitmapInterface(nullptr, nullptr, nullptr, false));
}

}  // namespace
