#include <set>
#include <tuple>

#include "game/economy/storage/storage.h"
#include "game/economy/trade/traders.h"
#include "game/map/map_geometry.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/offers.h"
#include "game/scenario/events/request_outcomes.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/dealings.h"
#include "game/scenario/world/world_armies.h"
#include "game/scenario/world/world_passes.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/saved_games.h"
#include "game/ui/advisors/request_dialog.h"
#include "game/ui/kit/message_box.h"
#include "tests/scenario/world_test.h"

namespace orvo {
namespace {

class Events : public WorldTest {
protected:
    static ScenarioEvent& ask_for_money(int months) { return schedule(EVENT_REQUEST, months, ALLY, ITEM_MONEY, 1000); }

    static ScenarioEvent& make_template(EventKind kind, int delay, int place, int item, int amount) {
        ScenarioEvent& event = schedule(kind, 0, place, item, amount);
        event.flags = EVENT_FLAG_TRIGGERED_ONLY;
        event.year_spec = ValueSpec::single(event.year_offset = delay);
        return event;
    }
};

TEST_F(Events, TheListFillsUpAndThenReusesFinishedRecordsCleanly) {
    while (add_event(true)) continue;
    EXPECT_EQ(event_list.count, 120);
    while (add_runtime_event(EVENT_GIFT)) continue;
    EXPECT_EQ(event_list.count, 140);

    ScenarioEvent& old = event_list.events[130];
    old.type = old.loot_item = old.link_late = 7;
    finish_event(old);
    EXPECT_EQ(add_event(), nullptr) << "an event of this month is kept";
    ++calendar.month;
    ASSERT_EQ(add_event(), &old);
    EXPECT_EQ(std::tuple(old.index, old.state, old.type, old.loot_item, old.link_late), std::tuple(130, 0, 0, 0, -1));
}

TEST_F(Events, RemovingOneMendsLinksAndGoals) {
    for (int i = 0; i < 4; ++i) add_event(true);
    goal_list.count = 1;
    goal_list.goals[0].kind = GOAL_QUEST;
    goal_list.goals[0].p1 = add_goal_event_kind4();
    ScenarioEvent& first = event_list.events[0];
    first.link_comply = 4, first.link_late = 3, first.link_refused = 2;

    EXPECT_FALSE(remove_event(4, false));
    ASSERT_TRUE(remove_event(3, false));
    EXPECT_EQ(std::tuple(first.link_comply, first.link_late, first.link_refused), std::tuple(3, -1, 2));
    EXPECT_EQ(goal_list.goals[0].p1, 3);
}

TEST_F(Events, RangesNeverGiveTheirTopAndListsOnlyTheirValues) {
    ScenarioEvent& event = *add_event(true);
    event.subtype_spec = {4, 9, -1};
    event.year_spec = ValueSpec::range(7, 7);
    std::set<int> amounts, subtypes;
    for (int i = 0; i < 200; ++i) {
        prepare_event(event);
        amounts.insert(event.amount);
        subtypes.insert(event.subtype);
    }
    EXPECT_EQ(amounts, (std::set{5, 6, 7, 8, 9}));
    EXPECT_EQ(subtypes, (std::set{4, 9}));
    EXPECT_EQ(event.year_offset, 7);
}

TEST_F(Events, ARepeatForgetsWhatItsLastRunLeftInItsFlags) {
    ScenarioEvent& event = *add_event(true);
    event.flags = EVENT_FLAG_REPEATING | EVENT_FLAG_DONE | EVENT_FLAG_REVEALED | EVENT_FLAG_ORACLE_POSTED |
                  EVENT_FLAG_ARMY_LATE | EVENT_FLAG_ARMY_IN_TIME | EVENT_FLAG_GOOD_OUTCOME | EVENT_FLAG_ARMY_ARRIVED |
                  EVENT_FLAG_TROOPS_LENT | EVENT_FLAG_POSTPONED | EVENT_FLAG_RAID | EVENT_FLAG_WEAKNESS;
    prepare_event(event);
    EXPECT_EQ(event.flags, EVENT_FLAG_REPEATING | EVENT_FLAG_RAID | EVENT_FLAG_WEAKNESS);
    EXPECT_EQ(event_kind_info(EVENT_MARKER_10).choice_text_group, TextGroup::None);
}

TEST_F(Events, TheEditorsLineShowsDateAmountAndChoices) {
    ScenarioEvent& gift = schedule(EVENT_GIFT, 15, ALLY);
    gift.subtype_spec = {GOOD_MARBLE, GOOD_WINE, -1};
    gift.amount_spec = ValueSpec::range(4, 8);
    EXPECT_EQ(describe_event(gift), "+3 +1 4-8 Marble/Wine");
    ScenarioEvent& quest = gift;
    quest.kind = EVENT_GOD_QUEST;
    quest.flags = EVENT_FLAG_END_OF_MISSION;
    quest.amount_spec = ValueSpec::single(6);
    quest.subtype_spec = {ITEM_TROOPS, ITEM_HERO, -1};
    const std::string troops = text_get(TextGroup::Goods, ITEM_TROOPS), hero = text_get(TextGroup::Goods, ITEM_HERO);
    EXPECT_EQ(describe_event(quest), " *  " + troops + "/" + hero) << "a quest's line has no amount";
}

TEST_F(Events, AnIgnoredRequestIsAnnouncedFallsOverdueAndFails) {
    ScenarioEvent& request = ask_for_money(3);
    request.link_refused = make_template(EVENT_PRICE_RISE, 0, 0, GOOD_WINE, 7).index;
    const int price = good_prices[GOOD_WINE];
    pass_months(3);
    EXPECT_TRUE(request.active);
    EXPECT_EQ(last_phrase(), kNoPhrase);
    pass_months(1);
    EXPECT_EQ(last_phrase(), PHRASE_general_request_initial_announcement_S);
    EXPECT_EQ(request_readiness_of_row(0), request.index + 1);
    pass_months(2);
    EXPECT_EQ(last_phrase(), PHRASE_general_request_overdue_S);

    pass_months(request.countdown + 1);
    EXPECT_TRUE(request.has(EVENT_FLAG_DONE));
    EXPECT_EQ(std::tuple(world_cities[ALLY].favour, world_cities[OTHER_ALLY].favour, world_cities[VASSAL].favour,
                         world_cities[RIVAL].favour),
              std::tuple(30, 48, 45, 50));
    EXPECT_EQ(good_prices[GOOD_WINE], price + 7);
    EXPECT_EQ(last_message().reason_phrase, PHRASE_general_request_refuse_reason_S);
}

TEST_F(Events, FavourDependsOnWhenARequestIsMet) {
    struct Case {
        int months_waited;
        int favour;
        int history;
    };
    for (const Case& c :
         {Case{2, 75, PHRASE_general_request_early_history_S}, Case{4, 68, PHRASE_general_request_comply_history_S},
          Case{6, 40, PHRASE_general_request_too_late_history_S}}) {
        SetUp();
        ScenarioEvent& request = ask_for_money(3);
        pass_months(c.months_waited);
        finish_request_event(request);
        pass_months(4);
        EXPECT_EQ(city.treasury, kFunds - 1000);
        EXPECT_EQ(world_cities[ALLY].favour, c.favour);
        EXPECT_EQ(city_history_entry(city_history, ALLY, 0)->phrase, c.history);
        EXPECT_EQ(request.state, kEventFinished);
    }
}

TEST_F(Events, ARequestDueAtOnceOpensAndAnOldReminderCannotPayItTwice) {
    ask_for_money(0);
    pass_months(1);
    ASSERT_EQ(last_message().reply_flags, REPLIES_TO_REQUEST);
    MessageContext older = last_message();
    answer_event_message(last_message(), REPLY_SEND_NOW);
    answer_event_message(older, REPLY_SEND_NOW);
    EXPECT_EQ(city.treasury, kFunds - 1000);
    EXPECT_EQ(older.reply_flags, 0);
}

TEST_F(Events, ARefusedRequestIsListedAgainWhenItRepeats) {
    ScenarioEvent& request = ask_for_money(12);
    request.flags = EVENT_FLAG_REPEATING;
    pass_months(13);
    answer_event_message(last_message(), REPLY_REFUSE_REQUEST);
    EXPECT_EQ(active_requests.count, 0);
    pass_months(12);
    EXPECT_EQ(world_cities[ALLY].favour, 30);
    EXPECT_EQ(active_requests.count, 1);
}

TEST_F(Events, AFollowUpDueAtOnceRunsInTheSamePassBeforeOrAfterItsParent) {
    for (const bool behind : {true, false}) {
        SCOPED_TRACE(behind ? "in a record before its parent" : "in a new record");
        SetUp();
        ScenarioEvent& old = *add_runtime_event(EVENT_GIFT);
        ScenarioEvent& marker = schedule(EVENT_MARKER_6, 0, ALLY);
        marker.link_comply = make_template(EVENT_FAVOUR_RISE, 0, ALLY, 0, 5).index;
        if (behind) finish_event(old), set_event_date(old, 1);
        pass_months(1);
        const ScenarioEvent& follow_up = event_list.events[behind ? old.index : marker.link_comply + 1];
        EXPECT_EQ(std::tuple(int{follow_up.kind}, follow_up.has(EVENT_FLAG_DONE)),
                  std::tuple(int{EVENT_FAVOUR_RISE}, true));
        EXPECT_EQ(world_cities[ALLY].favour, 55);
    }
}

// A delay below zero would date the follow-up in the past, where it would never fall due; it runs at once instead.
TEST_F(Events, AFollowUpWithANegativeDelayRunsAtOnce) {
    ScenarioEvent& marker = schedule(EVENT_MARKER_6, 0, ALLY);
    marker.link_comply = make_template(EVENT_FAVOUR_RISE, -2, ALLY, 0, 5).index;
    pass_months(1);
    EXPECT_EQ(world_cities[ALLY].favour, 55);
    const ScenarioEvent& follow_up = event_list.events[marker.link_comply + 1];
    EXPECT_GE(follow_up.start_month, 0);
    EXPECT_TRUE(follow_up.has(EVENT_FLAG_DONE));
}

TEST_F(Events, ARepeatingEventComesBackOneOrTwoYearsLater) {
    ScenarioEvent& rise = schedule(EVENT_FAVOUR_RISE, 0, ALLY, 0, 1);
    rise.flags = EVENT_FLAG_REPEATING;
    rise.year_spec = ValueSpec::range(1, 3);
    std::set<int> gaps;
    int last_year = calendar.year;
    for (int month = 0; month < 12 * 40; ++month) {
        const int favour = world_cities[ALLY].favour;
        const int year = calendar.year;
        pass_months(1);
        if (world_cities[ALLY].favour == favour) continue;
        EXPECT_EQ(calendar.month, 1) << "it keeps its month";
        if (year != scenario.start_year) gaps.insert(year - last_year);
        last_year = year;
    }
    EXPECT_EQ(gaps, (std::set{1, 2}));
}

TEST_F(Events, TheOracleReplacesARequestsAnnouncement) {
    EXPECT_EQ(reveal_next_event(false), nullptr);
    ScenarioEvent& request = ask_for_money(5);
    request.stock_notice_given = 1;
    pass_months(1);
    EXPECT_EQ(reveal_next_event(true), &request);
    pass_months(5);
    EXPECT_EQ(last_phrase(), PHRASE_general_request_oracle_prediction_S);
    EXPECT_EQ(request.countdown, request.months_allowed);
}

TEST_F(Events, AGodsAttackIsForeseenUpToAYearAheadAcrossTheNewYear) {
    calendar.month = 10;
    ScenarioEvent& attack = schedule(EVENT_GOD_INVASION, 0, 0);
    for (const auto& [year_offset, month, foreseen] :
         {std::tuple{1, 0, true}, {1, 10, true}, {1, 11, false}, {0, 10, false}}) {
        attack.year_offset = static_cast<std::int16_t>(calendar.year - scenario.start_year + year_offset);
        attack.start_month = static_cast<std::uint8_t>(month);
        EXPECT_EQ(is_event_foreseeable(attack), foreseen) << year_offset << " " << month;
    }
}

TEST_F(Events, AnUnpaidTributeWarnsAndCostsFavourAndIsCapped) {
    WorldCity& overlord = world_cities[RIVAL];
    overlord.tribute_mode = TRIBUTE_DEMANDS;
    overlord.demand_base = 20000;
    overlord.favour = 80;
    check_demanded_tribute(overlord);
    EXPECT_EQ(event_list.events[0].amount, 32767);
    pass_months(14 + 6);
    EXPECT_EQ(last_phrase(), PHRASE_tribute_due_warning_D);
    pass_months(6);
    EXPECT_EQ(overlord.favour, 10);
}

TEST_F(Events, AGiftWithoutRoomWaitsTwiceAndIsForfeited) {
    ScenarioEvent& gift = schedule(EVENT_GIFT, 0, ALLY, GOOD_MARBLE, 10);
    for (int offer = 0; offer < 2; ++offer) {
        pass_months(1);
        EXPECT_EQ(last_phrase(), PHRASE_gift_insufficient_space);
        EXPECT_EQ(last_message().reply_flags, REPLY_REFUSE_OFFER | REPLY_POSTPONE_OFFER);
        answer_event_message(last_message(), REPLY_POSTPONE_OFFER);
    }
    pass_months(1);
    EXPECT_EQ(last_phrase(), PHRASE_gift_forfeited);
    EXPECT_FALSE(gift.active);
}

TEST_F(Events, APlayersGiftOfMoneyWinsFavourByItsSizeTheGiversWealthAndHowOftenItCame) {
    ScenarioEvent& gift = schedule(EVENT_REQUEST, 0, ALLY, ITEM_MONEY, 600, REQUEST_PLAYER_ACTION);
    WorldCity& ally = world_cities[ALLY];
    ally.wealth = 2;
    ally.favour = world_cities[OTHER_ALLY].favour = 50;
    city.treasury = 8000;
    // 0.5 for 600 from a treasury of 8000, times 1 / 2 for the wealth, times the root of 600: 6.12.
    for (const int favour : {56, 62, 63}) {
        EXPECT_EQ(apply_player_gift_favour(gift), GIFT_MONEY);
        EXPECT_EQ(ally.favour, favour);
    }
    EXPECT_EQ(ally.given[ITEM_MONEY], 36);
    EXPECT_EQ(world_cities[OTHER_ALLY].favour, 50) << "15 % of 6 is less than one";
}

TEST_F(Events, AGiftOfferedTwiceIsPaidOnce) {
    schedule(EVENT_GIFT, 0, ALLY, ITEM_MONEY, 700);
    pass_months(2);
    ASSERT_EQ(message_log.count, 2);
    for (int i = 0; i < 2; ++i) answer_event_message(message_log.entries[i].context, REPLY_ACCEPT_OFFER);
    EXPECT_EQ(city.treasury, kFunds + 700);
    EXPECT_EQ(city.event_income_2, 700);
}

TEST_F(Events, PuttingOffAnOfferThatCannotWaitForfeitsItByItsOwnRules) {
    WorldCity& vassal = world_cities[VASSAL];
    vassal.tribute_mode = TRIBUTE_PAYS;
    vassal.tribute_item = ITEM_MONEY;
    vassal.tribute_amount = 100;
    run_world_cities_tribute();
    ASSERT_EQ(message_log.count, 1);
    ScenarioEvent& tribute = *get_message_event(last_message());
    tribute.state = OFFER_POSTPONED;  // the message is older than that
    vassal.tribute_mode = TRIBUTE_NONE;
    answer_event_message(last_message(), REPLY_POSTPONE_OFFER);
    EXPECT_EQ(message_log.count, 1) << "a city that no longer pays tribute forfeits nothing";
    EXPECT_EQ(tribute.state, kEventFinished);
    EXPECT_EQ(city.treasury, kFunds);
}

TEST_F(Events, ACenturyOfTributesAndFollowUpsDoesNotFillTheList) {
    WorldCity& vassal = world_cities[VASSAL];
    vassal.tribute_mode = TRIBUTE_PAYS;
    vassal.tribute_item = ITEM_MONEY;
    vassal.tribute_amount = 100;
    ScenarioEvent& marker = schedule(EVENT_MARKER_6, 12, ALLY);
    marker.flags = EVENT_FLAG_REPEATING;
    marker.link_comply = make_template(EVENT_CITY_STATUS, 3, ALLY, 0, 0).index;
    for (int year = 0; year < 100; ++year) {
        clear_city_messages();
        current_screen = ScreenId::WorldMap;
        run_world_cities_tribute();
        answer_event_message(last_message(), REPLY_ACCEPT_OFFER);
        pass_months(12);
    }
    EXPECT_EQ(city.event_income, 100 * 100);
    EXPECT_GT(city_history_count(city_history, ALLY), 90);
    EXPECT_LT(event_list.count, 10);
}

TEST_F(Events, WagesPricesAndQuotasKeepToTheirLimits) {
    struct Case {
        EventKind kind;
        int amount, before, after;
    };
    for (const Case& c : {Case{EVENT_WAGE_RISE, 5, 40, 45},
                          {EVENT_WAGE_RISE, 5, 42, 42},
                          {EVENT_WAGE_FALL, 5, 9, 9},
                          {EVENT_PRICE_FALL, 10, 8, 2},
                          {EVENT_PRICE_FALL, 10, 0, 0},
                          {EVENT_SUPPLY_RISE, 0, 30, 36},
                          {EVENT_SUPPLY_RISE, 0, 36, 36},
                          {EVENT_DEMAND_FALL, 0, 24, 12},
                          {EVENT_DEMAND_FALL, 0, 12, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " from " << c.before);
        clear_city_messages();
        std::uint8_t& quota = world_cities[ALLY].quantity[GOOD_OIL];
        city.standard_wage = good_prices[GOOD_OIL] = quota = c.before;
        schedule(c.kind, 0, ALLY, GOOD_OIL, c.amount);
        pass_months(1);
        EXPECT_EQ(c.kind <= EVENT_WAGE_FALL    ? city.standard_wage
                  : c.kind == EVENT_PRICE_FALL ? good_prices[GOOD_OIL]
                                               : quota,
                  c.after);
        EXPECT_EQ(message_log.count, c.after != c.before);
    }
}

TEST_F(Events, SuspendedTradeResumesAfterAYearOrWhenTheMissionEnds) {
    schedule(EVENT_CITY_STATUS, 0, ALLY, 0, 0, CHANGE_TRADE_SUSPENDED);
    schedule(EVENT_CITY_STATUS, 6, OTHER_ALLY, 0, 0, CHANGE_TRADE_SUSPENDED);
    pass_months(12);
    EXPECT_FALSE(world_cities[ALLY].trade_open);
    pass_months(1);
    EXPECT_TRUE(world_cities[ALLY].trade_open);
    EXPECT_FALSE(world_cities[OTHER_ALLY].trade_open);
    const int messages = message_log.count;
    run_end_of_mission_events();
    EXPECT_TRUE(world_cities[OTHER_ALLY].trade_open);
    EXPECT_EQ(message_log.count, messages);
}

TEST_F(Events, AStatusChangeThatChangesNothingIsSilent) {
    schedule(EVENT_CITY_STATUS, 0, ALLY, 0, 0, CHANGE_BECOMES_VASSAL);
    ScenarioEvent& unchanged = schedule(EVENT_CITY_STATUS, 0, VASSAL, 0, 0, CHANGE_BECOMES_VASSAL);
    unchanged.link_comply = make_template(EVENT_SILENT_MARKER, 0, ALLY, 0, 0).index;
    const int events = event_list.count;
    pass_months(1);
    EXPECT_EQ(world_cities[ALLY].tribute_mode, TRIBUTE_PAYS);
    EXPECT_EQ(world_cities[VASSAL].tribute_mode, TRIBUTE_NONE);
    EXPECT_EQ(message_log.count, 1);
    EXPECT_EQ(event_list.count, events + 1) << "what follows the change still follows";
}

TEST_F(Events, TheOracleForetellsAChangeOnceAndOnlyWhenItWouldChangeSomething) {
    struct Case {
        StatusChange type;
        int announcement;
    };
    for (const Case& c : {Case{CHANGE_TRADE_SHUTS_DOWN, PHRASE_trade_shuts_down_oracle_prediction},
                          {CHANGE_TRADE_SUSPENDED, PHRASE_trade_suspended_title},
                          {CHANGE_TRADE_OPENS_UP, kNoPhrase}}) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type});
        clear_city_messages();
        ScenarioEvent& change = schedule(EVENT_CITY_STATUS, 3, ALLY, 0, 0, c.type);
        change.link_comply = make_template(EVENT_SILENT_MARKER, 0, ALLY, 0, 0).index;
        const int events = event_list.count;
        change.flags |= EVENT_FLAG_REVEALED;
        step_event(change);
        step_event(change);
        EXPECT_EQ(message_log.count, c.announcement != kNoPhrase);
        EXPECT_EQ(last_phrase(), c.announcement);
        EXPECT_TRUE(change.has(EVENT_FLAG_ORACLE_POSTED));
        EXPECT_FALSE(change.has(EVENT_FLAG_DONE));
        EXPECT_EQ(world_cities[ALLY].trade_open, 1);
        EXPECT_EQ(event_list.count, events) << "nothing follows a prediction";
    }
}

