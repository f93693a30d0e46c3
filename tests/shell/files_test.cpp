#include "game/shell/base/files.h"

#include <gmock/gmock.h>

#include <climits>

#include "game/shell/base/bmp.h"
#include "game/shell/base/display.h"
#include "game/shell/base/file_list.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/scenario_start.h"
#include "platform/headless/headless.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

using platform::DialogAnswer;
using testing::ElementsAre;
using testing::HasSubstr;

class Files : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        platform::headless::set_dialog_responder([this](auto, std::string_view text, auto) {
            boxes.emplace_back(text);
            return answer;
        });
    }

    void TearDown() override { platform::headless::set_dialog_responder(nullptr); }

    ScratchRoots disk;
    std::vector<std::string> boxes;
    DialogAnswer answer = DialogAnswer::Cancel;
};

TEST_F(Files, AFileLargerThanItsBufferIsRefused) {
    disk.put("home/five", "12345");
    Bytes buffer(4);
    EXPECT_FALSE(read_whole_file("five", buffer));
    EXPECT_EQ(buffer, Bytes(4));
    EXPECT_TRUE(std::ranges::equal(read_file_from_offset("five", 3).bytes, Bytes{'4', '5'}));
    EXPECT_TRUE(read_file_from_offset("five", 6).bytes.empty());
}

TEST_F(Files, TheDiscIsAskedForLastAndOnlyOnce) {
    disk.put("disc/555/far.555", "abc");
    Bytes buffer(2);
    EXPECT_EQ(read_file_slice("far.555", buffer, 1), 2);
    EXPECT_THAT(boxes, ElementsAre());
    EXPECT_EQ(read_file_slice("100%n.555", buffer, 0), 0);
    EXPECT_EQ(read_file_slice("100%n.555", buffer, 0), 0);
    EXPECT_THAT(boxes, ElementsAre(HasSubstr("100%n.555")));
}

