#include <algorithm>

#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/shell/text/font.h"
#include "game/shell/text/text_field.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

using namespace std::string_view_literals;

class TextStore : public CityTest {
protected:
    void TearDown() override { load_text_files("Orvo_Text.eng", "Orvo_MM.eng"); }

    // Groups 0, 1... begin at the given offsets and have five texts each.
    static bool load_table(std::initializer_list<std::int32_t> offsets, std::string_view texts) {
        Bytes file(28);
        for (const std::int32_t offset : offsets) append_value(file, std::array<std::int32_t, 2>{offset, 5});
        file.resize(8028);
        file.insert(file.end(), texts.begin(), texts.end());
        write_whole_file("test.eng", file);
        return load_text_files("test.eng", "Orvo_MM.eng");
    }

    static std::string text(int group, int index) { return text_get(static_cast<TextGroup>(group), index); }

    ScratchRoots disk;
};

TEST_F(TextStore, AnEmptyTextShowsTheNextAndAControlByteHidesANul) {
    ASSERT_TRUE(load_table({0}, "A\0\0B\1\0b\0open"sv));
    EXPECT_EQ(text(0, 0), "A");
    EXPECT_EQ(text(0, 1), "B\1");
    EXPECT_EQ(text(0, 2), "B\1");
    EXPECT_EQ(text(0, 3), "open");
}

TEST_F(TextStore, WhatLiesOutsideTheFileIsEmptyAndCountedOnce) {
    ASSERT_TRUE(load_table({0, 9999, -4}, "A\0B\0"sv));
    const int before = missing_count();
    for (const auto& [group, index] : {std::pair{0, 4}, {0, 5}, {0, -1}, {1, 0}, {2, 1}, {1000, 0}, {-1, 0}, {0, 4}}) {
        EXPECT_EQ(text(group, index), "");
    }
    EXPECT_EQ(missing_count(), before + 7);
    EXPECT_STREQ(message_text_at(INT32_MAX), "");
    EXPECT_STREQ(message_body(1000), " ");
    EXPECT_STREQ(message_voice_file(1000), " ");
    EXPECT_STREQ(message_voice_file(-1), " ");
}