TEST_F(Events, AMonsterIsAnnouncedArrivesAndIsSlain) {
    myth_set_extra_monster(MONSTER_MEDUSA);
    ScenarioEvent& event = schedule(EVENT_MONSTER, 1, 0, kExtraMonsterRole, 0, MONSTER_EVENT_INVADES);
    event.months_allowed = 7;
    event.link_comply = make_template(EVENT_GIFT, 0, ALLY, ITEM_MONEY, 500).index;
    pass_months(2);
    EXPECT_EQ(last_phrase(), PHRASE_independent_medusa_invades_initial_announcement);
    pass_months(6);
    EXPECT_EQ(last_phrase(), PHRASE_independent_medusa_invades_1month_Warning);
    pass_months(1);
    EXPECT_NE(monster_validate(MONSTER_MEDUSA), 0);
    EXPECT_TRUE(heroes[HERO_PERSEUS].announced);
    // Come at the end of its warnings, not on its date, it is not marked as one that came.
    EXPECT_EQ(std::tuple(event.state, int{event.active}), std::tuple(MONSTER_EVENT_PRESENT, 0));

    ASSERT_TRUE(end_monster_event_by_kind(MONSTER_MEDUSA));
    EXPECT_EQ(event.state, MONSTER_EVENT_CLOSED);
    EXPECT_EQ(last_message().reason_phrase, PHRASE_medusa_slain_reason);
}

