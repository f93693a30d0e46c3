#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <functional>
#include <utility>

#include "tests/media/support/bitmaps.h"
#include "tests/media/support/watched_heap.h"

namespace {

using testing::ElementsAre;

// A copy into 5-6-5 builds the paletted source's cache for that format.
int build_cache_through_a_blit(Bitmap* paletted) {
    const TestBitmap target = make_bitmap(1, 1, QV_FORMAT_565);
    return QV_bltCopy(target.get(), 0, 0, paletted, 0, 0, 1, 1);
}

TEST(Bitmap, RowsAreRoundedToWords) {
    EXPECT_EQ(make_bitmap(33, 1, QV_FORMAT_1BIT)->pitch, 8);
    EXPECT_EQ(make_bitmap(5, 1, QV_FORMAT_24BIT)->pitch, 16);
    EXPECT_EQ(make_bitmap(1, 1, QV_FORMAT_555)->pitch, 4);
}

TEST(Bitmap, BytesPerPixelFollowTheLowFourBitsOnly) {
    const int expected[16] = {0x2000, 0, 0, 0x10000, 0x10000, 0x20000, 0x20000, 0x30000};
    for (uint32_t format = 0; format < 16; ++format) {
        EXPECT_EQ(QV_getBytesPerPixel(format), expected[format]) << format;
        EXPECT_EQ(QV_getBytesPerPixel(QV_PACKED | format), expected[format]) << format;
    }
}

TEST(Bitmap, ConstructorsRefuseANewerTableBeforeAllocating) {
    BitmapMethodTable newer = *builtin_methods();
    newer.version = QV_VERSION + 1;
    const TestBitmap source = make_bitmap(1, 1, QV_FORMAT_GREY);
    Bitmap* made = nullptr;
    EXPECT_EQ(QV_createBitmap(&made, 1, 1, QV_FORMAT_GREY, 0, 0, &newer), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(QV_createBitmap(&made, 0, 1, QV_FORMAT_GREY, 0, 0, &newer), QV_IllegalParameter);
    EXPECT_EQ(QV_createFromData(&made, source.get(), true, &newer), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(QV_cloneBitmap(&made, source.get(), &newer), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(QV_cloneBitmap(nullptr, source.get(), builtin_methods()), QV_IllegalParameter);
    EXPECT_EQ(made, nullptr);
}

TEST(Bitmap, CloneCopiesPixelsPaletteAndUserWordsButNoCaches) {
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createBitmap(&made, 3, 2, QV_FORMAT_PALETTED, 11, 22, builtin_methods()), QV_OK);
    const TestBitmap source(made);
    for (int i = 0; i < 6; ++i) QV_setPixel(made, i % 3, i / 3, 40 + i);
    uint8_t palette[QV_PALETTE_BYTES] = {1, 2, 3};
    ASSERT_EQ(QV_setPalette(made, palette), QV_OK);
    ASSERT_EQ(build_cache_through_a_blit(made), QV_OK);
    ASSERT_EQ(QV_cloneBitmap(&made, source.get(), builtin_methods()), QV_OK);
    const TestBitmap clone(made);
    EXPECT_EQ(source->lockCount, 0u);
    EXPECT_EQ(clone->pitch, 4);
    EXPECT_EQ(clone->userWord1, 11u);
    EXPECT_EQ(clone->userWord2, 22u);
    EXPECT_THAT(pixels_of(clone.get()), ElementsAre(40, 41, 42, 43, 44, 45));
    EXPECT_NE(clone->palette, source->palette);
    EXPECT_THAT(std::vector(clone->palette, clone->palette + 4), ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(clone->cache16, nullptr);
    EXPECT_EQ(clone->borrowedFlags, 0u);

    uint8_t* palette_block = std::exchange(source->palette, destroyed_pointer<uint8_t>());
    EXPECT_EQ(QV_cloneBitmap(&made, source.get(), builtin_methods()), QV_PaletteDestroyed);
    EXPECT_EQ(source->lockCount, 0u) << "a failed clone unlocks its source";
    source->palette = palette_block;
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

// Storage that fails the pointer checks is never read or called through: a table gives 5, row offsets 0x2001.
TEST(Bitmap, DestroyedTablesAndRowOffsetsAreNotUsed) {
    const TestBitmap plain = make_bitmap(4, 2, QV_FORMAT_GREY, {1, 2, 3, 4});
    const TestBitmap packed = make_bitmap(4, 2, QV_PACKED | QV_FORMAT_GREY, {1, 2, 3, 4});
    Bitmap* made = nullptr;
    const BitmapMethodTable* methods = std::exchange(plain->methods, destroyed_pointer<BitmapMethodTable>());
    EXPECT_EQ(QV_cloneBitmap(&made, plain.get(), builtin_methods()), QV_MethodTableDestroyed);
    EXPECT_EQ(QV_moveRect(plain.get(), 1, 0, 0, 0, 2, 1), QV_MethodTableDestroyed);
    plain->methods = methods;

    uint32_t* offsets = std::exchange(packed->rowOffsets, destroyed_pointer<uint32_t>());
    EXPECT_EQ(QV_cloneBitmap(&made, packed.get(), builtin_methods()), QV_BitmapDestroyed);
    EXPECT_EQ(QV_setPixel(packed.get(), 0, 0, 5), QV_BitmapDestroyed);
    EXPECT_EQ(QV_moveRect(packed.get(), 1, 0, 0, 0, 2, 1), QV_BitmapDestroyed);
    packed->rowOffsets = offsets;
    EXPECT_EQ(made, nullptr);
    EXPECT_THAT(pixels_of(plain.get()), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0));
    EXPECT_THAT(pixels_of(packed.get()), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0));
}

TEST(Bitmap, AConstructorWithoutMemoryLeavesNothingBehind) {
    const TestBitmap packed = make_bitmap(3, 2, QV_PACKED | QV_FORMAT_PALETTED, {1, 2, 3});
    Bitmap descriptor{};
    descriptor.width = descriptor.height = 1;
    descriptor.format = QV_FORMAT_PALETTED;
    descriptor.pixels = packed->pixels;
    const struct {
        const char* name;
        int blocks;  // that a successful call allocates
        std::function<int(Bitmap**)> make;
    } constructors[] = {
        {"create", 4,
         [](Bitmap** out) {
             return QV_createBitmap(out, 3, 2, QV_PACKED | QV_FORMAT_PALETTED, 0, 0, builtin_methods());
         }},
        {"from data", 2, [&](Bitmap** out) { return QV_createFromData(out, &descriptor, true, builtin_methods()); }},
        {"clone", 5, [&](Bitmap** out) { return QV_cloneBitmap(out, packed.get(), builtin_methods()); }},
    };
    for (const auto& constructor : constructors) {
        for (int granted = 0; granted < constructor.blocks; ++granted) {
            const int live = heap.live_blocks;
            Bitmap* made = nullptr;
            heap.successes_before_failure = granted;
            EXPECT_EQ(constructor.make(&made), QV_OutOfMemory) << constructor.name << ' ' << granted;
            heap.successes_before_failure = WatchedHeap::kNever;
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(heap.live_blocks, live) << constructor.name << ' ' << granted;
        }
        Bitmap* made = nullptr;
        const int live = heap.live_blocks;
        heap.successes_before_failure = constructor.blocks;
        ASSERT_EQ(constructor.make(&made), QV_OK) << constructor.name;
        heap.successes_before_failure = WatchedHeap::kNever;
        EXPECT_EQ(QV_deleteBitmap(made), QV_OK);
        EXPECT_EQ(heap.live_blocks, live) << constructor.name;
    }
    EXPECT_EQ(packed->lockCount, 0u);
}

TEST(Bitmap, APackedBitmapKeepsItsRowsWhenTheirNewBlockIsRefused) {
    const TestBitmap packed = make_bitmap(4, 2, QV_PACKED | QV_FORMAT_565, {1, 2, 3, 4, 5, 6, 7, 8});
    const uint8_t* rows = packed->pixels;
    // The plain copy's record and pixels, the work area and the row offsets; then the packed rows.
    constexpr int kBlocksBeforeTheRows = 4;
    for (int granted = 0; granted <= kBlocksBeforeTheRows; ++granted) {
        const int live = heap.live_blocks;
        heap.successes_before_failure = granted;
        const int status = QV_setPixel(packed.get(), 0, 0, 9);
        heap.successes_before_failure = WatchedHeap::kNever;
        EXPECT_EQ(status, QV_OutOfMemory) << granted;
        EXPECT_EQ(heap.live_blocks, live) << granted;
    }
    EXPECT_EQ(packed->pixels, rows);
    EXPECT_EQ(packed->lockCount, 0u);
    EXPECT_THAT(pixels_of(packed.get()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(QV_setPixel(packed.get(), 0, 0, 9), QV_OK);
    EXPECT_THAT(pixels_of(packed.get()), ElementsAre(9, 2, 3, 4, 5, 6, 7, 8));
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

TEST(Palette, ASharedPaletteChangesForEverySharer) {
    const TestBitmap first = make_bitmap(1, 1, QV_FORMAT_PALETTED), second = make_bitmap(1, 1, QV_FORMAT_PALETTED);
    uint8_t shared[QV_PALETTE_BYTES] = {};
    uint16_t cache16[256] = {};
    ASSERT_EQ(QV_setPaletteReference(first.get(), shared, nullptr, cache16, nullptr), QV_OK);
    ASSERT_EQ(QV_setPaletteReference(second.get(), shared, nullptr, nullptr, nullptr), QV_OK);
    EXPECT_EQ(first->borrowedFlags, QV_BORROWED_PALETTE | QV_BORROWED_CACHE16);
    static const uint8_t white[QV_PALETTE_BYTES] = {255, 255, 255};  // read-only
    ASSERT_EQ(QV_setPalette(second.get(), white), QV_OK);
    EXPECT_EQ(first->palette[2], 255);
    EXPECT_EQ(cache16[0], 0u) << "only the bitmap whose palette was set rebuilds its caches";
    ASSERT_EQ(QV_setPalette(first.get(), white), QV_OK);
    EXPECT_EQ(first->cache16, cache16);
    EXPECT_EQ(cache16[0], 0xFFFF);

    void* grey = nullptr;
    ASSERT_EQ(QV_createCachedPalette(&grey, white, QV_FORMAT_GREY), QV_OK);
    EXPECT_EQ(*static_cast<uint8_t*>(grey), 255);
    memba_free(grey);
}

TEST(Palette, RefusesWhatIsNotPalettedOrCannotBeReached) {
    const TestBitmap grey = make_bitmap(1, 1, QV_FORMAT_GREY), paletted = make_bitmap(1, 1, QV_FORMAT_PALETTED);
    uint8_t palette[QV_PALETTE_BYTES] = {};
    EXPECT_EQ(QV_setPalette(grey.get(), palette), QV_ColorFormatNotSupported);
    EXPECT_EQ(QV_setPalette(paletted.get(), nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_setPaletteReference(grey.get(), palette, nullptr, nullptr, nullptr), QV_ColorFormatNotSupported);
    EXPECT_EQ(QV_setPaletteReference(paletted.get(), palette, nullptr, destroyed_pointer<uint16_t>(), nullptr),
              QV_IllegalParameter);
    EXPECT_EQ(paletted->borrowedFlags, 0u);
    uint8_t* own = std::exchange(paletted->palette, destroyed_pointer<uint8_t>());
    EXPECT_EQ(QV_setPalette(paletted.get(), palette), QV_PaletteDestroyed);
    EXPECT_EQ(QV_setPaletteReference(paletted.get(), palette, nullptr, nullptr, nullptr), QV_PaletteDestroyed);
    paletted->palette = own;
    void* cache = nullptr;
    EXPECT_EQ(QV_createCachedPalette(&cache, nullptr, QV_FORMAT_565), QV_IllegalParameter);
    EXPECT_EQ(QV_createCachedPalette(&cache, palette, QV_FORMAT_PALETTED), QV_IllegalParameter);
    EXPECT_EQ(cache, nullptr);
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

// A bitmap's own block handed to it again, for any field, is kept and stays its own; each is freed once, with the
// bitmap.
TEST(Palette, OwnBlocksGivenForOtherFieldsAreKeptAndStillOwned) {
    const int before = heap.live_blocks;
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createBitmap(&made, 1, 1, QV_FORMAT_PALETTED, 0, 0, builtin_methods()), QV_OK);
    std::fill_n(made->pixels, made->pitch, 0);
    ASSERT_EQ(build_cache_through_a_blit(made), QV_OK);  // builds an owned 5-6-5 cache
    uint16_t* const own16 = made->cache16;
    uint8_t lent[QV_PALETTE_BYTES] = {0x12, 0xFF, 0x80};
    const int with_cache = heap.live_blocks;

    ASSERT_EQ(QV_setPaletteReference(made, lent, own16, nullptr, nullptr), QV_OK);
    EXPECT_EQ(made->palette, lent);
    EXPECT_EQ(made->cache15, own16);
    EXPECT_EQ(made->cache16, nullptr);
    EXPECT_EQ(made->borrowedFlags, QV_BORROWED_PALETTE) << "the 5-6-5 block is still the bitmap's, now as cache15";
    EXPECT_EQ(heap.live_blocks, with_cache - 1) << "only the old palette is freed";

    ASSERT_EQ(QV_setPalette(made, lent), QV_OK);
    EXPECT_EQ(own16[0], 16 << 10 | 31 << 5 | 2) << "refilled in place as a 5-5-5 cache";

    // The same own block for two fields: the first owns it, the second borrows it.
    ASSERT_EQ(QV_setPaletteReference(made, lent, own16, own16, nullptr), QV_OK);
    EXPECT_EQ(made->cache16, own16);
    EXPECT_EQ(made->borrowedFlags, QV_BORROWED_PALETTE | QV_BORROWED_CACHE16);
    EXPECT_EQ(heap.live_blocks, with_cache - 1);

    EXPECT_EQ(QV_deleteBitmap(made), QV_OK);
    EXPECT_EQ(heap.live_blocks, before);
}

TEST(AlphaTables, HoldExactProductsAndTruncatedQuotients) {
    EXPECT_EQ(Alpha8BPP_Color8BPP[255][255], 255 * 255);
    EXPECT_EQ(Alpha8BPP_Color8BPP_Inverse[0][200], 51000);
    EXPECT_EQ(Alpha8BPP_Color15BPP[128][31], 3968);
    EXPECT_EQ(Alpha8BPP_Color15BPP_Inverse[1][31], 254 * 31);
    EXPECT_EQ(Alpha8BPP_Color16BPP[255][63], 255 * 63);
    for (int level = 0; level < 256; ++level) EXPECT_EQ(Alpha8BPP_Color8BPP_Inverse[255][level], 0);
    const std::pair<int, int> quotients[] = {{254, 0},       {255, 1},  {255 * 255, 255}, {256 * 255 - 1, 255},
                                             {256 * 255, 0}, {65535, 1}};
    for (const auto& [sum, quotient] : quotients) EXPECT_EQ(Alpha8BPP_DivTable[sum], quotient) << sum;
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

TEST(Pixels, APackedPalettedBitmapBlendsThroughItsOwnPalette) {
    const TestBitmap bitmap = make_bitmap(2, 1, QV_PACKED | QV_FORMAT_PALETTED, {1, 2});
    uint8_t palette[QV_PALETTE_BYTES] = {};
    std::fill_n(palette + 3, 3, 255);  // index 1 white, 2 black (and every later one), 3 grey
    std::fill_n(palette + 9, 3, 127);
    ASSERT_EQ(QV_setPalette(bitmap.get(), palette), QV_OK);
    EXPECT_EQ(QV_setPixelAlpha(bitmap.get(), 1, 0, 1, 128), QV_OK);
    EXPECT_THAT(pixels_of(bitmap.get()), ElementsAre(1, 3));
    EXPECT_EQ(bitmap->palette[9], 127) << "the packed bitmap keeps its palette";
}

TEST(Pixels, SettersStoreTheirOwnFormatsBits) {
    const TestBitmap bits = make_bitmap(16, 1, QV_FORMAT_1BIT);
    bits->pixels[1] = 0x80;
    EXPECT_EQ(QV_setPixel(bits.get(), 9, 0, 3), QV_OK);
    EXPECT_EQ(bits->pixels[1], 0xC0);
    EXPECT_EQ(QV_setPixel(bits.get(), 8, 0, 2), QV_OK);
    EXPECT_EQ(bits->pixels[1], 0x40) << "only the lowest bit counts";
    EXPECT_EQ(QV_getPixel(bits.get(), 9, 0), 1);

    const TestBitmap deep = make_bitmap(1, 1, QV_FORMAT_24BIT);
    EXPECT_EQ(QV_setPixel(deep.get(), 0, 0, 0xFFA0B0C0), QV_OK);
    EXPECT_THAT(std::vector(deep->pixels, deep->pixels + 4), ElementsAre(0xC0, 0xB0, 0xA0, 0));
    EXPECT_EQ(QV_getPixel(deep.get(), 0, 0), 0xA0B0C0);
    const TestBitmap wide = make_bitmap(1, 1, QV_FORMAT_565);
    EXPECT_EQ(QV_setPixel(wide.get(), 0, 0, 0x1F800), QV_OK);
    EXPECT_EQ(QV_getPixel(wide.get(), 0, 0), 0xF800);
}

TEST(Pixels, ChecksComeInTheirOrder) {
    const TestBitmap bitmap = make_bitmap(2, 2, QV_FORMAT_GREY), depths = make_bitmap(2, 2, QV_FORMAT_GREY);
    const TestBitmap wide_depths = make_bitmap(2, 2, QV_FORMAT_555);
    const TestBitmap packed_depths = make_bitmap(2, 2, QV_PACKED | QV_FORMAT_GREY);
    EXPECT_EQ(QV_getPixel(bitmap.get(), 2, 0), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_getPixel(bitmap.get(), 0, -1), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setPixel(nullptr, 0, 0, 1), QV_IllegalParameter);
    EXPECT_EQ(QV_setPixelAlpha(bitmap.get(), 5, 0, 1, 300), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setPixelAlpha(bitmap.get(), 0, 0, 1, -1), QV_AlphaValueOutOfRange);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), nullptr, 0, 0, 1, 0), QV_IllegalParameter);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), wide_depths.get(), 0, 0, 1, 256), QV_ZValueOutOfRange);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), wide_depths.get(), 0, 0, 1, 0), QV_IllegalZBufferFormat);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), packed_depths.get(), 0, 0, 1, 0), QV_IllegalZBufferFormat);

    const BitmapMethodTable* table = std::exchange(bitmap->methods, destroyed_pointer<BitmapMethodTable>());
    EXPECT_EQ(QV_setPixelAlpha(bitmap.get(), 0, 0, 1, 256), QV_AlphaValueOutOfRange);
    EXPECT_EQ(QV_setPixelZBuffer(bitmap.get(), wide_depths.get(), 0, 0, 1, 0), QV_MethodTableDestroyed);
    EXPECT_EQ(QV_getPixel(bitmap.get(), 0, 0), QV_MethodTableDestroyed);
    bitmap->methods = table;
    uint8_t* pixels = std::exchange(bitmap->pixels, nullptr);
    EXPECT_EQ(QV_setPixel(bitmap.get(), 0, 0, 1), QV_BitmapDestroyed);
    EXPECT_EQ(QV_setPixelAlpha(bitmap.get(), 0, 0, 1, 255), QV_OK) << "alpha 255 touches nothing";
    bitmap->pixels = pixels;
    EXPECT_EQ(bitmap->lockCount, 0u);
    EXPECT_EQ(depths->lockCount, 0u);

    const TestBitmap paletted = make_bitmap(1, 1, QV_FORMAT_PALETTED);
    uint8_t* palette = std::exchange(paletted->palette, destroyed_pointer<uint8_t>());
    EXPECT_EQ(QV_setPixelAlpha(paletted.get(), 0, 0, 1, 10), QV_PaletteDestroyed) << "a blend reads the palette";
    EXPECT_EQ(QV_setPixel(paletted.get(), 0, 0, 1), QV_OK);
    paletted->palette = palette;
    EXPECT_EQ(paletted->lockCount, 0u);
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

