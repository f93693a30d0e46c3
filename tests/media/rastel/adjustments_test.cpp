#include <array>
#include <climits>
#include <cstring>
#include <utility>

#include "tests/media/support/bitmaps.h"

namespace {

using Pixels = std::vector<uint32_t>;

void set_entry(Bitmap& bitmap, int index, uint32_t colour) { std::memcpy(bitmap.palette + 3 * index, &colour, 3); }

TEST(Colours, ComposeAndSplit) {
    EXPECT_EQ(QV_toRGB(QV_FORMAT_1BIT, 128, 128, 128), 1u);
    EXPECT_EQ(QV_toRGB(QV_FORMAT_1BIT, 127, 127, 127), 0u);
    EXPECT_EQ(QV_toRGB(QV_FORMAT_PALETTED, 159, 159, 159), 158u);
    EXPECT_EQ(QV_toRGB(QV_FORMAT_555 | QV_PACKED, 255, 255, 255), 0x7FFFu);
    EXPECT_EQ(QV_toRGB(9, 255, 255, 255), 0u);
    const uint32_t red = 0xFFFFF800;
    EXPECT_EQ((std::array{QV_toRed(QV_FORMAT_565, red), QV_toGreen(QV_FORMAT_565, red), QV_toBlue(QV_FORMAT_565, red)}),
              (std::array{255, 3, 7}));
    uint8_t palette[QV_PALETTE_BYTES] = {};
    palette[3 * 5] = palette[3 * 9] = 200;
    EXPECT_EQ(QV_findNearestColor(QV_FORMAT_24BIT, 190, palette), 9);
    // A grey value is taken whole, as the component functions give it, so 256 is nearer white than black.
    palette[3 * 3] = palette[3 * 3 + 1] = palette[3 * 3 + 2] = 255;
    EXPECT_EQ(QV_findNearestColor(QV_FORMAT_GREY, 256, palette), 3);
}

TEST(Colours, WidenShortChannelsWithOnesAndKnowOnlyTheSixFormats) {
    const auto split = [](uint32_t format, uint32_t value) {
        return std::array{QV_toRed(format, value), QV_toGreen(format, value), QV_toBlue(format, value)};
    };
    EXPECT_EQ(split(QV_FORMAT_555, 0), (std::array{7, 7, 7}));
    EXPECT_EQ(split(QV_FORMAT_555, 0xFFFF), (std::array{255, 255, 255}));
    EXPECT_EQ(split(QV_FORMAT_565, 0), (std::array{7, 3, 7}));
    EXPECT_EQ(split(QV_FORMAT_565, 0xFFFF), (std::array{255, 255, 255}));
    EXPECT_EQ(split(QV_FORMAT_PALETTED, 17), (std::array{17, 17, 17}));
    EXPECT_EQ(split(QV_FORMAT_1BIT, 2), (std::array{255, 255, 255}));
    EXPECT_EQ(split(QV_FORMAT_24BIT, 0x010203), (std::array{1, 2, 3}));

    EXPECT_EQ(QV_toRGB(QV_FORMAT_565, 255, 255, 255), 0xFFFFu);
    EXPECT_EQ(QV_toRGB(QV_FORMAT_24BIT, 1, 2, 3), 0x010203u);
    EXPECT_EQ(QV_toRGB(QV_FORMAT_555, 0x0F, 0x17, 0xF8), 0x045Fu);
    for (const auto& [red, green, blue] : {std::array{10, 200, 30}, {255, 0, 0}, {0, 0, 255}, {33, 66, 99}}) {
        const auto luminance = static_cast<uint32_t>(green * 0.557 + red * 0.299 + blue * 0.144);
        EXPECT_EQ(QV_toRGB(QV_FORMAT_GREY, red, green, blue), luminance);
        EXPECT_EQ(QV_toRGB(QV_FORMAT_PALETTED, red, green, blue), luminance);
    }

    uint8_t palette[QV_PALETTE_BYTES];
    std::memset(palette, 0x40, sizeof palette);
    for (uint32_t format : {1u, 2u, 8u, 11u, 15u}) {
        EXPECT_EQ(QV_toRGB(format, 255, 255, 255), 0u) << format;
        EXPECT_EQ(split(format, 0xFFFFFF), (std::array{0, 0, 0})) << format;
    }
    EXPECT_EQ(QV_findNearestColor(QV_FORMAT_24BIT, 0x123456, palette), 255);
}

TEST(Conversion, OnlyThePlainOneKeepsTheKey) {
    const struct {
        uint32_t from, pixel, to, keeping, not_keeping;
    } cases[] = {
        {QV_FORMAT_555, 0x0001, QV_FORMAT_565, 0x0021, 0x0021},
        {QV_FORMAT_565, 0x0020, QV_FORMAT_555 | QV_PACKED, 1, 0},
        {QV_FORMAT_555 | QV_PACKED, 0, QV_FORMAT_24BIT, 0, 0x070707},
        {QV_FORMAT_24BIT, 0x040404, QV_FORMAT_555, 1, 0},
        {QV_FORMAT_24BIT, 0x818181, QV_FORMAT_1BIT, 1, 1},
        {QV_FORMAT_24BIT, 0xFF0000, QV_FORMAT_GREY, 85, 85},
        {QV_FORMAT_PALETTED, 0, QV_FORMAT_24BIT, 0, 0xFFFFFF},
        {QV_FORMAT_GREY, 77, QV_FORMAT_PALETTED, 77, 77},
        {QV_FORMAT_555, 0x7FFF, QV_FORMAT_565, 0xFFFF, 0xFFFF},
        {QV_FORMAT_565, 0x07E1, QV_FORMAT_555, 0x03E1, 0x03E1},
        {QV_FORMAT_24BIT, 0x808080, QV_FORMAT_1BIT, 0, 0},
        {QV_FORMAT_565, 0, QV_FORMAT_GREY, 0, 5},
    };
    for (const auto& [from, pixel, to, keeping, not_keeping] : cases) {
        const TestBitmap source = make_bitmap(1, 1, from, {pixel});
        if (source->palette) set_entry(*source, 0, 0xFFFFFF);
        EXPECT_EQ(pixels_of(converted(source.get(), to).get()), Pixels{keeping}) << from << " to " << to;
        EXPECT_EQ(pixels_of(converted(source.get(), to, QV_convertTransparentBitmap).get()), Pixels{not_keeping});
    }
}

TEST(Conversion, CopiesTheSameFormatAndPacksOrUnpacksOnRequest) {
    const TestBitmap paletted = make_bitmap(3, 1, QV_FORMAT_PALETTED, {0, 4, 200});
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*paletted, i, 0x010203 * i);
    for (auto* convert : {QV_convertBitmap, QV_convertTransparentBitmap}) {
        const TestBitmap copy = converted(paletted.get(), QV_FORMAT_PALETTED, convert);
        EXPECT_EQ(pixels_of(copy.get()), (Pixels{0, 4, 200}));
        EXPECT_EQ(std::memcmp(copy->palette, paletted->palette, QV_PALETTE_BYTES), 0);
    }

