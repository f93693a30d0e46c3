#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>

#include "tests/media/support/bitmaps.h"

namespace {

constexpr int kSide = 64;  // of the frame

class Landscapes : public testing::Test {
protected:
    using Land = std::unique_ptr<Landscape, decltype(&LS_deleteLandscape)>;

    void SetUp() override {
        QV_get3DDeviceInterface(&methods_, nullptr, nullptr, false);
        ASSERT_EQ(QV_create3DDevice(&device_, frame_.get(), 0, 0, false, &methods_), QV_OK);
        for (Texture*& texture : textures_) {
            ASSERT_EQ(QV_createTexture(&texture, device_, 4, 4, QV_FORMAT_565, 1), QV_OK);
            QV_fillRect(texture->levelBitmaps[0], 0, 0, 4, 4, 0x8410);
        }
    }

    void TearDown() override {
        for (Texture* texture : textures_) QV_deleteTexture(texture);
        QV_delete3DDevice(device_);
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    Land hills(int width, int height, uint32_t seed, int colour_mode = LS_GREY_LIGHT) {
        Landscape* made = nullptr;
        EXPECT_EQ(LS_createLandscape(&made, device_, width, height, colour_mode), QV_OK);
        EXPECT_EQ(LS_createHeightMap(made, seed, nullptr, 20, 30, 90), QV_OK);
        EXPECT_EQ(LS_createBasicTextureMap(made, seed, textures_.data(), 2), QV_OK);
        return {made, LS_deleteLandscape};
    }

    int make_island(Landscape& land, uint32_t seed, int radius, int run_length = 9) {
        Texture** list = textures_.data();
        return LS_createIsland(nullptr, &land, seed, land.width / 2, land.height / 2, radius, radius + 4, 3, list, 1,
                               seed, 2, 3, 1, run_length, 40, 2, list + 1, 1, 2, 3, 1, run_length, 30, 20, list + 2, 1);
    }

    // The list names the textures in the order of the fixture's.
    std::vector<uint8_t> as_data(const Landscape& land) {
        std::array<LandscapeTextureEntry, 3> list{};
        for (uint32_t i = 0; i < list.size(); ++i) list[i] = {textures_[i], {}, i};
        void* block = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(LS_convertToData(&land, &block, &size, list.data(), list.size()), QV_OK);
        std::vector<uint8_t> bytes(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size);
        memba_free(block);
        return bytes;
    }

    static TriangleVertex vertex(int x, int y, int texel = 0) { return {{x}, {y}, {0}, {texel}, {texel}, 0}; }

    TestBitmap frame_ = make_bitmap(kSide, kSide, QV_FORMAT_565);
    Device3DMethodTable methods_;
    Device3D* device_ = nullptr;
    std::array<Texture*, 3> textures_{};
    std::mt19937 random_{1};
};

TEST_F(Landscapes, TrianglesThatShareEdgesLeaveNoGap) {
    const TriangleVertex corners[] = {vertex(-9, -7), vertex(80, -5), vertex(75, 90, 999), vertex(-4, 71, -999)};
    for (int round = 0; round < 50; ++round) {
        QV_clear3DDevice(device_, 0);
        const TriangleVertex middle = vertex(between(0, kSide), between(0, kSide));
        for (int i = 0; i < 4; ++i) {
            const TriangleVertex fan[] = {corners[i], corners[(i + 1) % 4], middle};
            ASSERT_EQ(QV_drawTexturedTriangleGouraudShade(device_, textures_[0], fan, true), QV_OK);
        }
        for (int i = 0; i < (kSide - 1) * (kSide - 1); ++i)
            ASSERT_NE(QV_getPixel(frame_.get(), i % (kSide - 1), i / (kSide - 1)), 0) << i;
    }
}

TEST_F(Landscapes, ATriangleBeyondTheFixedPointRangeIsLeftOut) {
    const TriangleVertex huge[] = {vertex(0, 0), vertex(40000, 0), vertex(0, 50)};
    EXPECT_EQ(QV_drawTexturedTriangleGouraudShade(device_, textures_[0], huge, true), QV_OK);
    EXPECT_EQ(pixels_of(frame_.get()), std::vector<uint32_t>(kSide * kSide));
}

TEST_F(Landscapes, HeightMapsOfAnyShapeHaveNoPits) {
    for (const auto& [width, height] : {std::pair{64, 64}, {65, 33}, {3, 40}}) {
        const Land land = hills(width, height, 5);
        EXPECT_GE(*std::min_element(land->heightMap, land->heightMap + width * height), 30) << width;
    }
}

TEST_F(Landscapes, ASeedRepeatsItsLand) {
    const auto island = [&](uint32_t seed) {
        const Land land = hills(65, 65, seed);
        EXPECT_EQ(make_island(*land, seed, 18), QV_OK);
        return as_data(*land);
    };
    EXPECT_EQ(island(3), island(3));
    EXPECT_NE(island(3), island(4));
}

TEST_F(Landscapes, ADataBlockRoundTripsAndADamagedOneIsRefused) {
    const std::vector<uint8_t> block = as_data(*hills(17, 9, 2, LS_COLOURED_LIGHT));
    LandscapeTextureEntry* list = nullptr;
    int count = 0;
    ASSERT_EQ(LS_getTextureListFromData(block.data(), block.size(), &list, &count), QV_OK);
    for (int i = 0; i < count; ++i) list[i].texture = textures_.at(list[i].tag);
    Landscape* restored = nullptr;
    ASSERT_EQ(LS_createFromData(&restored, device_, block.data(), block.size(), list, count), QV_OK);
    EXPECT_EQ(as_data(*Land(restored, LS_deleteLandscape)), block);
    EXPECT_EQ(LS_createFromData(&restored, device_, block.data(), block.size(), list, count - 1), QV_IllegalParameter);

    std::vector<uint8_t> cut(block.begin(), block.end() - 40);
    const uint32_t size = cut.size();
    std::memcpy(cut.data(), &size, sizeof size);
    EXPECT_EQ(LS_createFromData(&restored, device_, cut.data(), size, list, count), QV_FileHeaderDestroyed);
    for (std::size_t i = 0; i < block.size(); ++i) {
        std::vector<uint8_t> damaged = block;
        damaged[i] ^= 0xC1;
        if (LS_createFromData(&restored, device_, damaged.data(), damaged.size(), list, count) == QV_OK)
            LS_deleteLandscape(restored);
    }
    memba_free(list);
}

TEST_F(Landscapes, ArgumentsThatWouldNeverEndAreRefused) {
    const Land land = hills(33, 33, 1);
    std::vector<uint16_t> mask(33 * 33);
    EXPECT_EQ(LS_createMountain(land.get(), mask.data(), 1, 16, 16, 8, 3, 4, 2), QV_IllegalParameter);
    EXPECT_EQ(LS_texturateRoundArea(land.get(), 1, 16, 16, -3, -1, 2, textures_.data(), 1), QV_IllegalParameter);
    EXPECT_EQ(make_island(*land, 1, 9, 0), QV_IllegalParameter);
    EXPECT_EQ(LS_calculateFakeLights(land.get(), 1, 0, 8), QV_IllegalParameter);
    EXPECT_EQ(LS_setHeightMapOrigin(land.get(), -1), QV_IllegalParameter);
    EXPECT_EQ(LS_spreadExtendedTextures(land.get(), 1, textures_.data(), 1, 9, 0, 0, 1, 9, &textures_[2], 1), QV_OK);
}

TEST_F(Landscapes, ADiscOverTheEdgePaintsOnlyItself) {
    const Land land = hills(33, 33, 1);
    ASSERT_EQ(LS_texturateRoundArea(land.get(), 1, 2, 2, 6, 8, 2, &textures_[2], 1), QV_OK);
    const auto shown = [&](int x, int z) { return land->textures[land->textureMap[z * 33 + x] - 1]; };
    EXPECT_EQ(shown(2, 2), textures_[2]);
    EXPECT_NE(shown(20, 20), textures_[2]);
}

// Most of its worth is in the sanitizer build.
TEST_F(Landscapes, GeneratorsEndAndStayInsideTheirMaps) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const int width = between(1, 70), height = between(1, 70);
        const Land owned = hills(width, height, seed, seed % 2);
        Landscape* land = owned.get();
        std::vector<uint16_t> mask(width * height), beds = mask, waters = mask;
        Material* water = nullptr;
        LS_createMaterial(&water, 1);
        LS_setMaterialTextures(water, 0, &textures_[2], 1, 0, 0);
        Texture** list = textures_.data();
        const auto x = [&] { return between(-2, width + 1); };
        const auto z = [&] { return between(-2, height + 1); };
        const auto few = [&] { return between(0, 9); };
        const Light light{static_cast<float>(seed % 2), 0, 0, {}, 0x202020};
        const std::function<void()> generators[] = {
            [&] { make_island(*land, seed, between(1, 30), between(1, 300)); },
            [&] { LS_createKlipp(land, seed, x(), z(), between(0, 300), 1, 1 + few(), list, 2); },
            [&] { LS_createBeach(land, seed, x(), z(), between(0, 300), 1, 1 + few(), list, 2, few()); },
            [&] { LS_createKlippAndBeach(land, seed, x(), z(), 40, 2, 2 + few(), list, 1, list + 1, 2, few()); },
            [&] { LS_createMountain(land, mask.data(), seed, x(), z(), 3 * few(), 20 * few(), few(), few()); },
            [&] {
                LS_createLake(land, mask.data(), seed, x(), z(), 2 * few(), 5 * few(), few(), few(), 50, water, 9, 99,
                              waters.data());
            },
            [&] {
                LS_createRiver(land, mask.data(), seed, x(), z(), 50 + 5 * few(), 20, 10, 30, few(), water, 9, 99,
                               beds.data(), waters.data(), seed % 4, few(), nullptr, nullptr, 0);
            },
            [&] { LS_setWaterTextures(land, seed, water, few(), 9, 99, few(), 20); },
            [&] { LS_softenHeightMap(land, x(), z(), few(), few()); },
            [&] { LS_softenHeightMapRound(land, seed, x(), z(), 2, 2 + few(), few()); },
            [&] { LS_gradeHeightMap(land, 60, 9 * few(), x(), z(), few(), few()); },
            [&] { LS_gradeHeightMapRound(land, seed, x(), z(), 2, 2 + few(), few(), 9 * few()); },
            [&] { LS_calculateLights(land, 0, &light, 1, 0, 0, -1, -1); },
            [&] { LS_calculateFakeLights(land, 2, 0, seed % 8); },
            [&] { LS_compressTextureMap(land); },
        };
        for (int step = 0; step < 10; ++step) generators[between(0, std::size(generators) - 1)]();
        EXPECT_TRUE(std::all_of(land->textureMap, land->textureMap + width * height, [&](int number) {
            return number >= 0 && number <= land->textureCount;
        })) << seed;
        LS_deleteMaterial(water);
    }
}

