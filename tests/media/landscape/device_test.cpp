// The 3D device, its textures and cameras, and the textured triangles, with the expected pixels worked out by hand.

#include <gmock/gmock.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <numbers>
#include <vector>

#include "media/rastel/render3d/scan.h"
#include "tests/media/support/bitmaps.h"

using testing::ElementsAre;

namespace {

constexpr int kSide = 48;

// A bitmap table of Rastel's own whose entries the tests replace one by one.
BitmapMethodTable own_bitmap_methods() { return *builtin_methods(); }

int refuse(Bitmap*) { return QV_BitmapDestroyed; }

Device3DMethodTable own_device_methods() {
    Device3DMethodTable table;
    QV_get3DDeviceInterface(&table, nullptr, nullptr, false);
    return table;
}

// Calls a table entry with a null or zero for every argument.
template <class... Arguments>
int with_nothing(int (*entry)(Arguments...)) {
    return entry(Arguments{}...);
}

TriangleVertex at(int x, int y, int u = 0, int v = 0, uint32_t shade = 0) { return {{x}, {y}, {0}, {u}, {v}, shade}; }

TriangleVertex at_float(float x, float y, float u = 0, float v = 0) {
    TriangleVertex vertex{};
    vertex.x.f = x;
    vertex.y.f = y;
    vertex.u.f = u;
    vertex.v.f = v;
    return vertex;
}

// A device on a kSide x kSide target of one format, and a texture of that format.
class Drawing : public testing::Test {
protected:
    explicit Drawing(uint32_t format = QV_FORMAT_565) : format_(format) {
        EXPECT_EQ(QV_create3DDevice(&device, frame.get(), 0, 0, false, &methods), QV_OK);
        EXPECT_EQ(QV_createTexture(&texture, device, 16, 16, format, 1), QV_OK);
        fill_texture(0);
    }

    ~Drawing() override {
        EXPECT_EQ(QV_deleteTexture(texture), QV_OK);
        EXPECT_EQ(QV_delete3DDevice(device), QV_OK);
    }

    void fill_texture(uint32_t texel) { QV_fillRect(texture->levelBitmaps[0], 0, 0, 16, 16, texel); }

    uint32_t pixel(int x, int y) { return QV_getPixel(frame.get(), x, y); }