    const Pixels words{0, 0x7FFF, 0x1234, 0x1234, 1};
    const TestBitmap plain = make_bitmap(5, 1, QV_FORMAT_555, words);
    ASSERT_EQ(QV_lock(plain.get()), QV_OK);
    const TestBitmap packed = converted(plain.get(), QV_FORMAT_555 | QV_PACKED);
    EXPECT_EQ(plain->lockCount, 1u);
    QV_unlock(plain.get());
    EXPECT_EQ(packed->format, uint32_t{QV_FORMAT_555 | QV_PACKED});
    EXPECT_EQ(pixels_of(packed.get()), words);
    EXPECT_EQ(pixels_of(converted(packed.get(), QV_FORMAT_24BIT).get()),
              pixels_of(converted(plain.get(), QV_FORMAT_24BIT).get()));
    EXPECT_EQ(packed->lockCount, 0u);

    Bitmap* made = destroyed_pointer<Bitmap>();
    EXPECT_EQ(QV_convertBitmap(nullptr, plain.get(), QV_FORMAT_565), QV_IllegalParameter);
    EXPECT_EQ(QV_convertTransparentBitmap(&made, nullptr, QV_FORMAT_565), QV_IllegalParameter);
}

// The palette is learnt from the picture first; black still goes to entry 0 though entry 2 is black as well.
TEST(Conversion, ToAPaletteKeepsBlackAtTheFirstEntry) {
    Pixels pixels;
    for (uint32_t i = 0; i < QV_PALETTE_ENTRIES; ++i)
        pixels.push_back(i == 1 ? 0xFFFFFF : i == 2 ? 0 : i << 16 | i << 8);
    const TestBitmap source = make_bitmap(16, 16, QV_FORMAT_24BIT, pixels);
    for (auto* convert : {QV_convertBitmap, QV_convertTransparentBitmap}) {
        const TestBitmap indexed = converted(source.get(), QV_FORMAT_PALETTED, convert);
        const Pixels indexes = pixels_of(indexed.get());
        EXPECT_EQ(std::vector(indexes.begin(), indexes.begin() + 6), (Pixels{0, 1, 0, 3, 4, 5}));
        EXPECT_EQ(indexes.back(), 255u);
    }
}

TEST(Conversion, LaterPixelsPullThePaletteTowardsThem) {
    Pixels pixels(QV_PALETTE_ENTRIES, 0x102030);
    pixels.push_back(0x304050);
    uint8_t palette[QV_PALETTE_BYTES];
    ASSERT_EQ(QV_calculatePalette(palette, make_bitmap(257, 1, QV_FORMAT_24BIT, pixels).get()), QV_OK);
    EXPECT_EQ(std::vector(std::end(palette) - 6, std::end(palette)), (std::vector<uint8_t>{48, 32, 16, 64, 48, 32}));
}

TEST(Conversion, FixedPalettesAndSeedsThatAreKeptAsTheyAre) {
    using Palette = std::array<uint8_t, QV_PALETTE_BYTES>;
    const auto calculated = [](Bitmap* bitmap) {
        Palette palette;
        palette.fill(0xAA);
        EXPECT_EQ(QV_calculatePalette(palette.data(), bitmap), QV_OK);
        return palette;
    };
    Palette expected;
    expected.fill(0xAA);
    expected[0] = expected[1] = expected[2] = 7;
    EXPECT_EQ(calculated(make_bitmap(1, 1, QV_FORMAT_555, {0}).get()), expected);

    for (int i = 0; i < QV_PALETTE_BYTES; ++i) expected[i] = i < QV_PALETTE_BYTES / 2 ? 0 : 255;
    EXPECT_EQ(calculated(make_bitmap(8, 1, QV_FORMAT_1BIT, {0, 0, 0, 0}).get()), expected);
    for (int i = 0; i < QV_PALETTE_BYTES; ++i) expected[i] = static_cast<uint8_t>(i / 3);
    EXPECT_EQ(calculated(make_bitmap(2, 1, QV_FORMAT_GREY | QV_PACKED, {9, 9}).get()), expected);
    const TestBitmap paletted = make_bitmap(1, 1, QV_FORMAT_PALETTED);
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*paletted, i, 0x030201 * (i + 1));
    EXPECT_EQ(std::memcmp(calculated(paletted.get()).data(), paletted->palette, QV_PALETTE_BYTES), 0);

    // The 257th pixel is the colour of entry 3 exactly, so the average leaves every entry as it was seeded.
    Pixels words;
    for (uint32_t i = 0; i < QV_PALETTE_ENTRIES; ++i) words.push_back(i * 0x41);
    words.push_back(3 * 0x41);
    const TestBitmap plain = make_bitmap(257, 1, QV_FORMAT_565, words);
    const TestBitmap packed = make_bitmap(257, 1, QV_FORMAT_565 | QV_PACKED, words);
    const Palette seeded = calculated(plain.get());
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) {
        const uint32_t value = words[i];
        EXPECT_EQ(
            std::vector(seeded.begin() + 3 * i, seeded.begin() + 3 * i + 3),
            (std::vector<uint8_t>{uint8_t(QV_toBlue(QV_FORMAT_565, value)), uint8_t(QV_toGreen(QV_FORMAT_565, value)),
                                  uint8_t(QV_toRed(QV_FORMAT_565, value))}))
            << i;
    }
    EXPECT_EQ(calculated(packed.get()), seeded);

    Palette palette;
    EXPECT_EQ(QV_calculatePalette(nullptr, plain.get()), QV_IllegalParameter);
    EXPECT_EQ(QV_calculatePalette(palette.data(), nullptr), QV_IllegalParameter);
    uint8_t* own = std::exchange(paletted->palette, destroyed_pointer<uint8_t>());
    EXPECT_EQ(QV_calculatePalette(palette.data(), paletted.get()), QV_PaletteDestroyed);
    paletted->palette = own;
    EXPECT_EQ(paletted->lockCount, 0u);
}