TEST(Water, StillWaterKeepsThePicturesColours) {
    const int16_t still[4 * 4] = {};
    const uint16_t picture[2] = {0x001F, 0xF800};
    const int8_t no_light[3] = {};
    uint16_t shown[2] = {};
    ASSERT_EQ(
        QV_drawWaterBitmap(shown, 0, 0, 4, still, 8, 1, 1, 1, 2, 1, picture, 0, 0, 2, 1, 4, QV_FORMAT_565, 4, no_light),
        QV_OK);
    EXPECT_EQ(shown[0], picture[0]);
    EXPECT_EQ(shown[1], picture[1]);
}

TEST(Water, AStepWeighsTheNeighboursOfThePreviousStateAndDampsTowardZero) {
    // Previous state all 4 around a written cell of 0: both neighbourhoods give 8, damped by 8 >> damping.
    struct Case {
        uint8_t neighbourhood;
        int damping;
        int16_t previous, written, expected;
    };
    for (const Case& c : {Case{0, 1, 4, 0, 4},
                          {1, 2, 4, 0, 6},
                          {0, 3, -1, 0, -1},
                          {1, 15, 0, 1, 0},
                          {0, 4, 0, -1, 1},
                          {2, 1, 4, 0, 0}}) {
        const int16_t previous[9] = {c.previous, c.previous, c.previous, c.previous, 0,
                                     c.previous, c.previous, c.previous, c.previous};
        int16_t map[9] = {7, 7, 7, 7, c.written, 7, 7, 7, 7};
        ASSERT_EQ(QV_calculateWaterMap(map, 6, previous, 6, 3, 3, c.neighbourhood, c.damping), QV_OK);
        EXPECT_EQ(map[4], c.expected) << int{c.neighbourhood} << c.damping << c.previous << c.written;
        EXPECT_EQ(std::count(map, map + 9, 7), 8);  // the border stays
    }
    int16_t map[9] = {};
    for (const int damping : {0, 16})
        EXPECT_EQ(QV_calculateWaterMap(map, 6, map, 6, 3, 3, 0, damping), QV_IllegalParameter);
}

