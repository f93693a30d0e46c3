#include "game/myth/army/company_selection.h"
#include "game/myth/army/events/army_events.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/military/dispatch_roster.h"
#include "game/ui/military/dispatch_window.h"
#include "game/ui/military/military_advisor.h"
#include "game/ui/military/military_input.h"
#include "game/ui/military/military_panel.h"
#include "tests/military/military_test.h"

namespace orvo {
namespace {

class Campaigns : public MilitaryTest {
protected:
    static void pass_month() {
        if (++calendar.month == kMonthsPerYear) calendar.month = 0, ++calendar.year;
        resolve_army_battles();
        process_events();
    }

    static void pass_months(int months) {
        while (months-- > 0) pass_month();
    }

    static int messages(int announcement) {
        return std::count_if(
            message_log.entries.begin(), message_log.entries.begin() + message_log.count,
            [&](const CityMessage& entry) { return entry.context.announcement_phrase == announcement; });
    }

    // Due in three months, which is sooner than the year's notice that requests usually have.
    static ScenarioEvent& add_call_for_troops() {
        ScenarioEvent& call = *add_runtime_event(EVENT_REQUEST);
        set_event_date(call, 3);
        set_event_city(call, kAlly);
        call.type = REQUEST_UNDER_ATTACK;
        call.subtype = ITEM_TROOPS;
        call.rival_city = kRival;
        call.months_allowed = 15;
        return call;
    }

    static void click(Point at) {
        for (const bool down : {false, true, false}) {
            pointer_input = {at, down};
            run_frames(2);
        }
    }
};

TEST_F(Campaigns, AnInvasionIsAnnouncedAndLandsOnItsDay) {
    ScenarioEvent& invasion = add_invasion(20);
    set_event_date(invasion, 1);
    invasion.months_allowed = 8;
    pass_months(8);
    for (const int phrase :
         {PHRASE_invasion_initial_announcement, PHRASE_invasion_6month_warning, PHRASE_invasion_1month_Warning}) {
        EXPECT_EQ(messages(phrase), 1) << phrase;
    }
    EXPECT_TRUE(any_invasion_pending());
    EXPECT_EQ(military.enemy_figures, 0);
    pass_month();
    EXPECT_EQ(military.enemy_figures, 20);
    EXPECT_EQ(message_log.entries[0].context.payment, invasion_bribe(invasion));
    EXPECT_FALSE(any_invasion_pending());
}

TEST_F(Campaigns, AnUnansweredCallCostsTheAllyAndFreesItsRecord) {
    ScenarioEvent& call = add_call_for_troops();
    call.fail_outcome = FAIL_CONQUERED;
    pass_months(3);
    EXPECT_EQ(messages(PHRASE_ally_under_attack_title_S + 2), 1);
    pass_months(15);
    EXPECT_EQ(world_cities[kAlly].status, STATUS_RIVAL);
    EXPECT_TRUE(!call.active && call.has(EVENT_FLAG_DONE));
}

TEST_F(Campaigns, AnUnansweredCallToAttackARivalMovesNoFavourButIsAnswered) {
    ScenarioEvent& call = add_call_for_troops();
    call.type = REQUEST_ATTACKS_RIVAL;
    call.fail_outcome = FAIL_DESTROYED;
    const int favour = world_cities[kAlly].favour;
    pass_months(3 + 15);
    const CityMessage& answer = message_log.entries[0];
    EXPECT_EQ(answer.type, MESSAGE_GENERAL);
    EXPECT_EQ(answer.context.title_phrase, PHRASE_favor_change_title_D);
    EXPECT_EQ(answer.context.reason_phrase, event_refuse_phrase(call));
    EXPECT_EQ(world_cities[kAlly].favour, favour);
    EXPECT_EQ(world_cities[kAlly].kind, CITY_FOREIGN);  // a call to attack has no fate to fail
    EXPECT_TRUE(call.has(EVENT_FLAG_DONE));
}

TEST_F(Campaigns, TheArmyComesHomeEvenFromADestroyedCity) {
    build_palace();
    levy(8);
    world_cities[kRival].strength = 500;
    ScenarioEvent& call = add_call_for_troops();
    call.fail_outcome = FAIL_DESTROYED;
    pass_months(3);
    companies[1].available = 1;
    start_event_army(call);
    pass_months(15);
    EXPECT_EQ(world_cities[kAlly].kind, CITY_DESTROYED);
    EXPECT_TRUE(companies[1].is_lent());
    pass_month();
    EXPECT_FALSE(companies[1].is_lent());
    EXPECT_EQ(messages(PHRASE_troops_return_bad_title + 1), 1);
    EXPECT_TRUE(!call.active && call.has(EVENT_FLAG_DONE));
}

TEST_F(Campaigns, ACallRemindsAndGivesALastChanceByTheMonthsItsArmyWouldHaveToSpare) {
    ScenarioEvent& call = add_call_for_troops();
    call.travel_slack = 6;
    call.coin = 1;
    std::vector<std::pair<int, int>> notices;  // the phrase after the title, and the months left
    for (int month = 0; month < 3 + 14; ++month) {
        const int before = message_log.count;
        pass_month();
        if (message_log.count == before) continue;
        notices.emplace_back(message_log.entries[0].context.announcement_phrase - PHRASE_ally_under_attack_title_S,
                             get_event_months_left(call));
    }
    EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{2, 15}, {3, 6}, {4, 1}}));
}