TEST(Conversion, SplitsAndJoinsAlpha) {
    const std::array<uint8_t, 8> rgba{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<uint8_t, 8> colour{}, joined{};
    std::array<uint8_t, 2> alpha{};
    ASSERT_EQ(QV_convert32RGBA(colour.data(), 4, alpha.data(), 1, rgba.data(), 1, 2, 4), QV_OK);
    EXPECT_EQ(alpha, (std::array<uint8_t, 2>{4, 8}));
    ASSERT_EQ(QV_convertTo32RGBA(joined.data(), 4, colour.data(), 4, alpha.data(), 1, 1, 2), QV_OK);
    EXPECT_EQ(joined, rgba);
}

TEST(ColourKeys, VisibleZerosGetAStandIn) {
    const uint32_t red = 0xFFFFF800, five = 5;
    const TestBitmap words = make_bitmap(3, 1, QV_FORMAT_565 | QV_PACKED, {0xF800, 0, 9});
    EXPECT_EQ(QV_convertToTransparent(words.get(), &red, 1), QV_OK);
    EXPECT_EQ(pixels_of(words.get()), (Pixels{0, 1, 9}));

    const TestBitmap paletted = make_bitmap(3, 1, QV_FORMAT_PALETTED, {5, 0, 9});
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*paletted, i, i == 0 ? 0 : i == 7 || i == 9 ? 1 : 99);
    EXPECT_EQ(QV_convertToTransparent(paletted.get(), &five, 1), QV_OK);
    EXPECT_EQ(pixels_of(paletted.get()), (Pixels{0, 7, 9}));
    const TestBitmap alpha = make_bitmap(3, 1, QV_FORMAT_GREY, {0, 200, 199});
    EXPECT_EQ(QV_convertAlphamapToTransparent(paletted.get(), alpha.get(), 200), QV_OK);
    EXPECT_EQ(pixels_of(paletted.get()), (Pixels{1, 0, 9}));
}

TEST(ColourKeys, ListedValuesVanishAndEveryFormatKeepsItsOtherPixels) {
    const struct {
        uint32_t format;
        Pixels pixels;
        std::vector<uint32_t> keys;
        Pixels keyed;
    } cases[] = {
        {QV_FORMAT_GREY, {0, 3, 0, 200}, {0}, {0, 3, 0, 200}},
        {QV_FORMAT_1BIT, {1, 0, 0, 1}, {1}, {0, 1, 1, 0}},
        {QV_FORMAT_24BIT, {0, 0x123456, 0xFF, 0x10}, {0xFF, 0x10}, {1, 0x123456, 0, 0}},
        {QV_FORMAT_555 | QV_PACKED, {0, 0x7C00, 0x1F, 5}, {0xFFFF7C00}, {1, 0, 0x1F, 5}},
    };
    for (const auto& [format, pixels, keys, keyed] : cases) {
        const TestBitmap bitmap = make_bitmap(4, 1, format, pixels);
        EXPECT_EQ(QV_convertToTransparent(bitmap.get(), keys.data(), static_cast<int>(keys.size())), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), keyed) << format;
    }
    const uint32_t key = 0;
    const TestBitmap bitmap = make_bitmap(2, 1, QV_FORMAT_GREY, {0, 4});
    EXPECT_EQ(QV_convertToTransparent(bitmap.get(), &key, 0), QV_IllegalParameter);
    EXPECT_EQ(QV_convertToTransparent(bitmap.get(), nullptr, 1), QV_IllegalParameter);
    EXPECT_EQ(QV_convertToTransparent(nullptr, &key, 1), QV_IllegalParameter);
}

TEST(ColourKeys, AlphaMapsReachTheThresholdOrAreRefused) {
    const Pixels alphas{0, 1, 254, 255};
    const TestBitmap alpha = make_bitmap(4, 1, QV_FORMAT_GREY, alphas);
    for (const auto& [threshold, keyed] :
         {std::pair{0, Pixels{0, 0, 0, 0}}, {255, Pixels{1, 3, 1, 0}}, {254, Pixels{1, 3, 0, 0}}}) {
        const TestBitmap bitmap = make_bitmap(4, 1, QV_FORMAT_565, {0, 3, 0, 0});
        EXPECT_EQ(QV_convertAlphamapToTransparent(bitmap.get(), alpha.get(), threshold), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), keyed) << threshold;
    }

    const TestBitmap bitmap = make_bitmap(4, 1, QV_FORMAT_GREY, {0, 3, 0, 9});
    const TestBitmap words = make_bitmap(4, 1, QV_FORMAT_555, alphas);
    const TestBitmap packed = make_bitmap(4, 1, QV_FORMAT_GREY | QV_PACKED, alphas);
    const TestBitmap narrow = make_bitmap(3, 1, QV_FORMAT_GREY, alphas);
    for (Bitmap* refused : {words.get(), packed.get(), narrow.get()}) {
        EXPECT_EQ(QV_convertAlphamapToTransparent(bitmap.get(), refused, 0), QV_IllegalAlphamapFormat);
        EXPECT_EQ(pixels_of(bitmap.get()), (Pixels{0, 3, 0, 9}));
    }
    EXPECT_EQ(QV_convertAlphamapToTransparent(bitmap.get(), words.get(), 256), QV_AlphaValueOutOfRange);
    EXPECT_EQ(QV_convertAlphamapToTransparent(bitmap.get(), alpha.get(), -1), QV_AlphaValueOutOfRange);
    EXPECT_EQ(QV_convertAlphamapToTransparent(bitmap.get(), nullptr, 256), QV_IllegalParameter);
}

// A bitmap or an alpha map whose pixels are gone is refused with 0x2001; both are left unlocked, and the bitmap as it
// was.
TEST(ColourKeys, AnAlphaMapOrBitmapWithoutPixelsIsRefusedAndBothAreUnlocked) {
    const TestBitmap bitmap = make_bitmap(4, 1, QV_FORMAT_GREY, {0, 3, 0, 9});
    const TestBitmap alpha = make_bitmap(4, 1, QV_FORMAT_GREY, {255, 255, 255, 255});
    for (Bitmap* gone : {bitmap.get(), alpha.get()}) {
        uint8_t* pixels = std::exchange(gone->pixels, nullptr);
        EXPECT_EQ(QV_convertAlphamapToTransparent(bitmap.get(), alpha.get(), 0), QV_BitmapDestroyed);
        EXPECT_EQ(bitmap->lockCount, 0u);
        EXPECT_EQ(alpha->lockCount, 0u);
        gone->pixels = pixels;
        EXPECT_EQ(pixels_of(bitmap.get()), (Pixels{0, 3, 0, 9}));
    }
}

