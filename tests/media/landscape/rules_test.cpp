// Small cases of the device and the landscape tools, worked out by hand.

#include <gmock/gmock.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <vector>

#include "tests/media/support/bitmaps.h"
#include "tests/media/support/watched_heap.h"

using testing::ElementsAre;

namespace {

// What the landscape drawing hands to a device: the operation, its texture or colour, its alpha and the vertices.
enum Operation { kUntextured, kPlain, kTransparent, kAlpha, kTransparentAlpha, kOperations };

struct Submitted {
    Operation operation;
    uintptr_t what;
    int alpha;
    std::array<TriangleVertex, 3> vertices;
};
std::vector<Submitted> submitted;

template <Operation operation>
int record_untextured(Device3D*, uint32_t colour, const TriangleVertex* v, bool) {
    submitted.push_back({operation, colour, -1, {v[0], v[1], v[2]}});
    return QV_OK;
}

template <Operation operation>
int record_textured(Device3D*, Texture* texture, const TriangleVertex* v, bool) {
    submitted.push_back({operation, reinterpret_cast<uintptr_t>(texture), -1, {v[0], v[1], v[2]}});
    return QV_OK;
}

template <Operation operation>
int record_blended(Device3D*, Texture* texture, int alpha, const TriangleVertex* v, bool) {
    submitted.push_back({operation, reinterpret_cast<uintptr_t>(texture), alpha, {v[0], v[1], v[2]}});
    return QV_OK;
}

// What the selection hands to one of the four untextured blending operations.
struct DiscCall {
    int operation;
    uint32_t parameter;
    int alpha;
    const TriangleVertex* first;
    bool integer;
};
std::vector<DiscCall> disc_calls;

template <int operation>
int record_disc(Device3D*, uint32_t parameter, int alpha, const TriangleVertex* v, bool integer) {
    disc_calls.push_back({operation, parameter, alpha, v, integer});
    return QV_FunctionNotSupported;  // ignored
}

class Rules : public testing::Test {
protected:
    static constexpr int kSide = 12;  // of the landscape

    Rules() {
        QV_get3DDeviceInterface(&methods, nullptr, nullptr, false);
        QV_create3DDevice(&device, frame.get(), 0, 0, true, &methods);
        for (int i = 0; i < 2; ++i) {
            QV_createTexture(&textures[i], device, 2, 2, QV_FORMAT_565, 1);
            QV_fillRect(textures[i]->levelBitmaps[0], 0, 0, 2, 2, 0x8410);
            LS_createMaterial(&materials[i], 1);
            LS_setMaterialTextures(materials[i], 0, &textures[i], 1, 0, 0);
        }
        QV_createCamera(&camera, device);
        LS_createLandscape(&land, device, kSide, kSide, LS_GREY_LIGHT);
    }

    ~Rules() override {
        LS_deleteLandscape(land);
        QV_deleteCamera(camera);
        for (Material* material : materials) LS_deleteMaterial(material);
        for (Texture* texture : textures) QV_deleteTexture(texture);
        QV_delete3DDevice(device);
    }

    int16_t& number(int x, int z) { return land->textureMap[z * kSide + x]; }

    // From above a corner of the landscape, looking down across it onto the whole 48 x 48 frame.
    void look_down_across() {
        const float eye[6] = {6, 8, -6}, down[6] = {-0.6f};
        QV_cameraSetPosition(camera, eye);
        QV_cameraSetRotation(camera, down);
        QV_cameraSetParameter(camera, 1, 1, 1, 48, 48);
    }

    static TriangleVertex vertex(int x, int y, uint32_t shade = 0) { return {{x}, {y}, {0}, {0}, {0}, shade}; }

    TestBitmap frame = make_bitmap(48, 48, QV_FORMAT_565);
    Device3DMethodTable methods;
    Device3D* device;
    Texture* textures[2];
    Material* materials[2];
    Camera* camera;
    Landscape* land;
};

TEST_F(Rules, ADriverSuppliesSomeEntriesAndRastelTheRest) {
    Device3DMethodTable table;
    ASSERT_TRUE(QV_get3DDeviceInterface(&table, TEST_DRIVER, "TEST", false));
    EXPECT_EQ(table.beginRendering(device), QV_RenderingAlreadyStarted);
    EXPECT_EQ(table.drawTriangleFlatShade(nullptr, 0, nullptr, true), QV_FunctionNotSupported);
    ASSERT_TRUE(QV_get3DDeviceInterface(&table, TEST_DRIVER, "TEST", true));
    EXPECT_EQ(table.endRendering, nullptr);
}

TEST_F(Rules, OnlyTheOutermostBracketRestoresTheRounding) {
    std::fesetround(FE_UPWARD);
    QV_beginRendering(device);
    QV_beginRendering(device);
    QV_endRendering(device);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    QV_endRendering(device);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(QV_endRendering(device), QV_RenderingNotStarted);
}

TEST_F(Rules, ADeviceDrawsOnlyIntoPlainHighColourAndClipsInsideItsTarget) {
    Device3D* other = nullptr;
    for (const uint32_t format : {uint32_t{QV_FORMAT_24BIT}, uint32_t{QV_FORMAT_GREY}}) {
        TestBitmap target = make_bitmap(8, 8, format);
        EXPECT_EQ(QV_create3DDevice(&other, target.get(), 0, 0, false, &methods), QV_ColorFormatNotSupported);
    }
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(device->clipRight, 47);
    EXPECT_EQ(device->clipBottom, 47);
    EXPECT_EQ(QV_setClipRect(device, 0, 0, 47, 47), QV_OK);
    EXPECT_EQ(QV_setClipRect(device, 0, 0, 48, 47), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setClipRect(device, 5, 0, 4, 47), QV_CoordinateOutOfRange);

    // A texture's width is a power of two up to 1024, and each level halves both sides, none of them below 2.
    const struct {
        int width, height, levels, status;
        uint32_t format;
    } cases[] = {
        {1024, 1024, 9, QV_OK, QV_FORMAT_565},
        {512, 512, 9, QV_OK, QV_FORMAT_565},
        {512, 256, 9, QV_IllegalSize, QV_FORMAT_565},
        {2, 2, 1, QV_OK, QV_FORMAT_565},
        {2, 2, 2, QV_IllegalSize, QV_FORMAT_565},
        {64, 48, 3, QV_OK, QV_FORMAT_565},
        {64, 3, 2, QV_IllegalSize, QV_FORMAT_565},
        {48, 16, 1, QV_IllegalSize, QV_FORMAT_565},
        {2, 1, 1, QV_IllegalParameter, QV_FORMAT_565},
        {4, 4, 10, QV_IllegalParameter, QV_FORMAT_565},
        {4, 4, 1, QV_ColorFormatNotSupported, QV_FORMAT_555},
        {4, 4, 1, QV_PackerTypeNotSupported, QV_FORMAT_565 | QV_PACKED},
    };
    for (const auto& [width, height, levels, status, format] : cases) {
        Texture* texture = nullptr;
        ASSERT_EQ(QV_createTexture(&texture, device, width, height, format, levels), status) << width << " " << levels;
        if (status != QV_OK) continue;
        EXPECT_EQ(texture->levelCount, levels);
        for (int level = 0; level < QV_MOST_TEXTURE_LEVELS; ++level) {
            const Bitmap* bitmap = texture->levelBitmaps[level];
            ASSERT_EQ(bitmap != nullptr, level < levels) << level;
            if (!bitmap) continue;
            EXPECT_EQ(bitmap->width, width >> level);
            EXPECT_EQ(bitmap->height, height >> level);
            EXPECT_EQ(bitmap->format & QV_FORMAT_MASK, uint32_t{QV_FORMAT_565});
            EXPECT_NE(bitmap->format & QV_TEXTURE_BITMAP, 0u);
            EXPECT_EQ(1 << texture->levelRowShift[level], 2 * bitmap->width);
        }
        EXPECT_EQ(QV_deleteTexture(texture), QV_OK);
    }
}

TEST_F(Rules, ACameraProjectsAboutTheScreensCentre) {
    const float level[6] = {};
    QV_cameraSetRotation(camera, level);
    QV_cameraSetParameter(camera, 1, 1, 1, 640, 480);
    float point[] = {0.5f, -0.5f, 2}, at_the_eye[] = {1, 1, 0};
    EXPECT_EQ(QV_cameraTransformAndProject(camera, point), QV_OK);
    EXPECT_THAT(point, ElementsAre(480, 360, 2));
    EXPECT_EQ(QV_cameraProject(camera, at_the_eye), QV_ZValueOutOfRange);
}

TEST_F(Rules, ACameraRoundsEveryProductAndSumToAFloat) {
    // Turned by 0.5 about z, x becomes y sin 0.5 + x cos 0.5. Exact products, rounded once, would give 0.40121195.
    const float turned[6] = {0, 0, 0.5f};
    QV_cameraSetRotation(camera, turned);
    float point[] = {0.225f, -0.425f, 0};
    ASSERT_EQ(QV_cameraTransform(camera, point), QV_OK);
    EXPECT_EQ(point[0], 0.4012119174003601f);
}

TEST_F(Rules, ASpanIsShadedAndBlendedInFiveBitChannels) {
    // The texel's levels of 16 become 31 red, 15 green and 0 blue, whose lowest bit is always set.
    const uint32_t shade = 0x7FFF80;
    const TriangleVertex triangle[] = {vertex(5, 0, shade), vertex(0, 10, shade), vertex(10, 20, shade)};
    QV_drawTexturedTriangleGouraudShade(device, textures[0], triangle, true);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(QV_getPixel(frame.get(), x, 12), x <= 6 ? 31 << 11 | 15 << 6 | 1 : 0) << x;

    QV_clear3DDevice(device, 0xFFFF);
    QV_drawTexturedTriangleGouraudShadeAlpha(device, textures[0], 128, triangle, true);
    EXPECT_EQ(QV_getPixel(frame.get(), 3, 12), 31 << 11 | 23 << 6 | 15);
    EXPECT_EQ(QV_drawTexturedTriangleGouraudShadeAlpha(device, textures[0], 256, triangle, true),
              QV_AlphaValueOutOfRange);
}

TEST_F(Rules, ALowerEdgeThatLeansOutwardLeavesNoCrack) {
    const TriangleVertex from = vertex(30, 10), to = vertex(0, 20);
    const TriangleVertex left[] = {from, vertex(0, 11), to}, right[] = {vertex(47, 9), from, to};
    const TriangleVertex far_right[] = {vertex(47, 9), to, vertex(47, 40)};
    for (const TriangleVertex* triangle : {left, right, far_right})
        QV_drawTexturedTriangleGouraudShade(device, textures[0], triangle, true);
    for (int y = 12; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) EXPECT_NE(QV_getPixel(frame.get(), x, y), 0) << x << ", " << y;
    }
}

