#include "game/render/draw/shapes.h"

#include "game/render/draw/blitter.h"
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

// Images are drawn in the columns and rows from the clip rectangle's left and top up to, not including, its right and
// bottom; a point is in it on all four edges.
TEST_F(ShapesTest, ImagesStopShortOfTheClipRectanglesFarEdges) {
    const ScopedClip clip({10, 20, 110, 220});
    struct Case {
        Rect image;
        Rect visible;
    };
    const Case cases[] = {
        {{0, 50, 10, 5}, {}},                    // ends where the clip rectangle begins
        {{110, 50, 10, 5}, {}},                  // begins at its right edge
        {{50, 220, 10, 5}, {}},                  // and at its bottom edge
        {{100, 215, 10, 5}, {100, 215, 10, 5}},  // fits into the corner
        {{5, 50, 10, 5}, {10, 50, 5, 5}},        // cut at the left
        {{105, 50, 10, 5}, {105, 50, 5, 5}},     // at the right
        {{0, 0, 200, 300}, {10, 20, 100, 200}},  // larger than the clip rectangle: cut on all sides
    };
    for (const Case& c : cases) {
        const Rect visible = clip_blit(c.image);
        EXPECT_EQ((std::array{visible.x, visible.y, visible.width, visible.height}),
                  (std::array{c.visible.x, c.visible.y, c.visible.width, c.visible.height}))
            << c.image.x << ", " << c.image.y;
    }
    EXPECT_TRUE(point_in_clip_rect(110, 220));
    EXPECT_TRUE(point_in_clip_rect(10, 20));
    EXPECT_FALSE(point_in_clip_rect(9, 100));
    EXPECT_FALSE(point_in_clip_rect(50, 221));
}

TEST_F(ShapesTest, DashesStayOutOfTheBottomRowsOfTheScreen) {
    draw_marching_outline(0, 400, 640, 80);
    const auto painted_rows = [](int from, int to) {
        return std::count_if(pixel_address(0, from), pixel_address(0, to), [](Pixel p) { return p != kBlack; });
    };
    EXPECT_GT(painted_rows(400, 448), 0);
    EXPECT_EQ(painted_rows(448, 480), 0);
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

// Every showing reads the file: one that has gone shows nothing, and one written anew shows its new picture.
TEST_F(ShapesTest, APictureIsReadAgainEachTimeItIsShown) {
    const auto picture_of_grey = [](std::uint8_t grey) {
        return platform::encode_jpeg({640, 480, std::vector<std::uint8_t>(640 * 480 * 3, grey)}, 100);
    };
    write_whole_file("data\\shown.jpg", picture_of_grey(255));
    ASSERT_TRUE(show_jpeg_picture("data\\shown.jpg", 0, 0));
    EXPECT_EQ(count_pixels(kWhite), 640 * 480);

    SetUp();
    ASSERT_TRUE(remove_file("data\\shown.jpg"));
    EXPECT_FALSE(show_jpeg_picture("data\\shown.jpg", 0, 0));
    EXPECT_EQ(count_pixels(kBlack), 640 * 480);

    write_whole_file("data\\shown.jpg", picture_of_grey(0));
    EXPECT_TRUE(show_jpeg_picture("data\\shown.jpg", 0, 0));
    EXPECT_EQ(count_pixels(kWhite), 0);
    write_whole_file("data\\shown.jpg", picture_of_grey(255));
    EXPECT_TRUE(show_jpeg_picture("data\\shown.jpg", 0, 0));
    EXPECT_EQ(count_pixels(kWhite), 640 * 480);
}

}  // namespace
}  // namespace orvo