TEST_F(Campaigns, AnArmyStillFarAwayAtTheDeadlineIsLateAndTurnsBack) {
    build_palace();
    levy(8);
    ScenarioEvent& call = add_call_for_troops();
    ScenarioEvent& thanks = *add_runtime_event(EVENT_FAVOUR_RISE);
    thanks.flags = EVENT_FLAG_TRIGGERED_ONLY;
    thanks.year_offset = 0;
    set_event_city(thanks, kAlly);
    thanks.amount_spec = ValueSpec::single(5);
    call.link_late = thanks.index;
    pass_months(3 + 15 - 5);
    companies[1].available = 1;
    start_event_army(call);
    pass_months(5);
    EXPECT_EQ(call.state, REQUEST_ARMY_BACK_LATE);
    EXPECT_EQ(world_cities[kAlly].favour, 50 - 30 + 5);
    EXPECT_TRUE(companies[1].is_lent());
    pass_month();
    EXPECT_FALSE(companies[1].is_lent());
    EXPECT_EQ(messages(PHRASE_troops_return_bad_title + 1), 1);
    EXPECT_TRUE(call.has(EVENT_FLAG_DONE));
}

TEST_F(Campaigns, AStrikeIsDecidedByNumbers) {
    struct Case {
        int attack, defence, attack_left, defence_left;
        WorldCityKind kind;
        WorldCityStatus status;
    };
    for (const Case& c :
         {Case{100, 60, 75, 30, CITY_FOREIGN, STATUS_VASSAL}, Case{60, 100, 15, 75, CITY_FOREIGN, STATUS_RIVAL},
          Case{40, 0, 10, 0, CITY_DESTROYED, STATUS_RIVAL}}) {
        WorldCity& rival = world_cities[kRival];
        rival.kind = c.kind, rival.status = STATUS_RIVAL, rival.strength = c.defence;
        world_cities[kAlly].status = STATUS_ALLY, world_cities[kAlly].strength = 0,
        world_cities[kAlly].on_loan = c.attack;
        ScenarioEvent& strike = *add_runtime_event(EVENT_STRIKE_FORCE);
        strike.city = kAlly, strike.target = kRival, strike.amount = c.attack;
        strike.state = STRIKE_MARCHING, strike.countdown = 1;
        step_strike_force_event(strike);
        step_strike_force_event(strike);
        EXPECT_EQ(rival.status, c.status);
        EXPECT_EQ(rival.strength, c.defence_left);
        EXPECT_EQ(world_cities[kAlly].strength, c.attack_left);
        EXPECT_TRUE(strike.has(EVENT_FLAG_DONE));
    }
}

TEST_F(Campaigns, EachRowOfTheDispatchWindowPicksItsOwnCompany) {
    build_palace();
    levy(24);
    ScenarioEvent& call = add_call_for_troops();
    pass_months(3);
    clear_city_messages();
    open_screen(ScreenId::City);
    const Point send = dialog_origin() + Point{470, 490};
    const auto accept_box = [] {
        ASSERT_EQ(current_screen, ScreenId::MessageBox);
        click(dialog_origin() + Point{350, 195});
    };

    open_dispatch_window(call.index);
    click(send);
    accept_box();
    ASSERT_EQ(current_screen, ScreenId::MilitaryDispatch) << "nobody was chosen";

    constexpr int kHoplitesTop = 104;
    click(dialog_origin() + Point{100, kHoplitesTop + 2 * 18 + 5});
    click(send);
    accept_box();
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(call.state, REQUEST_ARMY_OUT);
    EXPECT_TRUE(!companies[1].is_lent() && companies[2].is_lent() && !companies[3].is_lent());
}

