#include <algorithm>

#include "game/economy/building_types.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/people/sentiment.h"
#include "game/economy/storage/food.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class Messages : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        reset_city_messages();
        layout_popup_messages();
        popup_showing = false;
        settings.popup_messages_on = 1;
        settings.message_category_modes.fill(static_cast<int>(MessageDisplay::Full));
    }

    void TearDown() override { settings.message_category_modes.fill(static_cast<int>(MessageDisplay::Full)); }

    static void post(int value) { post_city_message(MESSAGE_GENERAL, value, 0, nullptr); }

    static std::vector<int> take_advice() {
        std::vector<int> shown;
        for (const PopupSlot& slot : popup_slots) {
            if (slot.used) shown.push_back(slot.text_id);
        }
        layout_popup_messages();
        popup_showing = false;
        return shown;
    }
};

TEST_F(Messages, AFullLogTakesNoMoreUntilOneIsDeleted) {
    for (int value = 0; value <= kMaxCityMessages; ++value) post(value);
    EXPECT_EQ(message_log.count, kMaxCityMessages);
    EXPECT_EQ(message_log.entries[0].value, 999);

    message_log.selected = 500;
    delete_message(10);
    EXPECT_EQ(message_log.entries[message_log.selected].value, 499);
    post(7777);
    EXPECT_EQ(message_log.entries[0].value, 7777);
    EXPECT_EQ(message_log.entries[message_log.selected].value, 499);
}

TEST_F(Messages, TheOrderSurvivesTheWrapOfTheSequenceNumbers) {
    message_log.sequence_counter = 32766;
    for (int value = 0; value < 4; ++value) post(value);
    sort_city_messages();
    for (int index = 0; index < 4; ++index) EXPECT_EQ(message_log.entries[index].value, 3 - index);
}

TEST_F(Messages, EvenTheFirstMessageOpensWhenThePlayerIsBackInTheCity) {
    current_screen = ScreenId::WorldMap;
    post_urgent_message(MESSAGE_GENERAL, 0, 0, {});
    open_queued_messages();
    EXPECT_FALSE(message_log.entries[0].read);
    current_screen = ScreenId::City;
    open_queued_messages();
    EXPECT_TRUE(message_log.entries[0].read);
}

TEST_F(Messages, QueuedMessagesOpenFiveFramesApart) {
    constexpr int kDelay = 5;
    current_screen = ScreenId::WorldMap;
    post_urgent_message(MESSAGE_GENERAL, 1, 0, {});
    post_urgent_message(MESSAGE_GENERAL, 2, 0, {});
    current_screen = ScreenId::City;
    const CityMessage& first = message_log.entries[1];
    const CityMessage& second = message_log.entries[0];
    ASSERT_EQ(first.value, 1);
    open_queued_messages();
    EXPECT_TRUE(first.read);
    for (int frame = 0; frame < kDelay; ++frame) {
        current_screen = ScreenId::City;  // the player closes the window at once
        open_queued_messages();
        EXPECT_FALSE(second.read) << frame;
    }
    current_screen = ScreenId::City;
    open_queued_messages();
    EXPECT_TRUE(second.read);
}

TEST_F(Messages, DeletingTheReadOnesKeepsTheUnreadInTheirOrder) {
    for (int value = 1; value <= 4; ++value) post(value);
    for (const int index : {0, 2}) message_log.entries[index].read = 1;
    delete_read_messages();
    ASSERT_EQ(message_log.count, 2);
    EXPECT_EQ(message_log.entries[0].value, 3);
    EXPECT_EQ(message_log.entries[1].value, 1);
}

TEST_F(Messages, MildUnrestIsToldOnlyWhenItIsNew) {
    struct Case {
        int previous, now;
        std::vector<int> advice;
    };
    const Case cases[] = {
        {137, 137, {169}}, {140, 140, {172}}, {0, 142, {174}}, {141, 142, {174}},
        {142, 142, {}},    {141, 141, {}},    {0, 136, {}},
    };
    for (const Case& c : cases) {
        city.housing_rating_class = c.now;
        advise_city_event(c.previous);
        EXPECT_EQ(take_advice(), c.advice) << c.previous << " " << c.now;
    }
}

TEST_F(Messages, AnOfferInAMutedCategoryIsPutOffUnseen) {
    settings.message_category_modes.fill(static_cast<int>(MessageDisplay::LogOnly));
    const auto muted = std::ranges::find_if(phrase_categories.of_phrase, [](int category) { return category < 19; });
    const int phrase = static_cast<int>(muted - phrase_categories.of_phrase.begin());
    ScenarioEvent& gift = *add_runtime_event(EVENT_GIFT);
    gift.state = OFFER_MADE;
    MessageContext context = phrase_context(phrase, phrase);
    context.event_index = gift.index;
    context.reply_flags = 0b11;

    post_urgent_message(MESSAGE_GENERAL, 0, 0, context);
    EXPECT_EQ(gift.state, OFFER_POSTPONED);
    EXPECT_EQ(message_log.entries[0].context.reply_flags, 0);
    EXPECT_FALSE(message_log.entries[0].read);

    for (const int unsound : {-1, 3477}) {
        context.announcement_phrase = unsound;
        EXPECT_EQ(message_display_mode(&context), MessageDisplay::Full);
    }
}