TEST_F(TextStore, AGroupCountsWhatItsDataHoldsHoweverLong) {
    constexpr int kLongGroup = 2500;
    std::string texts;
    for (int i = 0; i < kLongGroup; ++i) texts += "s" + std::to_string(i) + '\0';
    const auto last_three = static_cast<std::int32_t>(texts.rfind("s2497"));
    Bytes file(28);
    for (const auto& entry : {std::array<std::int32_t, 2>{0, kLongGroup},
                              {last_three, 1'000'000'000},
                              {0, -3},
                              {static_cast<std::int32_t>(texts.size()), 4}}) {
        append_value(file, entry);
    }
    file.resize(8028);
    file.insert(file.end(), texts.begin(), texts.end());
    write_whole_file("test.eng", file);
    ASSERT_TRUE(load_text_files("test.eng", "Orvo_MM.eng"));

    EXPECT_EQ(text_group_count(static_cast<TextGroup>(0)), kLongGroup);
    EXPECT_EQ(text(0, 2400), "s2400");
    // A count beyond the end of the data keeps the texts that are there.
    EXPECT_EQ(text_group_count(static_cast<TextGroup>(1)), 3);
    EXPECT_EQ(text(1, 2), "s2499");
    EXPECT_EQ(text_group_count(static_cast<TextGroup>(2)), 0);
    EXPECT_EQ(text_group_count(static_cast<TextGroup>(3)), 0);
}

TEST_F(TextStore, AFileShorterThanItsIndexIsRefused) {
    write_whole_file("short.eng", Bytes(8027));
    EXPECT_FALSE(load_text_files("short.eng", "Orvo_MM.eng"));
    EXPECT_FALSE(load_text_files("Orvo_Text.eng", "short.eng"));
}

using TextDrawing = CityTest;
constexpr int kBodyLine = 16;

TEST_F(TextDrawing, GapsAdvanceByASpaceAndControlBytesNotAtAll) {
    EXPECT_EQ(draw_text("", 0, 20, Font::Body), 6);
    const int plain = draw_text("Ab d", 0, 20, Font::Body);
    for (const char* same : {"Ab_d", "Ab#d", "Ab@d", "Ab \td"}) EXPECT_EQ(draw_text(same, 0, 20, Font::Body), plain);
    // The large font measures two pixels more for a space and one for a glyph, and the pen ends with a space.
    EXPECT_EQ(text_width("a b", Font::Large), draw_text("a b", 0, 20, Font::Large) - 8 + 2 + 2);
}

TEST_F(TextDrawing, AYearBeforeTheEraIsSetOffByOneBlankUnlessAListPullsItsEraCloser) {
    const int number = draw_text("800", 0, 20, Font::Body);
    const int era = draw_text_id(TextGroup::Eras, 0, 0, 20, Font::Body);
    const int padded = draw_text(" 800 ", 0, 20, Font::Body);
    EXPECT_EQ(draw_date(0, -800, 0, 20, Font::Body), number + era);
    EXPECT_EQ(draw_date(1, -800, 0, 20, Font::Body), padded - 8 + era);
    EXPECT_EQ(draw_date(2, -800, 0, 20, Font::Body), padded - 11 + era);
    const int era_after = draw_text_id(TextGroup::Eras, 1, 0, 20, Font::Body);
    EXPECT_EQ(draw_date(0, 12, 0, 20, Font::Body), era_after + draw_text("12", 0, 20, Font::Body));
}

TEST_F(TextDrawing, WrappingGivesAWordThatIsTooWideItsOwnLine) {
    const int one_word = text_width("www w", Font::Body);
    EXPECT_EQ(draw_text_wrapped("www www", 0, 20, one_word, Font::Body), 0);
    EXPECT_EQ(text_pen.height, 2 * kBodyLine);
    // The second line opens with the blank that separated the words.
    EXPECT_EQ(text_pen.max_line_width, draw_text(" www", 0, 20, Font::Body));
    EXPECT_EQ(draw_text_wrapped("www wwwwwwwwwwww www", 0, 20, one_word, Font::Body), 0);
    EXPECT_EQ(text_pen.height, 3 * kBodyLine);

    std::string endless;
    for (int i = 0; i < 100; ++i) endless += " www";
    EXPECT_EQ(draw_text_wrapped(endless, 0, 20, one_word, Font::Body), kTooManyLines);
}

// The lowest row of the back buffer that a text inks.
int lowest_inked_row(std::string_view text, Font font) {
    clear_back_buffer();
    draw_text(text, 20, 40, font);
    for (int y = screen_height - 1; y >= 0; --y) {
        const std::uint16_t* row = back_buffer + y * screen_width;
        if (std::any_of(row, row + screen_width, [](std::uint16_t pixel) { return pixel != 0; })) return y;
    }
    return -1;
}

// Letters with an accent above, small or capital, stand on the same line as those without, in every font.
TEST_F(TextDrawing, AccentedLettersStandOnTheLineOfThePlainOnes) {
    for (int font = 0; font < kFontCount; ++font) {
        const Font shown = static_cast<Font>(font);
        for (const auto& [plain, accented] :
             {std::pair{"u", "\xFC"}, {"i", "\xEF"}, {"n", "\xF1"}, {"e", "\xE9"}, {"U", "\xDC"}, {"A", "\xC1"}}) {
            EXPECT_EQ(lowest_inked_row(accented, shown), lowest_inked_row(plain, shown))
                << plain << " in font " << font;
        }
    }
}

class TextField : public CityTest {
protected:
    void edit(std::string_view text, int cursor, bool insert, bool restricted = true) {
        set_text(buffer, text);
        text_field_setup(FIELD_EDITOR_TEXT, buffer, sizeof buffer, 500, restricted, Font::Body);
        text_field_begin(FIELD_EDITOR_TEXT);
        text_insert_mode = insert;
        for (int i = 0; i < cursor; ++i) text_field_cursor_right();
    }

    std::string_view after_typing(std::string_view keys) {
        for (const char key : keys) text_field_type(key);
        return text_of(buffer);
    }

    char buffer[7] = {};
};

TEST_F(TextField, TypingCutsOrInsertsAndLeavesRoomForTheNul) {
    edit("abcd", 2, false);
    EXPECT_EQ(after_typing("x"), "abx");
    EXPECT_EQ(after_typing("123456"), "abx123");
    edit("abcd", 2, true);
    EXPECT_EQ(after_typing("xyz"), "abxycd");
    edit("", 0, false);
    EXPECT_EQ(after_typing("a.-\\/"), "a-");
    edit("", 0, false, false);
    EXPECT_EQ(after_typing("a.-\\/"), "a.-");
}

TEST_F(TextField, EditingKeysStopAtTheEnds) {
    edit("abc", 0, false);
    text_field_backspace();
    text_field_delete();
    EXPECT_EQ(text_of(buffer), "bc");
    edit("abc", 9, false);
    text_field_delete();
    text_field_backspace();
    EXPECT_EQ(text_of(buffer), "ab");
}

TEST_F(TextField, TheCursorIsFoundWhileItsTextIsDrawn) {
    edit("abc", 2, false);
    draw_text(buffer, 50, 50, Font::Body);
    EXPECT_EQ(text_pen.cursor_x, text_width("ab", Font::Body));
    EXPECT_EQ(text_pen.cursor_width, text_width("c", Font::Body));
}

TEST_F(TextField, BeginningCountsAtMostOnePastTheLongestText) {
    set_text(buffer, "abcdef");
    for (const auto& [max_length, counted] : {std::pair{3, 4}, {6, 6}, {0, 1}, {-2, 0}}) {
        text_field_setup(FIELD_EDITOR_TEXT, buffer, max_length, 500, false, Font::Body);
        EXPECT_EQ(text_field_begin(FIELD_EDITOR_TEXT), counted) << max_length;
    }
}

TEST_F(TextField, OnlyItsOwnScreenEditsIt) {
    edit("abc", 1, false);
    current_screen = ScreenId::Advisors;
    text_field_backspace();
    EXPECT_EQ(after_typing("p"), "abc");
}

}  // namespace
}  // namespace orvo