TEST(Geometry, FindsTheEnclosingRectangleAndMirrors) {
    for (uint32_t format : {int{QV_FORMAT_1BIT}, int{QV_FORMAT_24BIT}, QV_FORMAT_565 | QV_PACKED}) {
        const TestBitmap bitmap = make_bitmap(9, 5, format);
        const auto enclosing = [&] {
            std::array<int, 4> r{};
            EXPECT_EQ(QV_findEnclosingRect(bitmap.get(), 0, &r[0], &r[1], &r[2], &r[3]), QV_OK);
            return r;
        };
        EXPECT_EQ(enclosing(), (std::array{0, 5, 9, 0}));
        QV_fillRect(bitmap.get(), 1, 0, 3, 2, 1);
        EXPECT_EQ(QV_mirrorBitmapX(bitmap.get()), QV_OK);
        EXPECT_EQ(QV_mirrorBitmapY(bitmap.get()), QV_OK);
        EXPECT_EQ(enclosing(), (std::array{5, 3, 3, 2}));
        EXPECT_EQ(QV_findEnclosingRect(bitmap.get(), 0, nullptr, nullptr, nullptr, nullptr), QV_IllegalParameter);
    }
}

TEST(Geometry, TrimsRowsBeforeColumnsWithTheKeyOfEachFormat) {
    using Found = std::array<int, 4>;
    const auto enclosing = [](Bitmap* bitmap, uint32_t key) {
        Found r{};
        EXPECT_EQ(QV_findEnclosingRect(bitmap, key, &r[0], &r[1], &r[2], &r[3]), QV_OK);
        EXPECT_EQ(bitmap->lockCount, 0u);
        return r;
    };
    const TestBitmap single = make_bitmap(9, 10, QV_FORMAT_GREY);
    QV_setPixel(single.get(), 5, 7, 1);
    EXPECT_EQ(enclosing(single.get(), 0x100), (Found{5, 7, 1, 1}));

    const TestBitmap red = make_bitmap(6, 4, QV_FORMAT_565, Pixels(24, 0xF800));
    QV_setPixel(red.get(), 1, 1, 0);
    QV_setPixel(red.get(), 4, 2, 0);
    EXPECT_EQ(enclosing(red.get(), 0xFFFFF800), (Found{1, 1, 4, 2}));
    const TestBitmap colour = make_bitmap(3, 3, QV_FORMAT_24BIT | QV_PACKED, Pixels(9, 0x123456));
    QV_setPixel(colour.get(), 2, 0, 7);
    EXPECT_EQ(enclosing(colour.get(), 0xAB123456), (Found{2, 0, 1, 1}));
    EXPECT_EQ(enclosing(colour.get(), 0xAB000007), (Found{0, 0, 3, 3}));

    // Without direct access the pixels are read through the table, which must then have a getPixel.
    BitmapMethodTable without_reading = *builtin_methods();
    without_reading.getPixel = nullptr;
    const TestBitmap bits = make_bitmap(9, 1, QV_FORMAT_1BIT, {0, 0, 1});
    EXPECT_EQ(enclosing(bits.get(), 0), (Found{2, 0, 1, 1}));
    Found r{};
    bits->methods = &without_reading;
    EXPECT_EQ(QV_findEnclosingRect(bits.get(), 0, &r[0], &r[1], &r[2], &r[3]), QV_FunctionNotSupported);
    bits->methods = destroyed_pointer<BitmapMethodTable>();
    EXPECT_EQ(QV_findEnclosingRect(bits.get(), 0, &r[0], &r[1], &r[2], &r[3]), QV_MethodTableDestroyed);
    bits->methods = builtin_methods();
    EXPECT_EQ(bits->lockCount, 0u);
}