    // The columns of a row that were drawn, as first and last; {-1, -1} when none.
    std::pair<int, int> drawn_columns(int y) {
        int first = -1, last = -1;
        for (int x = 0; x < kSide; ++x) {
            if (pixel(x, y) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }

    int draw(const std::vector<TriangleVertex>& triangle, bool integers = true) {
        return QV_drawTexturedTriangleGouraudShade(device, texture, triangle.data(), integers);
    }

    uint32_t format_;
    Device3DMethodTable methods = own_device_methods();
    TestBitmap frame = make_bitmap(kSide, kSide, format_);
    Device3D* device = nullptr;
    Texture* texture = nullptr;
};

class Drawing555 : public Drawing {
protected:
    Drawing555() : Drawing(QV_FORMAT_555) {}
};

TEST(Device, TheTableWithoutALibraryHoldsRastelsOwnAndAnUnloadableOneStaysEmpty) {
    for (const bool no_fallback : {false, true}) {
        Device3DMethodTable table;
        ASSERT_TRUE(QV_get3DDeviceInterface(&table, nullptr, "TEST", no_fallback));
        EXPECT_EQ(table.version, 0x10000u);
#define OWN(name, bytes, parameters) EXPECT_EQ(table.name, &QV_##name) << #name;
        QV_DEVICE_METHODS(OWN)
#undef OWN
    }
    Device3DMethodTable table;
    EXPECT_FALSE(QV_get3DDeviceInterface(&table, "no-such-driver-library", "TEST", false));
    EXPECT_EQ(table.version, 0x10000u);
#define EMPTY(name, bytes, parameters) EXPECT_EQ(table.name, nullptr) << #name;
    QV_DEVICE_METHODS(EMPTY)
#undef EMPTY
}

TEST(Device, CreationChecksPointersTableFormatAndPackingInThatOrder) {
    Device3DMethodTable methods = own_device_methods();
    TestBitmap plain = make_bitmap(8, 8, QV_FORMAT_565), packed = make_bitmap(8, 8, QV_FORMAT_565 | QV_PACKED);
    TestBitmap grey = make_bitmap(8, 8, QV_FORMAT_GREY);
    Device3D* device = nullptr;
    EXPECT_EQ(QV_create3DDevice(nullptr, plain.get(), 0, 0, false, &methods), QV_IllegalParameter);
    EXPECT_EQ(QV_create3DDevice(&device, nullptr, 0, 0, false, &methods), QV_IllegalParameter);
    EXPECT_EQ(QV_create3DDevice(&device, plain.get(), 0, 0, false, nullptr), QV_IllegalParameter);
    Device3DMethodTable other_version = methods;
    other_version.version = 0x18000;
    EXPECT_EQ(QV_create3DDevice(&device, grey.get(), 0, 0, false, &other_version), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(QV_create3DDevice(&device, grey.get(), 0, 0, false, &methods), QV_ColorFormatNotSupported);
    EXPECT_EQ(QV_create3DDevice(&device, packed.get(), 0, 0, false, &methods), QV_PackerTypeNotSupported);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(QV_delete3DDevice(nullptr), QV_IllegalParameter);
}

TEST(Device, AZBufferIsMadeByTheTargetsTableAndClearedToTheFarthestDepth) {
    Device3DMethodTable methods = own_device_methods();
    BitmapMethodTable bitmap_methods = own_bitmap_methods();
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createBitmap(&made, 5, 3, QV_FORMAT_555, 11, 22, &bitmap_methods), QV_OK);
    TestBitmap target(made);
    Device3D* device = nullptr;
    ASSERT_EQ(QV_create3DDevice(&device, target.get(), 7, 8, true, &methods), QV_OK);
    EXPECT_EQ(device->methods, &methods);
    EXPECT_EQ(device->version, 0x10000u);
    EXPECT_EQ(device->optionWord1, 7u);
    EXPECT_EQ(device->optionWord2, 8u);
    EXPECT_EQ(device->targetBitmap, target.get());
    EXPECT_EQ(device->targetScreen, nullptr);
    EXPECT_THAT((std::array{device->clipLeft, device->clipRight, device->clipTop, device->clipBottom}),
                ElementsAre(0, 4, 0, 2));

    Bitmap* z_buffer = device->zBufferBitmap;
    ASSERT_NE(z_buffer, nullptr);
    EXPECT_EQ(z_buffer->format, 0x883u);
    EXPECT_EQ(z_buffer->width, 5);
    EXPECT_EQ(z_buffer->height, 3);
    EXPECT_EQ(z_buffer->methods, &bitmap_methods);
    EXPECT_EQ(z_buffer->userWord1, 11u);
    EXPECT_EQ(z_buffer->userWord2, 22u);

    EXPECT_EQ(QV_clear3DDevice(device, 0x1234), QV_OK);
    EXPECT_THAT(pixels_of(target.get()), testing::Each(0x1234u));
    EXPECT_THAT(pixels_of(z_buffer), testing::Each(0xFFu));

    // A z-buffer that cannot be deleted keeps the device.
    bitmap_methods.deleteBitmap = refuse;
    EXPECT_EQ(QV_delete3DDevice(device), QV_BitmapDestroyed);
    EXPECT_EQ(device->zBufferBitmap, z_buffer);
    bitmap_methods.deleteBitmap = QV_deleteBitmap;
    EXPECT_EQ(QV_delete3DDevice(device), QV_OK);

    // Nor is a device handed out when its z-buffer cannot be made.
    bitmap_methods.createBitmap = [](Bitmap**, int, int, uint32_t, uint32_t, uint32_t, const BitmapMethodTable*) {
        return int{QV_OutOfMemory};
    };
    device = nullptr;
    EXPECT_EQ(QV_create3DDevice(&device, target.get(), 0, 0, true, &methods), QV_OutOfMemory);
    EXPECT_EQ(device, nullptr);
}

TEST(Device, ADeviceOnAScreenNeedsItsModeAndDrawsIntoItsBitmap) {
    Device3DMethodTable methods = own_device_methods();
    TestBitmap buffer = make_bitmap(6, 5, QV_FORMAT_555);
    Screen screen{};
    screen.drawBuffer = buffer.get();
    Device3D* device = nullptr;
    EXPECT_EQ(QV_create3DDevice_Screen(&device, &screen, 0, 0, false, &methods), QV_ModeNotSet);
    EXPECT_EQ(QV_create3DDevice_Screen(&device, nullptr, 0, 0, false, &methods), QV_IllegalParameter);
    screen.modeFlags = 0x04;
    ASSERT_EQ(QV_create3DDevice_Screen(&device, &screen, 0, 0, true, &methods), QV_OK);
    EXPECT_EQ(device->targetScreen, &screen);
    EXPECT_EQ(device->targetBitmap, nullptr);
    EXPECT_EQ(device->clipRight, 5);
    EXPECT_EQ(device->clipBottom, 4);
    EXPECT_EQ(device->zBufferBitmap->width, 6);
    EXPECT_EQ(QV_setClipRect(device, 0, 0, 5, 5), QV_CoordinateOutOfRange);

    Texture* texture = nullptr;
    EXPECT_EQ(QV_createTexture(&texture, device, 4, 4, QV_FORMAT_565, 1), QV_ColorFormatNotSupported);
    ASSERT_EQ(QV_createTexture(&texture, device, 4, 4, QV_FORMAT_555, 1), QV_OK);
    QV_fillRect(texture->levelBitmaps[0], 0, 0, 4, 4, 0x7FFF);
    const TriangleVertex triangle[] = {at(0, 0), at(5, 0), at(0, 4)};
    EXPECT_EQ(QV_drawTexturedTriangleGouraudShade(device, texture, triangle, true), QV_OK);
    EXPECT_EQ(QV_getPixel(buffer.get(), 0, 0), 0x7FFFu);
    EXPECT_EQ(QV_clear3DDevice(device, 0x0421), QV_OK);
    EXPECT_THAT(pixels_of(buffer.get()), testing::Each(0x0421u));
    EXPECT_EQ(QV_deleteTexture(texture), QV_OK);
    EXPECT_EQ(QV_delete3DDevice(device), QV_OK);
}

TEST(Device, ClearingClosesTheBracketsButKeepsTheirRounding) {
    Device3DMethodTable methods = own_device_methods();
    TestBitmap target = make_bitmap(4, 4, QV_FORMAT_565);
    Device3D* device = nullptr;
    ASSERT_EQ(QV_create3DDevice(&device, target.get(), 0, 0, false, &methods), QV_OK);
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(QV_beginRendering(device), QV_OK);
    EXPECT_EQ(QV_clear3DDevice(device, 0), QV_OK);
    EXPECT_EQ(QV_endRendering(device), QV_RenderingNotStarted);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    std::fesetround(FE_TONEAREST);

    // A clip rectangle reaches at most the last row and column, and is not empty.
    EXPECT_EQ(QV_setClipRect(device, 0, 0, 3, 4), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setClipRect(device, 0, 2, 3, 1), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setClipRect(device, -1, 0, 3, 3), QV_CoordinateOutOfRange);
    EXPECT_EQ(QV_setClipRect(device, 3, 3, 3, 3), QV_OK);
    EXPECT_EQ(QV_delete3DDevice(device), QV_OK);
}

TEST_F(Drawing, TextureLevelsAreMadeByTheTargetsTableWithItsUserWords) {
    BitmapMethodTable bitmap_methods = own_bitmap_methods();
    Bitmap* made = nullptr;
    ASSERT_EQ(QV_createBitmap(&made, 8, 8, QV_FORMAT_555, 5, 6, &bitmap_methods), QV_OK);
    TestBitmap target(made);
    Device3D* on_555 = nullptr;
    ASSERT_EQ(QV_create3DDevice(&on_555, target.get(), 0, 0, false, &methods), QV_OK);
    Texture* made_texture = nullptr;
    EXPECT_EQ(QV_createTexture(&made_texture, on_555, 8, 8, QV_FORMAT_565, 1), QV_ColorFormatNotSupported);
    EXPECT_EQ(QV_createTexture(nullptr, on_555, 8, 8, QV_FORMAT_555, 1), QV_IllegalParameter);
    ASSERT_EQ(QV_createTexture(&made_texture, on_555, 8, 4, QV_FORMAT_555, 2), QV_OK);
    EXPECT_EQ(made_texture->ownerDevice, on_555);
    for (int level = 0; level < 2; ++level) {
        const Bitmap& bitmap = *made_texture->levelBitmaps[level];
        EXPECT_EQ(bitmap.methods, &bitmap_methods);
        EXPECT_EQ(bitmap.userWord1, 5u);
        EXPECT_EQ(bitmap.userWord2, 6u);
        EXPECT_EQ(bitmap.format, uint32_t{QV_FORMAT_555} | QV_TEXTURE_BITMAP);
    }
    EXPECT_THAT(made_texture->levelRowShift, ElementsAre(4, 3, 0, 0, 0, 0, 0, 0, 0));

    // A level that cannot be deleted is reported, and the texture is not freed.
    bitmap_methods.deleteBitmap = refuse;
    EXPECT_EQ(QV_deleteTexture(made_texture), QV_BitmapDestroyed);
    bitmap_methods.deleteBitmap = QV_deleteBitmap;
    EXPECT_EQ(QV_deleteTexture(made_texture), QV_OK);
    EXPECT_EQ(QV_deleteTexture(nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_delete3DDevice(on_555), QV_OK);
}

TEST(Camera, ANewCameraSeesEverythingAtTheOrigin) {
    Device3DMethodTable methods = own_device_methods();
    TestBitmap target = make_bitmap(4, 4, QV_FORMAT_565);
    Device3D* device = nullptr;
    ASSERT_EQ(QV_create3DDevice(&device, target.get(), 0, 0, false, &methods), QV_OK);
    Camera* camera = nullptr;
    EXPECT_EQ(QV_createCamera(nullptr, device), QV_IllegalParameter);
    EXPECT_EQ(QV_createCamera(&camera, nullptr), QV_IllegalParameter);
    ASSERT_EQ(QV_createCamera(&camera, device), QV_OK);
    EXPECT_EQ(camera->ownerDevice, device);
    EXPECT_THAT((std::array{camera->projectionDistance, camera->viewWidth, camera->viewHeight, camera->screenWidth,
                            camera->screenHeight}),
                testing::Each(1.0f));

    float point[] = {5, 6, 7};
    EXPECT_EQ(QV_cameraTransform(camera, point), QV_OK);
    EXPECT_THAT(point, ElementsAre(0, 0, 0));
    float projected[] = {3, 4, 2};
    EXPECT_EQ(QV_cameraProject(camera, projected), QV_OK);
    EXPECT_THAT(projected, ElementsAre(0, 0, 2));
    EXPECT_EQ(QV_deleteCamera(camera), QV_OK);
    EXPECT_EQ(QV_deleteCamera(nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_delete3DDevice(device), QV_OK);
}

class Cameras : public testing::Test {
protected:
    Cameras() {
        QV_create3DDevice(&device, target.get(), 0, 0, false, &methods);
        QV_createCamera(&camera, device);
    }
    ~Cameras() override {
        QV_deleteCamera(camera);
        QV_delete3DDevice(device);
    }

    Device3DMethodTable methods = own_device_methods();
    TestBitmap target = make_bitmap(4, 4, QV_FORMAT_565);
    Device3D* device = nullptr;
    Camera* camera = nullptr;
};

TEST_F(Cameras, TheMatrixTurnsByTheAnglesAndTheWorldsYIsFlipped) {
    const float level[6] = {0, 0, 0, 9, 9, 9};
    QV_cameraSetRotation(camera, level);
    EXPECT_THAT(camera->rotationMatrix[0], ElementsAre(1, 0, 0));
    EXPECT_THAT(camera->rotationMatrix[1], ElementsAre(0, 1, 0));
    EXPECT_THAT(camera->rotationMatrix[2], ElementsAre(0, 0, 1));
    EXPECT_THAT(camera->cameraRotation.spare, ElementsAre(9, 9, 9));
    float point[] = {1, 2, 3};
    QV_cameraTransform(camera, point);
    EXPECT_THAT(point, ElementsAre(1, -2, 3));

    // Seen from (1, 1, 1), after a move by (1, 1, 1) from the origin.
    const float move[] = {1, 1, 1};
    EXPECT_EQ(QV_cameraMove(camera, move), QV_OK);
    float moved[] = {1, 2, 3};
    QV_cameraTransform(camera, moved);
    EXPECT_THAT(moved, ElementsAre(0, -1, 2));

    // Turning keeps the matrix until the rotation is set again.
    const float quarter[] = {0, 0, std::numbers::pi_v<float> / 2};
    EXPECT_EQ(QV_cameraRotate(camera, quarter), QV_OK);
    EXPECT_FLOAT_EQ(camera->cameraRotation.z, std::numbers::pi_v<float> / 2);
    EXPECT_THAT(camera->rotationMatrix[0], ElementsAre(1, 0, 0));

    const float about_z[6] = {0, 0, std::numbers::pi_v<float> / 2};
    QV_cameraSetRotation(camera, about_z);
    const float expected[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(camera->rotationMatrix[row][column], expected[row][column], 1e-6) << row << column;
    }
}

TEST_F(Cameras, ParametersBelowOneAndZoomsNotAboveZeroAreRefused) {
    EXPECT_EQ(QV_cameraSetParameter(camera, 1, 1, 1, 640, 480), QV_OK);
    EXPECT_THAT((std::array{camera->projectionCentreX, camera->projectionCentreY, camera->projectionScaleX,
                            camera->projectionScaleY}),
                ElementsAre(320, 240, 640, 480));
    EXPECT_EQ(QV_cameraSetParameter(camera, 2, 1, 0.5f, 100, 100), QV_IllegalParameter);
    EXPECT_EQ(camera->projectionDistance, 1);
    EXPECT_EQ(camera->screenWidth, 640);
    EXPECT_EQ(camera->projectionScaleY, 480);

    EXPECT_EQ(QV_cameraZoom(camera, 2), QV_OK);
    EXPECT_EQ(camera->projectionDistance, 2);
    EXPECT_EQ(camera->projectionScaleX, 640);
    EXPECT_EQ(camera->projectionScaleY, 480);
    EXPECT_EQ(QV_cameraZoom(camera, 0), QV_IllegalParameter);
    EXPECT_EQ(QV_cameraZoom(camera, -1), QV_IllegalParameter);
    EXPECT_EQ(camera->projectionDistance, 2);

    // A point at depth 0 is kept, and one behind the eye lands on the mirror side of the centre.
    float at_the_eye[] = {0.5f, 0.5f, 0}, behind[] = {0.5f, 0.5f, -2};
    EXPECT_EQ(QV_cameraProject(camera, at_the_eye), QV_ZValueOutOfRange);
    EXPECT_THAT(at_the_eye, ElementsAre(0.5f, 0.5f, 0));
    EXPECT_EQ(QV_cameraProject(camera, behind), QV_OK);
    EXPECT_THAT(behind, ElementsAre(160, 120, -2));
}

// Which entries a camera's combined call goes through.
std::vector<int> camera_calls;

TEST_F(Cameras, TransformAndProjectGoThroughTheDevicesTable) {
    methods.cameraTransform = [](Camera*, float*) {
        camera_calls.push_back(43);
        return int{QV_OK};
    };
    methods.cameraProject = [](Camera*, float*) {
        camera_calls.push_back(44);
        return int{QV_ZValueOutOfRange};
    };
    float point[] = {1, 2, 3};
    EXPECT_EQ(QV_cameraTransformAndProject(camera, point), QV_ZValueOutOfRange);
    EXPECT_THAT(camera_calls, ElementsAre(43, 44));

    methods.cameraTransform = [](Camera*, float*) {
        camera_calls.push_back(43);
        return int{QV_IllegalParameter};
    };
    camera_calls.clear();
    EXPECT_EQ(QV_cameraTransformAndProject(camera, point), QV_IllegalParameter);
    EXPECT_THAT(camera_calls, ElementsAre(43));
    EXPECT_EQ(QV_cameraTransformAndProject(nullptr, point), QV_IllegalParameter);
}

TEST(Vertices, TheTopComesFirstAndAFlatTopFromTheLeft) {
    const auto sorted = [](std::array<std::array<int, 2>, 3> points, bool& flat_top) {
        qv::ScanTriangle triangle;
        for (int i = 0; i < 3; ++i) triangle[i] = {points[i][1], {std::int64_t{points[i][0]} << 16, i, 0, {}}};
        const bool drawn = qv::sort_triangle_vertices(triangle, flat_top);
        std::array<int, 3> order{};
        for (int i = 0; i < 3; ++i) order[i] = static_cast<int>(triangle[i].values.u);
        return drawn ? order : std::array{-1, -1, -1};
    };
    const struct {
        std::array<std::array<int, 2>, 3> points;
        std::array<int, 3> order;
        bool flat_top;
    } cases[] = {
        {{{{10, 10}, {30, 10}, {20, 40}}}, {0, 1, 2}, true}, {{{{30, 10}, {10, 10}, {20, 40}}}, {1, 0, 2}, true},
        {{{{0, 5}, {8, 1}, {3, 9}}}, {1, 0, 2}, false},      {{{{0, 9}, {8, 5}, {3, 1}}}, {2, 1, 0}, false},
        {{{{0, 1}, {8, 1}, {3, 1}}}, {-1, -1, -1}, true},    {{{{4, 1}, {4, 1}, {3, 7}}}, {-1, -1, -1}, true},
    };
    for (const auto& [points, order, flat_top] : cases) {
        bool flat = !flat_top;
        EXPECT_EQ(sorted(points, flat), order) << points[0][0] << "," << points[0][1];
        if (order[0] >= 0) {
            EXPECT_EQ(flat, flat_top) << points[0][0] << "," << points[0][1];
        }
    }
}

TEST_F(Drawing, TheTopVertexDrawsOnePixelAndTheRightEdgeFallsShortOfItsEnd) {
    fill_texture(0x8410);
    ASSERT_EQ(draw({at(0, 0), at(10, 10), at(0, 10)}), QV_OK);
    // The right edge moves 10/11 of a pixel a row.
    for (int y = 0; y <= 10; ++y) EXPECT_EQ(drawn_columns(y), std::pair(0, y * 10 / 11)) << y;
    EXPECT_EQ(drawn_columns(11), std::pair(-1, -1));
}

TEST_F(Drawing, TheMiddleVertexEntersItsLowerEdgeOneRowBelowItself) {
    // The right edge reaches 8.33 on the middle vertex's row; the next row starts the lower edge at the vertex's 10,
    // and it then moves 10/16 of a pixel a row.
    fill_texture(0x8410);
    ASSERT_EQ(draw({at(0, 0), at(10, 5), at(0, 20)}), QV_OK);
    const std::pair<int, int> expected[] = {{0, 8}, {0, 10}, {0, 9}, {0, 8}, {0, 8}, {0, 7}};
    for (int y = 5; y <= 10; ++y) EXPECT_EQ(drawn_columns(y), expected[y - 5]) << y;
}

TEST_F(Drawing, AFlatTopRunsFromItsLeftToItsRightVertex) {
    fill_texture(0x8410);
    for (const auto& triangle :
         {std::vector{at(10, 10), at(30, 10), at(20, 40)}, std::vector{at(30, 10), at(10, 10), at(20, 40)}}) {
        QV_clear3DDevice(device, 0);
        ASSERT_EQ(draw(triangle), QV_OK);
        EXPECT_EQ(drawn_columns(9), std::pair(-1, -1));
        EXPECT_EQ(drawn_columns(10), std::pair(10, 30));
        EXPECT_EQ(drawn_columns(40), std::pair(19, 19));  // the edges are 19.68 and 20.32 there
        EXPECT_EQ(drawn_columns(41), std::pair(-1, -1));
    }
    // Three vertices on one row, and a flat top whose two vertices meet, draw nothing.
    EXPECT_EQ(draw({at(1, 5), at(9, 5), at(20, 5)}), QV_OK);
    EXPECT_EQ(draw({at(1, 2), at(1, 2), at(20, 30)}), QV_OK);
    EXPECT_EQ(drawn_columns(5), std::pair(-1, -1));
    EXPECT_EQ(drawn_columns(2), std::pair(-1, -1));
    EXPECT_EQ(drawn_columns(10), std::pair(10, 30));
}

TEST_F(Drawing, RowsAreClippedToTheClipRowsAndSpansToTheClipColumns) {
    fill_texture(0x8410);
    QV_setClipRect(device, 0, 11, kSide - 1, kSide - 1);
    EXPECT_EQ(draw({at(0, 0), at(10, 10), at(0, 10)}), QV_OK);
    EXPECT_THAT(pixels_of(frame.get()), testing::Each(0u));
    QV_setClipRect(device, 0, 0, kSide - 1, 0);
    EXPECT_EQ(draw({at(0, 0), at(10, 10), at(0, 10)}), QV_OK);
    EXPECT_EQ(drawn_columns(0), std::pair(0, 0));
    EXPECT_EQ(drawn_columns(1), std::pair(-1, -1));

    // A texture of distinct texels under a changing shade, drawn whole, then between columns 6 and 39. Vertices
    // at 2 and at clipRight + 1 take the clipping path, and its visible pixels are the whole drawing's.
    for (int v = 0; v < 16; ++v) {
        for (int u = 0; u < 16; ++u) QV_setPixel(texture->levelBitmaps[0], u, v, (u * 37 + v * 1013) & 0xFFFF);
    }
    const std::vector triangle{at(2, 1, 0, 0, 0x102030), at(40, 5, 15, 3, 0xF0E0D0), at(20, 30, 7, 15, 0x40C010)};
    QV_setClipRect(device, 0, 0, kSide - 1, kSide - 1);
    QV_clear3DDevice(device, 0);
    ASSERT_EQ(draw(triangle), QV_OK);
    const std::vector<uint32_t> whole = pixels_of(frame.get());
    QV_clear3DDevice(device, 0);
    QV_setClipRect(device, 6, 0, 39, kSide - 1);
    ASSERT_EQ(draw(triangle), QV_OK);
    const std::vector<uint32_t> clipped = pixels_of(frame.get());
    int visible = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        const int x = i % kSide;
        const bool inside = x >= 6 && x <= 39;
        EXPECT_EQ(clipped[i], inside ? whole[i] : 0) << x << ", " << i / kSide;
        visible += inside && whole[i] != 0;
    }
    EXPECT_GT(visible, 300);
}

// A clip rectangle larger than its target, as after a screen's buffers shrank, draws inside the target alone.
TEST_F(Drawing, AClipRectangleLargerThanTheTargetIsCutToIt) {
    constexpr int kShrunk = kSide / 2;
    fill_texture(0x8410);
    frame->width = frame->height = kShrunk;
    EXPECT_EQ(draw({at(0, 0), at(kSide - 1, 0), at(0, kSide - 1)}), QV_OK);
    frame->width = frame->height = kSide;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inside = x < kShrunk && y < kShrunk;
            EXPECT_EQ(pixel(x, y) != 0, inside) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, FloatVerticesAreTruncatedTowardZeroAndLeftAsTheyWere) {
    // Texel column 3 alone is white.
    for (int v = 0; v < 16; ++v) QV_setPixel(texture->levelBitmaps[0], 3, v, 0xFFFF);
    const std::vector triangle{at_float(-0.5f, 2.9f, 3.99f), at_float(4.2f, 2.9f, 3.99f), at_float(-0.7f, 8.7f, 3.99f)};
    ASSERT_EQ(draw(triangle, false), QV_OK);
    EXPECT_EQ(drawn_columns(1), std::pair(-1, -1));
    EXPECT_EQ(drawn_columns(2), std::pair(0, 4));
    EXPECT_EQ(drawn_columns(8), std::pair(0, 0));
    EXPECT_EQ(drawn_columns(9), std::pair(-1, -1));
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(pixel(x, 2), 0xFFDFu) << x;
    EXPECT_EQ(triangle[0].x.f, -0.5f);
    EXPECT_EQ(triangle[2].u.f, 3.99f);
}

// The texel's three channels, the shade's three bytes and the channels written, blue, green and red.
struct ShadeCase {
    std::array<int, 3> texel;
    uint32_t shade;
    std::array<int, 3> written;
};

const ShadeCase kShadeCases[] = {
    {{16, 16, 16}, 0x000000, {17, 16, 16}},  // bit 0 is always set
    {{16, 16, 16}, 0xFFFFFF, {15, 15, 15}},  // -1 is a step down
    {{16, 16, 16}, 0xF7F8F9, {15, 15, 14}},  // -7 and -8 are one step, -9 two
    {{16, 16, 16}, 0x7F8008, {17, 0, 31}},   // 8 is one step, -128 sixteen, 127 fifteen
    {{31, 2, 20}, 0x80807F, {31, 0, 4}},     // a channel stays within 0 to 31
    {{0, 0, 0}, 0x000000, {1, 0, 0}},        // black is written as 1
};

template <uint32_t Format>
uint32_t packed(const std::array<int, 3>& channels) {
    const int green_shift = Format == QV_FORMAT_565 ? 6 : 5;
    return channels[0] | channels[1] << green_shift | channels[2] << (green_shift + 5);
}

template <uint32_t Format>
void check_shading(Texture* texture, Device3D* device, Bitmap* frame) {
    for (const auto& [texel, shade, written] : kShadeCases) {
        QV_fillRect(texture->levelBitmaps[0], 0, 0, 16, 16, packed<Format>(texel));
        const TriangleVertex triangle[] = {at(0, 0, 0, 0, shade), at(30, 0, 15, 0, shade), at(0, 20, 0, 15, shade)};
        ASSERT_EQ(QV_drawTexturedTriangleGouraudShade(device, texture, triangle, true), QV_OK);
        EXPECT_EQ(QV_getPixel(frame, 5, 5), packed<Format>(written)) << std::hex << shade;
    }
}

TEST_F(Drawing, AShadeMovesEachChannelInStepsOfEight) { check_shading<QV_FORMAT_565>(texture, device, frame.get()); }

TEST_F(Drawing555, AShadeMovesEachChannelInStepsOfEight) { check_shading<QV_FORMAT_555>(texture, device, frame.get()); }

TEST_F(Drawing, AShadeIsInterpolatedAlongTheRowsAndAcrossASpan) {
    // Red goes from +0 at the top to +15 steps at the bottom vertex, over 16 rows: 15 / 16 of a step a row.
    fill_texture(0);
    const std::vector triangle{at(0, 0, 0, 0, 0), at(20, 0, 0, 0, 0), at(0, 15, 0, 0, 0x780000)};
    ASSERT_EQ(draw(triangle), QV_OK);
    for (int y = 0; y < 15; ++y) EXPECT_EQ(pixel(0, y) >> 11, uint32_t(y * 15 / 16)) << y;
    // Across the top row, blue from the left to the right upper vertex changes alike.
    QV_clear3DDevice(device, 0);
    ASSERT_EQ(draw({at(0, 0, 0, 0, 0), at(15, 0, 0, 0, 0x78), at(0, 15, 0, 0, 0)}), QV_OK);
    for (int x = 0; x <= 15; ++x) EXPECT_EQ(pixel(x, 0) & 31, uint32_t(x * 15 / 16) | 1) << x;
}

TEST_F(Drawing, ALockThatFailsDrawsNothingAndAnUnlockThatFailsIsReported) {
    fill_texture(0x8410);
    const std::vector triangle{at(0, 0), at(10, 10), at(0, 10)};
    BitmapMethodTable failing = own_bitmap_methods();
    failing.lock = refuse;
    const BitmapMethodTable* own = texture->levelBitmaps[0]->methods;

    texture->levelBitmaps[0]->methods = &failing;
    EXPECT_EQ(draw(triangle), QV_BitmapDestroyed);
    EXPECT_EQ(frame->lockCount, 0u);
    frame->methods = &failing;
    texture->levelBitmaps[0]->methods = own;
    EXPECT_EQ(draw(triangle), QV_BitmapDestroyed);
    EXPECT_EQ(texture->levelBitmaps[0]->lockCount, 0u);
    frame->methods = own;
    EXPECT_THAT(pixels_of(frame.get()), testing::Each(0u));

    frame->methods = &failing;
    failing = own_bitmap_methods();
    failing.unlock = [](Bitmap* bitmap) {
        QV_unlock(bitmap);
        return int{QV_InternalError};
    };
    EXPECT_EQ(draw(triangle), QV_InternalError);
    frame->methods = own;
    EXPECT_EQ(drawn_columns(10), std::pair(0, 9));

    // A triangle wholly below the clip rows locks nothing: its target's lock would have failed.
    frame->methods = &failing;
    failing.lock = refuse;
    EXPECT_EQ(draw({at(0, 50), at(10, 60), at(0, 60)}), QV_OK);
    frame->methods = own;

    EXPECT_EQ(draw({}), QV_IllegalParameter);
    EXPECT_EQ(QV_drawTexturedTriangleGouraudShade(nullptr, texture, triangle.data(), true), QV_IllegalParameter);
    EXPECT_EQ(QV_drawTexturedTriangleGouraudShade(device, nullptr, triangle.data(), true), QV_IllegalParameter);
}

TEST_F(Drawing, BlendingWeighsTheTargetByAlphaInFiveBitChannels) {
    const std::vector triangle{at(0, 0), at(20, 0), at(0, 20)};
    const auto blended = [&](int alpha) {
        return QV_drawTexturedTriangleGouraudShadeAlpha(device, texture, alpha, triangle.data(), true);
    };
    // A black texel over white at 255 keeps 255/256 of 31.
    QV_clear3DDevice(device, 0xFFFF);
    ASSERT_EQ(blended(255), QV_OK);
    EXPECT_EQ(pixel(2, 2), uint32_t{30 << 11 | 30 << 6 | 30 | 1});
    EXPECT_EQ(pixel(30, 30), 0xFFFFu);
    // White over white is white, but for the lowest green bit.
    fill_texture(0xFFFF);
    QV_clear3DDevice(device, 0xFFFF);
    ASSERT_EQ(blended(77), QV_OK);
    EXPECT_EQ(pixel(2, 2), 0xFFDFu);

    // Out of range: nothing drawn.
    for (const int alpha : {-1, 256}) EXPECT_EQ(blended(alpha), QV_AlphaValueOutOfRange) << alpha;
    QV_clear3DDevice(device, 0x1234);
    for (const int alpha : {-1, 256}) EXPECT_EQ(blended(alpha), QV_AlphaValueOutOfRange);
    EXPECT_THAT(pixels_of(frame.get()), testing::Each(0x1234u));

    // At 0 the blend is the plain drawing.
    for (int v = 0; v < 16; ++v) {
        for (int u = 0; u < 16; ++u) QV_setPixel(texture->levelBitmaps[0], u, v, (u * 41 + v * 977) & 0xFFFF);
    }
    const std::vector shaded{at(1, 1, 0, 0, 0x405060), at(40, 9, 15, 5, 0xC0B0A0), at(9, 44, 3, 15, 0x7F8001)};
    QV_clear3DDevice(device, 0x5A5A);
    ASSERT_EQ(draw(shaded), QV_OK);
    const std::vector<uint32_t> plain = pixels_of(frame.get());
    QV_clear3DDevice(device, 0x5A5A);
    ASSERT_EQ(QV_drawTexturedTriangleGouraudShadeAlpha(device, texture, 0, shaded.data(), true), QV_OK);
    EXPECT_EQ(pixels_of(frame.get()), plain);
}

TEST_F(Drawing555, TheSecondOfTwoOverlappingBlendsBlendsOverTheFirst) {
    // White at 128 over black gives 15; again over that, floor((31 + 15) / 2) = 23.
    fill_texture(0x7FFF);
    const TriangleVertex first[] = {at(0, 0), at(20, 0), at(0, 20)}, second[] = {at(10, 0), at(30, 0), at(10, 20)};
    ASSERT_EQ(QV_drawTexturedTriangleGouraudShadeAlpha(device, texture, 128, first, true), QV_OK);
    ASSERT_EQ(QV_drawTexturedTriangleGouraudShadeAlpha(device, texture, 128, second, true), QV_OK);
    EXPECT_EQ(pixel(5, 1), uint32_t{15 << 10 | 15 << 5 | 15});
    EXPECT_EQ(pixel(12, 1), uint32_t{23 << 10 | 23 << 5 | 23});
    EXPECT_EQ(pixel(25, 1), uint32_t{15 << 10 | 15 << 5 | 15});
    // Black over white at 255 keeps 30 in 5-5-5 too.
    fill_texture(0);
    QV_clear3DDevice(device, 0x7FFF);
    ASSERT_EQ(QV_drawTexturedTriangleGouraudShadeAlpha(device, texture, 255, first, true), QV_OK);
    EXPECT_EQ(pixel(2, 2), uint32_t{30 << 10 | 30 << 5 | 30 | 1});
}

TEST(Triangles, TheOperationsLeftToDriversAnswerUnsupportedWhateverTheirArguments) {
    const Device3DMethodTable table = own_device_methods();
    int unsupported = 0;
#define DRAWS(name, bytes, parameters)
#define LEFT(name, bytes, parameters)                                      \
    EXPECT_EQ(with_nothing(table.name), QV_FunctionNotSupported) << #name; \
    ++unsupported;
    QV_DEVICE_TRIANGLES(DRAWS, LEFT)
#undef DRAWS
#undef LEFT
    EXPECT_EQ(unsupported, 22);
}

}  // namespace
