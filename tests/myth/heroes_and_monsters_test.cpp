#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/figures/figure_actions.h"
#include "game/figures/routes.h"
#include "game/map/grids.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/behaviour/target_search.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monsters/monster_routine.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "tests/myth/myth_test.h"

#include "platform/headless/headless.h"

namespace orvo {
namespace {

class Monsters : public MythTest {
protected:
    static constexpr TilePos kLair{60, kStreet + 16};

    // A dragon that Ares lent to the city, standing on the street with an invader four tiles east of it.
    static constexpr TilePos kDragonStart{40, kStreet};
    Figure& place_dragon_before_an_invader() {
        restart();
        build_sanctuary(GOD_ARES);
        EXPECT_TRUE(spawn_monster(MONSTER_DRAGON, -1, 0));
        Figure& dragon = figures[monster_validate(MONSTER_DRAGON)];
        dragon.flags |= FIGURE_NO_DEATH_MESSAGE;
        figure_place_at_tile(dragon.id(), kDragonStart.x, kDragonStart.y);
        dragon.x15 = kDragonStart.x * kSubStepsPerTile;
        dragon.y15 = kDragonStart.y * kSubStepsPerTile;
        dragon.tile_progress = kSubStepsPerTile;
        create_figure(kPlayerRuler + 1, FIG_ENEMY_INFANTRY, kDragonStart.x + 4, kDragonStart.y, 0, true);
        return dragon;
    }

    // An aggressive monster that goes for food.
    static Figure& unleash(int kind) {
        myth_set_extra_monster(kind);
        scenario.monster_points.set(kExtraMonsterRole, kLair);
        ScenarioEvent& event = add_event_due_now(EVENT_MONSTER, kExtraMonsterRole);
        event.monster_aggression = 3;
        step_event(event);
        return figures[monster_validate(kind)];
    }

    static void build_hall(int hero) {
        debug_mode_flag = true;
        build_on_street(BUILD_HEROES_HALL, 40, hero);
        debug_mode_flag = false;
    }