TEST(Geometry, MirrorsExchangeRowsOrColumnsAndLeaveTheMiddle) {
    for (uint32_t format : {int{QV_FORMAT_GREY}, QV_FORMAT_555 | QV_PACKED}) {
        const TestBitmap tall = make_bitmap(2, 3, format, {1, 2, 3, 4, 5, 6});
        const uint8_t* packed_data = tall->pixels;
        EXPECT_EQ(QV_mirrorBitmapX(tall.get()), QV_OK);
        EXPECT_EQ(pixels_of(tall.get()), (Pixels{5, 6, 3, 4, 1, 2}));
        EXPECT_EQ(tall->pixels, packed_data);
        EXPECT_EQ(QV_mirrorBitmapX(tall.get()), QV_OK);
        EXPECT_EQ(pixels_of(tall.get()), (Pixels{1, 2, 3, 4, 5, 6}));
        const TestBitmap flat = make_bitmap(3, 1, format, {7, 8, 9});
        EXPECT_EQ(QV_mirrorBitmapX(flat.get()), QV_OK);
        EXPECT_EQ(pixels_of(flat.get()), (Pixels{7, 8, 9}));
    }

    const Pixels bits{1, 1, 0, 1, 1, 0, 0, 0, 0};
    for (uint32_t format : {int{QV_FORMAT_1BIT}, QV_FORMAT_GREY | QV_PACKED}) {
        const TestBitmap wide = make_bitmap(9, 1, format, bits);
        EXPECT_EQ(QV_mirrorBitmapY(wide.get()), QV_OK);
        EXPECT_EQ(pixels_of(wide.get()), (Pixels{0, 0, 0, 0, 1, 1, 0, 1, 1})) << format;
    }
    EXPECT_EQ(QV_mirrorBitmapX(nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_mirrorBitmapY(nullptr), QV_IllegalParameter);
}

TEST(Deltas, GiveThePictureBackExceptForOnes) {
    for (uint32_t format : {int{QV_FORMAT_GREY}, QV_FORMAT_24BIT | QV_PACKED}) {
        const TestBitmap reference = make_bitmap(7, 1, format, Pixels(7, 5));
        const Pixels picture{5, 5, 0, 0, 1, 8, 8};
        const TestBitmap plain = make_bitmap(7, 1, format, picture), delta = make_bitmap(7, 1, format, picture);
        EXPECT_EQ(QV_createDelta(plain.get(), reference.get()), QV_OK);
        EXPECT_EQ(pixels_of(plain.get()), (Pixels{0, 0, 0, 0, 1, 8, 8}));
        EXPECT_EQ(QV_createDeltaTransparent(delta.get(), reference.get()), QV_OK);
        EXPECT_EQ(QV_mixDelta(reference.get(), delta.get()), QV_OK);
        EXPECT_EQ(pixels_of(reference.get()), (Pixels{5, 5, 0, 0, 2, 8, 8}));
    }
}

// A one-row packed grey bitmap whose row is the given stream of run headers and values, as another program may pack it.
TestBitmap packed_row(int width, const std::vector<uint8_t>& stream) {
    TestBitmap bitmap = make_bitmap(width, 1, QV_FORMAT_GREY | QV_PACKED);
    auto* data = static_cast<uint8_t*>(memba_alloc(static_cast<uint32_t>(stream.size())));
    std::memcpy(data, stream.data(), stream.size());
    memba_free(std::exchange(bitmap->pixels, data));
    bitmap->rowOffsets[0] = 0;
    return bitmap;
}

constexpr uint8_t kLiteral6 = 5, kNothing = 0x80;

TEST(Deltas, MarkNewZerosAndOnesOnlyInTheTransparentKind) {
    const struct {
        uint32_t format, reference, picture, plain, transparent;
    } cases[] = {
        {QV_FORMAT_GREY, 5, 5, 0, 0},
        {QV_FORMAT_GREY, 5, 0, 0, 1},
        {QV_FORMAT_PALETTED, 5, 1, 1, 2},
        {QV_FORMAT_565 | QV_PACKED, 0xF800, 0, 0, 1},
        {QV_FORMAT_24BIT, 0x808080, 0, 0, 1},
        {QV_FORMAT_24BIT, 0x808080, 1, 1, 2},
        {QV_FORMAT_24BIT, 0x808080, 0x010101, 0x010101, 0x010101},
    };
    for (const auto& [format, reference, picture, plain, transparent] : cases) {
        const TestBitmap base = make_bitmap(1, 1, format, {reference});
        const TestBitmap first = make_bitmap(1, 1, format, {picture}), second = make_bitmap(1, 1, format, {picture});
        EXPECT_EQ(QV_createDelta(first.get(), base.get()), QV_OK);
        EXPECT_EQ(QV_createDeltaTransparent(second.get(), base.get()), QV_OK);
        EXPECT_EQ(pixels_of(first.get()), Pixels{plain}) << format << " " << picture;
        EXPECT_EQ(pixels_of(second.get()), Pixels{transparent}) << format << " " << picture;
    }

    const TestBitmap grey = make_bitmap(2, 2, QV_FORMAT_GREY), narrow = make_bitmap(1, 2, QV_FORMAT_GREY);
    const TestBitmap bits = make_bitmap(2, 2, QV_FORMAT_1BIT), other_bits = make_bitmap(2, 2, QV_FORMAT_1BIT);
    const TestBitmap words = make_bitmap(2, 2, QV_FORMAT_555);
    for (auto* create : {QV_createDelta, QV_createDeltaTransparent}) {
        EXPECT_EQ(create(bits.get(), other_bits.get()), QV_ColorFormatNotSupported);
        EXPECT_EQ(create(grey.get(), words.get()), QV_ColorFormatNotSupported);
        EXPECT_EQ(create(grey.get(), narrow.get()), QV_IllegalParameter);
        EXPECT_EQ(create(grey.get(), nullptr), QV_IllegalParameter);
    }
    EXPECT_EQ(QV_mixDelta(grey.get(), words.get()), QV_FunctionNotSupported);
    EXPECT_EQ(QV_mixDelta(grey.get(), narrow.get()), QV_FunctionNotSupported);
    EXPECT_EQ(QV_mixDelta(bits.get(), other_bits.get()), QV_ColorFormatNotSupported);
    EXPECT_EQ(QV_mixDelta(nullptr, grey.get()), QV_IllegalParameter);
}

TEST(Deltas, MixRunsAsAWholeAndStopAtTheEndOfTheRow) {
    Pixels difference(30, 0);
    std::fill(difference.begin(), difference.begin() + 10, 0x222222);
    std::fill(difference.begin() + 10, difference.begin() + 20, 1);
    const TestBitmap delta = make_bitmap(30, 1, QV_FORMAT_24BIT | QV_PACKED, difference);
    Pixels mixed(10, 0x222222);
    mixed.resize(20, 0);
    mixed.resize(30, 0x777777);
    for (uint32_t packing : {0, int{QV_PACKED}}) {
        const TestBitmap picture = make_bitmap(30, 1, QV_FORMAT_24BIT | packing, Pixels(30, 0x777777));
        EXPECT_EQ(QV_mixDelta(picture.get(), delta.get()), QV_OK);
        EXPECT_EQ(pixels_of(picture.get()), mixed) << packing;
    }

    // Six literal values for a row of four: the last two lie past the row and are not applied.
    const TestBitmap literal = packed_row(4, {kNothing, kLiteral6, 2, 1, 0, 3, 4, 5});
    const TestBitmap picture = make_bitmap(4, 1, QV_FORMAT_GREY, {9, 9, 9, 9});
    EXPECT_EQ(QV_mixDelta(picture.get(), literal.get()), QV_OK);
    EXPECT_EQ(pixels_of(picture.get()), (Pixels{2, 0, 9, 3}));
}

TEST(Deltas, DrawOnlyTheWindowOfTheirRuns) {
    const TestBitmap background = make_bitmap(128, 1, QV_FORMAT_GREY, Pixels(128, 50));
    const TestBitmap sevens = make_bitmap(128, 1, QV_FORMAT_GREY | QV_PACKED, Pixels(128, 7));
    const TestBitmap dst = make_bitmap(128, 1, QV_FORMAT_GREY, Pixels(128, 9));
    EXPECT_EQ(QV_bltCopyDeltaTransparent(dst.get(), background.get(), 10, 0, sevens.get(), 10, 0, 5, 1), QV_OK);
    Pixels expected(128, 9);
    std::fill_n(expected.begin() + 10, 5, 7);
    EXPECT_EQ(pixels_of(dst.get()), expected);

    // A literal run from column 0 to 5 seen through a window of columns 2 and 3.
    const TestBitmap literal = packed_row(6, {kNothing, kLiteral6, 20, 21, 1, 23, 24, 25});
    const TestBitmap narrow_background = make_bitmap(6, 1, QV_FORMAT_GREY, Pixels(6, 50));
    const TestBitmap narrow = make_bitmap(6, 1, QV_FORMAT_GREY, Pixels(6, 9));
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), narrow_background.get(), 1, 0, literal.get(), 2, 0, 2, 1),
              QV_OK);
    EXPECT_EQ(pixels_of(narrow.get()), (Pixels{9, 50, 23, 9, 9, 9}));

    // Windows up to the edges are allowed, and empty ones draw nothing.
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), narrow_background.get(), 0, 0, literal.get(), 0, 0, 6, 1),
              QV_OK);
    EXPECT_EQ(pixels_of(narrow.get()), (Pixels{20, 21, 50, 23, 24, 25}));
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), background.get(), 0, 0, literal.get(), 0, 0, -3, 1),
              QV_FunctionNotSupported);
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), narrow_background.get(), 0, 0, literal.get(), 0, 0, -3, 1),
              QV_OK);
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), narrow_background.get(), 0, 0, literal.get(), 1, 0, 6, 1),
              QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), narrow_background.get(), 1, 0, literal.get(), 0, 0, 6, 1),
              QV_CoordinateOutOfRange);
    const TestBitmap words = make_bitmap(6, 1, QV_FORMAT_555);
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), words.get(), 0, 0, literal.get(), 0, 0, 1, 1),
              QV_FunctionNotSupported);
    EXPECT_EQ(QV_bltCopyDeltaTransparent(narrow.get(), literal.get(), 0, 0, literal.get(), 0, 0, 1, 1),
              QV_PackerTypeNotSupported);
}

