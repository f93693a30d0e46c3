#include "game/economy/buildings/statistics.h"
#include "game/figures/animals/animal_packs.h"
#include "game/figures/animals/herd_steps.h"
#include "game/figures/animals/herding.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/map_start_figures.h"
#include "game/figures/tile_chains.h"
#include "game/map/editor/paint.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/sprite_groups.h"
#include "tests/figures/figure_test.h"

namespace orvo {
namespace {

class Animals : public FigureTest {
protected:
    static constexpr TilePos kPasture{56, 48};

    void SetUp() override {
        FigureTest::SetUp();
        lay_street();
        for_each_tile(TileRect::around(kPasture.x, kPasture.y, 6), [](int x, int y, int tile) {
            paint_meadow(x, y);
            grids.regrowth[tile] = kFullyGrown;
        });
        recompute_land_routes();
    }

    static Figure& sheep_with_fleece(int fleece) {
        Figure& sheep = spawn(FIG_SHEEP, kPasture);
        sheep.effect_byte = fleece;
        sheep.fill_month = calendar.month;
        return sheep;
    }

    static Figure& send_herder(Building& farm) {
        while (!farm_manage_herders(building_id_of(farm), 100)) {
        }
        return *all_of_type(FIG_SHEARER).at(0);
    }
};

TEST_F(Animals, AShearerBringsTheFleeceHomeForTheCart) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    const Figure& sheep = sheep_with_fleece(kFullFill);
    step_until_gone(send_herder(farm));
    EXPECT_EQ(farm.goods, 100);
    EXPECT_EQ(farm.figures_out, 0);
    EXPECT_TRUE(sheep.effect_byte == 0 && !sheep.herder && sheep.action != HERD_HELD);

    ASSERT_TRUE(farm_can_send_cart(building_id_of(farm)));
    farm_send_cart(building_id_of(farm));
    EXPECT_EQ(figures[farm.agent].kind, GOOD_FLEECE);
}

TEST_F(Animals, NeitherHerderNorSheepHangsWhenTheOtherGoes) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    const Figure& lost = sheep_with_fleece(kFullFill);
    const Figure& first = send_herder(farm);
    step_until([&] { return first.action == HERDER_GOING_TO_PICK; });
    remove_figure(lost.id());
    step_until_gone(first);
    EXPECT_EQ(farm.goods, 0);

    const Figure& sheep = sheep_with_fleece(kFullFill);
    const Figure& second = send_herder(farm);
    step_until([&] { return sheep.action == HERD_HELD; });
    remove_figure(second.id());
    step_until([&] { return !sheep.ghost; });
}

// A sheep that is fighting when its shearer reaches it is shorn but not held, so that it does not come back from
// his hands into a fight that has ended.
TEST_F(Animals, AShearerDoesNotHoldASheepThatIsFighting) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    Figure& sheep = sheep_with_fleece(kFullFill);
    Figure& shearer = send_herder(farm);
    step_until([&] { return shearer.action == HERDER_GOING_TO_PICK; });
    Figure& foe = spawn(FIG_SHEEP, sheep.tile());
    start_fight(sheep.id(), foe.id());
    ASSERT_TRUE(sheep.is_fighting());
    step_until([&] { return shearer.action != HERDER_GOING_TO_PICK; });
    ASSERT_EQ(shearer.action, HERDER_PICKING);
    EXPECT_EQ(sheep.effect_byte, 0);
    EXPECT_NE(sheep.action, HERD_HELD);
}

// A picker on his way home is drawn carrying, whether or not he found a full animal to take from.
TEST_F(Animals, APickerWalkingHomeIsDrawnCarryingLoadedOrNot) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    for (const int load : {0, 100}) {
        Figure& shearer = spawn(FIG_SHEARER, kPasture, HERDER_CARRYING);
        shearer.agent_for = static_cast<std::int16_t>(building_id_of(farm));
        shearer.herder_load = load;
        shearer.set_destination(farm.road_tile());
        current_figure = shearer.id();
        shearer_action();
        ASSERT_EQ(shearer.action, HERDER_CARRYING);
        EXPECT_EQ(shearer.image, walking_image(shearer, ImageGroup::ShearerCarry)) << load;
        EXPECT_NE(shearer.image, walking_image(shearer, ImageGroup::ShearerWalk)) << load;
    }
}