TEST_F(Campaigns, TheDispatchWindowWeighsTheTroopsPickedAgainstTheCall) {
    enum { kNone = 0, kTooFew = 157, kPickMore = 159, kArmyTooSmall = 161, kPickMoreSoldiers = 163 };
    build_palace();
    levy(24);
    ScenarioEvent& call = add_call_for_troops();
    call.subtype_spec.first = ITEM_TROOPS;
    struct Case {
        bool finished;
        int wanted;
        int companies_picked;
        int objection;
    };
    const Case cases[] = {
        {false, 100, 3, kTooFew},      {false, 16, 1, kPickMore},        {false, 16, 2, kNone},
        {true, 100, 3, kArmyTooSmall}, {true, 16, 1, kPickMoreSoldiers}, {true, 16, 2, kNone},
    };
    for (const Case& c : cases) {
        call.flags = c.finished ? call.flags | EVENT_FLAG_DONE : call.flags & ~EVENT_FLAG_DONE;
        call.amount = c.wanted;
        DispatchRoster roster(call);
        int picked = 0;
        for (DispatchRoster::Row& row : roster.rows()) {
            if (row.list == DispatchRoster::Hoplites && picked < c.companies_picked) row.picked = true, ++picked;
        }
        ASSERT_EQ(picked, c.companies_picked);
        EXPECT_EQ(roster.quest_objection(call), c.objection) << c.finished << " " << c.wanted << " " << picked;
    }
}

TEST_F(Campaigns, TheAdvisorCallsACompanyOut) {
    build_palace();
    levy(16);
    const Point second_order = dialog_origin() + Point{-75 + 25 + 200, -28 + 45 + 16 + 5};
    mouse.x = second_order.x, mouse.y = second_order.y, mouse.left_pressed = true;
    advisor_military_page_input();
    mouse.left_pressed = false, mouse.left_released = true;
    EXPECT_TRUE(advisor_military_page_input());
    EXPECT_EQ(military_page_tooltip_id(), 1903);
    EXPECT_TRUE(!companies[1].in_field && companies[2].in_field);
    EXPECT_EQ(military_row_status(FIG_HOPLITE, 2), -1);
}

TEST_F(Campaigns, TheFleetListsItsWharvesOnlyWhereWarshipsAreAllowedAndTheSixthLocatesInAShorterArea) {
    constexpr int kWharves = 6;
    for (int i = 0; i < kWharves; ++i) {
        const int id = building_create(BUILD_WARSHIP_WHARF, 40 + 4 * i, 40);
        buildings[id].state = BuildingState::InUse;
    }
    scenario.allowed[ALLOW_WARSHIP_WHARF] = 0;
    EXPECT_FALSE(tooltip_index_in_range(FIG_TRIREME, 0)) << "no warships allowed: no rows";
    scenario.allowed[ALLOW_WARSHIP_WHARF] = 1;
    ASSERT_TRUE(tooltip_index_in_range(FIG_TRIREME, kWharves - 1));

    // The fleet's rows stand 16 apart from (300, 33) on the page, whose corner is 75 left of and 28 above the
    // advisor's; a locate area closes the window. The sixth row's ends at 115, the others' at 170.
    const Point rows = advisor_page_corner({-75, -28}) + Point{300, 33};
    const auto locates = [&](int row, int x) {
        current_screen = ScreenId::Advisors;
        const Point at = rows + Point{x, 16 * row + 8};
        mouse.x = at.x, mouse.y = at.y, mouse.left_pressed = true, mouse.left_released = false;
        advisor_military_page_input();
        mouse.left_pressed = false, mouse.left_released = true;
        advisor_military_page_input();
        mouse.left_released = false;
        return current_screen == ScreenId::City;
    };
    EXPECT_TRUE(locates(4, 150));
    EXPECT_TRUE(locates(5, 110));
    EXPECT_FALSE(locates(5, 150));
}