TEST_F(Rules, RectanglesCoverAnOutlineAndStretchOverStrayCells) {
    using Rects = std::vector<std::array<int, 4>>;
    const struct {
        int size, mode;
        Rects rects;
        bool keeps_stray;
    } cases[] = {
        {2, LS_EXTEND_NONE, {{2, 2, 3, 4}, {2, 1, 3, 4}}, true},
        {2, LS_EXTEND_STRETCH, {{2, 2, 8, 4}, {2, 1, 3, 4}}, true},
        {2, LS_EXTEND_CLEAN, {{2, 2, 3, 4}, {2, 1, 3, 4}}, false},
        {4, LS_EXTEND_NONE, {{2, 1, 3, 5}}, true},
    };
    for (const auto& [size, mode, rects, keeps_stray] : cases) {
        uint16_t mask[kSide][kSide] = {};
        for (int i = 0; i < 16; ++i) mask[2 + i / 4][2 + i % 4] = 1;
        mask[3][8] = 1;
        ShapeRectNode* nodes;
        int count, depth;
        ASSERT_EQ(LS_createShapeRectsTree(land, &mask[0][0], &nodes, &count, size, 2, 2, mode, &depth), QV_OK);
        Rects found;
        for (int i = 0; i < count; ++i) found.push_back({nodes[i].x, nodes[i].y, nodes[i].width, nodes[i].height});
        EXPECT_EQ(found, rects);
        EXPECT_EQ(mask[3][8], keeps_stray);
        EXPECT_EQ(depth, size == 4 ? 3 : 0);
        memba_free(nodes[0].children);
        memba_free(nodes);
    }
}

TEST_F(Rules, StrayScansNeverLookAtTheOutermostRing) {
    // The stray cell in column 9 stretches the first rectangle to column 11, the last, where no downward scan looks:
    // the cell at (11, 9) lies on the ring, and the rectangle keeps its rows.
    uint16_t mask[kSide][kSide] = {};
    for (int i = 0; i < 16; ++i) mask[2 + i / 4][2 + i % 4] = 1;
    mask[3][9] = mask[9][kSide - 1] = 1;
    ShapeRectNode* nodes;
    int count, depth;
    ASSERT_EQ(LS_createShapeRectsTree(land, &mask[0][0], &nodes, &count, 2, 2, 2, LS_EXTEND_STRETCH, &depth), QV_OK);
    std::vector<std::array<int, 4>> found;
    for (int i = 0; i < count; ++i) found.push_back({nodes[i].x, nodes[i].y, nodes[i].width, nodes[i].height});
    EXPECT_THAT(found, ElementsAre(std::array{2, 2, 8, 4}, std::array{2, 1, 3, 4}));
    memba_free(nodes);
}

TEST_F(Rules, ACallWithoutRoomForItsWorkCopyLeavesTheMaskUncleaned) {
    constexpr int kLarger = 16;  // so that the work copy is the largest block asked for
    Landscape* larger;
    ASSERT_EQ(LS_createLandscape(&larger, device, kLarger, kLarger, LS_GREY_LIGHT), QV_OK);
    uint16_t mask[kLarger][kLarger] = {};
    for (int i = 0; i < 16; ++i) mask[2 + i / 4][2 + i % 4] = 1;
    mask[3][8] = 1;
    ShapeRectNode* nodes = nullptr;
    int count, depth;
    heap.largest_block = sizeof mask - 1;
    EXPECT_EQ(LS_createShapeRectsTree(larger, &mask[0][0], &nodes, &count, 2, 2, 2, LS_EXTEND_CLEAN, &depth),
              QV_OutOfMemory);
    heap.largest_block = UINT32_MAX;
    EXPECT_EQ(mask[3][8], 1);
    EXPECT_EQ(nodes, nullptr);
    ASSERT_EQ(LS_createShapeRectsTree(larger, &mask[0][0], &nodes, &count, 2, 2, 2, LS_EXTEND_CLEAN, &depth), QV_OK);
    EXPECT_EQ(mask[3][8], 0);
    memba_free(nodes);
    LS_deleteLandscape(larger);
}

TEST_F(Rules, RectanglesOfSizeOneFollowTheOutlineInTracingOrder) {
    using Rects = std::vector<std::array<int, 4>>;
    uint16_t block[kSide][kSide] = {}, ring[kSide][kSide] = {};
    for (int i = 0; i < 16; ++i) block[2 + i / 4][2 + i % 4] = 1;
    for (int i = 2; i <= 6; ++i) ring[2][i] = ring[6][i] = ring[i][2] = ring[i][6] = 1;
    // The ring's walk passes over the cell below its start, and reaches its top right corner again by a backtrack.
    const struct {
        uint16_t (*mask)[kSide];
        Rects rects;
    } cases[] = {
        {block, {{2, 2, 0, 4}, {3, 4, 2, 2}, {5, 1, 0, 4}, {2, 1, 2, 2}}},
        {ring, {{3, 1, 2, 2}, {6, 1, 0, 5}, {3, 5, 3, 2}, {2, 2, 0, 4}, {2, 1, 0, 2}}},
    };
    for (const auto& [mask, rects] : cases) {
        ShapeRectNode* nodes;
        int count, depth;
        ASSERT_EQ(LS_createShapeRectsTree(land, &mask[0][0], &nodes, &count, 1, 1, 2, LS_EXTEND_NONE, &depth), QV_OK);
        Rects found;
        for (int i = 0; i < count; ++i) {
            found.push_back({nodes[i].x, nodes[i].y, nodes[i].width, nodes[i].height});
            EXPECT_EQ(nodes[i].childCount, 0);
        }
        EXPECT_EQ(found, rects);
        EXPECT_EQ(depth, 0);
        memba_free(nodes);
    }
}

TEST_F(Rules, ASizeOfNoneBuildsALevelOfSizeOneAndUnderItOneOfPairs) {
    // The block's outline in runs of two points: the finest level. Each of the four rectangles of size one is touched
    // by three of them, so the fourth top node, one step deeper than the first, has its last child at 4 + 3.
    using Rects = std::vector<std::array<int, 4>>;
    const Rects top{{2, 2, 0, 4}, {3, 4, 2, 2}, {5, 1, 0, 4}, {2, 1, 2, 2}};
    const Rects children[] = {{{2, 2, 0, 3}, {2, 4, 1, 2}, {2, 1, 1, 2}},
                              {{2, 4, 1, 2}, {4, 4, 1, 2}, {5, 2, 0, 3}},
                              {{4, 4, 1, 2}, {5, 2, 0, 3}, {4, 1, 1, 2}},
                              {{2, 2, 0, 3}, {4, 1, 1, 2}, {2, 1, 1, 2}}};
    uint16_t block[kSide][kSide] = {};
    for (int i = 0; i < 16; ++i) block[2 + i / 4][2 + i % 4] = 1;
    for (const int divisor : {1, 2}) {
        ShapeRectNode* nodes;
        int count, depth;
        ASSERT_EQ(LS_createShapeRectsTree(land, &block[0][0], &nodes, &count, 0, 0, divisor, LS_EXTEND_NONE, &depth),
                  QV_OK);
        ASSERT_EQ(count, 4);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ((std::array{nodes[i].x, nodes[i].y, nodes[i].width, nodes[i].height}), top[i]) << i;
            Rects found;
            for (int j = 0; j < nodes[i].childCount; ++j) {
                const ShapeRectNode& child = nodes[i].children[j];
                found.push_back({child.x, child.y, child.width, child.height});
            }
            EXPECT_EQ(found, children[i]) << i;
            memba_free(nodes[i].children);
        }
        EXPECT_EQ(depth, 7);
        memba_free(nodes);
    }
}

TEST_F(Rules, ShapesWithoutATraceableOutlineAreRefused) {
    const struct {
        std::vector<std::array<int, 2>> cells;
        int status;
    } cases[] = {
        {{{2, 2}, {3, 2}, {2, 3}, {3, 3}}, QV_CoordinateOutOfRange},  // its outline is no longer than its extent
        {{{5, 5}}, QV_CoordinateOutOfRange},
        {{{0, 4}, {1, 4}, {2, 4}}, QV_CoordinateOutOfRange},      // it starts on the outermost ring
        {{{kSide - 1, 4}, {5, kSide - 1}}, QV_IllegalParameter},  // the last column and row are not looked at
        // A 3 x 3 block and a 2 x 2 one span 5 columns and 3 rows, more than either outline is long.
        {{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}, {8, 3}, {9, 3}, {8, 4}, {9, 4}},
         QV_CoordinateOutOfRange},
    };
    for (const auto& [cells, status] : cases) {
        uint16_t mask[kSide][kSide] = {};
        for (const auto& [x, y] : cells) mask[y][x] = 1;
        ShapeRectNode* nodes = nullptr;
        int count = -1, depth = -1;
        EXPECT_EQ(LS_createShapeRectsTree(land, &mask[0][0], &nodes, &count, 2, 2, 2, LS_EXTEND_NONE, &depth), status);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(nodes, nullptr);
        EXPECT_EQ(depth, -1);
    }
}

TEST_F(Rules, OrderingAndCompressingRenumberTheMapAndKeepUntexturedPoints) {
    Texture* const table[] = {textures[1], textures[0], textures[1]};
    LS_setTextureCount(land, 3);
    LS_setTextures(land, 0, table, 3, 0, 0);
    // 9 lies beyond the table and ends after it; a number below 0 names no entry and stays as it is.
    std::ranges::copy(std::array<int16_t, 5>{1, 2, 3, 9, -5}, land->textureMap);
    const auto first_six = [&] { return std::vector(land->textureMap, land->textureMap + 6); };
    ASSERT_EQ(LS_compressTextureMap(land), QV_OK);
    EXPECT_THAT(first_six(), ElementsAre(1, 2, 1, 3, -5, 0));
    EXPECT_EQ(land->textureCount, 2);
    EXPECT_EQ(LS_orderTextures(land, materials, 1), QV_TextureNotFound);
    ASSERT_EQ(LS_orderTextures(land, materials, 2), QV_OK);
    EXPECT_THAT(first_six(), ElementsAre(2, 1, 2, 3, -5, 0));
}

TEST_F(Rules, EdgePiecesSurroundARectangle) {
    LS_createBasicTextureMap(land, 1, textures, 1);
    LS_orderTextures(land, materials, 2);
    for (int i = 0; i < 16; ++i) number(4 + i % 4, 4 + i / 4) = 2;
    const int ones[] = {1, 1, 1, 1};
    MaterialEdge* edge;
    ASSERT_EQ(LS_createMaterialEdge(&edge, ones, ones, ones), QV_OK);
    EXPECT_EQ(LS_setMaterialEdges(land, 1, materials[1], materials[0], edge, 0, 0, -1, -1), QV_OK);
    // From number 3 on, each direction has its straight piece, outer corner and inner corner.
    EXPECT_THAT((std::array{number(5, 3), number(3, 5), number(5, 8), number(8, 5)}), ElementsAre(3, 6, 9, 12));
    EXPECT_THAT((std::array{number(3, 3), number(3, 8), number(8, 8), number(8, 3)}), ElementsAre(4, 7, 10, 13));
    materials[1]->firstTexture = 100;
    EXPECT_EQ(LS_setMaterialEdges(land, 1, materials[1], nullptr, edge, 0, 0, -1, -1), QV_IllegalMaterial);
    LS_deleteMaterialEdge(edge);
}