// A tender waits at the farm until his count passes from 1 to 0, and sets out then.
TEST_F(Animals, ATenderSetsOutWhenHisWaitPassesFromOneToNought) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    Figure& tender = spawn(FIG_SHEARER, farm.road_tile(), HERDER_SETTING_OUT_TO_TEND);
    tender.agent_for = static_cast<std::int16_t>(building_id_of(farm));
    tender.action_timer = 2;
    current_figure = tender.id();
    shearer_action();
    EXPECT_EQ(tender.action, HERDER_SETTING_OUT_TO_TEND);
    EXPECT_EQ(tender.action_timer, 1);
    shearer_action();
    EXPECT_NE(tender.action, HERDER_SETTING_OUT_TO_TEND);
    EXPECT_EQ(tender.effect_byte, 8);
}

// A blessed farm that cannot have a cart, all figures being taken, keeps its blessing and its stock.
TEST_F(Animals, AFarmWithoutACartKeepsItsBlessing) {
    Building& farm = build(BUILD_GOAT_FARM, 56);
    farm.goods = 100;
    farm.blessing = 1;
    const int produce = city.food_this_month.goat_produce;
    while (create_figure(kPlayerRuler, FIG_XGUY, 56, 56, 0, false) != 0) {
    }
    ASSERT_TRUE(farm_can_send_cart(building_id_of(farm)));
    farm_send_cart(building_id_of(farm));
    EXPECT_EQ(farm.agent, 0);
    EXPECT_EQ(farm.blessing, 1);
    EXPECT_EQ(farm.goods, 100);
    EXPECT_EQ(city.food_this_month.goat_produce, produce);
}

TEST_F(Animals, OneTenderLooksAfterFourSheep) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    for (int i = 0; i < 5; ++i) sheep_with_fleece(10);
    EXPECT_EQ(send_herder(farm).animals_assigned, 4);
    EXPECT_EQ(farm.figures_out, 2);
    step_until([&] { return farm.figures_out == 0; });
}

// At 60 percent a farm waits eight days between herders and has one out; a full farm sends nobody to pick.
TEST_F(Animals, AFullFarmAtPartStaffingSendsOnlyATenderEveryNinthDay) {
    Building& farm = build(BUILD_SHEEP_FARM, 56);
    farm.goods = 500;
    const Figure& woolly = sheep_with_fleece(kFullFill);
    const Figure& shorn = sheep_with_fleece(10);
    for (int day = 1; day <= 8; ++day) EXPECT_FALSE(farm_manage_herders(building_id_of(farm), 60)) << day;
    ASSERT_TRUE(farm_manage_herders(building_id_of(farm), 60));

    const auto herders = all_of_type(FIG_SHEARER);
    ASSERT_EQ(herders.size(), 1u);
    EXPECT_EQ(herders[0]->action, HERDER_SETTING_OUT_TO_TEND);
    EXPECT_EQ(shorn.herder, herders[0]->id());
    EXPECT_EQ(woolly.herder, 0);
    EXPECT_EQ(farm.figures_out, 1);
    EXPECT_FALSE(farm_manage_herders(building_id_of(farm), 60)) << "the counter starts again";
}

