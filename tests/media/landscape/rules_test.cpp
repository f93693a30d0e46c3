// Small cases of the device and the landscape tools, worked out by hand.

#include <gmock/gmock.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/media/support/bitmaps.h"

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
        {{{0, 4}, {1, 4}, {2, 4}}, QV_CoordinateOutOfRange},  // it starts on the outermost ring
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
    std::ranges::copy(std::array<int16_t, 4>{1, 2, 3, 9}, land->textureMap);
    const auto first_five = [&] { return std::vector(land->textureMap, land->textureMap + 5); };
    ASSERT_EQ(LS_compressTextureMap(land), QV_OK);
    EXPECT_THAT(first_five(), ElementsAre(1, 2, 1, 3, 0));
    EXPECT_EQ(LS_orderTextures(land, materials, 1), QV_TextureNotFound);
    ASSERT_EQ(LS_orderTextures(land, materials, 2), QV_OK);
    EXPECT_THAT(first_five(), ElementsAre(2, 1, 2, 3, 0));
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
    for (const Case& c : {Case{100, 5, 5, {120, 97, -123}}, {-100, 5, 5, {-80, -128, 127}}, {100, 5, 0, {29, -17, -7}}}) {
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
    for (const auto& [gouraud, zBuffer, operation] : {std::tuple{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 3}, {0x100, 0, 0}}) {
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
    const float eye[6] = {6, 8, -6}, down[6] = {-0.6f};
    QV_cameraSetPosition(camera, eye);
    QV_cameraSetRotation(camera, down);
    QV_cameraSetParameter(camera, 1, 1, 1, 48, 48);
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