TEST_F(Rules, NarrowGapsAreFilledAndOneWideStripsFilledOrWidenedByWhatLiesBeyond) {
    // Inner ground (2) in rows 2..5, columns 2..8, on outer ground (1). Below it the strip (5, 6) is flanked by
    // other ground at (4, 6) and (6, 6); the points beyond its end, (4, 7) and (6, 7), decide what becomes of it.
    // Pieces are numbered from 3 on: straight 2 is 9, inner corner 0 is 5, inner corner 3 is 14.
    struct Case {
        bool left_beyond, right_beyond;  // outer
        bool with_outer;
        std::array<int, 4> expected;  // (4, 6), (5, 6), (6, 6), (5, 7)
    };
    const Case cases[] = {
        {0, 1, true, {0, 5, 9, 1}},    // widened to the right
        {1, 0, true, {9, 14, 0, 1}},   // widened to the left
        {1, 1, true, {0, 2, 0, 9}},    // open on both sides: filled
        {0, 0, true, {0, 2, 0, 2}},    // closed on both sides: filled, and so is the strip that this leaves below
        {1, 0, false, {9, 14, 1, 0}},  // without an outer material the bare ground is outer, and widening bares it
    };
    const int ones[] = {1, 1, 1, 1};
    MaterialEdge* edge;
    ASSERT_EQ(LS_createMaterialEdge(&edge, ones, ones, ones), QV_OK);
    for (const Case& c : cases) {
        LS_createBasicTextureMap(land, 1, textures, 1);
        LS_orderTextures(land, materials, 2);
        const int outside = c.with_outer ? 1 : 0, other = c.with_outer ? 0 : 1;
        std::fill_n(land->textureMap, kSide * kSide, outside);
        for (int z = 2; z <= 5; ++z)
            for (int x = 2; x <= 8; ++x) number(x, z) = 2;
        number(5, 2) = outside;  // a gap of one point in the top row
        number(4, 6) = number(6, 6) = other;
        number(4, 7) = c.left_beyond ? outside : other;
        number(6, 7) = c.right_beyond ? outside : other;
        ASSERT_EQ(LS_setMaterialEdges(land, 1, materials[1], c.with_outer ? materials[0] : nullptr, edge, 0, 0, -1, -1),
                  QV_OK);
        EXPECT_EQ(number(5, 2), 2);
        EXPECT_THAT((std::array{int{number(4, 6)}, int{number(5, 6)}, int{number(6, 6)}, int{number(5, 7)}}),
                    testing::ElementsAreArray(c.expected))
            << c.left_beyond << c.right_beyond << c.with_outer;
    }

    // An area without inner points still appends the twelve lists; a list that has no entries refuses the call.
    const int count = land->textureCount;
    EXPECT_EQ(LS_setMaterialEdges(land, 1, materials[1], materials[0], edge, 0, 0, 1, 1), QV_OK);
    EXPECT_EQ(land->textureCount, count + 12);
    edge->edgeCounts[5] = 0;
    EXPECT_EQ(LS_setMaterialEdges(land, 1, materials[1], materials[0], edge, 0, 0, -1, -1), QV_IllegalMaterial);
    EXPECT_EQ(land->textureCount, count + 12);
    edge->edgeCounts[5] = 1;
    LS_deleteMaterialEdge(edge);
}

TEST_F(Rules, AStraightBorderOfTwoBlocksOrMoreIsPlantedWithTheOtherMaterial) {
    // Material 0 (number 1) everywhere but a stretch of column 6 that is material 1 (number 2).
    const auto map_with = [&](int first_row, int last_row, bool bare_column_7) {
        LS_createBasicTextureMap(land, 1, textures, 1);
        LS_orderTextures(land, materials, 2);
        for (int z = 0; z < kSide; ++z) {
            if (z >= first_row && z <= last_row) number(6, z) = 2;
            if (bare_column_7) number(7, z) = 0;
        }
        return std::vector(land->textureMap, land->textureMap + kSide * kSide);
    };
    const auto changed_cells = [&](const std::vector<int16_t>& before) {
        std::vector<std::array<int, 2>> changed;
        for (int i = 0; i < kSide * kSide; ++i) {
            if (land->textureMap[i] != before[i]) changed.push_back({i % kSide, i / kSide});
        }
        return changed;
    };

    // Two cells of column 6 make one matching block on either side: a run too short to plant.
    std::vector<int16_t> before = map_with(4, 5, false);
    ASSERT_EQ(LS_randomizeLandscape(land, 7, materials, 2), QV_OK);
    EXPECT_TRUE(changed_cells(before).empty());

    // Three cells make two: the other material's number goes into column 6, at least at its second or third row.
    before = map_with(4, 6, false);
    ASSERT_EQ(LS_randomizeLandscape(land, 7, materials, 2), QV_OK);
    const auto planted = changed_cells(before);
    EXPECT_TRUE(number(6, 5) == 1 || number(6, 6) == 1);
    for (const auto& [x, z] : planted) {
        EXPECT_EQ(x, 6);
        EXPECT_TRUE(z >= 4 && z <= 6) << z;
        EXPECT_EQ(number(x, z), 1);
    }
    const std::vector<int16_t> first(land->textureMap, land->textureMap + kSide * kSide);
    map_with(4, 6, false);
    LS_randomizeLandscape(land, 7, materials, 2);
    EXPECT_EQ(std::vector(land->textureMap, land->textureMap + kSide * kSide), first);

    // Beside bare ground there is no border, and what is planted never lands on bare ground.
    before = map_with(2, 6, true);
    ASSERT_EQ(LS_randomizeLandscape(land, 7, materials, 2), QV_OK);
    EXPECT_FALSE(changed_cells(before).empty());
    for (int z = 0; z < kSide; ++z) EXPECT_EQ(number(7, z), 0);

    Material* const unusable[] = {materials[0], nullptr};
    EXPECT_EQ(LS_randomizeLandscape(land, 7, unusable, 2), QV_IllegalParameter);
    EXPECT_EQ(LS_randomizeLandscape(land, 7, materials, 0), QV_IllegalParameter);
}

TEST_F(Rules, ABigTextureRepeatsOverItsMaterial) {
    BigTexture* big;
    ASSERT_EQ(LS_createBigTexture(&big, 2, 1), QV_OK);
    std::ranges::copy(textures, big->tiles);
    LS_createBasicTextureMap(land, 1, textures, 1);
    LS_orderTextures(land, materials, 2);
    LS_setMaterialBigTextureCount(materials[0], 1);
    LS_setMaterialBigTextures(materials[0], 0, &big, 1);
    number(2, 0) = 0;
    EXPECT_EQ(LS_setBigTextures(land, 1, materials[0], 1, 0, 5, 1), QV_OK);
    EXPECT_THAT(std::vector(land->textureMap, land->textureMap + 7), ElementsAre(1, 1, 0, 1, 2, 1, 1));
    LS_deleteBigTexture(big, false);
}

TEST_F(Rules, ALightAboveAddsItsGreyAndOneOnTheGroundAddsNothing) {
    const Light lights[] = {{5, 10, 5, {}, 100}, {5, 0, 5, {}, 0x7F7F7F}};
    EXPECT_EQ(LS_calculateLights(land, 0, lights, 2, 5, 5, 1, 1), QV_OK);
    EXPECT_EQ(land->colourMap[5 * kSide + 5], 14);
    EXPECT_EQ(LS_calculateFakeLights(land, 1, 0, 8), QV_IllegalParameter);
}

TEST_F(Rules, ALightWeighsItsColourByTheNormalAndTheMapIsSoftenedInsideItsBorder) {
    Landscape* coloured;
    ASSERT_EQ(LS_createLandscape(&coloured, device, kSide, kSide, LS_COLOURED_LIGHT), QV_OK);
    std::fill_n(coloured->heightMap, kSide * kSide, 10);
    const auto shade = [&](int x, int z) {
        const uint8_t* bytes = coloured->colourMap + (z * kSide + x) * 3;
        return std::array<int, 3>{int8_t(bytes[0]), int8_t(bytes[1]), int8_t(bytes[2])};
    };
    // Ambient blue 20, green -30, red 5; the light blue 100, green 127, red -128.
    const uint32_t ambient = 20 | 0xE2 << 8 | 5 << 16, colour = 100 | 127 << 8 | 0x80 << 16;
    struct Case {
        float light_y;
        int x, z;
        std::array<int, 3> expected;
    };
    // Straight above an inner point the light counts whole, and from below it darkens, each sum held to a byte. On
    // row 0 the missing neighbour tips the normal to (0, 2, -20) / |N|, so an overhead light counts 0.0995 times.
    for (const Case& c :
         {Case{100, 5, 5, {120, 97, -123}}, {-100, 5, 5, {-80, -128, 127}}, {100, 5, 0, {29, -17, -7}}}) {
        const Light light{static_cast<float>(c.x), c.light_y, static_cast<float>(c.z), {}, colour};
        ASSERT_EQ(LS_calculateLights(coloured, ambient, &light, 1, c.x, c.z, 1, 1), QV_OK);
        EXPECT_EQ(shade(c.x, c.z), c.expected) << c.light_y << ' ' << c.z;
    }

    // Heights falling to the right, lit from the left: a slope of 5 but in column 0. Smoothed, column 1 takes a fifth
    // of its weight from column 0; the border keeps its shades.
    for (int i = 0; i < kSide * kSide; ++i) coloured->heightMap[i] = static_cast<uint8_t>(100 - 5 * (i % kSide));
    ASSERT_EQ(LS_calculateFakeLights(coloured, 1, 0, 0), QV_OK);
    EXPECT_THAT((std::array{shade(0, 5), shade(1, 5), shade(2, 5), shade(1, 0)}),
                ElementsAre(std::array{0, 0, 0}, std::array{4, 4, 4}, std::array{5, 5, 5}, std::array{5, 5, 5}));
    LS_deleteLandscape(coloured);
}

