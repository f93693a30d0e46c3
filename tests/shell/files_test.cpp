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