// A message that is logged or only summed up keeps no reply button, also when it settles nothing: without a linked
// event, and for the tribute whose last reply its poster answers itself.
TEST_F(Messages, AMutedMessageOffersNoReplies) {
    const auto muted = std::ranges::find_if(phrase_categories.of_phrase, [](int category) { return category < 19; });
    const int phrase = static_cast<int>(muted - phrase_categories.of_phrase.begin());
    ScenarioEvent& tribute = *add_runtime_event(EVENT_TRIBUTE_PAID);
    struct Case {
        MessageDisplay mode;
        int event_index, replies;
        int tribute_after;
    };
    const Case cases[] = {
        {MessageDisplay::LogOnly, -1, 0b111000000, OFFER_MADE},
        {MessageDisplay::Summary, -1, 0b111000011, OFFER_MADE},
        {MessageDisplay::LogOnly, tribute.index, 0b100, OFFER_MADE},
        {MessageDisplay::Summary, tribute.index, 0b101, OFFER_MADE},
        {MessageDisplay::Summary, tribute.index, 0b001, OFFER_POSTPONED},
    };
    for (const Case& c : cases) {
        settings.message_category_modes.fill(static_cast<int>(c.mode));
        tribute.state = OFFER_MADE;
        MessageContext context = phrase_context(phrase, phrase);
        context.event_index = static_cast<int16_t>(c.event_index);
        context.reply_flags = static_cast<int16_t>(c.replies);
        EXPECT_EQ(message_display_mode(&context), c.mode) << c.replies;
        EXPECT_EQ(context.reply_flags, 0) << c.replies;
        EXPECT_EQ(tribute.state, c.tribute_after) << c.replies;
    }
}

TEST_F(Messages, FiveBarsShowAHundredBytesEach) {
    for (int bar = 0; bar < 6; ++bar) show_popup_text(std::string(150, static_cast<char>('a' + bar)));
    EXPECT_EQ(popup_slots.back().text, std::string(100, 'e'));
}

TEST_F(Messages, ANewWorkshopIsToldWhatItLacks) {
    advise_on_construction(BUILD_OIL_PRESS, 50, 50, 2);
    const std::vector<int> shown = take_advice();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), ADVICE_PRESS_NEEDS_OLIVES);
    EXPECT_EQ(shown.back(), ADVICE_NEEDS_ROAD);
    advise_on_construction(BUILD_DORIC_COLUMN, 50, 50, 1);
    EXPECT_TRUE(take_advice().empty());
}

TEST_F(Messages, ANewCitysFirstMoodIsNoNews) {
    city_state_reset();
    take_advice();
    sentiment_update();
    ASSERT_EQ(city.sentiment / 10, 6);
    EXPECT_TRUE(take_advice().empty());
}

TEST_F(Messages, EveryChangeOfPopularityHasItsText) {
    city.population = 1000;
    for (int sentiment = 0; sentiment <= 100; sentiment += 5) {
        for (int complaint = COMPLAINT_NONE; complaint <= COMPLAINT_MILITARY; ++complaint) {
            for (const int before : {sentiment - 10, sentiment + 10}) {
                if (before < 0 || before > 100) continue;
                city.sentiment = sentiment;
                city.sentiment_shown = before;
                city.main_complaint = static_cast<Complaint>(complaint);
                advise_rating_change();
                const std::string_view text = text_get(TextGroup::Advice, take_advice().at(0));
                EXPECT_GT(text.size(), 10u) << sentiment << " from " << before;
                // Only food is short in this empty city, so nothing else may be blamed.
                EXPECT_EQ(text.find("because") != text.npos, text.find("food") != text.npos) << text;
            }
        }
    }
}

TEST_F(Messages, ANewHouseHearsOfLowFoodAtEightyFivePercentOrLess) {
    // One fishing wharf brings its catch of last month; the city needs a thousand a month.
    city.population = 500;
    scenario.no_food_needed = 0;
    good_producers[GOOD_FISH] = 1;
    city.gatherers_last_month.fishing_wharves = 1;
    city.food_needed_per_month = 1000;
    const struct {
        int catch_, needed;
        bool told;
    } cases[] = {{850, 1000, true}, {851, 1000, false}, {859, 1000, false}, {900, 0, true}, {900, 1000, false}};
    for (const auto& c : cases) {
        city.food_last_month.fish = c.catch_;
        city.food_needed_per_month = c.needed;
        ASSERT_EQ(compute_goods_figures(), c.catch_);
        advise_house_supply(BUILD_HOUSE1);
        EXPECT_EQ(take_advice(), c.told ? std::vector<int>{ADVICE_FOOD_PRODUCTION_LOW} : std::vector<int>{})
            << c.catch_ << " of " << c.needed;
    }
    good_producers[GOOD_FISH] = 0;
}

}  // namespace
}  // namespace orvo