TEST(Water, ASlopeShiftsTheBlockWithinTheSourceAndAShadeMovesEachLevelByAnEighthOfTheLight) {
    const uint16_t row[4] = {1, 2, 3, 4};
    for (const auto& [slope, expected] : {std::pair{100, 4}, {-100, 1}, {8, 2}, {0, 1}}) {
        const int16_t map[2 * 2] = {static_cast<int16_t>(slope), 0, static_cast<int16_t>(slope), 0};
        uint16_t shown = 0;
        ASSERT_EQ(
            QV_drawWaterBitmap(&shown, 0, 0, 2, map, 4, 1, 0, 0, 1, 1, row, 0, 0, 4, 1, 8, QV_FORMAT_565, 0, nullptr),
            QV_OK);
        EXPECT_EQ(shown, expected) << slope;
    }

    // On still water the levels move by blue 16 / 8, green -8 / 8 and red 80 / 8, held within 0..31; 5-6-5 loses
    // the lowest bit of green.
    const int16_t still[4 * 2] = {};
    const int8_t light[3] = {16, -8, 80};
    for (const auto& [format, pixels, expected] :
         {std::tuple{QV_FORMAT_565, std::array<uint16_t, 2>{5 << 11 | 20 << 6 | 1 << 5 | 10, 30},
                     std::array<uint16_t, 2>{15 << 11 | 19 << 6 | 12, 10 << 11 | 31}},
          {QV_FORMAT_555, {5 << 10 | 20 << 5 | 10, 30}, {15 << 10 | 19 << 5 | 12, 10 << 10 | 31}}}) {
        std::array<uint16_t, 2> shown{};
        ASSERT_EQ(QV_drawWaterBitmap(shown.data(), 0, 0, 4, still, 8, 1, 1, 0, 2, 1, pixels.data(), 0, 0, 2, 1, 4,
                                     format, 3, light),
                  QV_OK);
        EXPECT_EQ(shown, expected) << format;
    }
    uint16_t shown = 0;
    EXPECT_EQ(QV_drawWaterBitmap(&shown, -1, 0, 2, still, 8, 1, 1, 0, 1, 1, row, 0, 0, 4, 1, 8, 9, 0, nullptr),
              QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_drawWaterBitmap(&shown, 0, 0, 2, still, 8, 1, 1, 0, 1, 1, row, 0, 0, 4, 1, 8, 9, 0, nullptr),
              QV_ColorFormatNotSupported);
}

}  // namespace

