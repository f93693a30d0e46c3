#include "game/ui/messages/rich_text.h"

#include <string>

#include "game/render/sprites/sprite_set.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/text/font.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class RichTextTest : public CityTest {
protected:
    static RichText drawn(std::string_view text, int width = 400, RichText view = {}) {
        layout_rich_text(view, text, 10, 10, width, false);
        return view;
    }

    static std::string repeated(std::string_view piece, int times) {
        std::string text;
        while (times-- > 0) text += piece;
        return text;
    }
};

TEST_F(RichTextTest, MarkupAndLongWordsTakeTheirLines) {
    const int picture_rows = sprite_image_size(message_picture_image(1)).height / kRichLineHeight;
    ASSERT_GT(picture_rows, 1);
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"one two", 1},
        {"one @L@Ltwo@Pthree", 4},
        {"before " + std::string(3000, 'w') + " after", 3},
        {"@G1", 1 + picture_rows},
        {"one@Ltwo@G1three", 2 + 1 + picture_rows + 1},
        {"one@G0two@G999three@G99999999999999four", 4},
        {"@ @@ trailing @", 1},
        {repeated("x@L", 2000), kMaxRichLines},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(drawn(text).line_count, lines) << text.substr(0, 40);
}

// A picture takes a line for every whole 16 pixels of its height, and at least one, so that a short one keeps clear of
// the line under it.
TEST_F(RichTextTest, APictureTakesAtLeastOneLine) {
    ImageRecord* picture = find_image(message_picture_image(1));
    ASSERT_NE(picture, nullptr);
    const int height = picture->height;
    for (const auto& [picture_height, picture_lines] :
         {std::pair(1, 1), std::pair(15, 1), std::pair(16, 1), std::pair(31, 1), std::pair(32, 2)}) {
        picture->height = picture_height;
        EXPECT_EQ(drawn("one@G1three").line_count, 1 + picture_lines + 1) << picture_height;
    }
    picture->height = height;
}

TEST_F(RichTextTest, LinksStayInsideTheWidthAndOnlyFiftyAreLive) {
    const RichText view = drawn(repeated("@7two_words, ", 60));
    ASSERT_EQ(view.links.size(), 50u);
    for (const Link& link : view.links) EXPECT_LE(link.area.x + link.area.width, 10 + 400 + 3);
}

// Measuring records the links where drawing puts them.
TEST_F(RichTextTest, OnlyVisibleLinksToRealTypesAreRecorded) {
    for (const bool measure : {false, true}) {
        RichText view;
        view.first_line = 1;
        view.visible_lines = 2;
        layout_rich_text(view, "@1above@L@1000none @99999999999999none@P@999last@L@4below", 10, 10, 400, measure);
        ASSERT_EQ(view.links.size(), 1u) << measure;
        EXPECT_EQ(view.links[0].target, 999);
        EXPECT_EQ(view.links[0].area.x, 10 + 50 - 2);
        EXPECT_EQ(view.links[0].area.y, 10 + 16 - 1);
    }
}

// In running text a glyph advances by its width, two pixels more in the smallest font, and a blank by 6; a link's box
// reaches 2 pixels past its word on either side.
TEST_F(RichTextTest, GlyphsAdvanceByTheirWidthsWithTheSmallestFontsWiderGap) {
    for (const auto& [font, gap] : {std::pair(Font::Plain, 2), std::pair(Font::Body, 0)}) {
        const auto advance = [font, gap](char character) {
            return sprite_image_size(glyph_image(character, font)).width + gap;
        };
        constexpr int kBlank = 6;
        RichText view;
        view.font = font;
        view = drawn("ab @3cd", 400, view);
        ASSERT_EQ(view.links.size(), 1u);
        const int word_start = 10 + advance('a') + advance('b') + kBlank;
        const int word_end = word_start + advance('c') + advance('d');
        EXPECT_EQ(view.links[0].area.x, word_start - 2) << static_cast<int>(font);
        EXPECT_EQ(view.links[0].area.x + view.links[0].area.width - 1, word_end + 2) << static_cast<int>(font);
    }
}

}  // namespace
}  // namespace orvo