    static Figure& summon(int hero) {
        build_hall(hero);
        run(2 * kTicksPerDay);
        heroes[hero].paid = 1;
        summon_hero(hero);
        EXPECT_TRUE(run_until([=] { return hero_figure_alive(hero); }, 4 * kTicksPerMonth));
        return figures[hero_record_figure(hero)];
    }
};

TEST_F(Monsters, EveryLandMonsterRampagesAndReturnsToItsLair) {
    for (int kind = 0; kind < kScenarioMonsterKinds; ++kind) {
        if (!monster_is_land_kind(kind)) continue;
        SCOPED_TRACE(kind);
        restart();
        const Building& granary = buildings[build_on_street(BUILD_GRANARY, 40)];
        const Figure& monster = unleash(kind);
        run(kTicksPerDay);
        EXPECT_EQ(monster.action, MonsterAction::Lurk);
        EXPECT_TRUE(run_until([&] { return granary.type != BUILD_GRANARY; }, 10 * kTicksPerMonth));
        EXPECT_TRUE(run_until([&] { return monster.action == MonsterAction::Lurk; }, 8 * kTicksPerMonth));
        EXPECT_EQ(monster.tile(), kLair);
    }
}

TEST_F(Monsters, TheKrakenWrecksAWharfAndPerseusSwimsOutToIt) {
    for_each_tile({40, kLair.y - 6, 72, kLair.y + 6}, [](int x, int y, int) { set_water_tile(x, y, true); });
    recompute_land_routes();
    recompute_ship_water_grid();
    scenario.river_entry.set(kLair);
    const Building& wharf = buildings[build(BUILD_FISHING_WHARF, {46, kLair.y - 7})];
    unleash(MONSTER_KRAKEN);
    EXPECT_TRUE(run_until([&] { return wharf.type != BUILD_FISHING_WHARF; }, 10 * kTicksPerMonth));

    const Figure& hero = summon(HERO_PERSEUS);
    EXPECT_TRUE(run_until([] { return monster_validate(MONSTER_KRAKEN) == 0; }, 6 * kTicksPerMonth));
    EXPECT_TRUE(run_until([&] { return hero.action == HeroAction::Roaming; }, 3 * kTicksPerMonth));
}

TEST_F(Monsters, ApolloStrikesDownAMonster) {
    build_sanctuary(GOD_APOLLO);
    unleash(MONSTER_CYCLOPS);
    EXPECT_TRUE(run_until([] { return monster_validate(MONSTER_CYCLOPS) == 0; }, 3 * kTicksPerMonth));
}

TEST_F(Monsters, ASeaMonsterNeedsARiver) {
    scenario.river_entry.clear();
    EXPECT_FALSE(spawn_monster(MONSTER_KRAKEN, -1, 0));
    EXPECT_EQ(count_figures(FIG_MONSTER), 0);
}

TEST_F(Monsters, AWaitRangeWithoutWidthGivesItsLeast) {
    std::string rows;
    for (int kind = 0; kind < kScenarioMonsterKinds; ++kind) rows += "{1,2, 3,4, 296,30, 1, 0, 5}\n";
    const char* file = "Model\\monster_behavior_normal.txt";
    write_text_file(file, rows);
    ASSERT_TRUE(load_monster_behaviour());
    remove_file(file);
    Figure& monster = unleash(MONSTER_HYDRA);
    set_monster_action(monster, MonsterAction::Lurk);
    EXPECT_EQ(monster.action_timer, 40);  // 296 wraps to its low byte
}

// Having come to something built, a monster paces back to its resting place, and is drawn to the nearest other
// building only once it stands elsewhere.
TEST_F(Monsters, AMonsterThatHasReachedABuildingHeadsBackToItsRest) {
    Figure& monster = unleash(MONSTER_HYDRA);
    set_monster_action(monster, MonsterAction::Lurk);
    const TilePos rest = kLair + TilePos{0, 6};
    const TilePos other = kLair + TilePos{2, 0};
    const auto arrive = [&] {
        monster.set_destination(kLair);
        monster.action_timer = 100;
        for (int tick = 0; tick < 10 && monster.destination() == kLair; ++tick) {
            monster.look_timer = 10;
            lurk_step(monster, 1);
        }
        return monster.destination();
    };
    for (const TilePos built : {kLair, other}) grids.building_id[tile_index(built)] = 1;
    set_target_tile(monster, rest);
    EXPECT_EQ(arrive(), rest);

    grids.building_id[tile_index(kLair)] = 0;
    EXPECT_EQ(arrive(), other);
}

TEST_F(Monsters, ABehaviourFileShortOfARecordIsUsedOnlyIfThePlayerAgrees) {
    const char* file = "Model\\monster_behavior_normal.txt";
    std::string rows = "; a comment with no brace\n";
    for (int kind = 0; kind + 1 < kScenarioMonsterKinds; ++kind) rows += "{9,9, 9,9, 9,9, 9, 0, 9}\n";
    write_text_file(file, rows);
    Figure last{};
    last.kind = kScenarioMonsterKinds - 1;
    last.monster_mode = 1;
    const int least_before = monster_behaviour_params(last).wait_least;
    std::vector<std::string> boxes;
    platform::DialogAnswer answer = platform::DialogAnswer::No;
    platform::headless::set_dialog_responder([&](std::string_view title, std::string_view text, auto) {
        boxes.push_back(std::string(title) + "|" + std::string(text));
        return answer;
    });

    EXPECT_FALSE(load_monster_behaviour());
    answer = platform::DialogAnswer::Yes;
    EXPECT_TRUE(load_monster_behaviour());
    platform::headless::set_dialog_responder(nullptr);
    remove_file(file);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0],
              "Monster Behaviour file Out Of Sync|ERR: Model\\monster_behavior_normal.txt has incorrect no of lines "
              "(11), expected 12\r\n\r\nWould you still like to continue?");
    EXPECT_EQ(monster_behaviour_params(last).wait_least, least_before);
    last.kind = 0;
    EXPECT_EQ(monster_behaviour_params(last).wait_least, 9);
    ASSERT_TRUE(load_monster_behaviour());
}

TEST_F(Monsters, AMonsterThatCameWithAFriendlyGodIsNoThreat) {
    Figure& monster = unleash(MONSTER_HYDRA);
    EXPECT_EQ(count_active_monsters(), 1);
    monster.flags |= MonsterFlag::Companion;
    EXPECT_EQ(count_active_monsters(), 0);
}

