#include <string>

#include "game/scenario/phrases/phrase_store.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/city_history.h"
#include "game/shell/base/missing.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/side_panel/message_ticker.h"
#include "tests/scenario/world_test.h"

namespace orvo {
namespace {

TEST(PhraseFile, FollowsItsGrammar) {
    struct Case {
        std::string_view file;
        const char* text;
    };
    const Case cases[] = {
        {"", nullptr},
        {"phrase_OUT_of_money ; why\r\n \"a;\r\nb\"", "a;\r\nb"},
        {"PHRASE_out_of_money \"a\\  \r\nb\\c\"", "ab\\c"},
        {"PHRASE_unknown \"x y\" PHRASE_out_of_money \"a\" PHRASE_out_of_money \"b\"", "b"},
        {"PHRASE_out_of_money\"a\"", nullptr},
        {"PHRASE_out_of_money \"a\" PHRASE_weakness 7", nullptr},
        {"PHRASE_out_of_money \"cut", "cut"},
    };
    for (const Case& c : cases) {
        PhraseStore store;
        store.parse(c.file);
        EXPECT_STREQ(store.text(PHRASE_out_of_money), c.text) << c.file;
        EXPECT_EQ(store.text(kPhraseCount), nullptr);
    }
}

TEST(PhraseTable, LeadsFromFullToCondensedPhrases) {
    for (const auto& [full, condensed] :
         {std::pair{8, 52}, {852, 855}, {3251, 3263}, {1861, 1865}, {0, -1}, {52, -1}, {3477, -1}}) {
        EXPECT_EQ(map_message_to_phrase(full), condensed);
    }
}

TEST(CategoriesFile, FillsForwardAndRefusesABadHeader) {
    const PhraseCategories before = phrase_categories;
    std::string header;
    for (int i = 0; i < kMessageCategories; ++i) header += std::to_string(i) + ",1 ; shown\n";
    // An unknown name and a line without its comma are skipped alone; the line after them keeps its category.
    const std::string lines = std::string(PhraseStore::name(100)) + ",3\nPHRASE_none,9\n" + PhraseStore::name(150) +
                              " 4\n" + PhraseStore::name(200) + ", 25";
    ASSERT_TRUE(parse_message_categories(header + lines));
    for (const auto& [phrase, category] : {std::pair{99, 0}, {100, 3}, {199, 3}, {3476, 19}}) {
        EXPECT_EQ(phrase_categories.of_phrase[phrase], category);
    }
    std::string tab_before_comma = header;
    EXPECT_FALSE(parse_message_categories(tab_before_comma.replace(tab_before_comma.find("3,"), 2, "3\t,")));
    EXPECT_FALSE(parse_message_categories(header.replace(header.find("7,"), 1, "8")));
    phrase_categories = before;
}

using Tokens = WorldTest;

TEST_F(Tokens, MatchByTheirBeginningAndStopAtAnUnknownOne) {
    MessageContext context = phrase_context(kNoPhrase, kNoPhrase, PHRASE_gift_received_money_reason);
    context.city = ALLY, context.amount = 5, context.amount_granted = 3;
    context.reason_city = RIVAL, context.reason_amount = 9, context.reason_item = ITEM_MONEY;
    const std::pair<const char*, const char*> cases[] = {
        {"[CITY] [amount] [amount_granted]", "Sparta 5 3"},
        {"[]!", "Greetings!"},
        {"a [nonsense] b", "a "},
        {"a [amount", "a "},
        {"[reason_phrase] [amount]", "You sent Thebes a gift of 9 drachmas. 5"},
        {"<[rival_city_name]>", "<>"},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(substitute_text_tokens_with(text, context), result);

    world_cities[ALLY].picture = 256;  // damaged: no people of that picture
    EXPECT_EQ(substitute_text_tokens_with("[nationality]", context), "");
    world_cities[HOME].used = 0;
    EXPECT_EQ(substitute_text_tokens("[players_city_adjective]"), "");
    context.reason_phrase = PHRASE_trade_resumed_initial_announcement;  // which asks for the reason itself
    EXPECT_EQ(substitute_text_tokens_with("[reason_phrase]", context),
              "The merchants of Thebes are on their way to you again. ");
}

TEST_F(Tokens, AHistoryTextNamesTheOtherCityOfItsEntry) {
    CityHistoryEntry entry{};
    entry.phrase = static_cast<std::int16_t>(PhraseStore::find("PHRASE_general_request_too_late_history_D"));
    entry.city = ALLY;
    for (const auto& [other, told] : {std::pair<int, const char*>{RIVAL, "You were late to help Thebes"},
                                      {kHistoryNone, "You were late to help "}}) {
        entry.other_city = static_cast<std::uint8_t>(other);
        EXPECT_EQ(get_history_text(entry), told);
    }
}

TEST_F(Tokens, AFullBufferIsStillClosed) {
    char buffer[4];
    EXPECT_TRUE(expand_tokens("abc", buffer));
    EXPECT_FALSE(expand_tokens("wxyz", buffer));
    EXPECT_STREQ(buffer, "wxy");
}

TEST_F(Tokens, EveryPhraseHasATextThatExpandsWholeInItsRoom) {
    const int missing = missing_count();
    ScenarioEvent& event = schedule(EVENT_REQUEST, 0, ALLY, GOOD_OIL, 32000);
    event.rival_city = RIVAL;
    post_city_message(MESSAGE_GENERAL, 0, 0, nullptr);
    last_message() = event_message_context(event, kNoPhrase, kNoPhrase, PHRASE_general_request_too_late_reason_P);
    message_log.selected = 0;
    for (int id = 0; id < kPhraseCount; ++id) {
        const std::string_view name = PhraseStore::name(id);
        ASSERT_NE(phrase_store.text(id), nullptr) << name;
        const auto holds = [&](const char* part) { return name.find(part) != name.npos; };
        char buffer[kLongTextSize];
        const bool is_short = holds("title") || holds("reason") || holds("CONDENSED") || holds("history");
        EXPECT_TRUE(expand_tokens(phrase_store.text(id), std::span(buffer, is_short ? kShortTextSize : kLongTextSize)))
            << name;
        EXPECT_NE(buffer[0], '\0') << name;
    }
    EXPECT_EQ(missing_count(), missing);
}

TEST_F(Tokens, EverySummaryFitsTheSidePanelsTicker) {
    ScenarioEvent& event = schedule(EVENT_REQUEST, 0, ALLY, GOOD_OIL, 32000);
    event.rival_city = RIVAL;
    post_city_message(MESSAGE_GENERAL, 0, 0, nullptr);
    last_message() = event_message_context(event, kNoPhrase, kNoPhrase, PHRASE_general_request_too_late_reason_P);
    message_log.selected = 0;
    draw_text("", 0, 0, Font::Panel);
    const int room = kMessageTickerLines * text_pen.line_height + (kMessageTickerLines - 1) * 5;
    for (int id = 0; id < kPhraseCount; ++id) {
        const std::string_view name = PhraseStore::name(id);
        if (name.find("CONDENSED") == name.npos) continue;
        char buffer[kLongTextSize];
        expand_tokens(phrase_store.text(id), std::span(buffer, kShortTextSize));
        draw_text_wrapped(buffer, 0, 0, kMessageTickerTextWidth, Font::Panel);
        EXPECT_LE(text_pen.height - 5, room) << name << ": " << buffer;
    }
}

}  // namespace
}  // namespace orvo
