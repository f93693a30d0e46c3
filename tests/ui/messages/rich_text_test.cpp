#include "game/ui/messages/rich_text.h"

#include <string>

#include "game/shell/base/sprite_groups.h"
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

}  // namespace
}  // namespace orvo
