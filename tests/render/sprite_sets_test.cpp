#include "game/render/draw/sprites.h"

#include <array>

#include "game/render/sprites/sprite_loading.h"
#include "game/render/sprites/sprite_set.h"
#include "game/shell/app/loading_screen.h"
#include "game/shell/base/files.h"
#include "game/shell/base/missing.h"
#include "game/shell/text/font.h"
#include "tests/render/screen_test.h"
#include "tests/render/test_sprites.h"

namespace orvo {
namespace {

constexpr std::uint16_t kFileBlue = 0x001F;
constexpr Pixel kBlue = 0x001F;

using SpriteSetTest = ScreenTest;

TEST_F(SpriteSetTest, AFontsSetWithTooFewGroupsDrawsThePlainFontAndMeasuresByTheFirstFontMatched) {
    const bool had_fonts = sprite_slot_group_count(SLOT_FONTS) > 0;
    TestSet set;
    set.images = {plain_image(1, 1, 0), plain_image(2, 2, 0), plain_image(3, 3, 0),
                  plain_image(4, 4, 0), plain_image(5, 5, 0), plain_image(6, 6, 0)};
    struct Case {
        int groups;
        Font font;
        int line_height;  // the draw line height of the metrics chosen
        Font glyphs_of;
    };
    // 23 and 24 are the large fonts' lines, 9 the plain font's, 7 the small font's and 11 any other's.
    for (const auto& [groups, font, line_height, glyphs_of] : {
             Case{5, Font::Large, 23, Font::Plain},
             {5, Font::Plain, 23, Font::Plain},  // the large font, matched first, now has the plain font's group
             {5, Font::Small, 23, Font::Plain},
             {5, Font::Body, 11, Font::Body},
             {6, Font::Large, 23, Font::Large},
             {6, Font::LargeLight, 24, Font::Plain},
             {6, Font::Plain, 24, Font::Plain},
             {7, Font::LargeLight, 24, Font::LargeLight},
             {7, Font::Plain, 9, Font::Plain},
             {7, Font::Small, 9, Font::Plain},
         }) {
        set.groups.assign(groups, 0);
        for (int group = 0; group < groups; ++group) set.groups[group] = 1 + group % 6;
        ASSERT_TRUE(load_test_set(set, SLOT_FONTS));
        EXPECT_EQ(font_metrics(font).line_height, line_height) << groups << " groups, font " << static_cast<int>(font);
        EXPECT_EQ(glyph_image('A', font), glyph_image('A', glyphs_of)) << groups;
    }
    unload_sprite_set(SLOT_FONTS);
    if (had_fonts) {
        ASSERT_TRUE(load_sprite_set("Orvo_Fonts", SLOT_FONTS));
    }
}

TEST_F(SpriteSetTest, GroupsAreNumberedInFileOrderWithoutTheEmptyEntries) {
    ASSERT_TRUE(
        load_test_set({.images = std::vector(6, plain_image(2, 3, kFileBlue)), .groups = {2, 0, 3, 4, 0, 5, 6}}));
    EXPECT_EQ(first_image(kTestGroup), kTestImage + 1);
    EXPECT_EQ(first_image(kTestGroup + 1), kTestImage + 2);
    EXPECT_EQ(first_image(kTestGroup + 5), kTestImage + 1) << "a group past the last stands for the first";
    EXPECT_EQ(first_image(image_group_in_slot(kTestSlot, 0)), 0);
    EXPECT_EQ(sprite_image_size(kTestImage + 5).height, 3);
    EXPECT_EQ(sprite_image_size(kTestImage + 6).height, 0);
    const int slot_base = kTestSlot * kGroupsPerSlot;
    EXPECT_EQ(std::tuple(sprite_image_record(kTestImage + 1).group_id, sprite_image_record(kTestImage + 5).group_id,
                         sprite_image_record(kTestImage).group_id),
              std::tuple(slot_base, slot_base + 4, 0));
}

TEST_F(SpriteSetTest, TheSystemImagesAreDroppedAndOldRecordsAreRead) {
    TestSet set{.images = std::vector(200, TestImage(9, 9)),
                .groups = {1, 200, 201, 201, 201, 201, 201},
                .bitmap = "Orvo_system.bmp",
                .version = 213,
                .pixel_file_start = 39214};
    set.images.push_back(plain_image(2, 2, kFileBlue));
    ASSERT_TRUE(load_test_set(set));
    EXPECT_EQ(first_image(kTestGroup), kTestImage);
    EXPECT_EQ(draw_sprite(kTestImage, 0, 0), 2);
    EXPECT_EQ(count_pixels(kBlue), 4);
}

TEST_F(SpriteSetTest, ASetThatIsThereAlreadyIsNotReadAgain) {
    ASSERT_TRUE(load_test_set({{plain_image(2, 2, kFileBlue)}}));
    remove_file("data\\Test.555");
    EXPECT_TRUE(load_sprite_set("TEST", kTestSlot));
    EXPECT_TRUE(unload_sprite_set(kTestSlot));
    EXPECT_FALSE(unload_sprite_set(kTestSlot));
}

TEST_F(SpriteSetTest, DamagedImagesAreDrawnAsRedBoxes) {
    const auto runs = [](Bytes data) {
        TestImage image(4, 2);
        image.data = data;
        return image.set(FIELD_COMPRESSED, 1).set(FIELD_LENGTH, static_cast<int>(data.size()));
    };
    const std::pair<const char*, TestImage> kCases[] = {
        {"length past the file", plain_image(4, 2, kFileBlue).set(FIELD_LENGTH, 1 << 30)},
        {"negative length", plain_image(4, 2, kFileBlue).set(FIELD_LENGTH, -2)},
        {"alpha past the file", runs({0xFF, 4, 0xFF, 4}).set(FIELD_ALPHA_LENGTH, 4)},
        {"too few pixels", plain_image(4, 1, kFileBlue).set(FIELD_HEIGHT, 2)},
        {"a run past its row", runs({0xFF, 5, 0xFF, 3})},
        {"a run past the data", runs({0xFF, 4, 4, 0, 0})},
        {"a top past the data",
         plain_image(4, 2, 1).set(FIELD_TYPE, 30).set(FIELD_HAS_TOP, 1).set(FIELD_PLAIN_LENGTH, 99)},
        {"an unknown bitmap", plain_image(4, 2, kFileBlue).set(FIELD_EXTERNAL, 1).set(FIELD_BITMAP, 7)},
    };
    for (const auto& [fault, image] : kCases) {
        SetUp();
        ASSERT_TRUE(load_test_set({{image}}));
        EXPECT_EQ(draw_sprite(kTestImage, 50, 50), 0) << fault;
        EXPECT_EQ(count_pixels(kRed), 8) << fault;
    }
}

TEST_F(SpriteSetTest, MissingAndUnpaintedImagesAreReportedWhenDrawn) {
    load_test_set({{plain_image(1, 1, 1), plain_image(1, 1, kFileBlue).set(FIELD_UNPAINTED, 1),
                    TestImage(0, 0).set(FIELD_MISSING, 1)}});
    const int before = missing_count();
    draw_sprite(kTestImage, 0, 0);
    EXPECT_EQ(missing_count(), before);
    draw_sprite(kTestImage + 1, 0, 0);
    draw_sprite(kTestImage + 2, 100, 100);
    EXPECT_EQ(missing_count(), before + 2);
    EXPECT_EQ(pixel_at(0, 0), kBlue);
    EXPECT_EQ(count_pixels(kRed), 15 * 30);
    EXPECT_EQ(pixel_at(93, 100), kRed);
}

TEST_F(SpriteSetTest, AnAliasWithNoTargetShowsTheFirstImage) {
    const auto alias = [](int offset) {
        return TestImage(1, 1).set(FIELD_MIRRORED_ALIAS, 1).set(FIELD_ALIAS_OFFSET, offset);
    };
    load_test_set({{plain_image(1, 1, kFileBlue), alias(-5), alias(INT32_MAX)}});
    draw_sprite(kTestImage + 1, 0, 0);
    draw_sprite(kTestImage + 2, 1, 0);
    EXPECT_EQ(count_pixels(kBlue), 2);
}

TEST_F(SpriteSetTest, AWideExternalPictureShowsItsMiddleAndAShortOneNothing) {
    std::vector<std::uint16_t> words(1024 * 768);
    words[144 * 1024 + 192] = kFileBlue;
    Bytes file(reinterpret_cast<std::uint8_t*>(words.data()),
               reinterpret_cast<std::uint8_t*>(words.data() + words.size()));
    write_whole_file("data\\wide.555", file);
    const auto picture = [&](int offset) {
        return TestImage(1024, 768).set(FIELD_EXTERNAL, 1).set(FIELD_DATA, offset + 1).set(FIELD_LENGTH, file.size());
    };
    load_test_set({.images = {picture(0), picture(2)}, .bitmap = "wide.bmp"});
    EXPECT_EQ(draw_sprite(kTestImage + 1, 0, 0), 0);
    EXPECT_EQ(draw_sprite(kTestImage, 33, 33), 640);
    EXPECT_EQ(pixel_at(0, 0), kBlue);

    draw_picture_window(kTestImage, {190, 140, 5000, 5000}, 630, 470);
    EXPECT_EQ(pixel_at(632, 474), kBlue);
}

// The record holds 1 + the offset of the pixels in their file, so 0 also starts at the top and below 0 there are none.
TEST_F(SpriteSetTest, AnExternalImageIsReadFromTheOffsetItsRecordGives) {
    const std::vector<std::uint16_t> words = {kFileBlue, kFileBlue, kFileBlue, kFileBlue};
    write_whole_file("data\\small.555", Bytes(reinterpret_cast<const std::uint8_t*>(words.data()),
                                              reinterpret_cast<const std::uint8_t*>(words.data() + words.size())));
    const auto picture = [](int data) {
        return TestImage(2, 2).set(FIELD_EXTERNAL, 1).set(FIELD_DATA, data).set(FIELD_LENGTH, 8);
    };
    for (const auto& [data, columns, pixels] : {std::tuple{1, 2, 4}, {0, 2, 4}, {-3, 0, 0}}) {
        SetUp();
        load_test_set({.images = {picture(data)}, .bitmap = "small.bmp"});
        EXPECT_EQ(draw_sprite(kTestImage, 10, 10), columns) << data;
        EXPECT_EQ(std::pair(count_pixels(kBlue), count_pixels(kRed)), std::pair(pixels, 0)) << data;
    }
}

// A slot that already holds its set is passed over like an empty one, so the sequence always comes to its end.
TEST_F(SpriteSetTest, TheRemainingSetsGoPastASlotThatIsFilledAlready) {
    ASSERT_TRUE(load_test_set({{plain_image(2, 2, kFileBlue)}}));
    std::array<std::string_view, kSpriteSlotCount> names{};
    names[kTestSlot] = names[kTestSlot + 1] = "Test";
    reset_sprite_manager();
    ASSERT_TRUE(load_sprite_set("Test", kTestSlot));
    EXPECT_TRUE(load_remaining_sprite_sets(names));
    EXPECT_EQ(sprite_image_size(kTestImage + kImagesPerSlot).width, 2);

    reset_sprite_manager();
    ASSERT_TRUE(load_sprite_sets_with_progress(true));  // the game's own sets again, for the tests that follow
}

TEST_F(SpriteSetTest, FramesStepByTheirSpeedClassAndAreClamped) {
    load_test_set({{plain_image(1, 1, 1).set(FIELD_FRAMES, 3).set(FIELD_DIRECTIONS, 8).set(FIELD_SPEED_CLASS, 2)}});
    EXPECT_EQ(sprite_group_frame_image(kTestGroup, 9, 9), kTestImage + 23);

    reset_animation_clocks();
    std::uint8_t counter = 200;
    std::vector<int> frames;
    for (const std::uint32_t time : {1000, 1039, 1040, 1079, 1080}) {
        step_animation_clocks(time);
        frames.push_back((sprite_group_advance_frame(kTestGroup, counter, 0) - kTestImage) / 8);
    }
    EXPECT_EQ(frames, (std::vector{1, 1, 2, 2, 0}));
}

}  // namespace
}  // namespace orvo
