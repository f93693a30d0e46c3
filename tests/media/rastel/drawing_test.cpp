#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

#include "tests/media/support/bitmaps.h"

namespace {

using Pixels = std::vector<uint32_t>;

TEST(Clipping, CutsBothRectanglesAndKeepsTheScale) {
    int dx = 0, dy = 95, w = 10, h = 10, sx = -5, sy = 0;
    ASSERT_TRUE(QV_clipTwoRects(0, 0, 99, 99, &dx, &dy, &w, &h, 0, 0, 99, 99, &sx, &sy));
    EXPECT_EQ((std::array{dx, dy, w, h, sx, sy}), (std::array{5, 95, 5, 5, 0, 0}));
    EXPECT_FALSE(QV_clipTwoRects(0, 0, 4, 99, &dx, &dy, &w, &h, 0, 0, 99, 99, &sx, &sy));

    int dw = 20, dh = 20, sw = 10, sh = 10;
    dx = 0, dy = -5, sx = -3, sy = 0;
    ASSERT_TRUE(QV_clipStretchRect(0, 0, 14, 99, &dx, &dy, &dw, &dh, 0, 0, 99, 99, &sx, &sy, &sw, &sh));
    EXPECT_EQ((std::array{dx, dy, dw, dh, sx, sy, sw, sh}), (std::array{6, 0, 9, 15, 0, 2, 5, 8}));
}

TEST(Clipping, LinesEndInsideTheRectangle) {
    using Ends = std::array<int, 4>;
    const auto clipped = [](Ends limits, Ends e) {
        return QV_clipLine(limits[0], limits[1], limits[2], limits[3], &e[0], &e[1], &e[2], &e[3]) ? e : Ends{-1};
    };
    EXPECT_EQ(clipped({5, 0, 20, 20}, {0, 0, 10, 5}), (Ends{5, 2, 10, 5}));
    EXPECT_EQ(clipped({0, 0, 9, 9}, {INT_MAX, 3, INT_MIN, 3}), (Ends{9, 3, 0, 3}));
    EXPECT_EQ(clipped({0, 0, 4, 4}, {-12, -12, 5, 0}), (Ends{4, 0, 4, 0}));
    EXPECT_EQ(clipped({0, 0, 9, 9}, {10, 0, 10, 5}), Ends{-1});
}

TEST(Clipping, RefusesWhatLiesOutsideOrIsEmpty) {
    // Clip limits (left, top, right, bottom) shared by both sides, then dx, dy, width, height, sx, sy.
    using Request = std::array<int, 6>;
    const auto clipped = [](std::array<int, 4> clip, Request r) {
        const bool left = QV_clipTwoRects(clip[0], clip[1], clip[2], clip[3], &r[0], &r[1], &r[2], &r[3], clip[0],
                                          clip[1], clip[2], clip[3], &r[4], &r[5]);
        return left ? r : Request{-1};
    };
    EXPECT_EQ(clipped({0, 0, 99, 99}, {0, 0, 20, 10, 90, 0}), (Request{0, 0, 10, 10, 90, 0}));
    EXPECT_EQ(clipped({0, 0, 99, 99}, {0, 0, 10, 10, -10, 0}), Request{-1});
    EXPECT_EQ(clipped({0, 0, 99, 99}, {100, 0, 10, 10, 0, 0}), Request{-1});
    EXPECT_EQ(clipped({0, 0, 99, 99}, {0, 0, 0, 0, 0, 0}), Request{-1});
    EXPECT_EQ(clipped({50, 0, 49, 99}, {50, 0, 10, 10, 50, 0}), Request{-1});
    EXPECT_EQ(clipped({0, 50, 99, 49}, {0, 50, 10, 10, 0, 50}), Request{-1});

    int dx = 7, dy = 8, dw = 20, dh = 20, sx = 100, sy = 0, sw = 10, sh = 10;
    EXPECT_FALSE(QV_clipStretchRect(0, 0, 99, 99, &dx, &dy, &dw, &dh, 0, 0, 99, 99, &sx, &sy, &sw, &sh));
    EXPECT_EQ((std::array{dx, dy, dw, dh}), (std::array{7, 8, 20, 20}));
    sx = 0;
    EXPECT_FALSE(QV_clipStretchRect(0, 0, 99, 99, &dx, &dy, &dw, &dh, 50, 0, 49, 99, &sx, &sy, &sw, &sh));
    sw = 0;
    EXPECT_FALSE(QV_clipStretchRect(0, 0, 99, 99, &dx, &dy, &dw, &dh, 0, 0, 99, 99, &sx, &sy, &sw, &sh));
}

// A cut of 50000 in a scale of 100000 to 100000 needs more than 32 bits for its product.
TEST(Clipping, ScalesLargeCutsWithoutOverflow) {
    int dx = -50000, dy = 0, dw = 100000, dh = 1, sx = 0, sy = 0, sw = 100000, sh = 1;
    ASSERT_TRUE(QV_clipStretchRect(0, 0, 200000, 0, &dx, &dy, &dw, &dh, 0, 0, 200000, 0, &sx, &sy, &sw, &sh));
    EXPECT_EQ((std::array{dx, dw, sx, sw}), (std::array{0, 50000, 50000, 50000}));
}

TEST(Clipping, LinesOutsideAreRefusedAndCrossingOnesCut) {
    using Ends = std::array<int, 4>;
    const auto clipped = [](Ends limits, Ends e) {
        return QV_clipLine(limits[0], limits[1], limits[2], limits[3], &e[0], &e[1], &e[2], &e[3]) ? e : Ends{-1};
    };
    EXPECT_EQ(clipped({0, 0, 9, 9}, {-8, 0, -1, 9}), Ends{-1});
    EXPECT_EQ(clipped({0, 0, 9, 9}, {3, -9, 3, -1}), Ends{-1});
    EXPECT_EQ(clipped({0, 0, 9, 9}, {0, 12, 9, 12}), Ends{-1});
    EXPECT_EQ(clipped({0, 0, 9, 9}, {-20, 4, 30, 4}), (Ends{0, 4, 9, 4}));
    EXPECT_EQ(clipped({0, 0, 9, 9}, {30, 4, -20, 4}), (Ends{9, 4, 0, 4}));
    EXPECT_EQ(clipped({0, 0, 9, 9}, {10, 12, 0, 2}), (Ends{7, 9, 0, 2}));
    // A rectangle with its right left of its left holds no point, so no line is left in it.
    EXPECT_EQ(clipped({10, 0, 5, 9}, {3, 4, 12, 4}), Ends{-1});
}

TEST(Lines, VisitTheStartTwice) {
    for (uint32_t packing : {0, int{QV_PACKED}}) {
        const TestBitmap line = make_bitmap(5, 3, QV_FORMAT_GREY | packing);
        EXPECT_EQ(QV_drawLineAlpha(line.get(), 0, 0, 4, 2, 255, 128), QV_OK);
        EXPECT_EQ(pixels_of(line.get()), (Pixels{190, 127, 0, 0, 0, 0, 0, 127, 127, 0, 0, 0, 0, 0, 127}));
    }
    const TestBitmap dots = make_bitmap(10, 1, QV_FORMAT_1BIT);
    const TestBitmap depths = make_bitmap(10, 1, QV_FORMAT_GREY, {9, 9, 9, 9, 9, 0, 9, 9, 5, 9});
    EXPECT_EQ(QV_drawDottedLineZBuffer(dots.get(), depths.get(), 0, 0, 9, 0, 1, 3, 5), QV_OK);
    EXPECT_EQ(pixels_of(dots.get()), (Pixels{1, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(QV_drawLine(dots.get(), 0, 0, 10, 0, 1), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_drawDottedLine(dots.get(), 0, 0, 9, 0, 1, 0), QV_IllegalParameter);
}

TEST(Lines, StampsAreCentredAndCutAtTheEdge) {
    const TestBitmap line = make_bitmap(8, 1, QV_FORMAT_PALETTED, Pixels(8, 9));
    const TestBitmap pattern = make_bitmap(4, 1, QV_FORMAT_PALETTED, {1, 0, 3, 4});
    EXPECT_EQ(QV_drawPatternLineTransparent(line.get(), 0, 0, 7, 0, 8, pattern.get()), QV_OK);
    EXPECT_EQ(pixels_of(line.get()), (Pixels{3, 4, 9, 9, 9, 1, 9, 3}));
    EXPECT_EQ(QV_drawPatternLineAlpha(line.get(), 0, 0, 7, 0, 1, pattern.get(), 0), QV_FunctionNotSupported);
    const auto* table = std::exchange(pattern->methods, nullptr);
    EXPECT_EQ(QV_drawPatternLine(line.get(), 0, 0, 7, 0, 1, pattern.get()), QV_MethodTableDestroyed);
    pattern->methods = table;
}

// The points and stamps that a line hands to its destination's table.
std::vector<std::array<int, 6>> slot_calls;

BitmapMethodTable recording_table() {
    BitmapMethodTable table = *builtin_methods();
    table.setPixel = [](Bitmap*, int x, int y, uint32_t) {
        slot_calls.push_back({x, y});
        return int{QV_OK};
    };
    table.bltCopy = [](Bitmap*, int dx, int dy, Bitmap*, int sx, int sy, int w, int h) {
        slot_calls.push_back({dx, dy, sx, sy, w, h});
        return int{QV_OK};
    };
    return table;
}

std::vector<std::array<int, 6>> points(std::initializer_list<std::array<int, 2>> list) {
    std::vector<std::array<int, 6>> all;
    for (const auto& [x, y] : list) all.push_back({x, y});
    return all;
}

TEST(Lines, WalkBothAxesByOneRuleThroughTheTablesPixelSlot) {
    const BitmapMethodTable table = recording_table();
    const TestBitmap line = make_bitmap(10, 3, QV_FORMAT_GREY);
    line->methods = &table;
    const auto drawn = [&](auto draw) {
        slot_calls.clear();
        EXPECT_EQ(draw(), QV_OK);
        return slot_calls;
    };
    EXPECT_EQ(drawn([&] { return QV_drawLine(line.get(), 0, 0, 4, 2, 9); }),
              points({{0, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(drawn([&] { return QV_drawLine(line.get(), 4, 2, 0, 0, 9); }),
              points({{4, 2}, {4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}));
    EXPECT_EQ(drawn([&] { return QV_drawLine(line.get(), 2, 1, 0, 1, 9); }), points({{2, 1}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(drawn([&] { return QV_drawLine(line.get(), 0, 0, 2, 2, 9); }), points({{0, 0}, {0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(drawn([&] { return QV_drawLine(line.get(), 3, 2, 3, 2, 9); }), points({{3, 2}, {3, 2}}));
    EXPECT_EQ(drawn([&] { return QV_drawDottedLine(line.get(), 3, 2, 3, 2, 9, 1); }), points({{3, 2}, {3, 2}}));
    EXPECT_EQ(drawn([&] { return QV_drawDottedLine(line.get(), 3, 2, 3, 2, 9, 2); }), points({{3, 2}}));
    EXPECT_EQ(drawn([&] { return QV_drawDottedLine(line.get(), 0, 0, 9, 0, 9, 3); }),
              points({{0, 0}, {2, 0}, {5, 0}, {8, 0}}));
    EXPECT_EQ(drawn([&] { return QV_drawDottedLine(line.get(), 0, 0, 9, 0, 9, 2); }),
              points({{0, 0}, {1, 0}, {3, 0}, {5, 0}, {7, 0}, {9, 0}}));
    line->methods = builtin_methods();
}

TEST(Lines, StampCentredPatternsCutToTheDestination) {
    const BitmapMethodTable table = recording_table();
    const TestBitmap line = make_bitmap(6, 3, QV_FORMAT_GREY);
    const TestBitmap odd = make_bitmap(3, 3, QV_FORMAT_GREY), even = make_bitmap(4, 1, QV_FORMAT_GREY);
    line->methods = &table;
    slot_calls.clear();
    EXPECT_EQ(QV_drawPatternLine(line.get(), 0, 0, 5, 0, 5, odd.get()), QV_OK);
    // Stamps at x = 0 and x = 4, cut at the top and at the left.
    EXPECT_EQ(slot_calls, (std::vector<std::array<int, 6>>{{0, 0, 1, 1, 2, 2}, {3, 0, 0, 1, 3, 2}}));
    slot_calls.clear();
    EXPECT_EQ(QV_drawPatternLine(line.get(), 5, 2, 5, 2, 1, even.get()), QV_OK);
    EXPECT_EQ(slot_calls, (std::vector<std::array<int, 6>>{{3, 2, 0, 0, 3, 1}, {3, 2, 0, 0, 3, 1}}));
    line->methods = builtin_methods();
}

// A driver's table may lack the slot that a line needs: the line ends at once with 6 and draws nothing.
TEST(Lines, AMissingSlotEndsTheLineWith6) {
    const TestBitmap line = make_bitmap(6, 1, QV_FORMAT_GREY), pattern = make_bitmap(1, 1, QV_FORMAT_GREY, {9});
    BitmapMethodTable table = *builtin_methods();
    table.setPixel = nullptr;
    table.bltCopy = nullptr;
    line->methods = &table;
    EXPECT_EQ(QV_drawLine(line.get(), 0, 0, 5, 0, 9), QV_FunctionNotSupported);
    EXPECT_EQ(QV_drawDottedLine(line.get(), 0, 0, 5, 0, 9, 2), QV_FunctionNotSupported);
    EXPECT_EQ(QV_drawPatternLine(line.get(), 0, 0, 5, 0, 1, pattern.get()), QV_FunctionNotSupported);
    EXPECT_EQ(pixels_of(line.get()), Pixels(6, 0));
    EXPECT_EQ(QV_drawLineAlpha(line.get(), 0, 0, 5, 0, 9, 0), QV_OK) << "this family writes through setPixelAlpha";
    line->methods = builtin_methods();
    EXPECT_EQ(line->lockCount, 0u);
    EXPECT_EQ(pixels_of(line.get()), Pixels(6, 9));
}

TEST(Lines, AlphaAndDepthFollowThePixelSlots) {
    const TestBitmap grey = make_bitmap(3, 1, QV_FORMAT_GREY, {40, 40, 40});
    const TestBitmap depths = make_bitmap(3, 1, QV_FORMAT_GREY, {5, 4, 6});
    EXPECT_EQ(QV_drawLineAlpha(grey.get(), 0, 0, 2, 0, 200, 0), QV_OK);
    EXPECT_EQ(pixels_of(grey.get()), (Pixels{200, 200, 200}));
    EXPECT_EQ(QV_drawLineAlphaZBuffer(grey.get(), depths.get(), 0, 0, 2, 0, 7, 255, 0), QV_OK);
    EXPECT_EQ(QV_drawDottedLineAlpha(grey.get(), 0, 0, 2, 0, 7, 1, 255), QV_OK);
    EXPECT_EQ(pixels_of(grey.get()), (Pixels{200, 200, 200}));
    EXPECT_EQ(pixels_of(depths.get()), (Pixels{5, 4, 6}));
    // A z equal to the stored one passes, and so does the second visit of the start.
    EXPECT_EQ(QV_drawLineZBuffer(grey.get(), depths.get(), 0, 0, 2, 0, 9, 5), QV_OK);
    EXPECT_EQ(pixels_of(grey.get()), (Pixels{9, 200, 9}));
    EXPECT_EQ(pixels_of(depths.get()), (Pixels{5, 4, 5}));
}

TEST(Lines, NameTheFirstFaultBeforeDrawing) {
    const TestBitmap grey = make_bitmap(3, 2, QV_FORMAT_GREY, Pixels(6, 1));
    const TestBitmap depths = make_bitmap(3, 2, QV_FORMAT_GREY), words = make_bitmap(3, 2, QV_FORMAT_555);
    const TestBitmap pattern = make_bitmap(1, 1, QV_FORMAT_GREY);
    Bitmap* g = grey.get();
    const struct {
        int status, code;
    } cases[] = {
        {QV_drawLine(g, 0, -1, 0, 0, 9), QV_CoordinateOutOfRange},
        {QV_drawLine(g, 0, 0, 0, 2, 9), QV_CoordinateOutOfRange},
        {QV_drawLine(nullptr, 0, 0, 9, 9, 9), QV_IllegalParameter},
        {QV_drawLineZBuffer(g, nullptr, 0, 0, 9, 9, 9, 0), QV_IllegalParameter},
        {QV_drawDottedLineAlphaZBuffer(g, depths.get(), 0, 0, 1, 1, 9, 0, 256, 256), QV_AlphaValueOutOfRange},
        {QV_drawDottedLineAlphaZBuffer(g, depths.get(), 0, 0, 1, 1, 9, 0, 0, -1), QV_ZValueOutOfRange},
        {QV_drawDottedLineAlphaZBuffer(g, words.get(), 0, 0, 1, 1, 9, 0, 0, 0), QV_IllegalParameter},
        {QV_drawLineZBuffer(g, words.get(), 0, 0, 1, 1, 9, 0), QV_IllegalZBufferFormat},
        {QV_drawPatternLineAlphaZBuffer(g, words.get(), 0, 0, 1, 1, 0, pattern.get(), 256, 256), QV_IllegalParameter},
        {QV_drawPatternLineAlphaZBuffer(g, words.get(), 0, 0, 1, 1, 1, pattern.get(), 256, 256), QV_ZValueOutOfRange},
        {QV_drawPatternLineAlphaZBuffer(g, words.get(), 0, 0, 1, 1, 1, pattern.get(), 256, 0), QV_AlphaValueOutOfRange},
        {QV_drawPatternLineTransparentZBuffer(g, words.get(), 0, 0, 1, 1, 1, pattern.get(), 0),
         QV_IllegalZBufferFormat},
        {QV_drawPatternLine(g, 0, 0, 1, 1, 1, nullptr), QV_IllegalParameter},
    };
    for (int i = 0; const auto& [status, code] : cases) EXPECT_EQ(status, code) << i++;
    EXPECT_EQ(pixels_of(g), Pixels(6, 1));
    EXPECT_EQ(grey->lockCount, 0u);
}

TEST(Rectangles, FillAsThePixelSettersDo) {
    for (uint32_t format : {QV_FORMAT_1BIT, QV_FORMAT_GREY, QV_FORMAT_555, QV_FORMAT_565, QV_FORMAT_24BIT}) {
        const Pixels old(1200, 0x64C864);
        Pixels depth(1200, 50);
        depth[700] = 3;
        const TestBitmap filled = make_bitmap(600, 2, format, old), set = make_bitmap(600, 2, format, old);
        const TestBitmap fill_depths = make_bitmap(600, 2, QV_FORMAT_GREY, depth);
        const TestBitmap set_depths = make_bitmap(600, 2, QV_FORMAT_GREY, depth);
        const uint32_t colour = 3, blended = 0xFF80C9;
        EXPECT_EQ(QV_fillRect(filled.get(), 5, 0, 1, 1, colour), QV_OK);
        QV_setPixel(set.get(), 5, 0, colour);
        EXPECT_EQ(QV_fillRectAlphaZBuffer(filled.get(), fill_depths.get(), 3, 1, 590, 1, blended, 100, 7), QV_OK);
        for (int x = 3; x < 593; ++x) QV_setPixelAlphaZBuffer(set.get(), set_depths.get(), x, 1, blended, 100, 7);
        EXPECT_EQ(pixels_of(filled.get()), pixels_of(set.get())) << format;
        EXPECT_EQ(pixels_of(fill_depths.get()), pixels_of(set_depths.get())) << format;
    }
}

TEST(Rectangles, AOneBitFillKeepsToItsRectangleForEveryColour) {
    const Pixels stripes{1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1};
    for (uint32_t colour = 0; colour < 0x200; ++colour) {
        for (int x = 0; x < 14; ++x) {
            const TestBitmap bits = make_bitmap(16, 1, QV_FORMAT_1BIT, stripes);
            EXPECT_EQ(QV_fillRect(bits.get(), x, 0, 3, 1, colour), QV_OK);
            Pixels expected = stripes;
            std::fill_n(expected.begin() + x, 3, colour & 1);
            ASSERT_EQ(pixels_of(bits.get()), expected) << colour << " at " << x;
        }
    }
}

TEST(Rectangles, RefuseWhatDoesNotFit) {
    const TestBitmap paletted = make_bitmap(4, 4, QV_FORMAT_PALETTED), small = make_bitmap(2, 2, QV_FORMAT_GREY);
    EXPECT_EQ(QV_fillRect(paletted.get(), 1, 0, INT_MAX, 1, 1), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_fillRect(paletted.get(), 0, 0, 0, 1, 1), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_fillRectZBuffer(paletted.get(), small.get(), 0, 0, 3, 1, 1, 0), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_fillRectAlpha(paletted.get(), 0, 0, 4, 4, 1, 255), QV_OK);
    EXPECT_EQ(QV_fillRectAlpha(paletted.get(), 0, 0, 4, 4, 1, 254), QV_ColorFormatNotSupported);
}

TEST(Rectangles, FillToTheEdgesAndBlendByTheTables) {
    const TestBitmap grey = make_bitmap(4, 3, QV_FORMAT_GREY, Pixels(12, 100));
    EXPECT_EQ(QV_fillRect(grey.get(), 2, 1, 2, 2, 7), QV_OK);
    EXPECT_EQ(pixels_of(grey.get()), (Pixels{100, 100, 100, 100, 100, 100, 7, 7, 100, 100, 7, 7}));
    for (const auto& [x, y, w, h] : {std::array{2, 1, 3, 2}, {2, 1, 2, 3}, {0, 0, -1, 1}, {0, 0, 1, 0}, {4, 0, 1, 1}})
        EXPECT_EQ(QV_fillRect(grey.get(), x, y, w, h, 7), QV_CoordinateOutOfRange) << x << " " << w << " " << h;

    EXPECT_EQ(QV_fillRectAlpha(grey.get(), 0, 0, 1, 1, 200, 128), QV_OK);
    EXPECT_EQ(QV_fillRectAlpha(grey.get(), 1, 0, 1, 1, 200, 0), QV_OK);
    EXPECT_EQ(QV_getPixel(grey.get(), 0, 0), 149);
    EXPECT_EQ(QV_getPixel(grey.get(), 1, 0), 200);

    // A one-bit pixel takes only the colour's lowest bit; alpha 128 or more leaves it alone.
    const TestBitmap bits = make_bitmap(8, 1, QV_FORMAT_1BIT);
    EXPECT_EQ(QV_fillRect(bits.get(), 5, 0, 1, 1, 3), QV_OK);
    EXPECT_EQ(pixels_of(bits.get()), (Pixels{0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(QV_fillRectAlpha(bits.get(), 0, 0, 2, 1, 1, 128), QV_OK);
    EXPECT_EQ(QV_fillRectAlpha(bits.get(), 3, 0, 1, 1, 0xFF, 127), QV_OK);
    EXPECT_EQ(pixels_of(bits.get()), (Pixels{0, 0, 0, 1, 0, 1, 0, 0}));
    const TestBitmap depths = make_bitmap(8, 1, QV_FORMAT_GREY, {9, 9, 9, 9, 9, 9, 1, 9});
    EXPECT_EQ(QV_fillRectZBuffer(bits.get(), depths.get(), 1, 0, 7, 1, 3, 5), QV_OK);
    EXPECT_EQ(pixels_of(bits.get()), (Pixels{0, 1, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(pixels_of(depths.get()), (Pixels{9, 5, 5, 5, 5, 5, 1, 5}));
    EXPECT_EQ(QV_fillRectAlphaZBuffer(bits.get(), depths.get(), 2, 0, 2, 1, 2, 0, 5), QV_OK);
    EXPECT_EQ(pixels_of(bits.get()), (Pixels{0, 1, 0, 0, 1, 1, 0, 1}));

    // A format that is not one of the six is locked, left alone and unlocked.
    grey->format = 9;
    EXPECT_EQ(QV_fillRect(grey.get(), 0, 0, 4, 3, 1), QV_OK);
    grey->format = QV_FORMAT_GREY;
    EXPECT_EQ(QV_getPixel(grey.get(), 2, 2), 7);
}

// The blends are computed, and give what the exported tables give for every alpha and pair of levels.
TEST(Rectangles, BlendsAgreeWithTheExportedTables) {
    const auto looked_up = [](const auto& inverse, const auto& direct, int alpha, int fresh, int old) {
        return uint32_t{Alpha8BPP_DivTable[inverse[alpha][fresh] + direct[alpha][old]]};
    };
    Pixels levels(256);
    std::iota(levels.begin(), levels.end(), 0u);
    Pixels words(64);
    for (uint32_t v = 0; v < 64; ++v) words[v] = (v >> 1) << 11 | v << 5 | v >> 1;
    for (int alpha = 0; alpha < 255; ++alpha) {
        for (uint32_t u = 0; u < 256; ++u) {
            const TestBitmap grey = make_bitmap(256, 1, QV_FORMAT_GREY, levels);
            ASSERT_EQ(QV_fillRectAlpha(grey.get(), 0, 0, 256, 1, u, alpha), QV_OK);
            const Pixels blended = pixels_of(grey.get());
            for (int v = 0; v < 256; ++v) {
                ASSERT_EQ(blended[v], looked_up(Alpha8BPP_Color8BPP_Inverse, Alpha8BPP_Color8BPP, alpha, u, v))
                    << alpha << " " << u << " " << v;
            }
        }
        for (uint32_t u = 0; u < 64; ++u) {
            const TestBitmap wide = make_bitmap(64, 1, QV_FORMAT_565, words);
            ASSERT_EQ(QV_fillRectAlpha(wide.get(), 0, 0, 64, 1, (u >> 1) << 11 | u << 5 | u >> 1, alpha), QV_OK);
            const Pixels blended = pixels_of(wide.get());
            for (uint32_t v = 0; v < 64; ++v) {
                const uint32_t five =
                    looked_up(Alpha8BPP_Color15BPP_Inverse, Alpha8BPP_Color15BPP, alpha, u >> 1, v >> 1);
                const uint32_t six = looked_up(Alpha8BPP_Color16BPP_Inverse, Alpha8BPP_Color16BPP, alpha, u, v);
                ASSERT_EQ(blended[v], five << 11 | six << 5 | five) << alpha << " " << u << " " << v;
            }
        }
    }
}

TEST(Rectangles, DepthTestsPassTiesAndAlphaOnAPaletteIsRefused) {
    const TestBitmap paletted = make_bitmap(3, 1, QV_FORMAT_PALETTED, {1, 1, 1});
    const TestBitmap depths = make_bitmap(3, 1, QV_FORMAT_GREY, {6, 5, 4});
    EXPECT_EQ(QV_fillRectZBuffer(paletted.get(), depths.get(), 0, 0, 3, 1, 0x1234, 5), QV_OK);
    EXPECT_EQ(pixels_of(paletted.get()), (Pixels{0x34, 0x34, 1}));
    EXPECT_EQ(pixels_of(depths.get()), (Pixels{5, 5, 4}));
    EXPECT_EQ(QV_fillRectAlphaZBuffer(paletted.get(), depths.get(), 0, 0, 3, 1, 9, 254, 0), QV_ColorFormatNotSupported);
    EXPECT_EQ(pixels_of(depths.get()), (Pixels{5, 5, 4}));
    EXPECT_EQ(paletted->lockCount + depths->lockCount, 0u);

    // Alpha 255 returns before anything is locked, so even a lock that would fail is not called.
    BitmapMethodTable refusing = *builtin_methods();
    refusing.lock = [](Bitmap*) { return int{QV_OutOfMemory}; };
    const TestBitmap packed = make_bitmap(3, 1, QV_FORMAT_PALETTED | QV_PACKED);
    packed->methods = &refusing;
    EXPECT_EQ(QV_fillRectAlpha(packed.get(), 0, 0, 3, 1, 9, 255), QV_OK);
    EXPECT_EQ(QV_fillRectAlphaZBuffer(packed.get(), depths.get(), 0, 0, 3, 1, 9, 255, 0), QV_OK);
    EXPECT_EQ(QV_fillRect(packed.get(), 0, 0, 3, 1, 9), QV_OutOfMemory);
    packed->methods = builtin_methods();

    const TestBitmap packed_depths = make_bitmap(3, 1, QV_FORMAT_GREY | QV_PACKED);
    const struct {
        int status, code;
    } cases[] = {
        {QV_fillRectZBuffer(paletted.get(), packed_depths.get(), 0, 0, 1, 1, 9, 0), QV_IllegalZBufferFormat},
        {QV_fillRectZBuffer(paletted.get(), paletted.get(), 0, 0, 1, 1, 9, 0), QV_IllegalZBufferFormat},
        {QV_fillRectAlphaZBuffer(paletted.get(), packed_depths.get(), 0, 0, 1, 1, 9, 256, 256),
         QV_AlphaValueOutOfRange},
        {QV_fillRectAlphaZBuffer(paletted.get(), packed_depths.get(), 0, 0, 1, 1, 9, 0, 256), QV_ZValueOutOfRange},
        {QV_fillRectZBuffer(paletted.get(), nullptr, 0, 0, 1, 1, 9, 0), QV_IllegalParameter},
        {QV_fillRectAlpha(paletted.get(), 0, 0, 1, 1, 9, -1), QV_AlphaValueOutOfRange},
    };
    for (int i = 0; const auto& [status, code] : cases) EXPECT_EQ(status, code) << i++;
    EXPECT_EQ(packed_depths->lockCount, 0u);
}

TEST(FloodFill, FollowsEdgesButNotCorners) {
    const TestBitmap exact = make_bitmap(3, 3, QV_FORMAT_565 | QV_PACKED, {0, 0, 1, 1, 0, 1, 0, 1, 0});
    EXPECT_EQ(QV_floodFill(exact.get(), 1, 1, 0, 0xFFFFF800), QV_OK);
    EXPECT_EQ(pixels_of(exact.get()), (Pixels{0xF800, 0xF800, 1, 1, 0xF800, 1, 0, 1, 0}));

    // A row that has only the fill colour is not entered.
    const TestBitmap near = make_bitmap(3, 3, QV_FORMAT_GREY, {10, 15, 12, 15, 15, 99, 10, 10, 10});
    EXPECT_EQ(QV_floodFill(near.get(), 0, 0, 5, 15), QV_OK);
    EXPECT_EQ(pixels_of(near.get()), (Pixels{15, 15, 15, 15, 15, 99, 10, 10, 10}));
}

TEST(FloodFill, ReachesEveryEdgeButNoFurtherAndComparesByItsMode) {
    // A region touching all four edges, bounded inside by a ring of 9s.
    const Pixels field{5, 5, 5, 5, 5,  //
                       5, 9, 9, 9, 5,  //
                       5, 9, 5, 9, 5,  //
                       5, 9, 9, 9, 5};
    const TestBitmap edges = make_bitmap(5, 4, QV_FORMAT_GREY, field);
    EXPECT_EQ(QV_floodFill(edges.get(), 4, 3, 0, 0x1FF), QV_OK);
    Pixels filled = field;
    std::replace(filled.begin(), filled.end(), 5u, 0xFFu);
    filled[12] = 5;
    EXPECT_EQ(pixels_of(edges.get()), filled);
    EXPECT_EQ(QV_floodFill(edges.get(), 0, 0, 0, 0xFF), QV_OK);
    EXPECT_EQ(pixels_of(edges.get()), filled);

    const struct {
        uint32_t format;
        Pixels pixels;
        int tolerance;
        Pixels result;
    } cases[] = {
        {QV_FORMAT_555, {0x8001, 0x0001, 0x0002}, 0, {7, 0x0001, 0x0002}},
        {QV_FORMAT_555, {0x8001, 0x0001, 0x0002}, 1, {7, 7, 0x0002}},
        {QV_FORMAT_555, {0x8001, 0x0001, 0x0002}, 8, {7, 7, 7}},
        {QV_FORMAT_PALETTED, {40, 50, 30, 51}, 10, {7, 7, 7, 51}},
        {QV_FORMAT_24BIT | QV_PACKED, {0x101010, 0x101014, 0x101015}, 4, {7, 7, 0x101015}},
        {QV_FORMAT_1BIT, {1, 1, 0}, 0, {1, 1, 0}},
    };
    for (const auto& [format, pixels, tolerance, result] : cases) {
        const TestBitmap row = make_bitmap(static_cast<int>(pixels.size()), 1, format, pixels);
        EXPECT_EQ(QV_floodFill(row.get(), 0, 0, tolerance, 7), QV_OK);
        EXPECT_EQ(pixels_of(row.get()), result) << format << " " << tolerance;
    }

    const TestBitmap grey = make_bitmap(2, 2, QV_FORMAT_GREY, {1, 1, 1, 1});
    for (const auto& [x, y, tolerance, code] : {std::array{2, 0, 0, int{QV_CoordinateOutOfRange}},
                                                {0, -1, 0, QV_CoordinateOutOfRange},
                                                {0, 0, 256, QV_IllegalParameter},
                                                {0, 0, -1, QV_IllegalParameter}})
        EXPECT_EQ(QV_floodFill(grey.get(), x, y, tolerance, 7), code) << x << " " << y << " " << tolerance;
    EXPECT_EQ(QV_floodFill(nullptr, 0, 0, 0, 7), QV_IllegalParameter);
    EXPECT_EQ(pixels_of(grey.get()), (Pixels{1, 1, 1, 1}));
}

TEST(FloodFill, FillsALargeWindingRegion) {
    constexpr int kSide = 1001;
    const TestBitmap maze = make_bitmap(kSide, kSide, QV_FORMAT_GREY);
    for (int x = 1; x < kSide; x += 2) QV_fillRect(maze.get(), x, x % 4 == 1 ? 0 : 1, 1, kSide - 1, 1);
    EXPECT_EQ(QV_floodFill(maze.get(), 0, 0, 0, 2), QV_OK);
    EXPECT_EQ(QV_getPixel(maze.get(), kSide - 1, kSide / 2), 2);
}

}  // namespace