TEST_F(Rules, ASelectionIsAFanClosedOnItsFirstRimPointAndDrawnByTheFlagsChoice) {
    TriangleVertex* fan = nullptr;
    int count = 0;
    EXPECT_EQ(LS_createSelection(&fan, &count, 0.5f, 3, 1, 2), QV_IllegalParameter);
    EXPECT_EQ(LS_createSelection(&fan, &count, 1, 2, 1, 2), QV_IllegalParameter);
    ASSERT_EQ(LS_createSelection(&fan, &count, 2, 3, 0x111, 0x222), QV_OK);
    ASSERT_EQ(count, 9);
    for (int k = 0; k < 3; ++k) {
        const TriangleVertex& centre = fan[3 * k];
        EXPECT_EQ((std::array{centre.x.f, centre.y.f, centre.z.f}), (std::array{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(centre.shade, 0x111u);
        for (const TriangleVertex& rim : {fan[3 * k + 1], fan[3 * k + 2]}) {
            EXPECT_EQ(rim.y.f, 0);
            EXPECT_NEAR(std::hypot(rim.x.f, rim.z.f), 2, 1e-5);
            EXPECT_EQ(rim.shade, 0x222u);
        }
        if (k > 0) {
            EXPECT_EQ(std::memcmp(&fan[3 * k + 1], &fan[3 * k - 1], sizeof(TriangleVertex)), 0);
        }
    }
    EXPECT_EQ((std::array{fan[1].x.f, fan[1].z.f, fan[8].x.f, fan[8].z.f}), (std::array{2.0f, 0.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(fan[2].x.f, 2 * std::cos(6.2831853f / 3), 1e-5);
    EXPECT_GT(fan[2].z.f, 0);  // the second rim point turns towards +z

    Device3DMethodTable recording = methods;
    recording.drawTriangleFlatShadeAlpha = record_disc<0>;
    recording.drawTriangleFlatShadeAlphaZBuffer = record_disc<1>;
    recording.drawTriangleGouraudShadeAlpha = record_disc<2>;
    recording.drawTriangleGouraudShadeAlphaZBuffer = record_disc<3>;
    const Device3DMethodTable* own = device->methods;
    device->methods = &recording;
    EXPECT_EQ(LS_drawSelection(device, fan, 4, 256, 0, 0, 0), QV_AlphaValueOutOfRange);
    EXPECT_EQ(LS_drawSelection(device, fan, 4, 255, 0, 0, 0), QV_IllegalParameter);
    for (const auto& [gouraud, zBuffer, operation] :
         {std::tuple{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 3}, {0x100, 0, 0}}) {
        disc_calls.clear();
        ASSERT_EQ(LS_drawSelection(device, fan, count, 200, 0xBEEF, gouraud, zBuffer), QV_OK);
        ASSERT_EQ(disc_calls.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(disc_calls[k].operation, operation) << gouraud << zBuffer;
            EXPECT_EQ(disc_calls[k].first, fan + 3 * k);
            EXPECT_EQ(disc_calls[k].parameter, 0xBEEFu);
            EXPECT_EQ(disc_calls[k].alpha, 200);
            EXPECT_FALSE(disc_calls[k].integer);
        }
    }
    device->methods = own;
    // Rastel's own device draws no untextured triangles, and the selection still succeeds.
    EXPECT_EQ(LS_drawSelection(device, fan, count, 200, 0, 1, 0), QV_OK);
    memba_free(fan);
}

TEST_F(Rules, TallerPointsShowFromNearerRows) {
    // The lowest screen row looks down at 1 in 2, so a point v high shows from 2 v rows nearer.
    const float eye[6] = {0, 10, 0};
    QV_cameraSetPosition(camera, eye);
    QV_cameraSetParameter(camera, 1, 1, 1, 1, 1);
    ASSERT_EQ(LS_precalculateTransformation(land, camera), QV_OK);
    EXPECT_THAT((std::array{land->heightRowShift[0], land->heightRowShift[1], land->heightRowShift[255]}),
                ElementsAre(0, 2, 510));
    const float long_rows[6] = {1, 1, 2};
    LS_setScale(land, long_rows);
    LS_precalculateTransformation(land, camera);
    EXPECT_THAT((std::array{land->heightRowShift[3], land->heightRowShift[255]}), ElementsAre(3, 255));
}

// A shift below 0 would move the top of the view down, and for a large one read a row past the map: it never widens
// the view or the drawn block.
TEST_F(Rules, AShiftBelowZeroNeverWidensTheViewOrTheDrawing) {
    std::fill_n(land->heightMap, kSide * kSide, 1);
    LS_createBasicTextureMap(land, 1, textures, 1);
    look_down_across();
    const auto seen = [&] {
        EXPECT_EQ(LS_prepareDraw(land, camera, 0), QV_OK);
        EXPECT_EQ(LS_drawLandscape(land, camera, true, 0, 0, 255, 0, 0, -1, -1), QV_OK);
        const LandscapeRect& rect = land->visibleRect;
        return std::array{rect.visibleX, rect.visibleZ, rect.visibleWidth, rect.visibleHeight, land->triangleCount};
    };
    const auto unwidened = seen();
    ASSERT_GT(unwidened[4], 0);
    for (const int shift : {-3, -100}) {
        std::fill(std::begin(land->heightRowShift) + 1, std::end(land->heightRowShift), shift);
        EXPECT_EQ(seen(), unwidened) << shift;
    }
}

// Drawing reads the camera and the device's target: a bad camera is refused, and so is a screen that has lost its
// bitmap, with nothing drawn and the count kept.
TEST_F(Rules, DrawingRefusesABadCameraAndAScreenWithoutItsBitmap) {
    look_down_across();
    TestBitmap buffer = make_bitmap(48, 48, QV_FORMAT_565);
    Screen screen{};
    screen.drawBuffer = buffer.get();
    screen.modeFlags = 0x04;
    Device3D* on_screen = nullptr;
    ASSERT_EQ(QV_create3DDevice_Screen(&on_screen, &screen, 0, 0, true, &methods), QV_OK);
    Landscape* shown = nullptr;
    ASSERT_EQ(LS_createLandscape(&shown, on_screen, kSide, kSide, LS_GREY_LIGHT), QV_OK);
    LS_createBasicTextureMap(shown, 1, textures, 1);
    EXPECT_EQ(LS_drawLandscape(shown, nullptr, true, 0, 0, 255, 0, 0, -1, -1), QV_IllegalParameter);
    ASSERT_EQ(LS_drawLandscape(shown, camera, true, 0, 0, 255, 0, 0, -1, -1), QV_OK);
    const int drawn = shown->triangleCount;
    ASSERT_GT(drawn, 0);
    const std::vector<uint32_t> picture = pixels_of(buffer.get());
    screen.drawBuffer = nullptr;
    EXPECT_EQ(LS_drawLandscape(shown, camera, true, 0, 0, 255, 0, 0, -1, -1), QV_ModeNotSet);
    EXPECT_EQ(shown->triangleCount, drawn);
    EXPECT_EQ(pixels_of(buffer.get()), picture);
    screen.drawBuffer = buffer.get();
    LS_deleteLandscape(shown);
    QV_delete3DDevice(on_screen);
}

// A number below 0 names no entry of the table, like one beyond it, and its quad is drawn untextured.
TEST_F(Rules, ANumberBelowZeroIsDrawnUntextured) {
    LS_setTextureCount(land, 1);
    LS_setTextures(land, 0, textures, 1, 0, 0);
    std::fill_n(land->textureMap, kSide * kSide, int16_t{-2});
    Device3DMethodTable recording = methods;
    recording.drawTriangleGouraudShade = record_untextured<kUntextured>;
    recording.drawTexturedTriangleGouraudShade = record_textured<kPlain>;
    const Device3DMethodTable* own = device->methods;
    device->methods = &recording;
    look_down_across();
    submitted.clear();
    ASSERT_EQ(LS_drawLandscape(land, camera, true, 0xABC, 0, 255, 0, 0, -1, -1), QV_OK);
    device->methods = own;
    ASSERT_GT(submitted.size(), 0u);
    EXPECT_EQ(static_cast<size_t>(land->triangleCount), submitted.size());
    for (const Submitted& triangle : submitted) {
        EXPECT_EQ(triangle.operation, kUntextured);
        EXPECT_EQ(triangle.what, 0xABCu);
    }
}

TEST_F(Rules, ANewLandscapeIsFlatUntexturedAndOfScaleOne) {
    Landscape* made = nullptr;
    ASSERT_EQ(LS_createLandscape(&made, device, 3, 2, LS_GREY_LIGHT), QV_OK);
    EXPECT_THAT((std::array{made->scale.x, made->scale.y, made->scale.z}), ElementsAre(1, 1, 1));
    EXPECT_EQ(made->textureCount, 0);
    EXPECT_EQ(made->textures, nullptr);
    EXPECT_THAT(std::vector(made->colourMap, made->colourMap + 6), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(std::vector(made->textureMap, made->textureMap + 6), ElementsAre(0, 0, 0, 0, 0, 0));
    LS_deleteLandscape(made);

    Landscape* const untouched = destroyed_pointer<Landscape>();
    const struct {
        Device3D* device;
        int width, height, colour_mode, status;
    } refused[] = {
        {device, 0, 2, LS_GREY_LIGHT, QV_IllegalSize},
        {device, 3, -1, LS_GREY_LIGHT, QV_IllegalSize},
        {nullptr, 0, 2, LS_GREY_LIGHT, QV_IllegalParameter},
        {device, 3, 2, 2, QV_IllegalParameter},  // a third colour mode would overrun the colour map
    };
    for (const auto& [on, width, height, colour_mode, status] : refused) {
        made = untouched;
        EXPECT_EQ(LS_createLandscape(&made, on, width, height, colour_mode), status) << width << " " << colour_mode;
        EXPECT_EQ(made, untouched);
    }
}

TEST_F(Rules, ATextureTableKeepsItsEntriesWhenResizedAndRefusesWhatDoesNotFit) {
    const auto entries = [&] {
        std::vector<std::array<uintptr_t, 3>> all;
        for (int i = 0; i < land->textureCount; ++i) {
            all.push_back(
                {reinterpret_cast<uintptr_t>(land->textures[i]), land->textureFlags[i], land->textureAlpha[i]});
        }
        return all;
    };
    ASSERT_EQ(LS_setTextureCount(land, 2), QV_OK);
    ASSERT_EQ(LS_setTextures(land, 0, textures, 2, LS_TEXTURE_ALPHA, 7), QV_OK);
    const auto first_two = entries();
    Texture** const table = land->textures;
    EXPECT_EQ(LS_setTextureCount(land, 2), QV_OK);
    EXPECT_EQ(land->textures, table) << "the same count changes nothing";

    ASSERT_EQ(LS_setTextureCount(land, 5), QV_OK);
    const auto five = entries();
    EXPECT_EQ(std::vector(five.begin(), five.begin() + 2), first_two);
    EXPECT_EQ(land->textures[4], nullptr);
    LS_setTextureCount(land, 4);
    const auto four = entries();
    EXPECT_EQ(LS_setTextures(land, 3, textures, 2, 0, 0), QV_IllegalParameter);
    EXPECT_EQ(LS_setTextures(land, -1, textures, 1, 0, 0), QV_IllegalParameter);
    EXPECT_EQ(LS_setTextures(land, 0, textures, 0, 0, 0), QV_IllegalParameter);
    EXPECT_EQ(entries(), four);
    ASSERT_EQ(LS_setTextureCount(land, 2), QV_OK);
    EXPECT_EQ(entries(), first_two);

    EXPECT_EQ(LS_setTextureCount(land, LS_MOST_TEXTURES + 1), QV_TooManyTextures);
    EXPECT_EQ(entries(), first_two);
    EXPECT_EQ(LS_setTextureCount(land, LS_MOST_TEXTURES), QV_OK);
    EXPECT_EQ(land->textureCount, LS_MOST_TEXTURES);
    for (const int emptying : {0, -5}) {
        LS_setTextureCount(land, 3);
        ASSERT_EQ(LS_setTextureCount(land, emptying), QV_OK);
        EXPECT_EQ(land->textureCount, 0);
        EXPECT_EQ(land->textures, nullptr);
        EXPECT_EQ(land->textureFlags, nullptr);
        EXPECT_EQ(land->textureAlpha, nullptr);
    }
}

TEST_F(Rules, AScaleMustBePositiveButANaNIsTaken) {
    const float flat[6] = {1, 0, 1}, upside_down[6] = {1, -1, 1}, unknown[6] = {2, std::nanf(""), 3};
    EXPECT_EQ(LS_setScale(land, flat), QV_IllegalParameter);
    EXPECT_EQ(LS_setScale(land, upside_down), QV_IllegalParameter);
    EXPECT_EQ(land->scale.y, 1);
    EXPECT_EQ(LS_setScale(land, unknown), QV_OK);
    EXPECT_EQ(land->scale.z, 3);
}

TEST_F(Rules, ACopyHasItsOwnMapsAndTableButNothingOfItsOriginalsView) {
    LS_setTextureCount(land, 2);
    LS_setTextures(land, 0, textures, 2, LS_TEXTURE_TRANSPARENT, 3);
    std::iota(land->heightMap, land->heightMap + kSide * kSide, 0);
    number(3, 4) = 2;
    land->heightRowShift[5] = 9;
    land->visibleRect = {1, 2, 3, 4};
    land->triangleCount = 8;
    // The copy takes the device as it stands, even one that has gone.
    land->device = destroyed_pointer<Device3D>();
    Landscape* copy = nullptr;
    ASSERT_EQ(LS_cloneLandscape(&copy, land), QV_OK);
    land->device = device;
    EXPECT_EQ(copy->device, destroyed_pointer<Device3D>());
    EXPECT_NE(copy->heightMap, land->heightMap);
    EXPECT_TRUE(std::equal(land->heightMap, land->heightMap + kSide * kSide, copy->heightMap));
    EXPECT_TRUE(std::equal(land->textureMap, land->textureMap + kSide * kSide, copy->textureMap));
    EXPECT_NE(copy->textures, land->textures);
    EXPECT_THAT((std::array{copy->textures[1], textures[1]}), ElementsAre(textures[1], textures[1]));
    EXPECT_THAT((std::array{copy->textureFlags[1], uint32_t{copy->textureAlpha[1]}}), ElementsAre(1, 3));
    EXPECT_EQ(copy->heightRowShift[5], 0);
    EXPECT_THAT((std::array{copy->visibleRect.visibleX, copy->visibleRect.visibleHeight, copy->triangleCount}),
                ElementsAre(0, 0, 0));
    LS_deleteLandscape(copy);
}

// The view of the camera, which sees the ground from 10 above, spans 2 to either side and 2 up and down at depth 1.
TEST_F(Rules, TheVisibleRectangleIsWhatTheViewsCornersMeetOnTheGround) {
    QV_cameraSetParameter(camera, 1, 1, 1, 4, 4);
    const float eye[6] = {6, 10, 0}, ahead[6] = {};
    QV_cameraSetPosition(camera, eye);
    QV_cameraSetRotation(camera, ahead);
    // Looking ahead the upper corners never reach the ground, so they count 10000 view lengths away; the lower ones
    // meet it at (-4, 5) and (16, 5).
    ASSERT_EQ(LS_prepareDraw(land, camera, 0), QV_OK);
    EXPECT_THAT((std::array{land->visibleRect.visibleX, land->visibleRect.visibleZ, land->visibleRect.visibleWidth,
                            land->visibleRect.visibleHeight}),
                ElementsAre(0, 5, kSide, kSide - 5));

    // Looking straight down from (6.5, 10, 0.5) the corners meet the ground 20 away on each axis.
    Landscape* wide;
    ASSERT_EQ(LS_createLandscape(&wide, device, 60, 60, LS_GREY_LIGHT), QV_OK);
    const float offset[6] = {-30, 0, -30}, above[6] = {6.5f, 10, 0.5f}, down[6] = {-1.5707964f};
    LS_setPosition(wide, offset);
    QV_cameraSetPosition(camera, above);
    QV_cameraSetRotation(camera, down);
    const auto visible = [&](int margin) {
        EXPECT_EQ(LS_prepareDraw(wide, camera, margin), QV_OK);
        const LandscapeRect& rect = wide->visibleRect;
        return std::array{rect.visibleX, rect.visibleZ, rect.visibleWidth, rect.visibleHeight};
    };
    EXPECT_THAT(visible(0), ElementsAre(16, 10, 41, 41));
    EXPECT_THAT(visible(2), ElementsAre(14, 8, 45, 45));
    // A point high enough to show from three rows nearer widens it; one too low does not.
    wide->heightRowShift[100] = 3;
    wide->heightMap[5 * 60 + 20] = 99;
    EXPECT_THAT(visible(2), ElementsAre(14, 8, 45, 45));
    wide->heightMap[5 * 60 + 20] = 100;
    EXPECT_THAT(visible(2), ElementsAre(14, 5, 45, 48));
    const float far_away[6] = {1000, 0, 1000};
    LS_setPosition(wide, far_away);
    EXPECT_THAT(visible(2), ElementsAre(0, 0, 0, 0));
    LS_deleteLandscape(wide);
}

TEST_F(Rules, ABlockNamesEachTextureByItsFirstRecordAndIsReadInTheOrderOfItsChecks) {
    LS_setTextureCount(land, 2);
    LS_setTextures(land, 0, textures, 2, 0, 0);
    void* block = destroyed_pointer<void>();
    uint32_t size = 0;
    const LandscapeTextureEntry lacking[] = {{textures[0], {}, 1}};
    EXPECT_EQ(LS_convertToData(land, &block, &size, lacking, 1), QV_TextureNotFound);
    EXPECT_EQ(block, destroyed_pointer<void>());
    const LandscapeTextureEntry twice[] = {{textures[1], {}, 1}, {textures[0], {}, 2}, {textures[1], {}, 3}};
    ASSERT_EQ(LS_convertToData(land, &block, &size, twice, 3), QV_OK);
    LandscapeTextureEntry* list = nullptr;
    int count = 0;
    ASSERT_EQ(LS_getTextureListFromData(block, size, &list, &count), QV_OK);
    ASSERT_EQ(count, 2);
    EXPECT_THAT((std::array{list[0].tag, list[1].tag}), ElementsAre(2, 1));
    EXPECT_EQ(list[0].texture, nullptr);
    memba_free(list);
    memba_free(block);

    // A header without points or textures: the device is tested before the size.
    std::array<uint8_t, 68> empty{};
    empty[0] = empty.size();
    EXPECT_EQ(LS_getTextureListFromData(empty.data(), empty.size(), &list, &count), QV_OK);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(count, 0);
    Landscape* made = destroyed_pointer<Landscape>();
    EXPECT_EQ(LS_createFromData(&made, nullptr, empty.data(), empty.size(), nullptr, 0), QV_IllegalParameter);
    EXPECT_EQ(LS_createFromData(&made, device, empty.data(), empty.size(), nullptr, 0), QV_IllegalSize);
    EXPECT_EQ(LS_createFromData(&made, device, empty.data(), empty.size() - 1, nullptr, 0), QV_FileHeaderDestroyed);
    EXPECT_EQ(made, destroyed_pointer<Landscape>());
}

// The landscape is created before its texture count is set, so the creation's refusals come first.
TEST_F(Rules, ABlockIsRefusedInTheOrderOfItsCreation) {
    constexpr int kHeaderBytes = 68, kEntryBytes = 4 + 1 + 4 + 64;  // flags, alpha, tag, info
    const auto block_of = [](int32_t width, int32_t mode, int32_t textures) {
        const int32_t points = width, shades = mode == LS_COLOURED_LIGHT ? 3 : 1;
        std::vector<uint8_t> block(kHeaderBytes + points * (1 + shades + 2) + int64_t{textures} * kEntryBytes);
        const uint32_t size = block.size();
        const int32_t fields[] = {width, 1, mode, textures};
        std::memcpy(block.data(), &size, sizeof size);
        std::memcpy(block.data() + 52, fields, sizeof fields);
        return block;
    };
    const struct {
        int32_t width, mode, textures, list_count, status;
    } cases[] = {
        {1, 2, LS_MOST_TEXTURES + 1, 0, QV_IllegalParameter},
        {0, LS_GREY_LIGHT, LS_MOST_TEXTURES + 1, 0, QV_IllegalSize},
        {1, LS_GREY_LIGHT, LS_MOST_TEXTURES + 1, 0, QV_TooManyTextures},
        {1, LS_COLOURED_LIGHT, 1, 0, QV_IllegalParameter},
        {1, LS_COLOURED_LIGHT, 0, 0, QV_OK},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> block = block_of(c.width, c.mode, c.textures);
        std::vector<LandscapeTextureEntry> list(1);
        Landscape* made = nullptr;
        EXPECT_EQ(LS_createFromData(&made, device, block.data(), block.size(), list.data(), c.list_count), c.status)
            << &c - cases;
        EXPECT_EQ(made != nullptr, c.status == QV_OK);
        if (made) LS_deleteLandscape(made);
    }
}

TEST_F(Rules, ABlockHoldsTheMapsAndARecordForEachTexture) {
    for (const auto& [mode, size] : {std::pair{LS_GREY_LIGHT, 278u}, std::pair{LS_COLOURED_LIGHT, 310u}}) {
        Landscape* small;
        ASSERT_EQ(LS_createLandscape(&small, device, 4, 4, mode), QV_OK);
        LS_setTextureCount(small, 2);
        LS_setTextures(small, 0, textures, 2, 0, 0);
        const LandscapeTextureEntry list[] = {{textures[0], {}, 5}, {textures[1], {}, 6}};
        void* block;
        uint32_t written;
        ASSERT_EQ(LS_convertToData(small, &block, &written, list, 2), QV_OK);
        EXPECT_EQ(written, size);
        LandscapeTextureEntry* read;
        int count;
        EXPECT_EQ(LS_getTextureListFromData(block, written - 1, &read, &count), QV_FileHeaderDestroyed);
        memba_free(block);
        LS_deleteLandscape(small);
    }
}

TEST_F(Rules, EachQuadGoesToTheOperationThatItsFlagsChoose) {
    Texture* wide;
    ASSERT_EQ(QV_createTexture(&wide, device, 64, 32, QV_FORMAT_565, 1), QV_OK);
    // Flags 3 blend a transparent texture, 4 has no known bit, and numbers 4 and 5 lie beyond the table.
    Texture* const table[] = {wide, textures[0], textures[1]};
    LS_setTextureCount(land, 3);
    LS_setTextures(land, 0, &table[0], 1, LS_TEXTURE_TRANSPARENT | LS_TEXTURE_ALPHA, 77);
    LS_setTextures(land, 1, &table[1], 1, 4, 0);
    LS_setTextures(land, 2, &table[2], 1, LS_TEXTURE_ALPHA, 9);
    for (int i = 0; i < kSide * kSide; ++i) {
        land->textureMap[i] = static_cast<int16_t>(1 + i % 5);
        land->colourMap[i] = 0x80;
    }
    Device3DMethodTable recording = methods;
    recording.drawTriangleFlatShade = record_untextured<kUntextured>;
    recording.drawTexturedTriangleFlatShade = record_textured<kPlain>;
    recording.drawTexturedTriangleFlatShadeTransparent = record_textured<kTransparent>;
    recording.drawTexturedTriangleFlatShadeAlpha = record_blended<kAlpha>;
    recording.drawTexturedTriangleFlatShadeTransparentAlpha = record_blended<kTransparentAlpha>;
    const Device3DMethodTable* own = device->methods;
    device->methods = &recording;
    look_down_across();
    LS_precalculateTransformation(land, camera);
    submitted.clear();
    EXPECT_EQ(LS_drawLandscape(land, camera, false, 0xABC, 200, 100, 0, 0, -1, -1), QV_IllegalParameter);
    ASSERT_EQ(LS_drawLandscape(land, camera, false, 0xABC, 0, 255, 0, 0, -1, -1), QV_OK);
    device->methods = own;

    ASSERT_GT(submitted.size(), 0u);
    EXPECT_EQ(static_cast<size_t>(land->triangleCount), submitted.size());
    std::array<int, kOperations> seen{};
    for (size_t i = 0; i < submitted.size(); ++i) {
        const Submitted& triangle = submitted[i];
        ++seen[triangle.operation];
        if (triangle.operation == kUntextured) {
            EXPECT_EQ(triangle.what, 0xABCu);
        }
        if (triangle.operation == kPlain) {
            EXPECT_EQ(triangle.what, reinterpret_cast<uintptr_t>(textures[0]));
        }
        if (triangle.operation == kAlpha) {
            EXPECT_EQ(triangle.alpha, 9);
        }
        if (triangle.operation == kTransparentAlpha) {
            EXPECT_EQ(triangle.alpha, 77);
        }
        for (const TriangleVertex& corner : triangle.vertices) EXPECT_EQ(corner.shade & 0xFFFFFF, 0x808080u);
        // The first texture's size gives every quad its coordinates: the far row is the texture's top.
        const auto& [near_left, near_right, far_left] = triangle.vertices;
        if (i % 2 == 0) {
            EXPECT_THAT(
                (std::array{near_left.u.i, near_left.v.i, near_right.u.i, near_right.v.i, far_left.u.i, far_left.v.i}),
                ElementsAre(0, 31, 63, 31, 0, 0));
        }
    }
    EXPECT_EQ(seen[kTransparent], 0);
    EXPECT_EQ(seen[kUntextured], seen[kPlain] * 2);
    EXPECT_GT(seen[kTransparentAlpha], 0);

    const int drawn = land->triangleCount;
    EXPECT_EQ(LS_drawLandscape(land, camera, false, 0, 0, 255, 100, 100, 5, 5), QV_OK);
    EXPECT_EQ(land->triangleCount, drawn);
    QV_deleteTexture(wide);
}

TEST_F(Rules, AHeightMapStartsFromItsCornersAndDisplacesEachMidpointByAtMostTheRoughness) {
    const int corners[] = {10, 20, 30, 40}, low_bytes[] = {0x105, 6, 7, 8};
    const auto heights_of = [](Landscape* from) {
        return std::vector(from->heightMap, from->heightMap + from->width * from->height);
    };
    Landscape *tiny, *narrow, *square;
    LS_createLandscape(&tiny, device, 1, 1, LS_GREY_LIGHT);
    LS_createLandscape(&narrow, device, 2, 3, LS_GREY_LIGHT);
    LS_createLandscape(&square, device, 3, 3, LS_GREY_LIGHT);
    ASSERT_EQ(LS_createHeightMap(tiny, 1, low_bytes, 5, 0, 255), QV_OK);
    EXPECT_THAT(heights_of(tiny), ElementsAre(5));
    ASSERT_EQ(LS_createHeightMap(narrow, 1, corners, 5, 0, 255), QV_OK);
    EXPECT_THAT(heights_of(narrow), ElementsAre(10, 20, 0, 0, 30, 40));

    for (const uint32_t seed : {1u, 2u, 3u}) {
        ASSERT_EQ(LS_createHeightMap(square, seed, corners, 1, 0, 255), QV_OK);
        const std::vector<uint8_t> made = heights_of(square);
        // The middles of the top, left, bottom and right sides, and the centre, each within 1 of their corners' mean.
        const std::pair<int, int> middles[] = {{1, 15}, {3, 20}, {7, 35}, {5, 30}, {4, 25}};
        for (const auto& [point, mean] : middles) {
            EXPECT_LE(std::abs(made[point] - mean), 1) << point;
        }
        ASSERT_EQ(LS_createHeightMap(square, seed, corners, 1, 0, 255), QV_OK);
        EXPECT_EQ(heights_of(square), made) << "a seed repeats its map";
    }
    const std::vector<uint8_t> before = heights_of(square);
    for (const auto& [roughness, low, high] : {std::array{0, 0, 255}, {1, -1, 255}, {1, 0, 256}, {1, 9, 9}}) {
        EXPECT_EQ(LS_createHeightMap(square, 1, nullptr, roughness, low, high), QV_IllegalParameter) << low;
    }
    EXPECT_EQ(heights_of(square), before);
    for (Landscape* made : {tiny, narrow, square}) LS_deleteLandscape(made);
}

TEST_F(Rules, HeightsAreShiftedMeasuredAndSearchedOverTheirArea) {
    std::fill_n(land->heightMap, kSide * kSide, 100);
    land->heightMap[0] = 20;
    land->heightMap[1] = 240;
    ASSERT_EQ(LS_setHeightMapOrigin(land, 40), QV_OK);
    EXPECT_EQ(land->heightMap[1], 240) << "240 - 20 + 40 does not fit";
    ASSERT_EQ(LS_setHeightMapOrigin(land, 0), QV_OK);
    EXPECT_THAT(std::vector(land->heightMap, land->heightMap + 3), ElementsAre(0, 220, 80));

    // Rows 1, 2 and 2, 3 average 1 and 2 on their own, so the area's average is 1, not 8 / 4.
    const uint8_t rows[] = {1, 2, 2, 3};
    std::copy_n(rows, 2, &land->heightMap[5 * kSide + 5]);
    std::copy_n(rows + 2, 2, &land->heightMap[6 * kSide + 5]);
    int average = -1, lowest = -1, highest = -1;
    ASSERT_EQ(LS_getAverageHeight(land, &average, &lowest, &highest, 5, 5, 2, 2), QV_OK);
    EXPECT_THAT((std::array{average, lowest, highest}), ElementsAre(1, 1, 3));
    ASSERT_EQ(LS_getAverageHeight(land, &average, &lowest, &highest, 20, 0, 5, 5), QV_OK);
    EXPECT_THAT((std::array{average, lowest, highest}), ElementsAre(0, 0, 0));

    int found_x = -1, found_z = -1;
    const auto found = [&](bool hill, int x, int z, int w, int h) {
        EXPECT_EQ(LS_findHillValley(land, &found_x, &found_z, hill, x, z, w, h), QV_OK);
        return std::array{found_x, found_z};
    };
    EXPECT_THAT(found(true, 5, 5, 2, 2), ElementsAre(6, 6));
    EXPECT_THAT(found(false, 5, 5, 2, 2), ElementsAre(5, 5));
    EXPECT_THAT(found(false, -3, 5, 9, 2), ElementsAre(5, 5)) << "the valley lies above 0, the area is clipped";
    land->heightMap[6 * kSide + 5] = 3;
    EXPECT_THAT(found(true, 5, 5, 2, 2), ElementsAre(5, 6)) << "the first of equals";
    std::fill_n(land->heightMap, kSide * kSide, 0);
    EXPECT_THAT(found(true, 3, 3, 4, 4), ElementsAre(0, 0));
    EXPECT_THAT(found(false, 3, 3, 4, 4), ElementsAre(0, 0));
}

TEST_F(Rules, SofteningWeighsTheNeighboursAndTheBorderCopiesItsInnerPoints) {
    std::fill_n(land->heightMap, kSide * kSide, 77);
    ASSERT_EQ(LS_softenHeightMap(land, 0, 0, -1, -1), QV_OK);
    EXPECT_EQ(std::count(land->heightMap, land->heightMap + kSide * kSide, 77), kSide * kSide);

    // A spike of 25 keeps 9 / 25 of itself, and the area's border takes that from the centre's row and column.
    std::fill_n(land->heightMap, kSide * kSide, 0);
    land->heightMap[5 * kSide + 5] = 25;
    ASSERT_EQ(LS_softenHeightMap(land, 4, 4, 3, 3), QV_OK);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(land->heightMap[(4 + i / 3) * kSide + 4 + i % 3], 9) << i;
    EXPECT_EQ(land->heightMap[3 * kSide + 5], 0);

    // A disc far from the map's edge still makes the outermost rows copy their neighbours.
    std::fill_n(land->heightMap, kSide * kSide, 0);
    std::fill_n(&land->heightMap[kSide], kSide, 7);
    ASSERT_EQ(LS_softenHeightMapRound(land, 1, 6, 6, 1, 1, 0), QV_OK);
    EXPECT_EQ(std::count(land->heightMap, land->heightMap + kSide, 7), kSide);
    EXPECT_EQ(LS_softenHeightMapRound(land, 1, kSide, 6, 1, 1, 0), QV_CoordinateOutOfRange);
}

TEST_F(Rules, GradingScalesAroundTheAverageAndTruncatesTowardZero) {
    const uint8_t row[] = {10, 13, 30};
    std::copy_n(row, 3, land->heightMap);
    // The average is 17 and the range 20: 10 - 17 scaled by 10 / 20 is -3.5, which becomes -3.
    ASSERT_EQ(LS_gradeHeightMap(land, 17, 10, 0, 0, 3, 1), QV_OK);
    EXPECT_THAT(std::vector(land->heightMap, land->heightMap + 4), ElementsAre(14, 15, 23, 0));
    ASSERT_EQ(LS_gradeHeightMap(land, 17, 9, 0, 0, 3, 1), QV_OK);
    EXPECT_THAT(std::vector(land->heightMap, land->heightMap + 3), ElementsAre(14, 15, 23)) << "its own range";
    EXPECT_EQ(LS_gradeHeightMap(land, 256, 9, 0, 0, 3, 1), QV_IllegalParameter);
    EXPECT_EQ(LS_gradeHeightMap(land, 0, -1, 0, 0, 3, 1), QV_IllegalParameter);
    // A flat area has no range to scale: it takes the base.
    ASSERT_EQ(LS_gradeHeightMap(land, 50, 9, 5, 5, 2, 2), QV_OK);
    EXPECT_EQ(land->heightMap[6 * kSide + 6], 50);
}

// Seed 1 starts the standard generator with 16838, 5758, 10113.
TEST_F(Rules, ABasicCoverDrawsTheEvenColumnsOfARowBeforeTheOddOnes) {
    Landscape* row;
    ASSERT_EQ(LS_createLandscape(&row, device, 3, 1, LS_GREY_LIGHT), QV_OK);
    ASSERT_EQ(LS_createBasicTextureMap(row, 1, textures, 2), QV_OK);
    EXPECT_THAT(std::vector(row->textureMap, row->textureMap + 3), ElementsAre(1, 2, 1));
    EXPECT_EQ(row->textureCount, 2);
    EXPECT_EQ(row->textures[1], textures[1]);
    ASSERT_EQ(LS_createBasicTextureMap(row, 0, textures, 1), QV_OK);
    EXPECT_THAT(std::vector(row->textureMap, row->textureMap + 3), ElementsAre(1, 1, 1));
    EXPECT_EQ(row->textureCount, 1);
    EXPECT_EQ(LS_createBasicTextureMap(row, 1, textures, 0), QV_IllegalParameter);
    LS_deleteLandscape(row);
}

TEST_F(Rules, SpotsFallInTheirHalfOfTheAreaAndAreAppendedAfterTheTable) {
    LS_setTextureCount(land, 2);
    const auto painted = [&] {
        std::vector<int> points;
        for (int i = 0; i < kSide * kSide; ++i) {
            if (land->textureMap[i] != 0) points.push_back(i);
        }
        return points;
    };
    EXPECT_EQ(LS_spreadExtendedTextures(land, 1, textures, 1, 5, 20, 0, 4, 4, nullptr, 0), QV_OK);
    EXPECT_EQ(land->textureCount, 2) << "an empty area appends nothing";
    EXPECT_EQ(LS_spreadExtendedTextures(land, 1, textures, 1, 0, 0, 0, -1, -1, nullptr, 0), QV_OK);
    EXPECT_EQ(land->textureCount, 3);
    EXPECT_TRUE(painted().empty());
    // One spot is the second half's: column 5 + 16838 mod 3, no draw for one texture, row 3.
    ASSERT_EQ(LS_spreadExtendedTextures(land, 1, &textures[1], 1, 1, 2, 3, 6, 1, nullptr, 0), QV_OK);
    EXPECT_THAT(painted(), ElementsAre(3 * kSide + 7));
    EXPECT_EQ(number(7, 3), 4);
    EXPECT_EQ(land->textures[3], textures[1]);
    // With a filter only points of its textures qualify.
    ASSERT_EQ(LS_spreadExtendedTextures(land, 2, textures, 1, 6, 0, 0, -1, -1, &textures[1], 1), QV_OK);
    EXPECT_EQ(number(7, 3), 5);
    EXPECT_THAT(painted(), ElementsAre(3 * kSide + 7));
    EXPECT_EQ(LS_spreadExtendedTextures(land, 1, textures, 1, 1, 0, 0, -1, -1, nullptr, 1), QV_IllegalParameter);
    EXPECT_EQ(LS_spreadExtendedTextures(land, 1, textures, 1, 1, 0, 0, -1, -1, &textures[1], -1), QV_IllegalParameter);
}

TEST_F(Rules, ARoundAreaOfOneRadiusIsAFilledPolygonCutByTheMap) {
    const auto painted = [&](int x, int z) { return number(x, z) != 0; };
    for (const auto& [centre_x, centre_z] : {std::pair{6, 6}, {0, 0}}) {
        std::fill_n(land->textureMap, kSide * kSide, 0);
        ASSERT_EQ(LS_texturateRoundArea(land, 3, centre_x, centre_z, 5, 5, 0, textures, 1), QV_OK);
        for (int i = 0; i < kSide * kSide; ++i) {
            const int x = i % kSide - centre_x, z = i / kSide - centre_z, square = x * x + z * z;
            const bool certain = square <= 16 || square > 36;
            EXPECT_TRUE(!certain || painted(i % kSide, i / kSide) == (square <= 16)) << i;
        }
    }
    const int entries = land->textureCount;
    EXPECT_EQ(LS_texturateRoundArea(land, 3, kSide, 0, 5, 5, 0, textures, 1), QV_CoordinateOutOfRange);
    EXPECT_EQ(LS_texturateRoundArea(land, 3, 2, 2, 6, 5, 0, textures, 1), QV_IllegalParameter);
    EXPECT_EQ(LS_texturateRoundArea(land, 3, 2, 2, 5, 5, -1, textures, 1), QV_IllegalParameter);
    // The pointers are tested before the disc.
    EXPECT_EQ(LS_texturateRoundArea(land, 3, kSide, 0, 5, 5, 0, nullptr, 1), QV_IllegalParameter);
    EXPECT_EQ(LS_texturateRoundArea(land, 3, kSide, 0, 5, 5, 0, textures, 0), QV_CoordinateOutOfRange);
    EXPECT_EQ(land->textureCount, entries);
}

TEST_F(Rules, MinimizingCutsToTheTexturedQuadsAndExpandingAddsEmptyPoints) {
    Landscape* big;
    ASSERT_EQ(LS_createLandscape(&big, device, 14, 14, LS_COLOURED_LIGHT), QV_OK);
    const auto cells = [&](int x, int z) { return big->textureMap[z * big->width + x]; };
    const auto size = [&] { return std::array{big->width, big->height}; };
    big->textureMap[13 * 14 + 5] = 1;  // the last row and column make no quad
    big->textureMap[5 * 14 + 13] = 1;
    ASSERT_EQ(LS_minimizeLandscape(big), QV_OK);
    EXPECT_THAT(size(), ElementsAre(14, 14));
    big->textureMap[2 * 14 + 3] = big->textureMap[9 * 14 + 3] = 1;  // one column
    ASSERT_EQ(LS_minimizeLandscape(big), QV_OK);
    EXPECT_THAT(size(), ElementsAre(14, 14));

    big->textureMap[4 * 14 + 3] = 2;
    big->textureMap[12 * 14 + 10] = 3;
    big->heightMap[4 * 14 + 3] = 40;
    big->colourMap[3 * (4 * 14 + 3) + 2] = 50;
    big->visibleRect = {1, 1, 1, 1};
    ASSERT_EQ(LS_minimizeLandscape(big), QV_OK);
    // The quads reach from (3, 2) to (10, 12); one more row and column of points closes them.
    EXPECT_THAT(size(), ElementsAre(9, 12));
    EXPECT_THAT((std::array{cells(0, 0), cells(0, 2), cells(0, 7), cells(7, 10), cells(2, 11)}),
                ElementsAre(1, 2, 1, 3, 1));
    EXPECT_THAT((std::array<int, 2>{big->heightMap[2 * 9], big->colourMap[3 * (2 * 9) + 2]}), ElementsAre(40, 50));
    EXPECT_EQ(big->visibleRect.visibleWidth, 0);

    ASSERT_EQ(LS_expandLandscape(big, 2), QV_OK);
    EXPECT_THAT(size(), ElementsAre(13, 16));
    EXPECT_THAT((std::array{cells(2, 4), cells(0, 0), cells(12, 15)}), ElementsAre(2, 0, 0));
    EXPECT_EQ(big->heightMap[4 * 13 + 2], 40);
    EXPECT_EQ(LS_expandLandscape(big, 0), QV_IllegalParameter);
    LS_deleteLandscape(big);
}

TEST_F(Rules, AMaterialKeepsOneEntryAndTakesOnlyVariantsOfItsOwnTextures) {
    Material* material;
    ASSERT_EQ(LS_createMaterial(&material, 2), QV_OK);
    LS_setMaterialTextures(material, 0, textures, 2, 0, 0);
    ASSERT_EQ(LS_setMaterialTextureCount(material, 0), QV_OK);
    EXPECT_EQ(material->textureCount, 1);
    EXPECT_EQ(material->textures[0], textures[0]);
    EXPECT_EQ(LS_setMaterialTextures(material, 1, textures, 1, 0, 0), QV_IllegalParameter);

    // The landscape shows the material's texture as transparent and the other texture plain.
    LS_setTextureCount(land, 3);
    LS_setTextures(land, 0, &textures[0], 1, LS_TEXTURE_TRANSPARENT, 0);
    LS_setTextures(land, 1, &textures[1], 1, 0, 0);
    LS_setTextures(land, 2, &textures[0], 1, LS_TEXTURE_TRANSPARENT, 0);
    ASSERT_EQ(LS_updateMaterial(land, material), QV_OK);
    ASSERT_EQ(material->textureCount, 2);
    EXPECT_THAT((std::array{material->textures[1] == textures[0], material->textureFlags[1] == 1}),
                ElementsAre(true, true));
    LS_deleteMaterial(material);
}

TEST_F(Rules, OrderingPutsTheMaterialsOneAfterAnotherAndRenumbersByEqualEntries) {
    Material *a, *b;
    LS_createMaterial(&a, 3);
    LS_createMaterial(&b, 2);
    Texture* const of_a[] = {textures[0], textures[1], textures[0]};
    LS_setMaterialTextures(a, 0, of_a, 3, 0, 0);
    LS_setMaterialTextures(a, 2, &textures[0], 1, LS_TEXTURE_ALPHA, 1);
    LS_setMaterialTextures(b, 0, textures, 2, LS_TEXTURE_TRANSPARENT, 0);
    a->firstTexture = b->firstTexture = 77;
    Material* const both[] = {a, b};
    ASSERT_EQ(LS_orderTextures(land, both, 2), QV_OK);
    EXPECT_EQ(a->firstTexture, 77) << "an empty table is left alone";

    // Entry 0 is b's second texture, entry 1 a's first.
    LS_setTextureCount(land, 2);
    LS_setTextures(land, 0, &textures[1], 1, LS_TEXTURE_TRANSPARENT, 0);
    LS_setTextures(land, 1, &textures[0], 1, 0, 0);
    number(0, 0) = 1;
    number(1, 0) = 2;
    ASSERT_EQ(LS_orderTextures(land, both, 2), QV_OK);
    EXPECT_THAT((std::array{a->firstTexture, b->firstTexture, land->textureCount}), ElementsAre(0, 3, 5));
    EXPECT_THAT((std::array{number(0, 0), number(1, 0), number(2, 0)}), ElementsAre(5, 1, 0));
    EXPECT_EQ(land->textureFlags[2], LS_TEXTURE_ALPHA);
    EXPECT_EQ(LS_orderTextures(land, both, 0), QV_IllegalParameter);
    EXPECT_EQ(LS_orderTextures(land, both, -1), QV_IllegalMaterial);
    LS_deleteMaterial(a);
    LS_deleteMaterial(b);
}

TEST_F(Rules, ABitmapIsCutIntoTilesOfFiveFiveFiveRowByRow) {
    const TestBitmap target = make_bitmap(16, 16, QV_FORMAT_555);
    Device3D* own;
    ASSERT_EQ(QV_create3DDevice(&own, target.get(), 0, 0, false, &methods), QV_OK);
    std::vector<uint32_t> values(256 * 128);
    for (size_t i = 0; i < values.size(); ++i) values[i] = (i % 256 + 3 * (i / 256)) & 0x7FFF;
    const TestBitmap picture = make_bitmap(256, 128, QV_FORMAT_555, values);
    BigTexture* big = nullptr;
    EXPECT_EQ(LS_createBigTextureBitmap(&big, own, picture.get(), 48), QV_IllegalSize);
    ASSERT_EQ(LS_createBigTextureBitmap(&big, own, picture.get(), 64), QV_OK);
    EXPECT_THAT((std::array{big->columns, big->rows}), ElementsAre(4, 2));
    Bitmap* tile = big->tiles[1 * 4 + 2]->levelBitmaps[0];
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {17, 40}})
        EXPECT_EQ(QV_getPixel(tile, x, y), values[(64 + y) * 256 + 128 + x]) << x << " " << y;
    EXPECT_EQ(LS_deleteBigTexture(big, true), QV_OK);
    EXPECT_EQ(LS_createBigTextureBitmap(&big, device, picture.get(), 64), QV_ColorFormatNotSupported);
    QV_delete3DDevice(own);
}

TEST_F(Rules, BigTexturesLayTheirBlocksByChanceAndTheLastOneAlways) {
    BigTexture *whole, *last;
    LS_createBigTexture(&whole, 2, 2);
    LS_createBigTexture(&last, 2, 2);
    Texture* const tiles[] = {textures[0], textures[1], textures[1], textures[0]};
    std::ranges::copy(tiles, last->tiles);
    std::ranges::fill(std::span(whole->tiles, 4), textures[1]);
    LS_setTextureCount(land, 1);
    LS_setTextures(land, 0, textures, 1, 0, 0);
    std::fill_n(land->textureMap, kSide * kSide, 1);
    LS_orderTextures(land, materials, 1);
    ASSERT_EQ(LS_setMaterialBigTextureCount(materials[0], 1), QV_OK);
    ASSERT_EQ(LS_setMaterialBigTextures(materials[0], 0, &last, 1), QV_OK);
    EXPECT_EQ(materials[0]->textureCount, 5) << "the tiles are appended to the material's entries";
    LS_setMaterialBigTextures(materials[0], 0, &last, 1);
    EXPECT_EQ(materials[0]->textureCount, 9) << "and again for the same slot";
    LS_setMaterialBigTextureCount(materials[1], 1);
    LS_setMaterialBigTextures(materials[1], 0, &whole, 1);

    // Whole blocks at no chance lay nothing, though they are appended to the table.
    whole->wholeBlocksOnly = 1;
    last->chance = whole->chance = 0;
    ASSERT_EQ(LS_setBigTextures(land, 1, materials[1], 0, 0, -1, -1), QV_OK);
    EXPECT_EQ(std::count(land->textureMap, land->textureMap + kSide * kSide, 1), kSide * kSide);
    EXPECT_EQ(land->textureCount, 5);
    // The last big texture is laid whatever its chance. Its first tile is entry 0, so tile (r, k) is 1 + 2 r + k.
    ASSERT_EQ(LS_setBigTextures(land, 1, materials[0], 2, 3, 5, 5), QV_OK);
    for (int i = 0; i < kSide * kSide; ++i) {
        const int x = i % kSide - 2, z = i / kSide - 3;
        const bool inside = x >= 0 && x < 5 && z >= 0 && z < 5;
        EXPECT_EQ(land->textureMap[i], inside ? 1 + 2 * (z % 2) + x % 2 : 1) << i;
    }
    // Tiles found so near the end of the table that their numbers would pass the largest are refused.
    const std::vector<int16_t> laid(land->textureMap, land->textureMap + kSide * kSide);
    LS_setTextureCount(land, 0);
    LS_setTextureCount(land, LS_MOST_TEXTURES);
    LS_setTextures(land, LS_MOST_TEXTURES - 2, textures, 1, 0, 0);
    EXPECT_EQ(LS_setBigTextures(land, 1, materials[0], 0, 0, -1, -1), QV_TooManyTextures);
    EXPECT_EQ(std::vector(land->textureMap, land->textureMap + kSide * kSide), laid);
    LS_deleteBigTexture(whole, false);
    LS_deleteBigTexture(last, false);
}

// Each point's light byte is its own index, so that a triangle's first corner names its quad.
TEST_F(Rules, QuadsGoFromTheFarRowToTheNearOneAndOnlyThoseInTheBandWithATexture) {
    for (int i = 0; i < kSide * kSide; ++i) {
        land->colourMap[i] = static_cast<uint8_t>(i);
        land->textureMap[i] = 1;
    }
    Device3DMethodTable recording = methods;
    recording.drawTriangleGouraudShade = record_untextured<kUntextured>;
    const Device3DMethodTable* own = device->methods;
    device->methods = &recording;
    look_down_across();
    const auto quads_drawn = [&](int min_height, int max_height) {
        submitted.clear();
        EXPECT_EQ(LS_drawLandscape(land, camera, true, 0, min_height, max_height, 0, 0, -1, -1), QV_OK);
        std::vector<int> quads;  // z * kSide + x
        for (size_t i = 0; i < submitted.size(); i += 2) {
            EXPECT_EQ(submitted[i + 1].vertices[0].shade, submitted[i].vertices[1].shade) << "V1 opens the second";
            quads.push_back(submitted[i].vertices[0].shade & 0xFF);
        }
        return quads;
    };
    const std::vector<int> all = quads_drawn(0, 255);
    ASSERT_GT(all.size(), 10u);
    for (size_t i = 1; i < all.size(); ++i) {
        const int z = all[i] / kSide, x = all[i] % kSide, previous_z = all[i - 1] / kSide;
        EXPECT_TRUE(z < previous_z || (z == previous_z && x > all[i - 1] % kSide)) << all[i - 1] << " " << all[i];
    }
    const int hole = all[all.size() / 2], raised = all[all.size() / 3];
    land->textureMap[hole] = 0;
    for (const int corner : {0, 1, kSide, kSide + 1}) land->heightMap[raised + corner] = 9;
    const std::vector<int> low = quads_drawn(0, 0);
    device->methods = own;
    EXPECT_EQ(std::ranges::count(low, hole), 0);
    EXPECT_EQ(std::ranges::count(low, raised), 0);
    EXPECT_EQ(std::ranges::count(low, raised + 1), 1) << "one corner still lies at height 0";
}

TEST_F(Rules, WaterRingsGrowShallowToDeepAndLeaveTheRestAtTheBottom) {
    std::fill_n(land->heightMap, kSide * kSide, 50);
    number(6, 6) = 1;
    LS_setTextureCount(land, 1);
    LS_setTextures(land, 0, textures, 1, 0, 0);
    ASSERT_EQ(LS_setWaterTextures(land, 3, materials[1], 3, 10, 250, 0, 30), QV_OK);
    // The land moves down to 30; the rings lie at two thirds, one third and none of it. Above them, the corners of
    // the quads that no ring reached come down to the bottom.
    const auto height = [&](int x, int z) { return land->heightMap[z * kSide + x]; };
    EXPECT_THAT((std::array{height(6, 6), height(6, 7), height(6, 8), height(6, 9)}), ElementsAre(30, 20, 10, 0));
    EXPECT_EQ(height(6, 4), 0);
    EXPECT_THAT((std::array{number(6, 5), number(7, 6), number(6, 4), number(6, 3), number(6, 2)}),
                ElementsAre(2, 2, 3, 4, 0));
    EXPECT_THAT(std::vector(land->textureAlpha, land->textureAlpha + 4), ElementsAre(0, 90, 170, 250));
    EXPECT_EQ(land->textureFlags[3], LS_TEXTURE_ALPHA);
    EXPECT_EQ(height(0, 0) + height(11, 11), 0);
}

TEST_F(Rules, ADeeperCoastDropStartsTheWaterFurtherBelowTheShore) {
    // A drop of 11 or more halves the profile: the rings lie at a sixth of 30 and half of that, their alpha climbs
    // from 10 by 240 less a sixth, a twelfth, nothing of it. Drops of 0 and 1 give the profile of the test above.
    for (const auto& [drop, heights, alphas] : {std::tuple{11, std::array{30, 10, 5, 0}, std::array{170, 210, 250}},
                                                {255, {30, 10, 5, 0}, {170, 210, 250}},
                                                {1, {30, 20, 10, 0}, {90, 170, 250}}}) {
        LS_setTextureCount(land, 1);
        LS_setTextures(land, 0, textures, 1, 0, 0);
        LS_setMaterialTextureCount(materials[1], 1);
        std::fill_n(land->textureMap, kSide * kSide, 0);
        std::fill_n(land->heightMap, kSide * kSide, 50);
        number(6, 6) = 1;
        ASSERT_EQ(LS_setWaterTextures(land, 3, materials[1], 3, 10, 250, drop, 30), QV_OK);
        const auto height = [&](int z) { return int{land->heightMap[z * kSide + 6]}; };
        EXPECT_EQ((std::array{height(6), height(7), height(8), height(9)}), heights) << drop;
        EXPECT_EQ((std::array<int, 3>{land->textureAlpha[1], land->textureAlpha[2], land->textureAlpha[3]}), alphas)
            << drop;
        EXPECT_EQ(materials[1]->textureCount, 4);
    }
}

}  // namespace