// A table that fails the pointer check is never called through: 5, with what was already locked unlocked again.
TEST(Deltas, ADestroyedMethodTableIsNotCalledThrough) {
    const TestBitmap background = make_bitmap(4, 1, QV_FORMAT_GREY, Pixels(4, 50));
    const TestBitmap delta = make_bitmap(4, 1, QV_FORMAT_GREY | QV_PACKED, Pixels(4, 7));
    const TestBitmap dst = make_bitmap(4, 1, QV_FORMAT_GREY, Pixels(4, 9));
    for (Bitmap* broken : {dst.get(), delta.get(), background.get()}) {
        const BitmapMethodTable* methods = std::exchange(broken->methods, destroyed_pointer<BitmapMethodTable>());
        EXPECT_EQ(QV_bltCopyDeltaTransparent(dst.get(), background.get(), 0, 0, delta.get(), 0, 0, 4, 1),
                  QV_MethodTableDestroyed);
        broken->methods = methods;
        for (Bitmap* bitmap : {dst.get(), delta.get(), background.get()}) EXPECT_EQ(bitmap->lockCount, 0u);
    }
    EXPECT_EQ(pixels_of(dst.get()), Pixels(4, 9));
}

TEST(Deltas, TakeTheirColoursFromTheRightPlaceInEachFormat) {
    // A plain paletted delta onto 5-6-5 reads its row from byte sx on, through the 5-6-5 cache.
    const TestBitmap paletted = make_bitmap(16, 1, QV_FORMAT_PALETTED);
    for (int i = 0; i < 16; ++i) QV_setPixel(paletted.get(), i, 0, i + 2);
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*paletted, i, static_cast<uint32_t>(i) << 19);
    const TestBitmap words_background = make_bitmap(3, 1, QV_FORMAT_565, Pixels(3, 0x1F));
    const TestBitmap words = make_bitmap(3, 1, QV_FORMAT_565);
    EXPECT_EQ(QV_bltCopyDeltaTransparent(words.get(), words_background.get(), 0, 0, paletted.get(), 10, 0, 3, 1),
              QV_OK);
    EXPECT_EQ(pixels_of(words.get()), (Pixels{12u << 11, 13u << 11, 14u << 11}));
    ASSERT_NE(paletted->cache16, nullptr);

    // A packed 24-bit delta onto 5-6-5 takes window row 0 from its row 3.
    const TestBitmap tall = make_bitmap(2, 4, QV_FORMAT_24BIT | QV_PACKED, {0, 0, 0, 0, 0, 0, 0xFF0000, 1});
    const TestBitmap drawn = make_bitmap(3, 1, QV_FORMAT_565, Pixels(3, 5));
    EXPECT_EQ(QV_bltCopyDeltaTransparent(drawn.get(), words_background.get(), 1, 0, tall.get(), 0, 3, 2, 1), QV_OK);
    EXPECT_EQ(pixels_of(drawn.get()), (Pixels{5, 0xF800, 0x1F}));
    const TestBitmap wide = make_bitmap(4, 1, QV_FORMAT_24BIT | QV_PACKED, {0x00FF00, 1, 0, 0x0000FF});
    const TestBitmap from_second = make_bitmap(3, 1, QV_FORMAT_565, Pixels(3, 5));
    EXPECT_EQ(QV_bltCopyDeltaTransparent(from_second.get(), words_background.get(), 0, 0, wide.get(), 1, 0, 3, 1),
              QV_OK);
    EXPECT_EQ(pixels_of(from_second.get()), (Pixels{0x1F, 5, 0x1F}));

    // Restored through the generic routine, a paletted background keeps its indexes but for the last of duplicates.
    const TestBitmap indexed_background = make_bitmap(3, 1, QV_FORMAT_PALETTED, {3, 4, 5});
    const TestBitmap indexed = make_bitmap(3, 1, QV_FORMAT_PALETTED);
    for (Bitmap* bitmap : {indexed_background.get(), indexed.get()}) {
        for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*bitmap, i, i == 200 ? 5 * 0x010101 : i * 0x010101);
    }
    const TestBitmap grey_delta = make_bitmap(3, 1, QV_FORMAT_GREY, {1, 1, 1});
    EXPECT_EQ(QV_bltCopyDeltaTransparent(indexed.get(), indexed_background.get(), 0, 0, grey_delta.get(), 0, 0, 3, 1),
              QV_OK);
    EXPECT_EQ(pixels_of(indexed.get()), (Pixels{3, 4, 200}));

    // A one-bit delta, drawn in the generic way: 0 keeps the pixel, 1 restores it.
    const TestBitmap bits = make_bitmap(3, 1, QV_FORMAT_1BIT, {0, 1, 0});
    const TestBitmap grey_background = make_bitmap(3, 1, QV_FORMAT_GREY, Pixels(3, 60));
    for (uint32_t packing : {0, int{QV_PACKED}}) {
        const TestBitmap grey = make_bitmap(3, 1, QV_FORMAT_GREY | packing, Pixels(3, 9));
        EXPECT_EQ(QV_bltCopyDeltaTransparent(grey.get(), grey_background.get(), 0, 0, bits.get(), 0, 0, 3, 1), QV_OK);
        EXPECT_EQ(pixels_of(grey.get()), (Pixels{9, 60, 9})) << packing;
    }
}

// Which bitmap was locked (+) or unlocked (-), by its first user word.
std::vector<int> lock_events;

