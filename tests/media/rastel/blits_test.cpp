// Every blit is compared with a reference that handles one pixel at a time and shares no code with the library.

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <string>

#include "tests/media/support/bitmaps.h"

namespace {

struct Arguments {
    Bitmap *dst, *src, *z_buffer, *z_map, *alpha_map;
    int dx, dy, dw, dh, sx, sy, sw, sh;
    int alpha, z;
};

struct Export {
    std::string name;
    std::function<int(const Arguments&)> call;

    bool has(const char* word) const { return name.find(word) != std::string::npos; }
};

#define COPY a.dx, a.dy, a.src, a.sx, a.sy, a.dw, a.dh
#define STRETCH a.dx, a.dy, a.dw, a.dh, a.src, a.sx, a.sy, a.sw, a.sh
#define EXPORT(name, ...)                                                       \
    Export {                                                                    \
#name, [](const Arguments& a) { return QV_##name(a.dst, __VA_ARGS__); } \
    }
#define WITH_DEPTHS(name, ...)                                                      \
    EXPORT(name, __VA_ARGS__), EXPORT(name##ZBuffer, a.z_buffer, __VA_ARGS__, a.z), \
        EXPORT(name##ZMap, a.z_buffer, __VA_ARGS__, a.z_map, a.z)
#define FAMILY(name, ...)                                                                                          \
    WITH_DEPTHS(name, __VA_ARGS__), WITH_DEPTHS(name##Transparent, __VA_ARGS__),                                   \
        WITH_DEPTHS(name##Alpha, __VA_ARGS__, a.alpha), WITH_DEPTHS(name##TransparentAlpha, __VA_ARGS__, a.alpha), \
        WITH_DEPTHS(name##Alphamap, __VA_ARGS__, a.alpha_map)

const Export kExports[] = {FAMILY(bltCopy, COPY), FAMILY(bltStretch, STRETCH)};

const Export& export_named(const std::string& name) {
    return *std::find_if(std::begin(kExports), std::end(kExports), [&](const Export& e) { return e.name == name; });
}

using Colour = std::array<int, 3>;  // blue, green, red
constexpr Colour kBlack{};

Colour entry(const Bitmap& bitmap, int index) {
    return {bitmap.palette[3 * index], bitmap.palette[3 * index + 1], bitmap.palette[3 * index + 2]};
}

Colour expand(const Bitmap& from, int v, bool fills, bool keeps_black) {
    const int format = from.format & QV_FORMAT_MASK;
    if (keeps_black && (format == QV_FORMAT_555 ? v & 0x7FFF : v) == 0) return kBlack;
    const int five = fills ? 7 : 0, six = fills ? 3 : 0;
    switch (format) {
        case QV_FORMAT_1BIT: return {v * 255, v * 255, v * 255};
        case QV_FORMAT_GREY: return {v, v, v};
        case QV_FORMAT_PALETTED: return entry(from, v);
        case QV_FORMAT_555: return {(v & 31) * 8 + five, (v >> 5 & 31) * 8 + five, (v >> 10 & 31) * 8 + five};
        case QV_FORMAT_565: return {(v & 31) * 8 + five, (v >> 5 & 63) * 4 + six, (v >> 11) * 8 + five};
        default: return {v & 255, v >> 8 & 255, v >> 16};
    }
}

int reduce(const Bitmap& to, Colour colour, bool keeps_black) {
    if (keeps_black && colour == kBlack) return 0;
    const auto [b, g, r] = colour;
    switch (to.format & QV_FORMAT_MASK) {
        case QV_FORMAT_1BIT: return (r + g + b) / 3 > 128;
        case QV_FORMAT_GREY: return (r + g + b) / 3;
        case QV_FORMAT_PALETTED: return QV_findNearestColor(QV_FORMAT_24BIT, r << 16 | g << 8 | b, to.palette);
        case QV_FORMAT_555: return std::max<int>(r / 8 << 10 | g / 8 << 5 | b / 8, keeps_black);
        case QV_FORMAT_565: return std::max<int>(r / 8 << 11 | g / 4 << 5 | b / 8, keeps_black);
        default: return r << 16 | g << 8 | b;
    }
}

int mix(int format, int fresh, int old, int alpha, bool shifts) {
    using Fields = std::vector<std::pair<int, int>>;  // lowest bit, largest level
    const Fields fields = format == QV_FORMAT_GREY  ? Fields{{0, 255}}
                          : format == QV_FORMAT_555 ? Fields{{0, 31}, {5, 31}, {10, 31}}
                          : format == QV_FORMAT_565 ? Fields{{0, 31}, {shifts ? 6 : 5, shifts ? 31 : 63}, {11, 31}}
                                                    : Fields{{0, 255}, {8, 255}, {16, 255}};
    int result = 0;
    for (const auto& [lowest, largest] : fields) {
        const int s = fresh >> lowest & largest, d = old >> lowest & largest;
        result |= (shifts ? (s * (256 - alpha) + d * alpha) >> 8 : (s * (255 - alpha) + d * alpha) / 255) << lowest;
    }
    return result;
}

struct Picture {
    std::vector<uint32_t> pixels, depths;
    bool operator==(const Picture&) const = default;
};

Picture picture_of(const Arguments& a) { return {pixels_of(a.dst), pixels_of(a.z_buffer)}; }

Picture reference(const Export& blit, const Arguments& a) {
    const bool scaled = blit.has("Stretch"), keyed = blit.has("Transparent"), blends = blit.has("Alpha");
    const bool tests_depth = blit.has("Z"), keeps_black = blit.name == "bltCopy";
    const int from = a.src->format & QV_FORMAT_MASK, to = a.dst->format & QV_FORMAT_MASK;
    const bool same = from == to && to != QV_FORMAT_1BIT && !(scaled && tests_depth && to == QV_FORMAT_PALETTED);
    const bool mixed = !same && (from != QV_FORMAT_PALETTED || to == QV_FORMAT_1BIT || to == QV_FORMAT_PALETTED);
    const bool shifts = !scaled && !tests_depth && !mixed;

    Picture picture = picture_of(a);
    for (int i = 0; i < a.dw * a.dh; ++i) {
        const int x = i % a.dw, y = i / a.dw;
        const int u = a.sx + (scaled ? x * ((a.sw << 16) / a.dw) >> 16 : x);
        const int v = a.sy + (scaled ? y * ((a.sh << 16) / a.dh) >> 16 : y);
        const int at = (a.dy + y) * a.dst->width + a.dx + x;
        const int value = QV_getPixel(a.src, u, v);
        const Colour colour = expand(*a.src, value, !keyed, keeps_black && mixed);
        const bool is_key = keyed && (mixed ? colour == kBlack : value == 0);
        if (tests_depth) {
            const int depth = a.z + (blit.has("ZMap") ? QV_getPixel(a.z_map, u, v) : 0);
            if (depth > static_cast<int>(picture.depths[at])) continue;
            if (!is_key || (mixed && !scaled)) picture.depths[at] = depth & 255;
        }
        if (is_key) continue;

        int fresh = same ? value : reduce(*a.dst, colour, keeps_black && mixed);
        if (!same && !mixed && to == QV_FORMAT_GREY) fresh = QV_toRGB(to, colour[2], colour[1], colour[0]);
        const int alpha = blit.has("Alphamap") ? QV_getPixel(a.alpha_map, u, v) : a.alpha;
        if (blends && to == QV_FORMAT_1BIT && scaled && alpha >= 128) continue;
        if (blit.has("Alphamap") && shifts && alpha == 255) continue;
        picture.pixels[at] = blends && to != QV_FORMAT_1BIT ? mix(to, fresh, picture.pixels[at], alpha, shifts) : fresh;
    }
    return picture;
}

class Blits : public testing::Test {
protected:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // With runs, keys, near-blacks and the ends of the range, which chance alone would seldom give.
    TestBitmap random_bitmap(int width, int height, uint32_t format) {
        constexpr uint32_t kTelling[] = {0, 0, 1, 0x20, 0x8000, 0x030201, 127, 128, 129, 0xFFFFFF};
        std::vector<uint32_t> pixels(width * height);
        for (uint32_t value = 0; uint32_t & pixel : pixels) {
            if (between(0, 2) > 0) value = between(0, 1) ? random_() : kTelling[between(0, std::size(kTelling) - 1)];
            pixel = value;
        }
        TestBitmap bitmap = make_bitmap(width, height, format & QV_FORMAT_MASK, pixels);
        for (int i = 0; bitmap->palette && i < QV_PALETTE_BYTES; ++i) bitmap->palette[i] = i / 3 == 1 ? 0 : random_();
        return format & QV_PACKED ? converted(bitmap.get(), format) : std::move(bitmap);
    }

    // The maps are larger than what they lie over, so that each has a pitch of its own. With `whole_rows`, the source
    // is as wide as the destination, and the blit takes the whole width of both.
    Arguments random_arguments(uint32_t from, uint32_t to, int width, bool scaled, bool whole_rows = false) {
        constexpr int kHeight = 4;
        const int source_width = whole_rows ? width : width + 3;
        bitmaps_ = {random_bitmap(width, kHeight, to), random_bitmap(source_width, kHeight, from),
                    random_bitmap(width, kHeight, QV_FORMAT_GREY), random_bitmap(width + 9, kHeight, QV_FORMAT_GREY),
                    random_bitmap(whole_rows ? width : width + 17, kHeight, QV_FORMAT_GREY)};
        const int dw = whole_rows ? width : between(width / 2, width), dh = between(1, kHeight);
        const int sw = scaled ? between(1, width) : dw, sh = scaled ? between(1, kHeight) : dh;
        return {bitmaps_[0].get(),
                bitmaps_[1].get(),
                bitmaps_[2].get(),
                bitmaps_[3].get(),
                bitmaps_[4].get(),
                between(0, width - dw),
                between(0, kHeight - dh),
                dw,
                dh,
                between(0, source_width - sw),
                between(0, kHeight - sh),
                sw,
                sh,
                std::clamp(between(-40, 295), 0, 255),
                between(0, 160)};
    }

    void expect_reference(const Export& blit, uint32_t from, uint32_t to, int width, bool whole_rows = false) {
        Arguments a = random_arguments(from, to, width, blit.has("Stretch"), whole_rows);
        if (blit.has("ZMap")) a.z -= 100;
        expect_reference(blit, a);
    }

    void expect_reference(const Export& blit, const Arguments& a) {
        const int from = a.src->format, to = a.dst->format;
        const Picture expected = reference(blit, a);
        ASSERT_EQ(blit.call(a), QV_OK);
        ASSERT_TRUE(picture_of(a) == expected) << blit.name << " from format " << from << " to " << to;
        ASSERT_EQ(a.dst->format, static_cast<uint32_t>(to))
            << blit.name << " leaves its destination as packed as it was";
    }

    std::mt19937 random_{1};
    std::array<TestBitmap, 5> bitmaps_;
};

TEST_F(Blits, AllEqualTheReferenceInEveryPairOfFormats) {
    std::vector<uint32_t> formats{QV_FORMAT_1BIT};
    for (uint32_t format = QV_FORMAT_GREY; format <= QV_FORMAT_24BIT; ++format)
        formats.insert(formats.end(), {format, format | QV_PACKED});
    for (const Export& blit : kExports) {
        for (uint32_t from : formats) {
            for (uint32_t to : formats) {
                if (blit.has("Alpha") && (to & QV_FORMAT_MASK) == QV_FORMAT_PALETTED) continue;
                ASSERT_NO_FATAL_FAILURE(expect_reference(blit, from, to, 37));
            }
        }
    }
}

TEST_F(Blits, LongRowsEqualTheReference) {
    for (const Export& blit : kExports) {
        for (uint32_t from : {QV_FORMAT_1BIT, QV_FORMAT_PALETTED, QV_FORMAT_565})
            ASSERT_NO_FATAL_FAILURE(expect_reference(blit, from, QV_FORMAT_565, 1300));
    }
}

// Rows of 40 pixels fill whole words in every format, so that the rows of each bitmap and of the alpha map lie end to
// end, and the rectangle is drawn as one block whose vectors reach across the ends of rows.
TEST_F(Blits, WholeRowsEqualTheReference) {
    constexpr int kWholeWords = 40;
    for (const Export& blit : kExports) {
        for (uint32_t format = QV_FORMAT_GREY; format <= QV_FORMAT_24BIT; ++format) {
            if (blit.has("Alpha") && format == QV_FORMAT_PALETTED) continue;
            for (const uint32_t from : {format, format | QV_PACKED})
                ASSERT_NO_FATAL_FAILURE(expect_reference(blit, from, format, kWholeWords, true));
        }
    }
}

// Plain scaled copies within one format sample whole stretches of a row at once, which every scale must agree with.
TEST_F(Blits, ScaledCopiesEqualTheReferenceAtAnyScale) {
    constexpr int kWidth = 300, kScales = 20;
    for (uint32_t format = QV_FORMAT_GREY; format <= QV_FORMAT_24BIT; ++format) {
        for (const uint32_t from : {format, format | QV_PACKED}) {
            for (int i = 0; i < kScales; ++i)
                ASSERT_NO_FATAL_FAILURE(expect_reference(export_named("bltStretch"), from, format, kWidth));
        }
    }
}

// At scales such as 5 to 8 or 1 to 2 every shuffle of a row takes the same order, a fixed distance on from the one
// before; a row that the next repeats is written into both, and further repeats are copied from the row above. The
// last scale leaves pixels after the shuffles, and is drawn at the right-hand edge.
TEST_F(Blits, ScaledCopiesEqualTheReferenceAtScalesThatRepeatEveryShuffle) {
    constexpr int kWidth = 160;
    const std::array<std::array<int, 4>, 4> kScales{
        {{100, 160, 3, 4}, {80, 160, 2, 4}, {150, 160, 4, 4}, {76, 152, 1, 4}}};
    for (uint32_t format = QV_FORMAT_GREY; format <= QV_FORMAT_24BIT; ++format) {
        for (const auto& [from_width, to_width, from_height, to_height] : kScales) {
            Arguments a = random_arguments(format, format, kWidth, true);
            a.dy = a.sx = a.sy = 0;
            a.dx = kWidth - to_width;
            a.sw = from_width, a.dw = to_width, a.sh = from_height, a.dh = to_height;
            ASSERT_NO_FATAL_FAILURE(expect_reference(export_named("bltStretch"), a))
                << from_width << " to " << to_width;
        }
    }
}

TEST_F(Blits, ConstantBlendsEqualTheReferenceAtEveryWeight) {
    for (uint32_t format = QV_FORMAT_GREY; format <= QV_FORMAT_24BIT; ++format) {
        if (format == QV_FORMAT_PALETTED) continue;
        for (int alpha = 0; alpha <= UINT8_MAX; ++alpha) {
            Arguments a = random_arguments(format, format, 37, false);
            a.alpha = alpha;
            ASSERT_NO_FATAL_FAILURE(expect_reference(export_named("bltCopyAlpha"), a)) << "alpha " << alpha;
        }
    }
}

TEST_F(Blits, BadArgumentsGiveTheirCodeAndDrawNothing) {
    const TestBitmap tiny = make_bitmap(1, 1, QV_FORMAT_GREY), paletted = make_bitmap(40, 4, QV_FORMAT_PALETTED);
    const TestBitmap grey = make_bitmap(40, 4, QV_FORMAT_GREY),
                     packed = converted(grey.get(), QV_FORMAT_GREY | QV_PACKED);
    const auto both_out_of_range = [](Arguments& a) { a.alpha = a.z = 256; };
    const auto all_paletted = [&](Arguments& a) { a.dst = a.z_map = a.alpha_map = paletted.get(); };
    const auto maps_paletted = [&](Arguments& a) { a.z_map = a.alpha_map = paletted.get(); };
    const struct {
        const char* blit;
        std::function<void(Arguments&)> spoil;
        int status;
    } cases[] = {
        {"bltCopy", [](Arguments& a) { a.src = nullptr, a.dx = -1; }, QV_IllegalParameter},
        {"bltCopyZMap", [](Arguments& a) { a.z_map = nullptr; }, QV_IllegalParameter},
        {"bltCopy", [](Arguments& a) { a.sx = a.dx = 1, a.dw = INT_MAX; }, QV_CoordinateOutOfRange},
        {"bltCopy", [](Arguments& a) { a.dx = a.dst->width - a.dw + 1; }, QV_CoordinateOutOfRange},
        {"bltCopyTransparent", [](Arguments& a) { a.sy = a.src->height - a.dh + 1; }, QV_CoordinateOutOfRange},
        {"bltCopyTransparent", [](Arguments& a) { a.sx = -1; }, QV_CoordinateOutOfRange},
        {"bltCopyAlpha", [](Arguments& a) { a.alpha = -1; }, QV_AlphaValueOutOfRange},
        {"bltCopyTransparentAlpha", [](Arguments& a) { a.alpha = 256; }, QV_AlphaValueOutOfRange},
        {"bltCopyAlpha", [&](Arguments& a) { a.dst = paletted.get(), a.alpha = 0; }, QV_FunctionNotSupported},
        {"bltCopyTransparentAlpha", [&](Arguments& a) { a.dst = paletted.get(); }, QV_FunctionNotSupported},
        {"bltCopyAlphamap", [&](Arguments& a) { a.alpha_map = paletted.get(); }, QV_IllegalAlphamapFormat},
        {"bltCopyAlphamap", [&](Arguments& a) { a.alpha_map = packed.get(); }, QV_IllegalAlphamapFormat},
        {"bltCopyAlphamap", all_paletted, QV_FunctionNotSupported},
        {"bltStretch", [](Arguments& a) { a.dw = a.dst->width - a.dx + 1; }, QV_CoordinateOutOfRange},
        {"bltStretchTransparent", [](Arguments& a) { a.sx = -1; }, QV_CoordinateOutOfRange},
        {"bltStretchTransparent", [](Arguments& a) { a.dh = 0; }, QV_CoordinateOutOfRange},
        {"bltCopyAlphaZBuffer", [](Arguments& a) { a.dw = -5; }, QV_OK},
        {"bltStretch", [](Arguments& a) { a.sh = 0; }, QV_CoordinateOutOfRange},
        {"bltCopyZBuffer", [&](Arguments& a) { a.z_buffer = tiny.get(); }, QV_CoordinateOutOfRange},
        {"bltStretchAlphamap", [&](Arguments& a) { a.alpha_map = tiny.get(); }, QV_CoordinateOutOfRange},
        {"bltCopyAlphaZBuffer", both_out_of_range, QV_ZValueOutOfRange},
        {"bltCopyTransparentAlphaZBuffer", both_out_of_range, QV_AlphaValueOutOfRange},
        {"bltStretchTransparentAlphaZBuffer", both_out_of_range, QV_ZValueOutOfRange},
        {"bltStretchZBuffer", both_out_of_range, QV_OK},
        {"bltCopyZMap", [](Arguments& a) { a.z = INT_MAX; }, QV_OK},
        {"bltCopyAlphamapZMap", all_paletted, QV_FunctionNotSupported},
        {"bltStretchAlphamapZMap", all_paletted, QV_IllegalZBufferFormat},
        {"bltCopyAlphamapZMap", maps_paletted, QV_IllegalAlphamapFormat},
        {"bltStretchAlpha", all_paletted, QV_ColorFormatNotSupported},
        {"bltCopyZBuffer", [](Arguments& a) { a.z = -1; }, QV_ZValueOutOfRange},
        {"bltCopyTransparentZBuffer", [](Arguments& a) { a.z = 256; }, QV_ZValueOutOfRange},
        {"bltCopyZBuffer", [&](Arguments& a) { a.z_buffer = paletted.get(); }, QV_IllegalZBufferFormat},
        {"bltCopyTransparentZMap", [&](Arguments& a) { a.z_buffer = packed.get(); }, QV_IllegalZBufferFormat},
        {"bltCopyZMap", [&](Arguments& a) { a.z_map = packed.get(); }, QV_IllegalZBufferFormat},
        {"bltCopyAlphaZMap", [&](Arguments& a) { a.alpha = 256, a.z = INT_MIN; }, QV_AlphaValueOutOfRange},
        {"bltCopyAlphaZBuffer", [&](Arguments& a) { a.dst = a.src = paletted.get(); }, QV_FunctionNotSupported},
        {"bltCopyTransparentAlphaZMap", [&](Arguments& a) { a.dst = a.z_buffer = paletted.get(); },
         QV_FunctionNotSupported},
        {"bltCopyAlphamapZBuffer", [&](Arguments& a) { a.dst = a.z_buffer = a.alpha_map = paletted.get(); },
         QV_FunctionNotSupported},
        {"bltCopyAlphamapZBuffer", [&](Arguments& a) { a.z_buffer = a.alpha_map = paletted.get(); },
         QV_IllegalZBufferFormat},
    };
    for (const auto& [blit, spoil, status] : cases) {
        const Arguments sound = random_arguments(QV_FORMAT_565, QV_FORMAT_565, 30, false);
        const Picture before = picture_of(sound);
        Arguments spoiled = sound;
        spoil(spoiled);
        EXPECT_EQ(export_named(blit).call(spoiled), status) << blit;
        EXPECT_TRUE(picture_of(sound) == before) << blit;
        for (const Bitmap* bitmap : {spoiled.dst, spoiled.src, spoiled.z_buffer, spoiled.z_map, spoiled.alpha_map}) {
            EXPECT_TRUE(!bitmap || bitmap->lockCount == 0) << blit;
        }
    }
}

// Each bitmap is locked in turn; a failure unlocks what was locked before it.
TEST_F(Blits, AFailedLockOrDestroyedPixelsUnlockAll) {
    const Export& blit = export_named("bltCopyAlphamapZMap");
    Arguments a = random_arguments(QV_FORMAT_565, QV_FORMAT_565, 30, false);
    const Picture before = picture_of(a);
    for (Bitmap* bitmap : {a.dst, a.src, a.z_buffer, a.alpha_map, a.z_map}) {
        uint8_t* pixels = std::exchange(bitmap->pixels, destroyed_pointer<uint8_t>());
        EXPECT_EQ(blit.call(a), QV_BitmapDestroyed);
        bitmap->pixels = pixels;

        BitmapMethodTable refusing = *bitmap->methods;
        refusing.lock = [](Bitmap*) { return int{QV_OutOfMemory}; };
        const BitmapMethodTable* methods = std::exchange(bitmap->methods, &refusing);
        EXPECT_EQ(blit.call(a), QV_OutOfMemory);
        bitmap->methods = methods;
        for (Bitmap* other : {a.dst, a.src, a.z_buffer, a.alpha_map, a.z_map}) EXPECT_EQ(other->lockCount, 0u);
    }
    EXPECT_TRUE(picture_of(a) == before);

    // A packed source whose row offsets are gone.
    a = random_arguments(QV_FORMAT_565 | QV_PACKED, QV_FORMAT_565, 30, false);
    uint32_t* offsets = std::exchange(a.src->rowOffsets, destroyed_pointer<uint32_t>());
    EXPECT_EQ(export_named("bltCopy").call(a), QV_BitmapDestroyed);
    a.src->rowOffsets = offsets;
}

// The shift blend of the two 16-bit formats, for every pixel value over old pixels of every level, and every alpha,
// whether one alpha holds for all pixels or each takes its own from a map.
// The shift blends of 16-bit pixels are drawn a vector at a time, with the rest of each row pixel by pixel: every
// length, weight, key and source format must agree.
TEST_F(Blits, ShiftBlendsEqualTheReferenceAtAnyLength) {
    constexpr int kRounds = 60, kLongest = 90;
    const char* const kBlends[] = {"bltCopyAlpha",    "bltCopyTransparentAlpha",    "bltCopyAlphamap",
                                   "bltStretchAlpha", "bltStretchTransparentAlpha", "bltStretchAlphamap"};
    for (const uint32_t to : {QV_FORMAT_555, QV_FORMAT_565}) {
        for (const uint32_t from : {to, uint32_t{QV_FORMAT_PALETTED}}) {
            for (const char* name : kBlends) {
                for (int round = 0; round < kRounds; ++round)
                    ASSERT_NO_FATAL_FAILURE(expect_reference(export_named(name), from, to, between(2, kLongest)));
            }
        }
    }
}

TEST_F(Blits, TheShiftBlendHoldsForEveryPixelAndAlpha) {
    constexpr int kSide = 256;
    std::vector<uint32_t> every(kSide * kSide), olds(kSide * kSide);
    std::iota(every.begin(), every.end(), 0u);
    std::mt19937 random(5);
    for (uint32_t& old : olds) old = random() & 0xFFFF;
    const TestBitmap weights = make_bitmap(kSide, kSide, QV_FORMAT_GREY);
    for (const uint32_t format : {QV_FORMAT_555, QV_FORMAT_565}) {
        const TestBitmap fresh = make_bitmap(kSide, kSide, format, every),
                         old = make_bitmap(kSide, kSide, format, olds);
        const TestBitmap dst = make_bitmap(kSide, kSide, format);
        const int lowest[] = {0, format == QV_FORMAT_565 ? 6 : 5, format == QV_FORMAT_565 ? 11 : 10};
        for (int alpha = 0; alpha < 255; ++alpha) {
            ASSERT_EQ(QV_fillRect(weights.get(), 0, 0, kSide, kSide, alpha), QV_OK);
            for (const bool mapped : {false, true}) {
                ASSERT_EQ(QV_bltCopy(dst.get(), 0, 0, old.get(), 0, 0, kSide, kSide), QV_OK);
                ASSERT_EQ(mapped ? QV_bltCopyAlphamap(dst.get(), 0, 0, fresh.get(), 0, 0, kSide, kSide, weights.get())
                                 : QV_bltCopyAlpha(dst.get(), 0, 0, fresh.get(), 0, 0, kSide, kSide, alpha),
                          QV_OK);
                for (int i = 0; i < kSide * kSide; ++i) {
                    uint16_t blended;
                    std::memcpy(&blended, dst->pixels + i / kSide * dst->pitch + i % kSide * sizeof blended,
                                sizeof blended);
                    // Each channel on its own; the bits between and above them are written 0.
                    int expected = 0;
                    for (const int low : lowest) {
                        const int fresh_level = every[i] >> low & 31, old_level = olds[i] >> low & 31;
                        expected |= (fresh_level * (256 - alpha) + old_level * alpha) >> 8 << low;
                    }
                    ASSERT_EQ(blended, expected) << format << " " << mapped << " " << alpha << " " << every[i];
                }
            }
        }
    }
}

// The scaled frame tests a packed source's row offsets right after locking it, before the maps are locked.
TEST_F(Blits, AScaledBlitTestsTheSourcesRowOffsetsBeforeLockingTheMaps) {
    constexpr int kDriverFault = 0x1234;
    static int map_locks = 0;
    const struct {
        const char* name;
        Bitmap* Arguments::*map;
    } cases[] = {{"bltStretchAlphamap", &Arguments::alpha_map},
                 {"bltStretchAlphamapZMap", &Arguments::alpha_map},
                 {"bltStretchAlphamapZMap", &Arguments::z_map},
                 {"bltStretchTransparentAlphaZMap", &Arguments::z_map},
                 {"bltStretchZMap", &Arguments::z_map}};
    for (const auto& [name, map] : cases) {
        Arguments a = random_arguments(QV_FORMAT_565 | QV_PACKED, QV_FORMAT_565, 30, true);
        a.alpha = 100, a.z = 0;
        BitmapMethodTable refusing = *(a.*map)->methods;
        refusing.lock = [](Bitmap*) {
            ++map_locks;
            return int{kDriverFault};
        };
        const BitmapMethodTable* methods = std::exchange((a.*map)->methods, &refusing);
        uint32_t* offsets = a.src->rowOffsets;
        const struct {
            bool offsets_gone, map_refuses;
            int status, locks_of_map;
        } faults[] = {
            {true, true, QV_BitmapDestroyed, 0}, {true, false, QV_BitmapDestroyed, 0}, {false, true, kDriverFault, 1}};
        for (const auto& fault : faults) {
            map_locks = 0;
            a.src->rowOffsets = fault.offsets_gone ? destroyed_pointer<uint32_t>() : offsets;
            (a.*map)->methods = fault.map_refuses ? &refusing : methods;
            EXPECT_EQ(export_named(name).call(a), fault.status) << name << " " << fault.offsets_gone;
            EXPECT_EQ(map_locks, fault.locks_of_map) << name;
            for (Bitmap* bitmap : {a.dst, a.src, a.z_buffer, a.alpha_map, a.z_map}) EXPECT_EQ(bitmap->lockCount, 0u);
        }
        a.src->rowOffsets = offsets;
        (a.*map)->methods = methods;
    }
}

TEST_F(Blits, ADestroyedPaletteIsNotReadThrough) {
    for (const char* blit : {"bltCopy", "bltStretch"}) {
        for (uint32_t to : {QV_FORMAT_565, QV_FORMAT_1BIT}) {
            const Arguments a = random_arguments(QV_FORMAT_PALETTED, to, 30, false);
            uint8_t* palette = std::exchange(a.src->palette, destroyed_pointer<uint8_t>());
            EXPECT_EQ(export_named(blit).call(a), QV_PaletteDestroyed) << blit << " " << to;
            a.src->palette = palette;
        }
        // A destination's colours are matched in its palette.
        const Arguments a = random_arguments(QV_FORMAT_565, QV_FORMAT_PALETTED, 30, false);
        uint8_t* palette = std::exchange(a.dst->palette, destroyed_pointer<uint8_t>());
        EXPECT_EQ(export_named(blit).call(a), QV_PaletteDestroyed) << blit;
        a.dst->palette = palette;
    }
}

// Single pixels with known answers, so that the reference above is checked as well.
TEST(BlitPixels, GiveTheirKnownValues) {
    constexpr uint32_t kGrey = QV_FORMAT_GREY, k555 = QV_FORMAT_555, k565 = QV_FORMAT_565, k24 = QV_FORMAT_24BIT;
    const struct {
        const char* blit;
        uint32_t from, fresh, to, old;
        int alpha;      // also the byte of the alpha map
        int z, z_byte;  // z is the offset of a z map
        uint32_t stored, result, stored_after;
    } cases[] = {
        {"bltCopy", k24, 0x010203, k555, 0x1234, 0, 0, 0, 0, 0x0001, 0},
        {"bltCopy", k24, 0xFFFFFF, k555, 0, 0, 0, 0, 0, 0x7FFF, 0},
        {"bltCopy", k555, 0x0001, k24, 0, 0, 0, 0, 0, 0x07070F, 0},
        {"bltCopy", k555, 0x8000, k24, 0x123456, 0, 0, 0, 0, 0, 0},
        {"bltCopy", kGrey, 128, QV_FORMAT_1BIT, 1, 0, 0, 0, 0, 0, 0},
        {"bltCopy", kGrey, 129, QV_FORMAT_1BIT, 0, 0, 0, 0, 0, 1, 0},
        {"bltCopyTransparent", k24, 0x000004, k555, 0x1234, 0, 0, 0, 0, 0, 0},
        {"bltCopyTransparent", k555, 0x8000, k565, 0x1234, 0, 0, 0, 0, 0x1234, 0},
        {"bltCopyTransparent", k555, 0x8000, k555, 0x1234, 0, 0, 0, 0, 0x8000, 0},
        {"bltCopyAlpha", kGrey, 200, kGrey, 100, 128, 0, 0, 0, 150, 0},
        {"bltCopyAlpha", kGrey, 0, kGrey, 255, 255, 0, 0, 0, 254, 0},
        {"bltCopyAlpha", k565, 0xFFFF, k565, 0, 0, 0, 0, 0, 0xFFDF, 0},
        {"bltCopyAlpha", k555, 0x7FFF, k555, 0, 128, 0, 0, 0, 0x3DEF, 0},
        {"bltCopyAlpha", kGrey, 200, k24, 0x646464, 51, 0, 0, 0, 0xB4B4B4, 0},
        {"bltCopyAlpha", k555, 0, k24, 0x646464, 0, 0, 0, 0, 0x070707, 0},
        {"bltCopyAlpha", k24, 0xFFFFFF, k565, 0, 0, 0, 0, 0, 0xFFFF, 0},
        {"bltCopyTransparentAlpha", k24, 0xC8C8C8, kGrey, 100, 128, 0, 0, 0, 149, 0},
        {"bltCopyTransparentAlpha", k24, 0x080408, k565, 0, 0, 0, 0, 0, 0x0821, 0},
        {"bltCopyTransparentAlpha", k565, 0x0020, k565, 0x1234, 0, 0, 0, 0, 0, 0},
        {"bltCopyTransparentAlpha", k555, 0x8001, k555, 0x1234, 0, 0, 0, 0, 0x0001, 0},
        {"bltCopyAlphamap", kGrey, 0, kGrey, 255, 254, 0, 0, 0, 253, 0},
        {"bltCopyAlphamap", k555, 0x7FFF, k555, 0x8421, 255, 0, 0, 0, 0x8421, 0},
        {"bltCopyAlphamap", kGrey, 200, k24, 0x646464, 255, 0, 0, 0, 0x646464, 0},
        {"bltCopyZBuffer", k24, 0x010203, k555, 0x1234, 0, 7, 0, 7, 0, 7},
        {"bltCopyZBuffer", k24, 0x010203, k555, 0x1234, 0, 8, 0, 7, 0x1234, 7},
        {"bltCopyZMap", kGrey, 9, kGrey, 1, 0, -5, 10, 7, 9, 5},
        {"bltCopyZMap", kGrey, 9, kGrey, 1, 0, 256, 0, 255, 1, 255},
        {"bltCopyTransparentZBuffer", kGrey, 0, k24, 0x123456, 0, 0, 0, 255, 0x123456, 0},
        {"bltCopyTransparentZBuffer", kGrey, 0, kGrey, 7, 0, 0, 0, 255, 7, 255},
        {"bltCopyTransparentZBuffer", k555, 0x8000, k24, 0x123456, 0, 3, 0, 255, 0x123456, 3},
        {"bltCopyAlphaZBuffer", kGrey, 255, kGrey, 0, 128, 4, 0, 4, 127, 4},
        {"bltCopyAlphaZBuffer", kGrey, 255, kGrey, 0, 255, 4, 0, 9, 0, 4},
        {"bltCopyAlphaZBuffer", k555, 0x7FFF, k24, 0, 0, 0, 0, 0, 0xFFFFFF, 0},
        {"bltCopyTransparentAlphaZBuffer", k555, 0x7FFF, k24, 0, 0, 0, 0, 0, 0xF8F8F8, 0},
        {"bltCopyTransparentAlphaZBuffer", kGrey, 0, k24, 0x123456, 0, 3, 0, 255, 0x123456, 3},
        {"bltCopyTransparentAlphaZMap", k565, 0, k565, 0x1234, 0, 0, 0, 255, 0x1234, 255},
        {"bltCopyAlphamapZBuffer", kGrey, 200, kGrey, 100, 128, 0, 0, 0, 149, 0},
        {"bltCopyAlphamapZMap", kGrey, 200, kGrey, 100, 255, -5, 10, 5, 100, 5},
    };
    for (const auto& c : cases) {
        const TestBitmap src = make_bitmap(1, 1, c.from, {c.fresh}), dst = make_bitmap(1, 1, c.to, {c.old});
        const TestBitmap z_buffer = make_bitmap(1, 1, kGrey, {c.stored});
        const TestBitmap z_map = make_bitmap(1, 1, kGrey, {static_cast<uint32_t>(c.z_byte)});
        const TestBitmap alpha_map = make_bitmap(1, 1, kGrey, {static_cast<uint32_t>(c.alpha)});
        Arguments a{};
        a.dst = dst.get(), a.src = src.get(), a.z_buffer = z_buffer.get(), a.z_map = z_map.get();
        a.alpha_map = alpha_map.get(), a.dw = a.dh = 1, a.alpha = c.alpha, a.z = c.z;
        EXPECT_EQ(export_named(c.blit).call(a), QV_OK) << c.blit;
        EXPECT_EQ(QV_getPixel(dst.get(), 0, 0), c.result) << c.blit << " from " << c.from << " to " << c.to;
        EXPECT_EQ(QV_getPixel(z_buffer.get(), 0, 0), c.stored_after) << c.blit << " from " << c.from << " to " << c.to;
    }
}

TEST(BlitPixels, APalettedSourceKeepsTheCacheItBuilt) {
    const TestBitmap src = make_bitmap(2, 1, QV_FORMAT_PALETTED, {0, 5}), dst = make_bitmap(2, 1, QV_FORMAT_555);
    std::fill_n(src->palette, 3, UINT8_MAX);  // entry 0 is white
    ASSERT_EQ(QV_bltCopy(dst.get(), 0, 0, src.get(), 0, 0, 2, 1), QV_OK);
    ASSERT_NE(src->cache15, nullptr);
    EXPECT_EQ(pixels_of(dst.get()), (std::vector<uint32_t>{0x7FFF, src->cache15[5]}));

    // The next blit reads the cache as it stands; the key is the index, whatever its colour.
    src->cache15[5] = 0x1234;
    QV_setPixel(dst.get(), 0, 0, 0x0042);
    ASSERT_EQ(QV_bltCopyTransparent(dst.get(), 0, 0, src.get(), 0, 0, 2, 1), QV_OK);
    EXPECT_EQ(pixels_of(dst.get()), (std::vector<uint32_t>{0x0042, 0x1234}));

    // Every cache is checked, not only the one that is needed.
    uint8_t* grey = std::exchange(src->cacheGrey, destroyed_pointer<uint8_t>());
    EXPECT_EQ(QV_bltCopyAlpha(dst.get(), 0, 0, src.get(), 0, 0, 2, 1, 0), QV_PaletteDestroyed);
    src->cacheGrey = grey;
}

// Disjoint rectangles of one bitmap, in rows that lie end to end and in rows that do not.
TEST(BlitPixels, WithinOneBitmapCopyDisjointRectanglesExactly) {
    for (const int width : {40, 9}) {
        std::vector<uint32_t> values;
        for (int i = 0; i < width * 4; ++i) values.push_back(i * 0x0123 + 1);
        const TestBitmap bitmap = make_bitmap(width, 4, QV_FORMAT_565, values);
        ASSERT_EQ(QV_bltCopy(bitmap.get(), 0, 2, bitmap.get(), 0, 0, width, 2), QV_OK);
        for (int i = 0; i < width * 2; ++i) values[width * 2 + i] = values[i];
        EXPECT_EQ(pixels_of(bitmap.get()), values) << width;

        ASSERT_EQ(QV_bltCopyTransparent(bitmap.get(), 5, 1, bitmap.get(), 1, 0, 3, 1), QV_OK);
        for (int i = 0; i < 3; ++i) values[width + 5 + i] = values[1 + i];
        EXPECT_EQ(pixels_of(bitmap.get()), values) << width;
        EXPECT_EQ(bitmap->lockCount, 0u);
    }
}

TEST(ScaledPixels, TakeTheColumnsAndRowsOfTheirSteps) {
    // Each pixel holds its column, plus 100 in the second row, which a single destination row never reaches.
    std::vector<uint32_t> values;
    for (int i = 0; i < 24; ++i) values.push_back(i % 12 + 100 * (i / 12));
    const TestBitmap src = make_bitmap(12, 2, QV_FORMAT_GREY, values);
    const struct {
        int sx, sw, dw;
        std::vector<uint32_t> columns;
    } cases[] = {
        {0, 4, 8, {0, 0, 1, 1, 2, 2, 3, 3}},
        {0, 10, 4, {0, 2, 5, 7}},
        {2, 3, 7, {2, 2, 2, 3, 3, 4, 4}},
        {1, 10, 1, {1}},
        {9, 3, 3, {9, 10, 11}},
    };
    for (const auto& [sx, sw, dw, columns] : cases) {
        const TestBitmap dst = make_bitmap(dw, 1, QV_FORMAT_GREY);
        ASSERT_EQ(QV_bltStretch(dst.get(), 0, 0, dw, 1, src.get(), sx, 0, sw, 2), QV_OK);
        EXPECT_EQ(pixels_of(dst.get()), columns) << sx << " " << sw << " " << dw;
    }

    // Rows are taken as columns are.
    const TestBitmap column = make_bitmap(1, 10, QV_FORMAT_GREY, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const TestBitmap rows = make_bitmap(1, 4, QV_FORMAT_GREY);
    ASSERT_EQ(QV_bltStretch(rows.get(), 0, 0, 1, 4, column.get(), 0, 0, 1, 10), QV_OK);
    EXPECT_EQ(pixels_of(rows.get()), (std::vector<uint32_t>{0, 2, 5, 7}));
}

TEST(ScaledPixels, GiveTheirKnownValues) {
    constexpr uint32_t kBit = QV_FORMAT_1BIT, kGrey = QV_FORMAT_GREY, kPal = QV_FORMAT_PALETTED;
    constexpr uint32_t k555 = QV_FORMAT_555, k24 = QV_FORMAT_24BIT;
    // Source entries: 0 white, 1 pure red, 2 black. Destination entries 3 and 7 lie equally near grey 100.
    const struct {
        const char* blit;
        uint32_t from, fresh, to, old, result;
    } cases[] = {
        {"bltStretch", kPal, 1, kGrey, 9, 76},
        {"bltStretch", k24, 0xFF0000, kGrey, 9, 85},
        {"bltStretch", k555, 0, k24, 0x123456, 0x070707},
        {"bltStretch", k555, 0x7FFF, k24, 0, 0xFFFFFF},
        {"bltStretch", kGrey, 128, kBit, 1, 0},
        {"bltStretch", kGrey, 129, kBit, 0, 1},
        {"bltStretch", kGrey, 100, kPal, 0, 7},
        {"bltStretch", kPal, 2, kPal, 0, 2},
        {"bltStretch", kPal, 0, k555, 0x1234, 0x7FFF},
        {"bltStretchTransparent", k555, 0x7FFF, k24, 0, 0xF8F8F8},
        {"bltStretchTransparent", k555, 0x8000, k24, 0x123456, 0x123456},
        {"bltStretchTransparent", k555, 0x8000, k555, 0x1234, 0x8000},
        {"bltStretchTransparent", kGrey, 0, k24, 0x123456, 0x123456},
        {"bltStretchTransparent", kPal, 0, kPal, 5, 5},
        {"bltStretchTransparent", kPal, 0, k555, 0x1234, 0x1234},
        {"bltStretchTransparent", kPal, 2, k555, 0x1234, 0},
        {"bltStretchTransparent", kPal, 2, kGrey, 9, 0},
        {"bltStretchTransparent", kPal, 2, kBit, 1, 1},
        {"bltStretchTransparent", kPal, 0, kBit, 0, 1},
        {"bltStretchTransparent", kBit, 1, k24, 0x123456, 0xFFFFFF},
        {"bltStretchTransparent", kBit, 0, k24, 0x123456, 0x123456},
    };
    for (const auto& c : cases) {
        const TestBitmap src = make_bitmap(1, 1, c.from, {c.fresh}), dst = make_bitmap(1, 1, c.to, {c.old});
        if (src->palette) {
            std::fill_n(src->palette, 3, UINT8_MAX);
            src->palette[3 * 1 + 2] = UINT8_MAX;
        }
        if (dst->palette) std::fill_n(dst->palette + 3 * 3, 3, 90), std::fill_n(dst->palette + 3 * 7, 3, 110);
        Arguments a{};
        a.dst = dst.get(), a.src = src.get(), a.dw = a.dh = a.sw = a.sh = 1;
        EXPECT_EQ(export_named(c.blit).call(a), QV_OK) << c.blit;
        EXPECT_EQ(QV_getPixel(dst.get(), 0, 0), c.result) << c.blit << " from " << c.from << " to " << c.to;
    }
}

// Rows are drawn from the top down and each from left to right, so that within one bitmap a pixel may be read after
// it has been drawn. A packed bitmap is read as it was before the blit.
TEST(ScaledPixels, WithinOneBitmapReadWhatIsAlreadyDrawn) {
    const std::vector<uint32_t> first_row{1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        int dx, sx;
        uint32_t packing;
        std::vector<uint32_t> result;
    } cases[] = {
        {0, 2, 0, {3, 3, 4, 4, 5, 6, 7, 8, 4, 4, 4, 4, 0, 0, 0, 0}},
        {1, 0, 0, {1, 1, 1, 1, 1, 6, 7, 8, 0, 1, 1, 1, 1, 0, 0, 0}},
        {1, 0, QV_PACKED, {1, 1, 1, 2, 2, 6, 7, 8, 0, 1, 1, 2, 2, 0, 0, 0}},
    };
    for (const char* blit : {"bltStretch", "bltStretchTransparent"}) {
        for (const auto& [dx, sx, packing, result] : cases) {
            const TestBitmap plain = make_bitmap(8, 2, QV_FORMAT_GREY, first_row);
            const TestBitmap bitmap = packing ? converted(plain.get(), QV_FORMAT_GREY | packing)
                                              : make_bitmap(8, 2, QV_FORMAT_GREY, first_row);
            Arguments a{};
            a.dst = a.src = bitmap.get(), a.dx = dx, a.sx = sx, a.dw = 4, a.dh = 2, a.sw = 2, a.sh = 1;
            EXPECT_EQ(export_named(blit).call(a), QV_OK);
            EXPECT_EQ(pixels_of(bitmap.get()), result) << blit << " " << dx << " " << sx << " " << packing;
            EXPECT_EQ(bitmap->format, QV_FORMAT_GREY | packing);
        }
    }
}

// At one to one as well: a destination a little to the right of its source on the same row repeats the pixels that
// the row drew first, one to the left reads them before they are drawn over, and each row reads the rows above it as
// drawn. The plain copy, the keyed one and the blended one agree in every format they can share.
TEST(ScaledPixels, AtOneToOneWithinOneBitmapReadWhatIsAlreadyDrawn) {
    const std::vector<uint32_t> row{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const struct {
        int dx, dy, sx, sy, w, h;
        std::vector<uint32_t> result;
    } cases[] = {
        {1, 0, 0, 0, 5, 1, {1, 1, 1, 1, 1, 1, 7, 8, 9, 10}},
        {3, 0, 1, 0, 6, 1, {1, 2, 3, 2, 3, 2, 3, 2, 3, 10}},
        {0, 0, 2, 0, 5, 1, {3, 4, 5, 6, 7, 6, 7, 8, 9, 10}},
        // Whole rows, one below their source: every row takes the first.
        {0, 1, 0, 0, 10, 2, {1, 2, 3, 4, 5,  6, 7, 8, 9, 10, 1, 2, 3, 4, 5,
                             6, 7, 8, 9, 10, 1, 2, 3, 4, 5,  6, 7, 8, 9, 10}},
    };
    for (const uint32_t format : {QV_FORMAT_GREY, QV_FORMAT_PALETTED, QV_FORMAT_565, QV_FORMAT_24BIT}) {
        for (const char* blit : {"bltStretch", "bltStretchTransparent", "bltStretchAlpha"}) {
            if (format == QV_FORMAT_PALETTED && std::string(blit) == "bltStretchAlpha") continue;
            for (const auto& [dx, dy, sx, sy, w, h, result] : cases) {
                std::vector<uint32_t> values;
                for (int y = 0; y < 3; ++y) values.insert(values.end(), row.begin(), row.end());
                if (dy > 0) std::fill(values.begin() + 10, values.end(), 0);
                const TestBitmap bitmap = make_bitmap(10, 3, format, values);
                Arguments a{};
                a.dst = a.src = bitmap.get(), a.dx = dx, a.dy = dy, a.sx = sx, a.sy = sy;
                a.dw = a.sw = w, a.dh = a.sh = h;
                EXPECT_EQ(export_named(blit).call(a), QV_OK);
                const std::vector<uint32_t> drawn = pixels_of(bitmap.get());
                EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + std::ssize(result)), result)
                    << blit << " in format " << format << " to " << dx << ", " << dy;
            }
        }
    }
}

// The scaled frame locks every bitmap before it looks at the pixels of any.
TEST(ScaledPixels, LockEveryBitmapBeforeTestingPixels) {
    const TestBitmap dst = make_bitmap(4, 1, QV_FORMAT_GREY), src = make_bitmap(4, 1, QV_FORMAT_GREY);
    const TestBitmap map = make_bitmap(4, 1, QV_FORMAT_GREY);
    BitmapMethodTable counting = *src->methods, refusing = *map->methods;
    counting.lock = [](Bitmap* bitmap) {
        ++bitmap->lockCount;
        return int{QV_OK};
    };
    refusing.lock = [](Bitmap*) { return int{QV_OutOfMemory}; };
    const BitmapMethodTable* methods = std::exchange(src->methods, &counting);
    uint8_t* pixels = std::exchange(src->pixels, destroyed_pointer<uint8_t>());
    map->methods = &refusing;
    EXPECT_EQ(QV_bltStretchAlphamap(dst.get(), 0, 0, 4, 1, src.get(), 0, 0, 4, 1, map.get()), QV_OutOfMemory);
    map->methods = methods;
    EXPECT_EQ(QV_bltStretchAlphamap(dst.get(), 0, 0, 4, 1, src.get(), 0, 0, 4, 1, map.get()), QV_BitmapDestroyed);
    src->pixels = pixels;
    src->methods = methods;
    for (Bitmap* bitmap : {dst.get(), src.get(), map.get()}) EXPECT_EQ(bitmap->lockCount, 0u);
}

TEST(Brightness, ShiftsEachChannelOnItsOwn) {
    const struct {
        uint32_t format, pixel;
        int shift;
        uint32_t result;
    } cases[] = {
        {QV_FORMAT_GREY, 200, 1, 144},
        {QV_FORMAT_GREY, 200, -1, 100},
        {QV_FORMAT_555, 0x7FFF, -1, 0x3DEF},
        {QV_FORMAT_555, 0x8421, 0, 0x0421},
        {QV_FORMAT_565, 0xFFFF, -1, 0x7BEF},
        {QV_FORMAT_565 | QV_PACKED, 0x07E0, 1, 0x07C0},
        {QV_FORMAT_24BIT, 0x14C864, 1, 0x28FFC8},
        {QV_FORMAT_24BIT, 0x14C864, 8, 0xFF00FF},
    };
    const TestBitmap mask = make_bitmap(6, 1, QV_FORMAT_GREY | QV_PACKED, {9, 9, 9, 0, 0, 4});
    for (const auto& [format, pixel, shift, result] : cases) {
        const TestBitmap bitmap = make_bitmap(6, 1, format, std::vector(6, pixel));
        EXPECT_EQ(QV_bltBrightness(bitmap.get(), 0, 0, 1, 1, shift), QV_OK);
        EXPECT_EQ(QV_bltBrightnessMask(bitmap.get(), 2, 0, mask.get(), 2, 0, 4, 1, shift), QV_OK);
        EXPECT_EQ(pixels_of(bitmap.get()), (std::vector{result, pixel, result, pixel, pixel, result})) << format;
        EXPECT_EQ(QV_bltBrightness(bitmap.get(), 0, 0, 1, 1, 9), QV_IllegalParameter);
        EXPECT_EQ(QV_bltBrightness(bitmap.get(), 1, 0, INT_MAX, 1, 1), QV_CoordinateOutOfRange);
    }
}

TEST(Brightness, RefusesInTheOrderOfItsChecks) {
    const TestBitmap grey = make_bitmap(4, 2, QV_FORMAT_GREY, {255, 7}),
                     paletted = make_bitmap(4, 2, QV_FORMAT_PALETTED);
    const TestBitmap one_bit = make_bitmap(8, 1, QV_FORMAT_1BIT), wide = make_bitmap(4, 2, QV_FORMAT_24BIT);
    const TestBitmap mask = make_bitmap(4, 2, QV_FORMAT_PALETTED, {1, 0});
    Bitmap *g = grey.get(), *p = paletted.get(), *m = mask.get();
    const struct {
        Bitmap *dst, *mask;
        int x, w, value, status;
    } cases[] = {
        {g, nullptr, 0, 1, -8, QV_OK},
        {g, nullptr, 0, 1, 8, QV_OK},
        {g, nullptr, 0, 1, -9, QV_IllegalParameter},
        {nullptr, nullptr, 9, 1, 9, QV_IllegalParameter},
        {p, nullptr, 4, 1, 9, QV_CoordinateOutOfRange},
        {p, nullptr, 0, 4, 9, QV_IllegalParameter},
        {p, nullptr, 0, 4, 1, QV_FunctionNotSupported},
        {one_bit.get(), nullptr, 0, 8, 1, QV_FunctionNotSupported},
        {g, wide.get(), 0, 4, 1, QV_IllegalMaskFormat},
        {p, wide.get(), 0, 4, 1, QV_FunctionNotSupported},
        {g, nullptr, 1, 4, 1, QV_CoordinateOutOfRange},
        {g, m, 0, 4, -8, QV_OK},
    };
    for (const auto& [dst, mask, x, w, value, status] : cases) {
        const int got =
            mask ? QV_bltBrightnessMask(dst, x, 0, mask, 0, 0, w, 1, value) : QV_bltBrightness(dst, x, 0, w, 1, value);
        EXPECT_EQ(got, status) << x << " " << w << " " << value;
    }
    // Darkened by 8 at the first call; then changed only where the paletted mask, laid at its own corner, holds a
    // non-zero byte.
    EXPECT_EQ(pixels_of(g), (std::vector<uint32_t>{0, 7, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(QV_bltBrightnessMask(g, 1, 0, m, 0, 0, 1, 1, 1), QV_OK);
    EXPECT_EQ(pixels_of(g), (std::vector<uint32_t>{0, 14, 0, 0, 0, 0, 0, 0}));
}

// An empty rectangle draws nothing, so a packed destination keeps the storage that it borrows, byte for byte.
TEST(BlitFrame, AnEmptyRectangleLeavesAPackedDestinationsStorageAlone) {
    const TestBitmap lender = make_bitmap(4, 2, QV_PACKED | QV_FORMAT_GREY, {0, 0, 0, 0, 9, 9, 9, 9});
    const TestBitmap src = make_bitmap(4, 2, QV_FORMAT_GREY, {1, 2, 3, 4}), mask = make_bitmap(4, 2, QV_FORMAT_GREY);
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createFromData(&made, lender.get(), true, builtin_methods()), QV_OK);
    const TestBitmap packed(made);
    const uint32_t lent_flags = packed->borrowedFlags;
    const std::vector<uint8_t> stream(lender->pixels, lender->pixels + 2 * lender->pitch);
    const struct {
        const char* name;
        std::function<int(int w, int h)> draw;
    } empties[] = {
        {"bltCopy", [&](int w, int h) { return QV_bltCopy(made, 0, 0, src.get(), 0, 0, w, h); }},
        {"bltCopyTransparent", [&](int w, int h) { return QV_bltCopyTransparent(made, 0, 0, src.get(), 0, 0, w, h); }},
        {"bltBrightness", [&](int w, int h) { return QV_bltBrightness(made, 0, 0, w, h, 1); }},
        {"bltBrightnessMask",
         [&](int w, int h) { return QV_bltBrightnessMask(made, 0, 0, mask.get(), 0, 0, w, h, 1); }},
    };
    for (const auto& [name, draw] : empties) {
        for (const auto& [w, h] : {std::pair{0, 1}, {1, 0}, {-3, 2}}) {
            EXPECT_EQ(draw(w, h), QV_OK) << name << " " << w << "x" << h;
            EXPECT_EQ(packed->pixels, lender->pixels) << name;
            EXPECT_EQ(packed->rowOffsets, lender->rowOffsets) << name;
            EXPECT_EQ(packed->borrowedFlags, lent_flags) << name;
            EXPECT_EQ(std::vector(lender->pixels, lender->pixels + stream.size()), stream) << name;
        }
    }
    EXPECT_EQ(QV_bltCopy(made, 0, 0, src.get(), 0, 0, 1, 1), QV_OK);
    EXPECT_NE(packed->pixels, lender->pixels) << "a real change packs into a block of the bitmap's own";
    EXPECT_EQ(pixels_of(made), (std::vector<uint32_t>{1, 0, 0, 0, 9, 9, 9, 9}));
}

// The calls that reach each bitmap's own table, in order: "L1" locks bitmap 1, "U2" unlocks bitmap 2.
std::string lock_calls;

template <char Id>
BitmapMethodTable logging_table() {
    BitmapMethodTable table = *builtin_methods();
    table.lock = [](Bitmap* bitmap) {
        lock_calls += std::string(" L") + Id;
        return QV_lock(bitmap);
    };
    table.unlock = [](Bitmap* bitmap) {
        lock_calls += std::string(" U") + Id;
        return QV_unlock(bitmap);
    };
    return table;
}

// A packed destination is changed by the same export called again on its plain copy, which locks the mask once more.
TEST(Brightness, APackedDestinationIsChangedByCallingAgainOnItsCopy) {
    const TestBitmap dst = make_bitmap(4, 1, QV_PACKED | QV_FORMAT_GREY, {200, 200, 200, 200});
    const TestBitmap mask = make_bitmap(4, 1, QV_FORMAT_GREY, {0, 1, 0, 7});
    const BitmapMethodTable dst_table = logging_table<'1'>(), mask_table = logging_table<'2'>();
    const BitmapMethodTable* dst_methods = std::exchange(dst->methods, &dst_table);
    const BitmapMethodTable* mask_methods = std::exchange(mask->methods, &mask_table);
    lock_calls.clear();
    EXPECT_EQ(QV_bltBrightnessMask(dst.get(), 0, 0, mask.get(), 0, 0, 4, 1, -1), QV_OK);
    EXPECT_EQ(lock_calls, " L1 L2 L2 U2 U1 U2");
    lock_calls.clear();
    EXPECT_EQ(QV_bltBrightness(dst.get(), 2, 0, 2, 1, -1), QV_OK);
    EXPECT_EQ(lock_calls, " L1 U1") << "the copy is on the library's own table";
    dst->methods = dst_methods;
    mask->methods = mask_methods;
    EXPECT_EQ(pixels_of(dst.get()), (std::vector<uint32_t>{200, 100, 100, 50}));
    EXPECT_TRUE(dst->format & QV_PACKED);
}

}  // namespace
