#include "game/render/draw/shapes.h"

#include "game/render/draw/pictures.h"
#include "game/shell/base/files.h"
#include "platform/jpeg.h"
#include "tests/render/screen_test.h"

namespace orvo {
namespace {

using ShapesTest = ScreenTest;

TEST_F(ShapesTest, ARectangleLeftOfTheScreenKeepsItsSize) {
    fill_rect(-10, 5, 20, 3, kWhite);
    EXPECT_EQ(count_pixels(kWhite), 60);
    EXPECT_EQ(pixel_at(19, 7), kWhite);
}

TEST_F(ShapesTest, ARectangleBeyondTheScreenDrawsNothing) {
    for (const Point at : {Point{640, 10}, Point{10, 480}, Point{700, 500}}) {
        fill_rect(at.x, at.y, 9, 9, kWhite);
        draw_rect_outline(at.x, at.y, 9, 9, kWhite);
        draw_rect_raised(at.x, at.y, 9, 9);
    }
    EXPECT_EQ(count_pixels(kBlack), 640 * 480);
}

TEST_F(ShapesTest, TheSidesOfAFrameOwnItsCorners) {
    draw_rect_sunken(10, 10, 5, 5);
    EXPECT_EQ(pixel_at(10, 10), kFrameGrey);
    EXPECT_EQ(pixel_at(10, 14), kFrameGrey);
    EXPECT_EQ(pixel_at(14, 10), kWhite);
    EXPECT_EQ(pixel_at(14, 14), kWhite);
}

TEST_F(ShapesTest, AFrameMovedOntoTheScreenKeepsItsSize) {
    draw_rect_raised(-5, 20, 700, 10);
    EXPECT_EQ(pixel_at(0, 25), kWhite);
    EXPECT_EQ(pixel_at(639, 25), kBlack);  // its right side lies off the screen
    draw_rect_sunken(600, 100, 100, 10);
    EXPECT_EQ(pixel_at(639, 105), kWhite);  // cut at the screen's edge
    EXPECT_EQ(pixel_at(600, 105), kFrameGrey);
}

TEST_F(ShapesTest, ClippingDoesNotShiftTheDashes) {
    draw_marching_outline(0, 0, 40, 10);
    const std::vector<Pixel> whole(pixel_address(7, 0), pixel_address(40, 0));
    SetUp();
    const ScopedClip clip({7, 0, 640, 480});
    draw_marching_outline(0, 0, 40, 10);
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), pixel_address(7, 0)));
    EXPECT_EQ(std::ranges::count(whole, whole[1]), 12);
    EXPECT_EQ(pixel_at(5, 0), kBlack);
}

TEST_F(ShapesTest, APictureIsCroppedEvenlyAndStaysOnTheScreen) {
    platform::RgbImage image{800, 600, std::vector<std::uint8_t>(800 * 600 * 3)};
    for (int y = 0; y < 600; ++y) std::fill_n(&image.pixels[(y * 800 + 80) * 3], 320 * 3, 255);
    write_whole_file("data\\half.jpg", platform::encode_jpeg(image, 100));
    ASSERT_TRUE(show_jpeg_picture("data\\half.jpg", 0, 0));
    EXPECT_EQ(count_pixels(kWhite), 320 * 480);
    EXPECT_EQ(pixel_at(0, 0), kWhite);

    SetUp();
    ASSERT_TRUE(show_jpeg_picture("data\\half.jpg", 600, -80));
    EXPECT_EQ(count_pixels(kWhite), 40 * 400);
    EXPECT_FALSE(load_frontend_picture(FrontendPicture::None, 0, 0));
}

}  // namespace
}  // namespace orvo