TEST(Deltas, LockBothBeforeUnpackingAndUnlockInTheSameOrder) {
    BitmapMethodTable recording = *builtin_methods();
    recording.lock = [](Bitmap* bitmap) {
        lock_events.push_back(static_cast<int>(bitmap->userWord1));
        return builtin_methods()->lock(bitmap);
    };
    recording.unlock = [](Bitmap* bitmap) {
        lock_events.push_back(-static_cast<int>(bitmap->userWord1));
        return builtin_methods()->unlock(bitmap);
    };
    const TestBitmap picture = make_bitmap(3, 1, QV_FORMAT_GREY | QV_PACKED, {4, 5, 6});
    const TestBitmap reference = make_bitmap(3, 1, QV_FORMAT_GREY | QV_PACKED, {4, 0, 6});
    picture->userWord1 = 1;
    reference->userWord1 = 2;
    const auto* builtin = std::exchange(picture->methods, &recording);
    reference->methods = &recording;
    lock_events.clear();
    EXPECT_EQ(QV_createDelta(picture.get(), reference.get()), QV_OK);
    picture->methods = reference->methods = builtin;
    EXPECT_EQ(pixels_of(picture.get()), (Pixels{0, 5, 0}));
    EXPECT_EQ(lock_events, (std::vector<int>{1, 2, -1, -2}));
}

TEST(Deltas, AreDrawnInTheDestinationsFormatOverABackground) {
    const struct {
        uint32_t format, value, drawn;
    } cases[] = {{QV_FORMAT_24BIT | QV_PACKED, 0x123456, 0x123456},
                 {QV_FORMAT_PALETTED | QV_PACKED, 7, 0xABCDEF},
                 {QV_FORMAT_555, 0x7FFF, 0xF8F8F8}};
    const TestBitmap background = make_bitmap(6, 1, QV_FORMAT_24BIT, {10, 11, 12, 13, 14, 15});
    for (const auto& [format, value, drawn] : cases) {
        const TestBitmap delta = make_bitmap(8, 1, format, {1, 1, 1, 1, 0, value, value, value});
        if (delta->palette) set_entry(*delta, 7, 0xABCDEF);
        const TestBitmap dst = make_bitmap(6, 1, QV_FORMAT_24BIT, Pixels(6, 9));
        EXPECT_EQ(QV_bltCopyDeltaTransparent(dst.get(), background.get(), 1, 0, delta.get(), 2, 0, 4, 1), QV_OK);
        EXPECT_EQ(pixels_of(dst.get()), (Pixels{9, 11, 12, 9, drawn, 9}));
        EXPECT_EQ(QV_bltCopyDeltaTransparent(dst.get(), nullptr, 0, 0, delta.get(), 0, 0, 1, 1), QV_IllegalParameter);
        EXPECT_EQ(QV_bltCopyDeltaTransparent(dst.get(), background.get(), 1, 0, delta.get(), 1, 0, INT_MAX, 1),
                  QV_CoordinateOutOfRange);
    }
}

TEST(Tones, ScaleAboutThePivot) {
    const Pixels levels{0, 50, 100, 110, 240};
    const TestBitmap plain = make_bitmap(5, 1, QV_FORMAT_GREY, levels);
    const TestBitmap keyed = make_bitmap(5, 1, QV_FORMAT_GREY | QV_PACKED, levels);
    EXPECT_EQ(QV_getAverageLuminance(keyed.get()), 100);
    EXPECT_EQ(QV_changeBrightnessContrast(plain.get(), 0, 256, -1), QV_OK);
    EXPECT_EQ(pixels_of(plain.get()), (Pixels{0, 0, 100, 220, 255}));
    EXPECT_EQ(QV_changeBrightnessContrastTransparent(keyed.get(), 0, 256, 100), QV_OK);
    EXPECT_EQ(pixels_of(keyed.get()), (Pixels{0, 1, 100, 220, 255}));
    EXPECT_EQ(QV_changeBrightnessContrast(plain.get(), 257, 0, 0), QV_IllegalParameter);
}

TEST(Tones, GreyAndInvertByTheirOwnWeights) {
    const Pixels colours{0x00FF00, 0xFF0000, 0x0000FF, 0xFFFFFF, 0x9F9F9F, 0xF3F3F3};
    const TestBitmap colour = make_bitmap(6, 1, QV_FORMAT_24BIT | QV_PACKED, colours);
    EXPECT_EQ(QV_grayScale(colour.get()), QV_OK);
    EXPECT_EQ(pixels_of(colour.get()), (Pixels{0x8E8E8E, 0x4C4C4C, 0x242424, 0xFFFFFF, 0x9E9E9E, 0xF2F2F2}));

    const struct {
        uint32_t format;
        Pixels pixels, inverted, twice;
    } cases[] = {
        {QV_FORMAT_GREY, {0, 7, 255}, {255, 248, 0}, {0, 7, 255}},
        {QV_FORMAT_555, {0x8000, 0x7C1F, 0x0421}, {0x7FFF, 0x03E0, 0x7BDE}, {0, 0x7C1F, 0x0421}},
        {QV_FORMAT_565 | QV_PACKED, {0, 0xF81F, 0x0841}, {0xFFFF, 0x07E0, 0xF7BE}, {0, 0xF81F, 0x0841}},
        {QV_FORMAT_24BIT, {0, 0x123456, 0xFFFFFF}, {0xFFFFFF, 0xEDCBA9, 0}, {0, 0x123456, 0xFFFFFF}},
        {QV_FORMAT_1BIT, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}},
    };
    for (const auto& [format, pixels, inverted, twice] : cases) {
        const TestBitmap bitmap = make_bitmap(3, 1, format, pixels);
        EXPECT_EQ(QV_invertBitmap(bitmap.get()), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), inverted) << format;
        EXPECT_EQ(QV_invertBitmap(bitmap.get()), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), twice) << format;
    }

    // One-bit and grey bitmaps are not even locked to be made grey, nor one-bit ones to change their brightness.
    BitmapMethodTable refusing = *builtin_methods();
    refusing.lock = [](Bitmap*) { return int{QV_OutOfMemory}; };
    for (uint32_t format : {int{QV_FORMAT_1BIT}, int{QV_FORMAT_GREY}}) {
        const TestBitmap bitmap = make_bitmap(3, 1, format);
        bitmap->methods = &refusing;
        EXPECT_EQ(QV_grayScale(bitmap.get()), QV_OK);
        EXPECT_EQ(QV_changeBrightnessContrast(bitmap.get(), 9, 9, -1),
                  format == QV_FORMAT_1BIT ? QV_OK : QV_OutOfMemory);
        EXPECT_EQ(QV_getAverageLuminance(bitmap.get()), format == QV_FORMAT_1BIT ? 128 : -1);
        bitmap->methods = builtin_methods();
    }
}