TEST(MoveRect, OverlappingRowsAndColumnsMoveAsIfCopiedFirst) {
    std::vector<uint32_t> row(12);
    for (int i = 0; i < 12; ++i) row[i] = 10 + i;
    const TestBitmap line = make_bitmap(12, 1, QV_FORMAT_GREY, row);
    EXPECT_EQ(QV_moveRect(line.get(), 2, 0, 1, 0, 10, 1), QV_OK);
    EXPECT_THAT(pixels_of(line.get()), ElementsAre(10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_EQ(QV_moveRect(line.get(), 0, 0, 1, 0, 10, 1), QV_OK);
    EXPECT_THAT(pixels_of(line.get()), ElementsAre(11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20));

    const TestBitmap column = make_bitmap(1, 6, QV_FORMAT_565, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(QV_moveRect(column.get(), 0, 1, 0, 0, 1, 5), QV_OK);
    EXPECT_THAT(pixels_of(column.get()), ElementsAre(1, 1, 2, 3, 4, 5));
    EXPECT_EQ(QV_moveRect(column.get(), 0, 0, 0, 1, 0, 5), QV_OK) << "an empty rectangle moves nothing";
    EXPECT_EQ(QV_moveRect(column.get(), 0, 0, 0, 2, 1, 5), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_moveRect(column.get(), 0, 2, 0, 0, 1, 5), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_moveRect(nullptr, 0, 0, 0, 0, 1, 1), QV_IllegalParameter);
    EXPECT_THAT(pixels_of(column.get()), ElementsAre(1, 1, 2, 3, 4, 5));
}

TEST(MethodTable, WithoutALibraryEveryEntryIsBuiltIn) {
    for (const bool noFallback : {false, true}) {
        BitmapMethodTable table;
        std::memset(&table, 0xAB, sizeof table);
        ASSERT_TRUE(QV_getBitmapInterface(&table, nullptr, nullptr, noFallback));
        EXPECT_EQ(table.version, QV_VERSION);
        EXPECT_EQ(table.getDriverTechnology, QV_getDriverTechnology);
        EXPECT_EQ(table.getDriverTechnology(), 0);
        EXPECT_EQ(table.lock, QV_lock);
        EXPECT_EQ(table.moveRect, QV_moveRect);
        EXPECT_EQ(table.bltStretchAlphamapZMap, QV_bltStretchAlphamapZMap);
        EXPECT_EQ(table.floodFill, QV_floodFill);
        EXPECT_EQ(table.mixDelta, QV_mixDelta);
        EXPECT_EQ(std::memcmp(&table, builtin_methods(), sizeof table), 0) << noFallback;
    }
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