// Only the landing alert opens by itself; news of the world's armies, of the player's dealings, of the oracle, of a
// god's help and of monsters waits in the log.
TEST_F(Events, OnlyALandingOpensAtOnceAndOtherNewsWaitsInTheLog) {
    constexpr int kSlainTitle = 6;  // in the block of a monster in the city
    struct Case {
        int title;
        void (*post)();
    };
    const Case cases[] = {
        {PHRASE_oracle_nothing_title, [] { reveal_next_event(true); }},
        {PHRASE_enemy_victorious_title,
         [] {
             world_cities[RIVAL].army_steps = 1;
             enemy_victorious(world_cities[RIVAL], 10);
         }},
        {PHRASE_players_city_saved_title,
         [] {
             world_cities[RIVAL].army_steps = 1;
             city_saved(world_cities[RIVAL], false, false);
         }},
        {PHRASE_players_city_saved_bribery_title,
         [] {
             world_cities[RIVAL].army_steps = 1;
             city_saved(world_cities[RIVAL], true, false);
         }},
        {PHRASE_support_troops_defeated_title,
         [] { city_army_of_event_defeated(schedule(EVENT_REQUEST_GRANTED, 0, ALLY, ITEM_TROOPS, 10)); }},
        {PHRASE_gift_refused_title,
         [] {
             world_cities[ALLY].given[ITEM_MONEY] = 40;
             send_gift_to_world_city(ALLY, ITEM_MONEY, 500);
         }},
        {PHRASE_allies_hate_you_title,
         [] { apply_aggression_reactions(*create_player_expedition_event(OTHER_ALLY, false), true); }},
        {PHRASE_city_conquered_by_player_title,
         [] { announce_conquest_result(*create_player_expedition_event(OTHER_RIVAL, false)); }},
        {PHRASE_orvo_help_title, [] { create_event_kind37(GOD_ORVO); }},
        {monster_in_city_block(MONSTER_MEDUSA) + kSlainTitle, [] { announce_monster_slain(MONSTER_MEDUSA); }},
    };
    for (const Case& c : cases) {
        current_screen = ScreenId::City;
        const int logged = message_log.count;
        c.post();
        EXPECT_EQ(message_log.count, logged + 1) << c.title;
        EXPECT_EQ(last_message().title_phrase, c.title);
        EXPECT_EQ(current_screen, ScreenId::City) << c.title;
    }

    current_screen = ScreenId::City;
    ScenarioEvent& invasion = schedule(EVENT_INVASION, 0, RIVAL, 1, 16);
    announce_invasion_landing(invasion, tile_index(scenario.exit_point.pos()));
    EXPECT_EQ(last_message().title_phrase, PHRASE_invasion_title);
    EXPECT_EQ(current_screen, ScreenId::MessageWindow);
}