TEST_F(Monsters, TheRecordGoesOnWithAFurtherFigure) {
    const int first = unleash(MONSTER_HYDRA).id();
    ASSERT_TRUE(spawn_monster(MONSTER_HYDRA, -1, 0));
    const int second = monster_validate(MONSTER_HYDRA);
    monster_register(MONSTER_HYDRA, first);
    EXPECT_EQ(monster_validate(MONSTER_HYDRA, 1), second);
    remove_figure(first);
    EXPECT_EQ(monster_validate(MONSTER_HYDRA), second);
}

TEST_F(Monsters, MedusaLeavesAStatueWhereHerVictimStood) {
    const int victim = create_figure(kPlayerRuler, FIG_CLERK, 50, kStreet, 0, true);
    monster_kill_victim(unleash(MONSTER_MEDUSA).id(), victim);
    run(kTicksPerDay);
    EXPECT_EQ(count_figures(FIG_CLERK), 0);
    EXPECT_EQ(figures[first_figure_of_type(FIG_TURNED_TO_STONE)].tile(), (TilePos{50, kStreet}));
}

TEST_F(Monsters, ADuelWithoutAnOpponentEndsAndLeavesHimAlone) {
    Figure& monster = unleash(MONSTER_HYDRA);
    Figure& hero = figures[create_figure(kPlayerRuler, FIG_HERO, 50, kStreet, 0, true)];
    monster_start_hero_duel(hero.id(), monster.id());
    hero.start_dying();
    duel_step(monster, 6);
    EXPECT_EQ(monster.action, MonsterAction::Leave);
    EXPECT_TRUE(hero.is_dying());
}

TEST_F(Monsters, AMonsterAboutToKillAHeroDiesItself) {
    Figure& monster = unleash(MONSTER_HYDRA);
    Figure& hero = figures[create_figure(kPlayerRuler, FIG_HERO, 50, kStreet, 0, true)];
    const int hero_action = hero.action;
    set_figure_target(monster.id(), hero.id());
    monster.action_timer = 5;
    set_monster_action(monster, MonsterAction::Kill);
    kill_step(monster);
    EXPECT_TRUE(monster.is_dying());
    EXPECT_FALSE(hero.is_dying());
    EXPECT_EQ(hero.action, hero_action);
}

TEST_F(Monsters, ADormantMonsterWaitsTenToTwentyThousandDays) {
    Figure& monster = unleash(MONSTER_CYCLOPS);
    monster.monster_mode = 0;
    for (int bout = 0; bout < 20; ++bout) {
        set_monster_action(monster, MonsterAction::Lurk);
        EXPECT_GE(monster.action_timer, 10000);
        EXPECT_LE(monster.action_timer, 19999);
    }
}

TEST_F(Monsters, AGuardianAtSeaPliesBetweenTheEndsOfTheRiverForAsLongAsItWasSent) {
    const TilePos exit{kLair.x + 20, kLair.y};
    scenario.river_entry.set(kLair);
    scenario.river_exit.set(exit);
    ASSERT_TRUE(spawn_monster(MONSTER_KRAKEN, -1, 0));
    Figure& kraken = figures[monster_validate(MONSTER_KRAKEN)];

    set_monster_action(kraken, MonsterAction::StartTimedPatrol);
    EXPECT_EQ(kraken.action, MonsterAction::Patrol);
    EXPECT_EQ(kraken.flags, MonsterFlag::TimeLimited);
    EXPECT_EQ(kraken.attack_timer, 64);
    const TilePos first = kraken.destination();
    set_monster_action(kraken, MonsterAction::Patrol);
    const TilePos second = kraken.destination();
    set_monster_action(kraken, MonsterAction::Patrol);
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == kLair && second == exit) || (first == exit && second == kLair));
    EXPECT_EQ(kraken.destination(), first);

    set_monster_action(kraken, MonsterAction::StartPatrol);
    EXPECT_EQ(kraken.flags, 0u);
    patrol_step(kraken, 6);  // no sanctuary of Poseidon stands
    EXPECT_EQ(kraken.action, MonsterAction::Leave);
}