TEST_F(Campaigns, AnAllyIsNeverOfferedAgainstItselfNorWarshipsWhereNoneAreAllowed) {
    const auto lists = [](const ScenarioEvent& event, DispatchRoster::List list, int unit) {
        DispatchRoster roster(event);
        return std::ranges::any_of(
            roster.rows(), [&](const DispatchRoster::Row& row) { return row.list == list && row.unit == unit; });
    };
    // An ally that is well disposed and has soldiers to spare.
    world_cities[kAlly].favour = 100;
    world_cities[kAlly].strength = 100;
    ScenarioEvent& invasion = add_invasion(20);
    invasion.city = kRival;
    ASSERT_TRUE(lists(invasion, DispatchRoster::AlliedCities, kAlly));
    invasion.city = kAlly;
    EXPECT_FALSE(lists(invasion, DispatchRoster::AlliedCities, kAlly));

    // A god's quest lists the allies too, but none of them can be picked.
    ScenarioEvent& quest = *add_runtime_event(EVENT_GOD_QUEST);
    quest.city = kRival;
    DispatchRoster for_the_god(quest);
    ASSERT_TRUE(lists(quest, DispatchRoster::AlliedCities, kAlly));
    for_the_god.dispatch_select_all();
    for (DispatchRoster::Row& row : for_the_god.rows()) {
        if (row.list != DispatchRoster::AlliedCities) continue;
        EXPECT_FALSE(row.picked);
        EXPECT_FALSE(for_the_god.dispatch_row_allowed(row));
        for_the_god.dispatch_toggle_row(row);
        EXPECT_FALSE(row.picked);
    }

    const int wharf = building_create(BUILD_WARSHIP_WHARF, 40, 40);
    buildings[wharf].state = BuildingState::InUse;
    buildings[wharf].employees = 10;
    const int ship = create_figure(kPlayerRuler, FIG_TRIREME, 40, 44, 0, true);
    buildings[wharf].second_boat_slot = static_cast<std::int16_t>(ship);
    figures[ship].agent_for = static_cast<std::int16_t>(wharf);
    scenario.allowed[ALLOW_WARSHIP_WHARF] = 1;
    ASSERT_TRUE(lists(invasion, DispatchRoster::Warships, ship));
    scenario.allowed[ALLOW_WARSHIP_WHARF] = 0;
    EXPECT_FALSE(lists(invasion, DispatchRoster::Warships, ship));

    // With few other rows the list takes as many warships as it has room for: eight.
    scenario.allowed[ALLOW_WARSHIP_WHARF] = 1;
    for (int i = 1; i < 10; ++i) {
        const int more = building_create(BUILD_WARSHIP_WHARF, 40 + 4 * i, 40);
        buildings[more].state = BuildingState::InUse;
        buildings[more].employees = 10;
        const int its_ship = create_figure(kPlayerRuler, FIG_TRIREME, 40 + 4 * i, 44, 0, true);
        buildings[more].second_boat_slot = static_cast<std::int16_t>(its_ship);
        figures[its_ship].agent_for = static_cast<std::int16_t>(more);
    }
    EXPECT_EQ(DispatchRoster(invasion).count(DispatchRoster::Warships), 8);
}

TEST_F(Campaigns, TheDispatchWindowGoesBackToTheScreenItWasOpenedOverButNotToAnAnsweredBox) {
    ScenarioEvent& call = add_call_for_troops();
    const Point cancel = dialog_origin() + Point{60, 490};
    const std::pair<ScreenId, ScreenId> cases[] = {{ScreenId::City, ScreenId::City},
                                                   {ScreenId::MessageWindow, ScreenId::MessageWindow},
                                                   {ScreenId::MessageBox, ScreenId::City}};
    for (const auto& [under, back_to] : cases) {
        call.flags &= ~EVENT_FLAG_DONE;
        current_screen = under;
        open_dispatch_window(call.index);
        ASSERT_EQ(current_screen, ScreenId::MilitaryDispatch);
        click(cancel);
        EXPECT_EQ(current_screen, back_to) << static_cast<int>(under);
        open_screen(ScreenId::City);
    }
}

TEST_F(Campaigns, TheCompanyListActsOnWhatItShows) {
    const auto select = [](int count) {
        company_selection_clear();
        company_list_top = 0;
        for (int id = 1; id <= count; ++id) company_selection_add(id);
    };
    select(5);
    company_list_click(4);
    EXPECT_TRUE(selected_companies.count == 1 && selected_companies.current() == 5) << "five names and no arrows";

    select(3);
    company_list_click(3);
    EXPECT_EQ(selected_companies.count, 3);

    select(7);
    company_list_click(4);
    company_list_click(4);
    EXPECT_EQ(company_list_top, 4);
    keyboard.ctrl_held = true;
    company_list_click(3);
    EXPECT_EQ(selected_companies.count, 7);
    company_list_click(0);
    EXPECT_FALSE(companies[5].selected);

    select(21);
    EXPECT_TRUE(selected_companies.count == 20 && !companies[21].selected);
}

}  // namespace
}  // namespace orvo
