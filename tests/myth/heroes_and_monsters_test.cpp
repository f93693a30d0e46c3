#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/map/grids.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monsters/monster_routine.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "tests/myth/myth_test.h"

namespace orvo {
namespace {

class Monsters : public MythTest {
protected:
    static constexpr TilePos kLair{60, kStreet + 16};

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

TEST_F(Monsters, AHeroLeavesWithHisHall) {
    summon(HERO_THESEUS);
    buildings[hero_hall_building(HERO_THESEUS)].state = BuildingState::Demolished;
    run(2);
    EXPECT_FALSE(hero_figure_alive(HERO_THESEUS));
    EXPECT_FALSE(heroes[HERO_THESEUS].summoned);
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

}  // namespace
}  // namespace orvo