namespace {

class Generators : public Landscapes {
protected:
    static constexpr int kMap = 33;

    Land flat(int height) {
        Landscape* made = nullptr;
        EXPECT_EQ(LS_createLandscape(&made, device_, kMap, kMap, LS_GREY_LIGHT), QV_OK);
        std::fill_n(made->heightMap, kMap * kMap, static_cast<uint8_t>(height));
        return {made, LS_deleteLandscape};
    }

    // A band of coast and fringe only when `banded`, with no runs; the island's own margin is 8.
    int island(Landscape& land, int centreX, int flatness, bool banded = true) {
        Texture** list = textures_.data();
        const int percent = banded ? 30 : 0;
        return LS_createIsland(nullptr, &land, 5, centreX, kMap / 2, 6, 8, 2, list, 1, 7, 2, 3, 0, 0, percent, flatness,
                               list + 1, 1, 2, 3, 0, 0, percent, percent, list + 2, 1);
    }

    static std::vector<uint8_t> heights(const Landscape& land) {
        return {land.heightMap, land.heightMap + land.width * land.height};
    }
};

TEST_F(Generators, AnIslandKeepsItsMarginAndTakesFlatnessBelowTwoAsTwo) {
    for (const auto& [centre, expected] : {std::pair{9, QV_OK},
                                           {8, QV_CoordinateOutOfRange},
                                           {kMap - 2 - 8, QV_OK},
                                           {kMap - 1 - 8, QV_CoordinateOutOfRange}}) {
        const Land land = hills(kMap, kMap, 1);
        EXPECT_EQ(island(*land, centre, 2), expected) << centre;
    }
    std::vector<std::vector<uint8_t>> made;
    for (const int flatness : {0, 1, 2, 3}) {
        const Land land = hills(kMap, kMap, 1);
        ASSERT_EQ(island(*land, kMap / 2, flatness), QV_OK);
        made.push_back(heights(*land));
    }
    EXPECT_EQ(made[0], made[2]);
    EXPECT_EQ(made[1], made[2]);
    EXPECT_NE(made[3], made[2]);
}

TEST_F(Generators, AnIslandWithoutBandsOrRunsPaintsNothingAndSlopesNothing) {
    const Land land = hills(kMap, kMap, 1);
    const int entries = land->textureCount;
    const std::vector<uint8_t> before = heights(*land);
    ASSERT_EQ(island(*land, kMap / 2, 2, false), QV_OK);
    EXPECT_EQ(land->textureCount, entries);
    for (int i = 0; i < kMap * kMap; ++i) {
        if (land->heightMap[i] != 0) {
            EXPECT_EQ(land->heightMap[i], before[i]) << i;
        }
    }
}

TEST_F(Generators, AnIslandFillsItsChannelsPocketsAndLakesAndDrownsTheRest) {
    // A diamond of land, whose staircase edges have no straight run to fray, holding a channel of two cells, an L of
    // three and a lake of two by two. Each is closed by a later step: the channel by the straight gaps, the L as a
    // pocket, the lake as enclosed water.
    std::vector<uint16_t> preset(kMap * kMap, 0);
    const auto is_diamond = [](int x, int y) { return std::abs(x - 16) + std::abs(y - 16) <= 7; };
    for (int y = 0; y < kMap; ++y) {
        for (int x = 0; x < kMap; ++x) preset[y * kMap + x] = is_diamond(x, y);
    }
    for (const auto& [x, y] : {std::pair{12, 15}, {13, 15}, {12, 16}, {13, 16}, {17, 13}, {18, 13}, {16, 18}, {17, 18},
                               {17, 19}})
        preset[y * kMap + x] = 0;
    preset[16 * kMap + 0] = preset[2 * kMap + 30] = 1;  // on the border, where no land may stay

    const Land land = flat(100);
    LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
    Texture** list = textures_.data();
    ASSERT_EQ(LS_createIsland(preset.data(), land.get(), 5, 16, 16, 6, 8, 2, list, 1, 7, 2, 3, 0, 0, 0, 2, list + 1, 1,
                              2, 3, 0, 0, 0, 0, list + 2, 1),
              QV_OK);
    EXPECT_EQ(land->textureCount, 1);
    const auto is_land = [&](int x, int y) { return x >= 0 && y >= 0 && x < kMap - 1 && y < kMap - 1 && is_diamond(x, y); };
    for (int y = 0; y < kMap - 1; ++y) {
        for (int x = 0; x < kMap - 1; ++x) {
            EXPECT_EQ(land->textureMap[y * kMap + x], is_land(x, y) ? 1 : 0) << x << ' ' << y;
            const bool inland = is_land(x - 1, y - 1) && is_land(x, y - 1) && is_land(x - 1, y) && is_land(x, y);
            EXPECT_EQ(land->heightMap[y * kMap + x], inland ? 100 : 0) << x << ' ' << y;
        }
    }
}

TEST_F(Generators, CoastTexturesKeepTheHeightsAndSlopeTexturesLowerThemTowardTheWater) {
    const auto make = [&](int coastPercent, int slopePercent, int coastRuns) {
        Land land = flat(100);
        LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
        Texture** list = textures_.data();
        EXPECT_EQ(LS_createIsland(nullptr, land.get(), 5, 16, 16, 6, 8, 2, list, 1, 7, 2, 3, 0, 0, slopePercent, 2,
                                  list + 1, 1, 2, 3, coastRuns, 4, coastPercent, 0, list + 2, 1),
                  QV_OK);
        return land;
    };
    const Land bare = make(0, 0, 0), coast = make(100, 0, 3), slope = make(0, 100, 0);
    EXPECT_EQ(heights(*coast), heights(*bare));
    EXPECT_GT(coast->textureCount, 1);
    EXPECT_GT(slope->textureCount, 1);
    int lowered = 0;
    for (int i = 0; i < kMap * kMap; ++i) {
        EXPECT_LE(slope->heightMap[i], bare->heightMap[i]) << i;
        lowered += slope->heightMap[i] < bare->heightMap[i];
    }
    EXPECT_GT(lowered, 0);
}

TEST_F(Generators, AMountainOnBareGroundIsFlattenedButStillReported) {
    const Land land = flat(0);
    std::vector<uint16_t> mask(kMap * kMap, 7);
    EXPECT_EQ(LS_createMountain(land.get(), mask.data(), 3, 16, 16, 15, 40, 4, 2), QV_OK);
    EXPECT_EQ(LS_createMountain(land.get(), mask.data(), 3, 16, 16, 16, 40, 4, 2), QV_CoordinateOutOfRange);
    EXPECT_TRUE(std::all_of(land->heightMap, land->heightMap + kMap * kMap, [](int h) { return h == 0; }));
    EXPECT_EQ(mask[16 * kMap + 16], 1);
    EXPECT_EQ(mask[0], 0);
    for (int i = 0; i < kMap; ++i) {  // the last column and row are never raised
        EXPECT_EQ(mask[i * kMap + kMap - 1], 0);
        EXPECT_EQ(mask[(kMap - 1) * kMap + i], 0);
    }
}

TEST_F(Generators, AMountainRisesOnceMoreThanItHasStepsAndStopsBelowTheTopOfTheRange) {
    // Height 100 in 10 steps: levels 0, 10, ... 100, each 10 higher, and the smallest still covers the centre. From
    // 200 five levels fit under 255 and the sixth would pass it.
    for (const auto& [ground, top] : {std::pair{0, 110}, {200, 250}}) {
        const Land land = flat(ground);
        LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
        std::vector<uint16_t> mask(kMap * kMap, 7);
        ASSERT_EQ(LS_createMountain(land.get(), mask.data(), 3, 16, 16, 8, 100, 10, 2), QV_OK);
        EXPECT_EQ(land->heightMap[16 * kMap + 16], top) << ground;
        EXPECT_EQ(mask[16 * kMap + 16], 1);
        EXPECT_EQ(land->heightMap[0], ground);
        EXPECT_EQ(mask[0], 0);
    }
    const Land land = flat(0);
    std::vector<uint16_t> mask(kMap * kMap);
    EXPECT_EQ(LS_createMountain(land.get(), mask.data(), 3, 16, 16, 8, 9, 10, 2), QV_IllegalParameter);
}

TEST_F(Generators, ALakeAboveItsWaterFillsNothingInOneRing) {
    for (const auto& [ground, water, filled] : {std::tuple{200, 50, false}, {5, 1, true}}) {
        const Land land = flat(ground);
        Material* material = nullptr;
        ASSERT_EQ(LS_createMaterial(&material, 1), QV_OK);
        LS_setMaterialTextures(material, 0, &textures_[2], 1, 0, 0);
        std::vector<uint16_t> lake(kMap * kMap, 5), waters(kMap * kMap, 0);
        waters[0] = 1;
        const int entries = land->textureCount;
        EXPECT_EQ(
            LS_createLake(land.get(), lake.data(), 3, 16, 16, 8, 10, 10, 2, water, material, 9, 99, waters.data()),
            QV_OK);
        // One ring: one more entry in the table and in the material.
        EXPECT_EQ(land->textureCount, entries + 1);
        EXPECT_EQ(material->textureCount, 2);
        EXPECT_EQ(lake[16 * kMap + 16], filled ? 1 : 0);
        EXPECT_EQ(std::count(lake.begin(), lake.end(), 1) > 0, filled);
        EXPECT_EQ(waters[0], 1);
        LS_deleteMaterial(material);
    }
}

TEST_F(Generators, ALakeFillsRingByRingDownwardsEachWithItsOwnAlpha) {
    // Carved 10 deeper in each of five levels, so 0 at the centre. The water falls from 30 by 7.5 a ring: 30, 22, 14,
    // 6; the next would be below 1. The alpha climbs from 100 by (200 - 100) / 4.
    const Land land = flat(50);
    LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
    Material* material = nullptr;
    ASSERT_EQ(LS_createMaterial(&material, 1), QV_OK);
    LS_setMaterialTextures(material, 0, &textures_[2], 1, 0, 0);
    std::vector<uint16_t> lake(kMap * kMap, 5), waters(kMap * kMap, 0);
    waters[0] = 1;
    ASSERT_EQ(
        LS_createLake(land.get(), lake.data(), 3, 16, 16, 6, 40, 4, 2, 30, material, 100, 200, waters.data()),
        QV_OK);
    EXPECT_EQ(land->textureCount, 1 + 4);
    EXPECT_EQ(material->textureCount, 1 + 4);
    EXPECT_THAT(std::vector(land->textureAlpha + 1, land->textureAlpha + 5), testing::ElementsAre(100, 125, 150, 175));
    EXPECT_EQ(land->textureFlags[4], LS_TEXTURE_ALPHA);
    EXPECT_EQ(land->heightMap[16 * kMap + 16], 0);
    EXPECT_EQ(land->textureMap[16 * kMap + 16], 5);  // the deepest ring's
    EXPECT_EQ(lake[16 * kMap + 16], 1);
    EXPECT_EQ(lake[0], 0);
    EXPECT_EQ(waters[0], 1);
    EXPECT_EQ(std::count(lake.begin(), lake.end(), 1), std::count(waters.begin() + 1, waters.end(), 1));
    EXPECT_GT(std::count(land->heightMap, land->heightMap + kMap * kMap, 30), 0);  // the shore at the water
    LS_deleteMaterial(material);
}

TEST_F(Generators, ABeachSlopesItsPaintFromTheWaterToTheNearestUnpaintedLandAndACliffDropsTheSea) {
    // Flat land of height 100 on points 4..20 of both sides; a disc of radius 3 at the coast point (4, 10) nearest to
    // the start, which lies out at sea.
    const auto coast = [&](int kind, int flatness) {
        Land land = flat(100);
        LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
        for (int z = 0; z < kMap; ++z) {
            for (int x = 0; x < kMap; ++x) {
                if (x < 4 || z < 4 || x > 20 || z > 20) land->textureMap[z * kMap + x] = 0;
            }
        }
        Texture** list = textures_.data() + 1;
        EXPECT_EQ(kind == 0 ? LS_createBeach(land.get(), 5, 0, 10, 0, 3, 3, list, 1, flatness)
                            : LS_createKlipp(land.get(), 5, 0, 10, 0, 3, 3, list, 1),
                  QV_OK);
        EXPECT_EQ(land->textureCount, 2);  // one disc, one entry
        return land;
    };
    const auto row_10 = [](const Land& land) {
        const uint8_t* row = land->heightMap + 10 * kMap;
        return std::vector<int>(row + 3, row + 11);
    };
    // The quad on the coast has the sea in its first ring: 0. The next has the sea in its second ring and unpainted
    // land in its second: 2 x 100 / (2 + 2), halved. Then sea 3 and land 1 away: 300 / (1 + 3); then 4 and 1: 80.
    const Land beach = coast(0, 2);
    EXPECT_THAT(row_10(beach), testing::ElementsAre(100, 0, 25, 75, 80, 80, 100, 100));
    EXPECT_EQ(beach->textureMap[10 * kMap + 5], 2);
    EXPECT_EQ(beach->textureMap[10 * kMap + 3], 0);
    for (const int flatness : {0, 1}) EXPECT_EQ(row_10(coast(0, flatness)), row_10(beach)) << flatness;
    // A flatness of 3 gives the second quad 200 / (3 + 2), halved.
    EXPECT_THAT(row_10(coast(0, 3)), testing::ElementsAre(100, 0, 20, 75, 80, 80, 100, 100));

    // A cliff lowers every corner of every sea quad, and nothing under its paint.
    const Land cliff = coast(1, 0);
    EXPECT_EQ(cliff->textureMap[10 * kMap + 5], 2);
    for (int z = 0; z < kMap; ++z) {
        for (int x = 0; x < kMap; ++x) {
            const bool inland = x >= 5 && x <= 20 && z >= 5 && z <= 20;
            EXPECT_EQ(cliff->heightMap[z * kMap + x], inland ? 100 : 0) << x << ' ' << z;
        }
    }
}

TEST_F(Generators, ACliffAndBeachPaintsAWideBandWashesTheSeaAndThenSlopesLikeABeachOnIt) {
    // Land on points 4..20 of both sides; the coast point nearest to (0, 10) is (4, 10).
    const auto island = [&] {
        Land land = flat(100);
        LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
        for (int z = 0; z < kMap; ++z) {
            for (int x = 0; x < kMap; ++x) {
                if (x < 4 || z < 4 || x > 20 || z > 20) land->textureMap[z * kMap + x] = 0;
            }
        }
        return land;
    };
    Texture** inner = textures_.data() + 1;
    Texture** outer = textures_.data() + 2;
    const Land both = island();
    ASSERT_EQ(LS_createKlippAndBeach(both.get(), 5, 0, 10, 0, 3, 3, inner, 1, outer, 1, 2), QV_OK);

    // The same by hand: a disc of 3 x 2.3 to 3 x 2.4, truncated, taken back from the sea, then a beach over it, whose
    // own disc has the same seed and so the same shape.
    const Land steps = island();
    const std::vector<uint16_t> before(steps->textureMap, steps->textureMap + kMap * kMap);
    ASSERT_EQ(LS_texturateRoundArea(steps.get(), 5, 4, 10, 6, 7, 0, outer, 1), QV_OK);
    for (int z = 0; z + 1 < kMap; ++z) {
        for (int x = 0; x + 1 < kMap; ++x) {
            if (before[z * kMap + x] == 0) steps->textureMap[z * kMap + x] = 0;
        }
    }
    ASSERT_EQ(LS_createBeach(steps.get(), 5, 0, 10, 0, 3, 3, inner, 1, 2), QV_OK);

    EXPECT_EQ(both->textureCount, 3);  // one entry for each walk's disc
    EXPECT_EQ(heights(*both), heights(*steps));
    EXPECT_TRUE(std::equal(both->textureMap, both->textureMap + kMap * kMap, steps->textureMap));
    EXPECT_EQ(both->textureMap[10 * kMap + 4], 3) << "the beach's paint lies over the band's";
    EXPECT_EQ(both->textureMap[10 * kMap + 9], 2) << "the band reaches beyond the beach";
}

TEST_F(Generators, ARiverWithItsBanksAtItsBedsHeightCarvesItsBedButMakesNoWater) {
    Material* material = nullptr;
    ASSERT_EQ(LS_createMaterial(&material, 1), QV_OK);
    LS_setMaterialTextures(material, 0, &textures_[2], 1, 0, 0);
    std::vector<uint16_t> river(kMap * kMap, 9), beds(kMap * kMap, 0), waters(kMap * kMap, 0);
    const auto dig = [&](Landscape& land, int heightLimit, int bank) {
        return LS_createRiver(&land, river.data(), 3, 16, 16, heightLimit, 0, 20, bank, 1, material, 10, 200,
                              beds.data(), waters.data(), 0, 2, nullptr, nullptr, 0);
    };

    // Ground above the limit everywhere: the walk starts over with the limit 10 higher until it passes 245.
    const Land high = flat(255);
    LS_createBasicTextureMap(high.get(), 1, textures_.data(), 1);
    EXPECT_EQ(dig(*high, 200, 40), QV_CoordinateOutOfRange);
    EXPECT_EQ(std::count(river.begin(), river.end(), 0), kMap * kMap);
    EXPECT_EQ(heights(*high), std::vector<uint8_t>(kMap * kMap, 255));
    EXPECT_EQ(high->textureCount, 1);

    // The first ring's level lies above the banks' height, so no ring is wet and the river area stays empty.
    const Land land = flat(100);
    LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
    ASSERT_EQ(dig(*land, 255, 20), QV_OK);
    EXPECT_EQ(std::count(river.begin(), river.end(), 0), kMap * kMap);
    EXPECT_EQ(std::count(waters.begin(), waters.end(), 0), kMap * kMap);
    EXPECT_EQ(land->textureCount, 1 + 2);  // the bed's copy and the ring's
    EXPECT_EQ(material->textureCount, 3);
    ASSERT_GT(std::count(beds.begin(), beds.end(), 1), 0);
    for (int i = 0; i < kMap * kMap; ++i) {
        if (beds[i]) {
            EXPECT_EQ(land->heightMap[i], 20) << i;
            EXPECT_EQ(land->textureMap[i], 2) << i;
        }
        EXPECT_TRUE(land->heightMap[i] == 20 || land->heightMap[i] == 21 || land->heightMap[i] == 100) << i;
    }
    EXPECT_GT(std::count(land->heightMap, land->heightMap + kMap * kMap, 21), 0);  // lowered by the ring
    LS_deleteMaterial(material);
}

// Under the water the river gives back a starting texture of a higher alpha, but only one that the table holds: a
// starting number beyond the table has no alpha to compare, and the river's own stays.
TEST_F(Generators, ARiverGivesBackOnlyTexturesOfTheTableThatAreLessTransparent) {
    std::vector<uint16_t> river(kMap * kMap), beds(kMap * kMap), waters(kMap * kMap);
    for (const int16_t start : {1, 50}) {
        Material* material = nullptr;
        ASSERT_EQ(LS_createMaterial(&material, 1), QV_OK);
        LS_setMaterialTextures(material, 0, &textures_[2], 1, 0, 0);
        std::ranges::fill(beds, 0);
        std::ranges::fill(waters, 0);
        const Land land = flat(100);
        LS_createBasicTextureMap(land.get(), 1, textures_.data(), 1);
        LS_setTextures(land.get(), 0, textures_.data(), 1, 0, 255);
        std::fill_n(land->textureMap, kMap * kMap, start);
        // The bed takes entry 2 at alpha 200, the one ring entry 3 at alpha 10.
        ASSERT_EQ(LS_createRiver(land.get(), river.data(), 3, 16, 16, 255, 0, 20, 40, 1, material, 10, 200, beds.data(),
                                 waters.data(), 0, 2, nullptr, nullptr, 0),
                  QV_OK);
        int wet = 0;
        for (int z = 1; z < kMap - 1; ++z) {
            for (int x = 1; x < kMap - 1; ++x) {
                const int i = z * kMap + x;
                if (!waters[i]) continue;
                ++wet;
                if (start == 1)
                    EXPECT_EQ(land->textureMap[i], 1) << i;
                else
                    EXPECT_TRUE(land->textureMap[i] == 2 || land->textureMap[i] == 3) << i;
            }
        }
        EXPECT_GT(wet, 0) << start;
        LS_deleteMaterial(material);
    }
}

}  // namespace