TEST_F(Files, OnlySlicesAndReadsFromAnOffsetLookForAnyKindOnTheDisc) {
    disk.put("disc/notes.txt", "disc");
    disk.put("disc/voice.wav", "wave");
    Bytes buffer(4);
    EXPECT_FALSE(read_whole_file("notes.txt", buffer));
    EXPECT_FALSE(read_whole_file("voice.wav", buffer));
    EXPECT_EQ(file_length("voice.wav"), 0);
    EXPECT_FALSE(file_exists_with_disc_fallback("notes.txt"));
    EXPECT_TRUE(file_exists_with_disc_fallback("voice.wav"));
    EXPECT_EQ(read_file_slice("notes.txt", buffer, 0), 4);
    EXPECT_EQ(buffer, (Bytes{'d', 'i', 's', 'c'}));
    EXPECT_TRUE(std::ranges::equal(read_file_from_offset("notes.txt", 2).bytes, Bytes{'s', 'c'}));
    EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(Files, ASliceThatYieldsNothingHandsOnToTheNextPlace) {
    disk.put("home/hollow.555", "");
    disk.put("home/555/hollow.555", "pic");
    disk.put("home/short.555", "ab");
    disk.put("disc/short.555", "abcd");
    Bytes buffer(2);
    EXPECT_EQ(read_file_slice("hollow.555", buffer, 0), 2);
    EXPECT_EQ(buffer, (Bytes{'p', 'i'}));
    EXPECT_EQ(read_file_slice("short.555", buffer, 2), 2);
    EXPECT_EQ(buffer, (Bytes{'c', 'd'}));
    // Found everywhere but empty at that offset: nothing is read, and the disc is not asked for.
    EXPECT_EQ(read_file_slice("short.555", buffer, 4), 0);
    EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(Files, APackIsListedUnlessAFolderHasItsWholeName) {
    for (const char* name : {"Abc/x", "Abc.pak", "Ab.PAK", "notes.txt"}) disk.put(std::string("home/adv/") + name, "");
    FileList list;
    EXPECT_TRUE(adventure_list_fill(list, "adv\\*.*"));
    EXPECT_THAT(list.names, ElementsAre("Abc", "Ab.PAK"));
}

TEST_F(Files, AScreenshotIsABottomUpBmp) {
    clear_back_buffer();
    back_buffer[(screen_height - 1) * screen_width] = 0xF81F;
    ASSERT_TRUE(save_screenshot_bmp("shot.bmp"));
    const Bytes file = *read_file("shot.bmp");
    EXPECT_EQ(std::ssize(file), 54 + screen_width * screen_height * 3);
    ASSERT_EQ(bmp_pixel_offset(file), 54u);
    EXPECT_EQ(Bytes(&file[54], &file[58]), (Bytes{0xF8, 0, 0xF8, 0}));
}

TEST_F(Files, AScreenshotThatCannotBeWrittenIsReported) {
    disk.put("home/taken", "a file, not a folder");
    EXPECT_FALSE(save_screenshot_bmp("taken\\shot.bmp"));
}

// An 8-bit picture of 3 x 2 pixels with the image size given.
Bytes small_bmp(std::uint32_t image_size, std::string_view pixels) {
    Bytes file(54);
    const auto put = [&file](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) file[at + byte] = value >> 8 * byte & 0xFF;
    };
    file[0] = 'B';
    file[1] = 'M';
    put(10, 54);
    put(14, 40);
    put(18, 3);
    put(22, 2);
    put(34, image_size);
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

TEST_F(Files, FlippingABmpTakesItsRowsFromTheImageSize) {
    Bytes file = small_bmp(12, "abcXYZdefUVW");
    ASSERT_TRUE(flip_bmp_rows(file));
    EXPECT_EQ(std::string(file.begin() + 54, file.end()), "defUVWabcXYZ");
    for (const std::uint32_t damaged : {4u, 14u, 0u}) {
        Bytes refused = small_bmp(damaged, "abcXYZdefUVW");
        EXPECT_FALSE(flip_bmp_rows(refused)) << damaged;
    }
}

TEST_F(Files, AModelWithTooFewRecordsLoadsOnlyIfThePlayerAgrees) {
    disk.put("home/Model/Tax_Sentiment_Model.txt", "rates { 1, -2, 3, 4, 5, }\n{ 6, 7, 8,");
    const TaxSentimentModel before = tax_sentiment_model;
    answer = DialogAnswer::No;
    EXPECT_FALSE(load_tax_sentiment_model());
    EXPECT_THAT(boxes, ElementsAre(HasSubstr("incorrect no of lines (2), expected 7")));

    answer = DialogAnswer::Yes;
    ASSERT_TRUE(load_tax_sentiment_model());
    EXPECT_THAT(tax_sentiment_model[0].items, ElementsAre(1, -2, 3, 4, 5, 6));
    EXPECT_EQ(tax_sentiment_model[1][0], before[1][0]);
}

TEST_F(Files, AModelLongerThanTheScratchBufferIsNotRead) {
    std::string file;
    for (int row = 0; row < 7; ++row) file += "{ 1, 2, 3, 4, 5, 6, }\n";
    disk.put("home/Model/Tax_Sentiment_Model.txt", file + std::string(scratch_buffer().size() - file.size(), ' '));
    answer = DialogAnswer::No;
    EXPECT_TRUE(load_tax_sentiment_model());
    disk.put("home/Model/Tax_Sentiment_Model.txt", file + std::string(scratch_buffer().size() - file.size() + 1, ' '));
    EXPECT_FALSE(load_tax_sentiment_model());
    EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(Files, TheMapSheetIsDrawnOnlyWhenItFitsItsBuffer) {
    // A sheet of 1000 x 1000 pixels after a 54-byte header, and one a byte larger than the sheet buffer.
    constexpr std::size_t kPixels = 54;
    for (const std::size_t size : {kPixels + 1000 * 1000, std::size_t{1'500'001}}) {
        Bytes sheet(size);
        sheet[0] = 'B';
        sheet[1] = 'M';
        sheet[10] = kPixels;
        write_whole_file("Orvomaps.bmp", sheet);
        write_map_sheet_thumbnail(0);
        const Bytes after = *read_file("Orvomaps.bmp");
        EXPECT_EQ(after == sheet, size > 1'500'000) << size;
    }
}

TEST(Strings, NumbersAndNames) {
    EXPECT_EQ(format_int(INT_MIN), "-2147483648");
    EXPECT_EQ(format_int(1'000'000'000, true), "+1000000000");
    EXPECT_EQ(parse_int("-1234567890"), -12345678);
    EXPECT_EQ(substitute("%d %s %s", "x"), "%d x %s");
    EXPECT_EQ(replace_file_extension("a.b\\name.old", "map"), "a.b\\name.map");
    EXPECT_EQ(strip_file_extension("one.two.sav"), "one");
}

}  // namespace
}  // namespace orvo