// Its move may start a fight; the roam then ends for the tick, and the fight is not left half begun for the hunt.
TEST_F(Monsters, AGuardianThatMeetsAnInvaderOnItsRoamFightsHim) {
    const auto set_out = [this] {
        Figure& dragon = place_dragon_before_an_invader();
        dragon.action = MonsterAction::Patrol;
        dragon.action_timer = 0;
        dragon.route_mode = ROUTE_PREFER_ROADS;
        dragon.set_destination({kDragonStart.x + 10, kDragonStart.y});
        release_route_slot(dragon.id());
        military.enemy_figures = 0;
        return dragon.id();
    };
    // Before the invasion is known, the dragon walks into the soldier after some ticks.
    Figure* dragon = &figures[set_out()];
    ASSERT_TRUE(is_guardian(*dragon));
    int ticks = 0;
    while (ticks < 200 && !dragon->is_fighting()) patrol_step(*dragon, 6), ++ticks;
    ASSERT_TRUE(dragon->is_fighting());

    // Known at the last of those ticks, the invasion would turn it to the hunt; it fights first.
    dragon = &figures[set_out()];
    for (int tick = 1; tick < ticks; ++tick) patrol_step(*dragon, 6);
    military.enemy_figures = 1;
    patrol_step(*dragon, 6);
    EXPECT_TRUE(dragon->is_fighting());
}

// Going home (6) or round an obstacle (29), a guardian's move may start a fight. The fight then goes on: it is not
// left half begun for the hunt that an invasion known on that tick would start, nor for the way home that the last
// day of a time-limited errand would start; that day is counted once the fight is over.
TEST_F(Monsters, AGuardianWhoseMoveStartsAFightFightsOn) {
    const auto set_out = [this](int action) {
        Figure& dragon = place_dragon_before_an_invader();
        dragon.action = action;
        dragon.action_param = action;
        dragon.action_timer = 1000;  // days still to wait at home
        dragon.effect_byte = calendar.day;
        dragon.flags |= MonsterFlag::TimeLimited;
        dragon.attack_timer = 5;
        dragon.day_stamp = calendar.day;
        dragon.set_destination({kDragonStart.x + 10, kDragonStart.y});
        release_route_slot(dragon.id());
        military.enemy_figures = 0;
        return dragon.id();
    };
    const auto step = [](Figure& dragon) {
        current_figure = dragon.id();
        figure_action_monster();
    };
    for (const int action : {int{MonsterAction::GoHome}, int{MonsterAction::Detour}}) {
        SCOPED_TRACE(action);
        Figure* dragon = &figures[set_out(action)];
        ASSERT_TRUE(is_guardian(*dragon));
        int ticks = 0;
        while (ticks < 200 && !dragon->is_fighting()) step(*dragon), ++ticks;
        ASSERT_TRUE(dragon->is_fighting());
        EXPECT_EQ(dragon->previous_action, action);

        dragon = &figures[set_out(action)];
        for (int tick = 1; tick < ticks; ++tick) step(*dragon);
        ASSERT_EQ(dragon->action, action);
        military.enemy_figures = 1;
        dragon->attack_timer = 1;
        dragon->day_stamp = (calendar.day + 1) % kDaysPerMonth;
        step(*dragon);
        EXPECT_TRUE(dragon->is_fighting());
        EXPECT_EQ(dragon->attack_timer, 1);
    }
}

TEST_F(Monsters, AnEscortIsRemovedWithItsLeaderAndLeavesWhenItsTimeIsUp) {
    Figure& monster = unleash(MONSTER_HYDRA);
    Figure& leader = figures[create_figure(kPlayerRuler, FIG_HERO, 50, kStreet, 0, true)];
    monster.leader = static_cast<std::int16_t>(leader.id());
    set_monster_action(monster, MonsterAction::Escort);
    EXPECT_EQ(monster.escort_limit, 800);
    monster.escort_ticks = 800;
    escort_step(monster);
    EXPECT_EQ(monster.action, MonsterAction::Leave) << "no invasion and no wolf";

    set_monster_action(monster, MonsterAction::Escort);
    escort_step(monster);
    EXPECT_NE(monster.state, FigureState::Remove);
    remove_figure(leader.id());
    escort_step(monster);
    EXPECT_EQ(monster.state, FigureState::Remove);
}