// An offer, a city's answer to the outcome of a request and the news of wages, prices and moods wait in the log; a
// request, a change in a city's standing and a change of favour that is an event of its own open at once.
TEST_F(Events, OffersAndAnswersWaitInTheLogWhileRequestsAndChangesOfStandingOpenAtOnce) {
    struct Case {
        int title;
        bool opens;
        void (*post)();
    };
    const Case cases[] = {
        {PHRASE_gift_title, false, [] { step_event(schedule(EVENT_GIFT, 0, ALLY, ITEM_MONEY, 500)); }},
        {PHRASE_gift_title, false,
         [] {
             ScenarioEvent& refused = schedule(EVENT_GIFT, 0, ALLY, ITEM_MONEY, 500);
             refused.state = OFFER_REFUSED;
             step_event(refused);
         }},
        {PHRASE_gift_title, false,
         [] {  // with no storehouse, none of it is stored
             ScenarioEvent& accepted = schedule(EVENT_GIFT, 0, ALLY, GOOD_MARBLE, 10);
             accepted.state = OFFER_ACCEPTED;
             step_event(accepted);
         }},
        {PHRASE_support_troops_depart_title, false,
         [] {
             ScenarioEvent& support = schedule(EVENT_REQUEST_GRANTED, 0, ALLY, ITEM_TROOPS, 10);
             support.active = 1;
             support.state = OFFER_TROOPS_STAYING;
             support.countdown = 1;
             step_event(support);
         }},
        {PHRASE_favor_change_title_I, false,
         [] {
             ScenarioEvent& request = schedule(EVENT_REQUEST, 0, ALLY, ITEM_MONEY, 1000);
             request.state = REQUEST_MET_IN_TIME;
             apply_request_outcome(request);
         }},
        {PHRASE_favor_change_title_I, false,
         [] {
             ScenarioEvent& tribute = schedule(EVENT_TRIBUTE_DUE, 0, RIVAL, ITEM_MONEY, 1000);
             tribute.state = REQUEST_MET_IN_TIME;
             apply_tribute_outcome(tribute);
         }},
        {PHRASE_gift_received_money_title, false,
         [] { thank_for_player_gift(schedule(EVENT_REQUEST, 0, ALLY, ITEM_MONEY, 500, REQUEST_PLAYER_ACTION)); }},
        {PHRASE_got_enough_money_S_title, false,
         [] {
             city.treasury = 0;
             ScenarioEvent& request = schedule(EVENT_REQUEST, 0, ALLY, ITEM_MONEY, 1000);
             request.months_allowed = 3;
             pass_months(1);
             city.treasury = kFunds;
             current_screen = ScreenId::City;
             step_event(request);
         }},
        {PHRASE_wage_change_title_I, false, [] { step_event(schedule(EVENT_WAGE_RISE, 0, 0, 0, 1)); }},
        {PHRASE_price_change_title_I, false, [] { step_event(schedule(EVENT_PRICE_RISE, 0, 0, GOOD_WINE, 7)); }},
        {PHRASE_rival_away_title, false, [] { step_event(schedule(EVENT_RIVAL_AWAY, 0, RIVAL)); }},
        {PHRASE_ally_resentful_title, false, [] { step_event(schedule(EVENT_MOOD, 0, ALLY)); }},
        {PHRASE_demand_refused_title, false, [] { step_event(schedule(EVENT_DEMAND_REFUSED, 0, RIVAL)); }},
        {PHRASE_general_request_title_S, true,
         [] {
             ScenarioEvent& request = schedule(EVENT_REQUEST, 0, ALLY, ITEM_MONEY, 1000);
             request.months_allowed = 3;
             pass_months(1);
             current_screen = ScreenId::City;
             request.countdown = request.months_allowed + 1;
             step_event(request);
         }},
        {PHRASE_favor_change_title_I, true, [] { step_event(schedule(EVENT_FAVOUR_RISE, 0, ALLY, 0, 5)); }},
        {PHRASE_trade_shuts_down_title, true,
         [] { step_event(schedule(EVENT_CITY_STATUS, 0, ALLY, 0, 0, CHANGE_TRADE_SHUTS_DOWN)); }},
    };
    for (const Case& c : cases) {
        SetUp();
        current_screen = ScreenId::City;
        c.post();
        ASSERT_GT(message_log.count, 0) << c.title;
        EXPECT_EQ(last_message().title_phrase, c.title);
        EXPECT_EQ(current_screen, c.opens ? ScreenId::MessageWindow : ScreenId::City) << c.title;
    }
}