TEST(Tones, ScaleEveryFormatAndLiftWhatWouldBecomeTheKey) {
    const struct {
        uint32_t format;
        Pixels pixels, same, dark, lifted;
    } cases[] = {
        {QV_FORMAT_GREY, {0, 9, 255}, {0, 9, 255}, {0, 0, 0}, {0, 1, 1}},
        {QV_FORMAT_555 | QV_PACKED, {0, 0x8421, 0x7FFF}, {0, 0x0421, 0x7FFF}, {0, 0, 0}, {0, 1, 1}},
        {QV_FORMAT_565, {0, 0x0841, 0xFFFF}, {0, 0x0841, 0xFFFF}, {0, 0, 0}, {0, 1, 1}},
        {QV_FORMAT_24BIT, {0, 0x010203, 0xFFFFFF}, {0, 0x010203, 0xFFFFFF}, {0, 0, 0}, {0, 1, 1}},
    };
    for (const auto& [format, pixels, same, dark, lifted] : cases) {
        const TestBitmap bitmap = make_bitmap(3, 1, format, pixels), keyed = make_bitmap(3, 1, format, pixels);
        EXPECT_EQ(QV_changeBrightnessContrast(bitmap.get(), 0, 0, -1), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), same) << format;
        EXPECT_EQ(QV_changeBrightnessContrast(bitmap.get(), -256, 0, 0), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), dark) << format;
        EXPECT_EQ(QV_changeBrightnessContrastTransparent(keyed.get(), -256, 0, 0), QV_OK);
        EXPECT_EQ(pixels_of(keyed.get()), lifted) << format;
    }

    // A pivot above every lightness darkens all by the contrast; a pivot of 0 darkens none.
    for (const auto& [pivot, scaled] : {std::pair{256, Pixels{0, 25, 50}}, {0, Pixels{0, 75, 150}}}) {
        const TestBitmap grey = make_bitmap(3, 1, QV_FORMAT_GREY, {0, 50, 100});
        EXPECT_EQ(QV_changeBrightnessContrast(grey.get(), 0, 128, pivot), QV_OK);
        EXPECT_EQ(pixels_of(grey.get()), scaled) << pivot;
    }
    const TestBitmap grey = make_bitmap(3, 1, QV_FORMAT_GREY);
    EXPECT_EQ(QV_changeBrightnessContrast(grey.get(), 0, -257, 0), QV_IllegalParameter);
    EXPECT_EQ(QV_changeBrightnessContrastTransparent(grey.get(), -257, 0, 0), QV_IllegalParameter);
    EXPECT_EQ(QV_changeBrightnessContrast(nullptr, 0, 0, 0), QV_IllegalParameter);
}

TEST(Tones, PalettesChangeInPlaceOfPackedRowsAndRebuildTheirCaches) {
    const TestBitmap paletted = make_bitmap(4, 1, QV_FORMAT_PALETTED | QV_PACKED, {0, 1, 2, 2});
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*paletted, i, i < 2 ? 0 : 0x102030);
    const TestBitmap shown = make_bitmap(1, 1, QV_FORMAT_565);
    ASSERT_EQ(QV_bltCopy(shown.get(), 0, 0, paletted.get(), 2, 0, 1, 1), QV_OK);
    ASSERT_NE(paletted->cache16, nullptr);
    const uint8_t* rows = paletted->pixels;

    EXPECT_EQ(QV_changeBrightnessContrastTransparent(paletted.get(), 256, 0, 0), QV_OK);
    EXPECT_EQ(paletted->pixels, rows);
    EXPECT_EQ(pixels_of(paletted.get()), (Pixels{0, 1, 2, 2}));
    EXPECT_EQ(paletted->palette[0], 0);
    EXPECT_EQ(paletted->palette[3 * 2 + 2], 0x20);
    EXPECT_EQ(paletted->cache16[2], 0x220C);
    EXPECT_EQ(QV_changeBrightnessContrastTransparent(paletted.get(), -256, 0, 0), QV_OK);
    EXPECT_EQ(std::vector(paletted->palette + 3 * 2, paletted->palette + 3 * 3), (std::vector<uint8_t>{1, 0, 0}));
    EXPECT_EQ(paletted->cache16[2], 0);

    // Only the palette counts: (0 + 64) / 2 for most entries, whatever the pixels.
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) set_entry(*paletted, i, 0x400000);
    EXPECT_EQ(QV_getAverageLuminance(paletted.get()), 32);
    EXPECT_EQ(QV_getAverageLuminance(make_bitmap(2, 1, QV_FORMAT_GREY, {0, 255}).get()), 127);

    uint8_t lent[QV_PALETTE_BYTES] = {};
    QV_setPaletteReference(paletted.get(), lent, nullptr, nullptr, nullptr);
    EXPECT_EQ(QV_invertBitmap(paletted.get()), QV_FunctionNotSupported);
    EXPECT_EQ(QV_changeBrightnessContrast(paletted.get(), 0, 0, 0), QV_FunctionNotSupported);
    EXPECT_EQ(QV_changeBrightnessContrastTransparent(paletted.get(), 0, 0, 0), QV_FunctionNotSupported);
    EXPECT_EQ(paletted->lockCount, 0u);
}

TEST(Tones, OfAPalettedBitmapLieInItsOwnPalette) {
    const TestBitmap paletted = make_bitmap(1, 1, QV_FORMAT_PALETTED, {3}), shown = make_bitmap(1, 1, QV_FORMAT_GREY);
    const auto as_grey = [&] {
        QV_bltCopy(shown.get(), 0, 0, paletted.get(), 0, 0, 1, 1);
        return QV_getPixel(shown.get(), 0, 0);
    };
    set_entry(*paletted, 3, 0xFF00FF);
    EXPECT_EQ(as_grey(), 112);
    EXPECT_EQ(QV_invertBitmap(paletted.get()), QV_OK);
    EXPECT_EQ(as_grey(), 142);
    EXPECT_EQ(QV_grayScale(paletted.get()), QV_OK);
    EXPECT_EQ(paletted->palette[3 * 3], 142);

    uint8_t lent[QV_PALETTE_BYTES] = {};
    QV_setPaletteReference(paletted.get(), lent, nullptr, nullptr, nullptr);
    EXPECT_EQ(QV_grayScale(paletted.get()), QV_FunctionNotSupported);
    EXPECT_EQ(QV_getAverageLuminance(paletted.get()), -1);
}

}  // namespace