TEST_F(Monsters, BuildingsAreCollectedOnlyFromTheMap) {
    const int figure = create_figure(kPlayerRuler, FIG_GOD, 0, 0, 0, false);
    std::array<int, 10> found{};
    EXPECT_EQ(collect_buildings_in_square(figure, {}, 200, found), 0);
    const int house = build_inhabited_house(36, 5);
    figures[figure].x = 37;
    figures[figure].y = kStreet + 2;
    EXPECT_EQ(collect_buildings_in_square(figure, {}, 1, found), buildings[house].size * buildings[house].size);

    // With a list, a building counts for each entry that names its type, up to the room there is.
    const auto type = static_cast<BuildingType>(buildings[house].type);
    const int tiles = std::min(buildings[house].size * buildings[house].size, 4);
    const BuildingType twice[] = {type, BUILD_GRANARY, type};
    EXPECT_EQ(collect_buildings_in_square(figure, twice, 1, found), 2 * tiles);
    std::array<int, 3> little{};
    EXPECT_EQ(collect_buildings_in_square(figure, twice, 1, little), 3);
}

TEST_F(Monsters, TargetsAreMeasuredOnFootAndNeitherABannedTypeNorAGodIsTaken) {
    const TilePos at{40, kStreet + 6};
    const int monster = create_figure(kPlayerRuler, FIG_MONSTER, at.x, at.y, 0, false);
    const int house = build_inhabited_house(36, 5);
    const int walk = std::abs(at.x - buildings[house].x) + std::abs(at.y - buildings[house].y);
    const NearestTarget target = find_nearest_target_building(monster, TARGET_COMMON_FOLK);
    EXPECT_EQ(target.id, house);
    EXPECT_EQ(target.distance, walk);
    EXPECT_EQ(find_nearest_building_within(monster, walk - 1), 0);
    EXPECT_EQ(find_nearest_building_within(monster, walk), house);

    walker_ban_days[buildings[house].type] = 1;
    EXPECT_EQ(find_nearest_target_building(monster, TARGET_COMMON_FOLK).id, 0);
    EXPECT_EQ(find_nearest_target_building(monster, TARGET_COMMON_FOLK).distance, kNoTargetDistance);
    EXPECT_EQ(find_nearest_building_within(monster, walk), 0);
    walker_ban_days[buildings[house].type] = 0;

    const int god = create_figure(kPlayerRuler, FIG_GOD, at.x + 1, at.y, 0, false);
    const int artisan = create_figure(kPlayerRuler, FIG_ARTISAN, at.x + 2, at.y + 2, 0, false);
    const NearestTarget figure = find_nearest_target_figure(monster, TARGET_MYTHOLOGY);
    EXPECT_EQ(figure.id, artisan);
    EXPECT_EQ(figure.distance, 4);

    // Near means a reach below the range; the search goes on from the last figure found.
    EXPECT_EQ(find_next_figure_near(monster, {}, 2, 0), god);
    EXPECT_EQ(find_next_figure_near(monster, {}, 2, god), 0);
    EXPECT_EQ(find_next_figure_near(monster, {}, 3, god), artisan);
    EXPECT_EQ(find_next_figure_near(monster, {}, 3, kMaxFigures - 1), 0);
}

TEST_F(Monsters, EachHeroIsCalledForHisMonsterAndSlaysIt) {
    for (const int kind :
         {MONSTER_HECTOR, MONSTER_HYDRA, MONSTER_TALOS, MONSTER_CYCLOPS, MONSTER_MEDUSA, MONSTER_BOAR}) {
        SCOPED_TRACE(kind);
        restart();
        const int hero = monster_hero_kind(kind);
        EXPECT_FALSE(hero_hall_buildable(hero));
        Figure& monster = unleash(kind);
        monster.monster_mode = 0;
        ASSERT_TRUE(hero_hall_buildable(hero));
        const Figure& figure = summon(hero);
        EXPECT_FALSE(hero_hall_buildable(hero));
        EXPECT_TRUE(run_until([=] { return monster_validate(kind) == 0; }, 4 * kTicksPerMonth));
        EXPECT_TRUE(run_until([&] { return figure.action == HeroAction::Roaming; }, 2 * kTicksPerMonth));
    }
}