// A god's quest, its fulfilment, a god's invasion and its oracle, and the games are told in the log; only a hero's
// arrival opens at once.
TEST_F(Events, TheMythsNewsWaitsInTheLogButAHerosArrivalOpensAtOnce) {
    struct Case {
        int title;
        bool opens;
        void (*post)();
    };
    constexpr int kQuestToFulfilled = 96;  // the fulfilled block lies this far past the quest's title
    const Case cases[] = {
        {PHRASE_athena_quest_title, false,
         [] { step_event(schedule(EVENT_GOD_QUEST, 0, 0, ITEM_TROOPS, 0, GOD_ATHENA)); }},
        {PHRASE_athena_quest_title + kQuestToFulfilled, false,
         [] {
             ScenarioEvent& quest = schedule(EVENT_GOD_QUEST, 0, 0, ITEM_TROOPS, 0, GOD_ATHENA);
             quest.active = 1;
             quest.state = REQUEST_ARMY_BACK_WON;
             quest.countdown = 1;
             step_event(quest);
         }},
        {PHRASE_athena_invades_title, false,
         [] {
             ScenarioEvent& foreseen = schedule(EVENT_GOD_INVASION, 5, 0, GOD_ATHENA);
             foreseen.flags |= EVENT_FLAG_REVEALED;
             step_event(foreseen);
         }},
        {PHRASE_athena_invades_title, false, [] { step_event(schedule(EVENT_GOD_INVASION, 0, 0, GOD_ATHENA)); }},
        {PHRASE_isthmian_games_begin_title, false, [] { step_event(schedule(EVENT_GAMES_BEGIN, 0, 0)); }},
        {PHRASE_isthmian_games_cant_participate_title, false,
         [] { step_event(schedule(EVENT_GAMES_CANCELLED, 0, 0)); }},
        {PHRASE_isthmian_games_conclude_title, false, [] { step_event(schedule(EVENT_GAMES_CONCLUDE, 0, 0)); }},
        {PHRASE_perseus_arrives_title, true,
         [] {
             ScenarioEvent& hero = *create_hero_arrival_event(HERO_PERSEUS);
             hero.countdown = 1;
             step_event(hero);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        calendar.year = calendar.year - (calendar.year & 3) + 1;  // the Isthmian games' year
        calendar.month = 0;
        current_screen = ScreenId::City;
        const int logged = message_log.count;
        c.post();
        ASSERT_GT(message_log.count, logged) << c.title;
        EXPECT_EQ(last_message().title_phrase, c.title);
        EXPECT_EQ(current_screen, c.opens ? ScreenId::MessageWindow : ScreenId::City) << c.title;
    }
}

// The briefing shows a quest with the quest's own words, whatever message the log has selected.
TEST_F(Events, AQuestIsToldFromItsOwnEventNotFromTheSelectedMessage) {
    ScenarioEvent& quest = schedule(EVENT_GOD_QUEST, 0, 0, 0, 0, GOD_ATHENA);
    const std::string plain = god_quest_announcement(quest);
    post_city_message(MESSAGE_GENERAL, 0, 0,
                      city_notice_context(PHRASE_players_city_saved_title, RIVAL));  // a reason of its own
    message_log.entries[0].context.reason_phrase = PHRASE_players_city_saved_no_reason;
    message_log.selected = 0;
    EXPECT_EQ(god_quest_announcement(quest), plain);
    EXPECT_EQ(plain.find(get_phrase_text_with(PHRASE_players_city_saved_no_reason, {})), std::string::npos);
}

TEST_F(Events, AGodsHelpEndsAtOnceButHephaistosWorksOnForMonthsAndAHeroTravels) {
    EXPECT_EQ(create_event_kind37(GOD_COUNT), nullptr);
    const ScenarioEvent* help = create_event_kind37(GOD_ORVO);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->has(EVENT_FLAG_DONE));
    EXPECT_EQ(last_phrase(), PHRASE_orvo_help_initial_announcement);

    const ScenarioEvent* smith = create_event_kind37(GOD_HEPHAISTOS);
    ASSERT_NE(smith, nullptr);
    EXPECT_FALSE(smith->has(EVENT_FLAG_DONE));
    EXPECT_EQ(std::tuple(smith->state, smith->countdown), std::tuple(1, 4));

    const ScenarioEvent* hero = create_hero_arrival_event(HERO_PERSEUS);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(std::tuple(hero->kind, hero->god, hero->state), std::tuple(EVENT_HERO_ARRIVES, int{HERO_PERSEUS}, 1));
    EXPECT_GE(hero->countdown, 1);
    EXPECT_LE(hero->countdown, 3);
}

TEST_F(Events, ADisasterWithoutAZoneOfItsKindInItsPointsEndsAtOnce) {
    for (const ValueSpec points : {ValueSpec::range(2, 4), ValueSpec{2, 3, -1}}) {
        ScenarioEvent& flood = schedule(EVENT_FLOOD, 0, 0);
        flood.city_spec = points;
        pass_months(1);
        EXPECT_EQ(flood.state, 2);
        EXPECT_EQ(flood.active, 0);
        calendar.month = 0;
    }
}

TEST_F(Events, TheActiveRequestsComeSoonestFirst) {
    ScenarioEvent& later = ask_for_money(0);
    ScenarioEvent& sooner = ask_for_money(0);
    pass_months(1);
    later.months_allowed = sooner.months_allowed = 12;
    later.countdown = 9;
    sooner.countdown = 3;
    rebuild_active_event_list();
    ASSERT_EQ(active_requests.count, 2);
    EXPECT_EQ(active_requests.rows[0].event_index, sooner.index);
    EXPECT_EQ(active_requests.rows[1].event_index, later.index);
}

TEST_F(Events, AGameSavedInMidRequestGoesOn) {
    ask_for_money(0);
    pass_months(1);
    ASSERT_EQ(save_game_file("Save\\request.sav", false), FileResult::Ok);
    SetUp();
    ASSERT_EQ(load_saved_game("Save\\request.sav", false), FileResult::Ok);
    ASSERT_EQ(active_requests.count, 1);
    answer_request_by_index(active_requests.rows[0].event_index);
    pass_months(4);
    EXPECT_EQ(world_cities[ALLY].favour, 68);
    EXPECT_FALSE(world_route_points(*find_world_route(HOME, ALLY)).empty());
}

// A row of the open requests asks first; only Yes sends what was asked for.
TEST_F(Events, ARequestRowAsksBeforeItSends) {
    const ScenarioEvent& request = ask_for_money(0);
    pass_months(1);
    ASSERT_EQ(active_requests.count, 1);
    ASSERT_GE(request_readiness_of_row(0), 1);
    const int treasury = city.treasury;

    request_row_action(0);
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
    EXPECT_EQ(message_box_param_a, request.index);
    message_box_answer = false;
    confirm_request();
    EXPECT_EQ(active_requests.count, 1);
    EXPECT_EQ(city.treasury, treasury);

    message_box_answer = true;
    confirm_request();
    EXPECT_EQ(active_requests.count, 0);
    EXPECT_EQ(city.treasury, treasury - 1000);
}

}  // namespace
}  // namespace orvo