// Of rough ground only water and marsh keep a wild animal off, in the editor as in play.
TEST_F(Animals, WildAnimalsStandOnAnyGroundButWaterMarshAndWhatIsBuilt) {
    struct Case {
        TerrainFlags terrain;
        bool in_editor;
        bool suits;
    };
    for (const Case& c :
         {Case{0, false, true}, Case{TERRAIN_MEADOW, true, true}, Case{TERRAIN_ROAD, false, true},
          Case{TERRAIN_ROAD, true, true}, Case{TERRAIN_BEACH, true, true}, Case{TERRAIN_WATER, false, false},
          Case{TERRAIN_WATER, true, false}, Case{TERRAIN_MARSH, true, false}, Case{TERRAIN_BUILDING, false, false},
          Case{TERRAIN_GARDEN, true, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.terrain << " editor " << c.in_editor);
        editor_active = c.in_editor;
        EXPECT_EQ(terrain_flags_compatible(c.terrain, WildKind::Wolf), c.suits);
        EXPECT_EQ(terrain_flags_compatible(c.terrain, WildKind::Boar), c.suits);
    }
    editor_active = false;
}

TEST_F(Animals, AHerdGrowsToEightForEachFarm) {
    good_producers[GOOD_FLEECE] = 0;
    EXPECT_FALSE(herd_placement_allowed(FIG_SHEEP));
    good_producers[GOOD_FLEECE] = 2;
    sheep_with_fleece(0);
    for (int day = 0; day < 1000; ++day) keep_herd_sizes();
    EXPECT_EQ(count_herd_animals(FIG_SHEEP).total, 1) << "one sheep does not breed";
    sheep_with_fleece(0);
    for (int day = 0; day < 5000; ++day) keep_herd_sizes();
    EXPECT_EQ(count_herd_animals(FIG_SHEEP).total, 16);
    sheep_with_fleece(0);
    keep_herd_sizes();
    EXPECT_EQ(count_herd_animals(FIG_SHEEP).total, 16);
}

// A sheep over the limit leaves the herd and falls from the start, however long its wait had still to run: it lies
// through the whole dying count.
TEST_F(Animals, ASheepOverTheLimitFallsFromTheStart) {
    good_producers[GOOD_FLEECE] = 0;
    for (const int wait : {0, 100, 150}) {
        sheep_with_fleece(0);
        Figure& extra = sheep_with_fleece(0);
        extra.action = HERD_IDLING;
        extra.action_timer = static_cast<std::int16_t>(wait);
        keep_herd_sizes();
        ASSERT_TRUE(extra.is_dying()) << wait;
        EXPECT_EQ(extra.action_timer, 0) << wait;
        EXPECT_EQ(step_until_gone(extra), 128) << wait;
        clear_all_figures();
    }
}

// A strolling sheep whose walk fails where a farm has gone up over it is lost, but it falls from the first frame and
// lies through the whole dying count, however long its idle wait had still to run.
TEST_F(Animals, ASheepStuckOnABuildingFallsFromTheStart) {
    const Building& farm = build(BUILD_SHEEP_FARM, 60);
    const TilePos kPond{56, 20};
    for_each_tile(TileRect::around(kPond.x, kPond.y, 2), [](int x, int y, int) { paint_water(x, y); });
    recompute_land_routes();
    Figure& sheep = sheep_with_fleece(0);
    move_figure_to_tile(sheep, farm.pos());
    sheep.action = HERD_STROLLING;
    sheep.action_timer = 140;  // set by its idle step, which sent it off
    sheep.set_destination(kPond);
    step_until([&] { return sheep.action != HERD_STROLLING; });
    ASSERT_TRUE(sheep.is_dying());
    EXPECT_EQ(sheep.action_timer, 0);
    EXPECT_EQ(sheep.image, first_image(ImageGroup::ShornSheepDie));
    for (int tick = 1; tick <= 7; ++tick) {
        step_figures(1);
        EXPECT_EQ(sheep.image, first_image(ImageGroup::ShornSheepDie) + tick);
    }
    EXPECT_EQ(step_until_gone(sheep), 128 - 7);
}

// A wolf struck down while it was breaking through an obstacle still holds that movement result, and falls.
TEST_F(Animals, AWolfKilledAtAnObstacleFalls) {
    Figure& wolf = spawn(FIG_WOLF, kPasture);
    wolf.start_dying();
    wolf.direction = MOVE_ATTACKING;
    wolf.anim_frame = 2;
    for (int tick = 1; tick <= 9; ++tick) {
        current_figure = wolf.id();
        figure_action_wolf();
        EXPECT_EQ(wolf.image, first_image(ImageGroup::WolfDie) + std::min(tick, 7)) << tick;
    }
    EXPECT_EQ(wolf.anim_frame, 2);
}

TEST_F(Animals, WolvesKillUnguardedSheep) {
    scenario.killer_points.set(0, kPasture + TilePos{0, -5});
    spawn_animal_packs();
    for (int i = 0; i < 4; ++i) sheep_with_fleece(0);
    step_until([] { return count_herd_animals(FIG_SHEEP).total < 4; }, 20000);
}

TEST_F(Animals, HuntersBringGameHomeAndThePackRecovers) {
    scenario.prey_points.set(0, {56, 44});
    spawn_animal_packs();
    ASSERT_EQ(all_of_type(FIG_BOAR).size(), 7u);
    Building& lodge = build(BUILD_HUNTING_LODGE, 56);
    for (int trip = 0; trip < 6; ++trip) {
        lodge.figures_out = 1;
        step_until_gone(send_out(lodge, FIG_HUNTER, HUNTER_IN_LODGE));
    }
    EXPECT_GE(lodge.goods, 300);
    EXPECT_LE(all_of_type(FIG_BOAR).size(), 4u);
    for (int pass = 0; pass < 27 * 7; ++pass) update_companies(false);
    EXPECT_EQ(all_of_type(FIG_BOAR).size(), 7u);
}

// The den's boars all live on the pasture; the first of them is watched.
class Boars : public Animals {
protected:
    void SetUp() override {
        Animals::SetUp();
        scenario.prey_points.set(0, kPasture);
        spawn_animal_packs();
        ASSERT_FALSE(all_of_type(FIG_BOAR).empty());
    }

    static Figure& boar() { return *all_of_type(FIG_BOAR).at(0); }
};

TEST_F(Boars, ARestedBoarGrazesOrRoamsByItsRestlessness) {
    struct Case {
        int restlessness;
        int next;
    };
    for (const Case& row :
         {Case{1200, BOAR_GRAZING}, Case{1201, BOAR_RESTING}, Case{1999, BOAR_RESTING}, Case{2000, BOAR_ROAMING}}) {
        Figure& animal = boar();
        animal.action = BOAR_RESTING;
        animal.action_timer = 0;
        animal.restlessness = static_cast<int16_t>(row.restlessness);
        step_figures(1);
        EXPECT_EQ(animal.action, row.next) << row.restlessness;
    }
}

TEST_F(Boars, ANearHunterIsChargedByARestlessBoarFledByACalmOneAndWatchedByTheRest) {
    for (const auto& [restlessness, answer] : {std::pair{1800, BOAR_CHARGING}, std::pair{900, BOAR_FLEEING},
                                               std::pair{500, BOAR_WARY}, std::pair{1201, BOAR_WARY}}) {
        Figure& animal = boar();
        animal.action = BOAR_ALERT;
        animal.action_timer = 0;
        animal.restlessness = static_cast<int16_t>(restlessness);
        Figure& hunter = spawn(FIG_HUNTER, animal.tile() + TilePos{3, 0}, HUNTER_SEARCHING);
        step_figures(1);
        EXPECT_EQ(animal.action, answer) << restlessness;
        remove_figure(hunter.id());
        animal.target = 0;
    }
}

// Hunting is the lone strong drive of a wolf that has just rested: a sheep three tiles off is chased, unless a
// shearer stands two tiles off, when it flees.
TEST_F(Animals, AHungryWolfChasesALoneSheepButFleesAShearer) {
    constexpr uint16_t kHungry = 10 << 8;
    for (const bool guarded : {false, true}) {
        Figure& wolf = spawn(FIG_WOLF, kPasture, WOLF_RESTING);
        wolf.action_timer = 1;
        wolf.drives = kHungry;
        const Figure& sheep = spawn(FIG_SHEEP, kPasture + TilePos{3, 0}, HERD_GRAZING);
        Figure* shearer = guarded ? &spawn(FIG_SHEARER, kPasture + TilePos{0, 2}) : nullptr;
        step_figures(1);
        if (guarded) {
            EXPECT_EQ(wolf.action, WOLF_FLEEING);
            EXPECT_EQ(tile_distance(wolf.destination(), kPasture), 1);
            EXPECT_GT(tile_distance(wolf.destination(), shearer->tile()), 2);
        } else {
            EXPECT_EQ(wolf.action, WOLF_CHASING);
            EXPECT_EQ(wolf.target, sheep.id());
            EXPECT_EQ(wolf.destination(), sheep.tile());
        }
        for (Figure* figure : {&wolf, &figures[sheep.id()], shearer}) {
            if (figure) remove_figure(figure->id());
        }
    }
}

// A hunter who carries his game home is not held at bay: the charging boar waits instead, and his load is kept.
TEST_F(Boars, ABoarDoesNotChargeAHunterWhoCarriesGame) {
    Figure& animal = boar();
    animal.action = BOAR_ALERT;
    animal.action_timer = 0;
    animal.restlessness = 1800;
    Building& lodge = build(BUILD_HUNTING_LODGE, 56);
    lodge.figures_out = 1;
    Figure& hunter = spawn(FIG_HUNTER, animal.tile() + TilePos{3, 0}, HUNTER_CARRYING);
    hunter.agent_for = building_id_of(lodge);
    hunter.set_destination(lodge.road_tile());
    step_figures(1);
    EXPECT_EQ(animal.action, BOAR_WARY);
    EXPECT_EQ(hunter.action, HUNTER_CARRYING);
}

TEST_F(Animals, DensFromAFileMayLieAnywhere) {
    scenario.killer_points.set(0, {0, 50});
    scenario.killer_points.set(1, {5000, 50});
    scenario.prey_points.set(0, {1, 0});
    scenario.prey_points.set(1, {50, -70000});
    spawn_animal_packs();
    step_figures(500);
    EXPECT_TRUE(all_of_type(FIG_WOLF).empty());
    for (const Figure* boar : all_of_type(FIG_BOAR)) EXPECT_TRUE(is_on_map(boar->x, boar->y));
}

// So may the fishing and urchin points: only those on the map get their ripples.
TEST_F(Animals, FishingAndUrchinPointsFromAFileGetEffectsOnlyOnTheMap) {
    scenario.fishing_points.set(0, {5000, 50});
    scenario.fishing_points.set(1, {50, 50});
    scenario.urchin_points.set(0, {50, -70000});
    scenario.urchin_points.set(1, {60, 50});
    spawn_map_ambient_effects();
    std::vector<TilePos> tiles;
    for (const Figure* effect : all_of_type(FIG_AMBIENT)) tiles.push_back(effect->tile());
    EXPECT_EQ(tiles, (std::vector<TilePos>{{50, 50}, {60, 50}}));
}

TEST_F(Animals, AHorseKeepsToItsCorral) {
    place(BUILD_HORSE_RANCH, {40, kStreet + 2});
    const Building& ranch = buildings[grids.building_id[tile_index(40, kStreet + 2)]];
    recompute_land_routes();
    Figure& horse = spawn(FIG_HORSE, buildings[ranch.next_part].pos() + TilePos{1, 1}, 6);
    horse.agent_for = building_id_of(ranch);
    bool moved = false;
    for (int tick = 0; tick < 3000; ++tick) {
        step_figures(1);
        moved |= horse.tile() != horse.origin();
        ASSERT_EQ(grids.building_id[horse.grid_index], ranch.next_part);
    }
    EXPECT_TRUE(moved);
}

TEST_F(Animals, APackStartsWholeAtItsDenWithTheDelaysOfItsKind) {
    constexpr TilePos kWolfDen{40, 60};
    scenario.killer_points.set(0, kWolfDen);
    scenario.prey_points.set(0, kPasture);
    // Round the wolves' den there is nothing but water, so each wolf stands at the offset of its number.
    for_each_tile(TileRect::around(kWolfDen.x, kWolfDen.y, 3), [](int x, int y, int) { paint_water(x, y); });
    spawn_animal_packs();
    const std::vector<Figure*> wolves = all_of_type(FIG_WOLF);
    const std::vector<Figure*> boars = all_of_type(FIG_BOAR);
    ASSERT_EQ(wolves.size(), 7u);
    ASSERT_EQ(boars.size(), 7u);
    const TilePos offsets[] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wolves[i]->tile(), kWolfDen + offsets[i]) << i;
        EXPECT_EQ(wolves[i]->action_timer % 4, 0);
        EXPECT_LT(wolves[i]->action_timer, 100);
        EXPECT_LT(boars[i]->action_timer, 25);
    }
    const Company& pack = companies[wolves[0]->company];
    EXPECT_EQ(pack.member_count, 0);  // the animals join their pack at the next recount
    recount_companies();
    EXPECT_EQ(pack.member_count, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(company_member(pack, i), wolves[i]) << i;
    EXPECT_EQ(pack.pack_kind, PACK_WOLVES);
    EXPECT_EQ(pack.pass_count, 24);  // the alarm timer
    EXPECT_EQ(pack.target_tile(), kWolfDen);
}

}  // namespace
}  // namespace orvo