TEST_F(Monsters, AHeroIsAnnouncedOnceUnderHisHallsTitle) {
    scenario.no_heroes = 0;
    hero_arrival_message(HERO_JASON, 89, kNoPhrase);
    hero_arrival_message(HERO_JASON, 90, kNoPhrase);
    EXPECT_EQ(message_log.count, 1);
    const MessageContext& context = message_log.entries[0].context;
    EXPECT_EQ(context.title_phrase, PHRASE_jason_hall_available_title);
    EXPECT_EQ(context.announcement_phrase, PHRASE_jason_hall_available_initial_announcement);
    EXPECT_EQ(context.reason_phrase, PHRASE_jason_hall_available_no_reason);
    EXPECT_EQ(heroes[HERO_JASON].quest_value, 89);
    EXPECT_TRUE(heroes[HERO_JASON].announced);
}

TEST_F(Monsters, AHeroLeavesWithHisHall) {
    summon(HERO_THESEUS);
    buildings[hero_hall_building(HERO_THESEUS)].state = BuildingState::Demolished;
    run(2);
    EXPECT_FALSE(hero_figure_alive(HERO_THESEUS));
    EXPECT_FALSE(heroes[HERO_THESEUS].summoned);
}

// The hall's walker field is emptied with its hero, even when the hero's record had already let him go.
TEST_F(Monsters, AHallForgetsItsHeroWhenHeGoes) {
    build_hall(HERO_THESEUS);
    buildings_sweep_states();
    const int hall = hero_hall_building(HERO_THESEUS);
    ASSERT_GT(hall, 0);
    for (const bool record_kept : {true, false}) {
        ASSERT_TRUE(create_hero_figure(HERO_THESEUS, hall, 40, kStreet));
        const int hero = heroes[HERO_THESEUS].figure;
        EXPECT_EQ(buildings[hall].agent, hero);
        if (!record_kept) heroes[HERO_THESEUS].figure = 0;
        remove_figure(hero);
        EXPECT_EQ(buildings[hall].agent, 0) << record_kept;
        EXPECT_EQ(heroes[HERO_THESEUS].figure, 0) << record_kept;
    }
}

// In the debug mode a hero may have two halls; pulling down the one that the record no longer names leaves the record
// with the other.
TEST_F(Monsters, PullingDownASecondHallKeepsTheHeroesHall) {
    build_hall(HERO_THESEUS);
    const int first = heroes[HERO_THESEUS].hall;
    debug_mode_flag = true;
    const int second = build_on_street(BUILD_HEROES_HALL, 50, HERO_THESEUS);
    debug_mode_flag = false;
    buildings_sweep_states();
    ASSERT_NE(first, second);
    ASSERT_EQ(heroes[HERO_THESEUS].hall, second);
    buildings[first].state = BuildingState::Demolished;
    buildings_sweep_states();
    EXPECT_EQ(heroes[HERO_THESEUS].hall, second);
    EXPECT_EQ(hero_hall_building(HERO_THESEUS), second);
}

// A hero who gives up his target keeps what was left of his duel timer, and rests that much longer at home.
TEST_F(Monsters, AHeroWhoGivesUpKeepsTheRestOfHisDuelTimer) {
    Figure& hero = summon(HERO_THESEUS);
    ASSERT_TRUE(run_until([&] { return hero.action == HeroAction::Roaming; }, kTicksPerMonth));
    constexpr int kLeft = 100;
    hero.target = static_cast<std::int16_t>(create_figure(kPlayerRuler, FIG_MONSTER, hero.x, hero.y, 0, false));
    hero.duel_counter = kLeft;
    hero_give_up_target(hero.id());
    EXPECT_EQ(hero.target, 0);
    EXPECT_EQ(hero.duel_counter, kLeft);
    EXPECT_EQ(hero.action, HeroAction::Roaming);

    hero_go_home(hero.id());
    ASSERT_TRUE(run_until([&] { return hero.action == HeroAction::Resting; }, kTicksPerMonth));
    int rested = 0;
    while (hero.action == HeroAction::Resting && rested < 10 * kLeft) run(1), ++rested;
    EXPECT_GE(rested, kLeft);
    EXPECT_EQ(hero.action, HeroAction::Roaming);
}

TEST_F(Monsters, AHeroAsksForAllFiveThingsAndIsPaidOnce) {
    const int fleece = storage_main_building(build_on_street(BUILD_STOREHOUSE, 30));
    const int sculpture = storage_main_building(build_on_street(BUILD_STOREHOUSE, 34));
    build_hall(HERO_PERSEUS);
    build_sanctuary(GOD_HERMES);
    storage_store_good(fleece, GOOD_FLEECE, 2000);
    storage_store_good(sculpture, GOOD_SCULPTURE, 2400);
    city.treasury = 3000;

    // The scenario has only one of the gods whom he honours.
    check_hero_requirements(HERO_PERSEUS);
    const HeroState& perseus = heroes[HERO_PERSEUS];
    EXPECT_EQ(std::vector<int>(perseus.requirement_met.begin(), perseus.requirement_met.end()),
              (std::vector{1, 0, 1, 1, 1}));
    EXPECT_FALSE(hero_ready(HERO_PERSEUS));

    summon_hero(HERO_PERSEUS);
    summon_hero(HERO_PERSEUS);
    EXPECT_EQ(city.treasury, 0);
    EXPECT_EQ(city_total_of_good(GOOD_FLEECE), 400);
    EXPECT_EQ(city_total_of_good(GOOD_SCULPTURE), 0);
}

TEST_F(Monsters, AHeroWhoseArrivalCannotBeScheduledIsNeitherSummonedNorPaid) {
    build_hall(HERO_PERSEUS);
    city.treasury = 3000;
    while (add_runtime_event(EVENT_GIFT)) continue;

    summon_hero(HERO_PERSEUS);
    EXPECT_FALSE(heroes[HERO_PERSEUS].summoned);
    EXPECT_FALSE(heroes[HERO_PERSEUS].paid);
    EXPECT_EQ(city.treasury, 3000);
}

TEST_F(Monsters, AFightBetweenGodsMonstersAndHeroesShowsItsOwnText) {
    settings.popup_messages_on = 1;
    ASSERT_STRNE(text_get(TextGroup::Fights, 160), "");
    const auto figure = [](FigureType type, int kind) -> int {
        const int id = create_figure(kPlayerRuler, type, 50, kStreet, 0, true);
        figures[id].kind = kind;
        return id;
    };
    struct Case {
        int first;
        int second;
        int text;  // -1: none
    };
    const Case cases[] = {
        {figure(FIG_GOD, 3), figure(FIG_GOD, 5), 41},
        {figure(FIG_MONSTER, 2), figure(FIG_HERO, 4), 160},
        {figure(FIG_GOD, 0), figure(FIG_HERO, 0), 216},
        {figure(FIG_HERO, 0), figure(FIG_MONSTER, 2), -1},
        {0, figure(FIG_GOD, 1), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        layout_popup_messages();
        popup_showing = false;
        show_fight_message(c.first, c.second);
        std::vector<std::string> shown;
        for (const PopupSlot& slot : popup_slots) {
            if (slot.used) shown.push_back(slot.text);
        }
        EXPECT_EQ(shown, c.text < 0 ? std::vector<std::string>{}
                                    : std::vector<std::string>{text_get(TextGroup::Fights, c.text)});
    }
    layout_popup_messages();
}

TEST_F(Monsters, OnlyAFigureMarkedAsATargetIsClearedFromOthersTargets) {
    const int hunter = create_figure(kPlayerRuler, FIG_HERO, 50, kStreet, 0, true);
    const int prey = create_figure(kPlayerRuler, FIG_CLERK, 51, kStreet, 0, true);
    set_figure_target(hunter, prey);
    EXPECT_TRUE(figures[prey].flags & FIGURE_TARGETED);
    set_figure_target(hunter, 0);
    EXPECT_EQ(figures[hunter].target, 0);
    EXPECT_TRUE(figures[prey].flags & FIGURE_TARGETED) << "a cleared target keeps its mark";

    figures[hunter].target = prey;
    figures[prey].flags &= ~FIGURE_TARGETED;
    clear_targets_of(prey);
    EXPECT_EQ(figures[hunter].target, prey);
    set_figure_target(hunter, prey);
    clear_targets_of(prey);
    EXPECT_EQ(figures[hunter].target, 0);
    EXPECT_FALSE(figures[prey].flags & FIGURE_TARGETED);
}

}  // namespace
}  // namespace orvo
