#include <set>

#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/figures/carriers/carts.h"
#include "game/map/construction/tool.h"
#include "game/map/grids.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/part_model.h"
#include "game/render/monuments/monument_drawing.h"
#include "game/shell/base/files.h"
#include "game/shell/base/keyboard.h"
#include "game/ui/editor/model_editor.h"
#include "tests/myth/myth_test.h"

namespace orvo {
namespace {

int first_part(int root, int part_id) {
    return find_monument_part(root, [=](const MonumentModel& part) { return part.part_id() == part_id; });
}

int count_tiles(TerrainFlags mask) {
    int count = 0;
    for_each_playable_tile([&](int, int, int tile) { count += terrain_has(tile, mask); });
    return count;
}

TEST(PartModel, OnlyLayoutAndExtraPartNumbersHaveAModel) {
    const std::pair<int, int> sizes[] = {{PART_TEMPLE, 4},
                                         {PART_ALTAR, 2},
                                         {PART_MUSTER_PLACE, 1},
                                         {54, 1},
                                         {PART_FIRST_STATUE, 2},
                                         {108, 2},
                                         {PART_SHRINE, 4},
                                         {PART_LAST, 1},
                                         {PART_GROUNDS, 1},
                                         {PART_VINE, 1},
                                         {-1, 0},
                                         {117, 0},
                                         {999, 0},
                                         {PART_VINE + 1, 0}};
    for (const auto& [part_id, size] : sizes) {
        EXPECT_EQ(part_model(part_id).has_value(), size > 0) << part_id;
        EXPECT_EQ(part_size_of_part(part_id), size) << part_id;
    }
}

TEST(ModelPhase, ReadsBackWhatItWroteAndSurvivesDamagedText) {
    std::string_view text = "; a, b\n{2}\n; x,y\n{-5,2,30,4,13,123456789,0,1,2,7}\n{1,1,1,1,14,20,8,-1,3,3}";
    ModelPhase phase;
    phase.read_phase(text);
    ASSERT_EQ(phase.step_count(), 2);
    EXPECT_EQ(phase.segments()[0].start, (Point{-5, 2}));
    EXPECT_EQ(phase.segments()[1].look, 0);
    EXPECT_EQ(phase.segments()[1].rotation, (std::array{0, 0, 3, 3}));

    std::string written;
    phase.write_phase(written);
    ModelPhase again;
    again.read_phase(text = written);
    EXPECT_EQ(again.segments(), phase.segments());

    again.read_phase(text = "{99999999} {1,2,3");
    ASSERT_EQ(again.step_count(), 1);
    EXPECT_EQ(again.segments()[0], (PathSegment{{1, 2}, {3, 0}}));
}

TEST(ModelPhase, StepsAreInsertedAsCopiesAndTheirLooksAndDirectionsCycle) {
    ModelPhase phase;
    phase.insert_segment_after(5);
    ASSERT_EQ(phase.step_count(), 1);
    EXPECT_EQ(phase.segments()[0], PathSegment{});

    std::string_view text = "{1} {4,6,10,20,13,0,7,1,2,3}";
    phase.read_phase(text);
    phase.insert_segment_after(0);
    ASSERT_EQ(phase.step_count(), 2);
    EXPECT_EQ(phase.segments()[1], phase.segments()[0]);
    phase.cycle_segment_look(1);
    phase.cycle_segment_rotation(1, 0);
    EXPECT_EQ(phase.segment_look(1), 0);
    EXPECT_EQ(phase.segment_rotation(1, 0), 0);
    EXPECT_EQ(phase.segment_rotation(1, 4), 0);
    EXPECT_EQ(phase.segment_look(2), -1);
    EXPECT_FALSE(phase.delete_segment(2));
    EXPECT_TRUE(phase.delete_segment(0));
    EXPECT_EQ(phase.step_count(), 1);
}

// The editor plays a selected step from its first tick through its last, so a step that takes no time stands at its
// start; the whole phase loops over its total.
TEST(ModelEditor, PlaysTheSelectedStepFromItsStartThroughItsEnd) {
    std::string_view text = "{3} {0,0,0,0,4,10,0,0,0,0} {0,0,0,0,4,0,0,0,0,0} {0,0,0,0,4,5,0,0,0,0}";
    ModelPhase phase;
    phase.read_phase(text);
    struct Case {
        int step;
        int counter;
        int tick;
    };
    const Case cases[] = {{kWholePhase, 7, 7}, {kWholePhase, 20, 5}, {0, 7, 7},  {0, 11, 0}, {1, 0, 10},
                          {1, 7, 10},          {2, 7, 11},           {2, 6, 10}, {3, 7, 0}};
    for (const auto& [step, counter, tick] : cases) {
        model_editor.step = step;
        model_editor.frame_counter = counter;
        EXPECT_EQ(model_editor_tick(phase), tick) << step << " " << counter;
    }

    // A step that ends before it begins has no ticks, and a phase without time none either.
    text = "{2} {0,0,0,0,4,4,0,0,0,0} {0,0,0,0,4,-3,0,0,0,0}";
    phase.read_phase(text);
    model_editor.step = 1;
    model_editor.frame_counter = 5;
    EXPECT_EQ(model_editor_tick(phase), 0);
    text = "{1} {0,0,0,0,4,0,0,0,0,0}";
    phase.read_phase(text);
    model_editor.step = kWholePhase;
    model_editor.frame_counter = 5;
    EXPECT_EQ(model_editor_tick(phase), 0);
    model_editor = {};
}

class Monuments : public MythTest {
protected:
    void TearDown() override { load_monuments(); }
};

TEST_F(Monuments, AnArtisanMovesAlongHisPath) {
    std::string_view text = "{2} {0,0,100,0,4,10,0,0,0,0} {100,0,100,40,4,20,0,0,0,0}";
    ModelPhase phase;
    phase.read_phase(text);
    const Point start = phase.phase_pose_at(0).offset;
    EXPECT_EQ(phase.phase_pose_at(10).offset - start, (Point{100, 0}));
    EXPECT_EQ(phase.phase_pose_at(11).offset - start, (Point{100, 2}));
    EXPECT_EQ(phase.phase_pose_at(31).image, 0);

    // A step that takes no time is taken only when no time is left, and its artisan stands halfway.
    text = "{2} {0,0,100,0,4,0,0,0,0,0} {20,40,100,40,4,20,0,0,0,0}";
    phase.read_phase(text);
    const Point anchor = phase.phase_pose_at(0).offset - Point{50, 0};
    EXPECT_EQ(phase.phase_pose_at(1).offset - anchor, (Point{24, 40}));
}

// A step of negative length, from a damaged file, is never taken and gives its time to the steps after it; the phase
// lasts the sum of the lengths all the same.
TEST_F(Monuments, AStepOfNegativeLengthPutsTheRestLater) {
    std::string_view text = "{2} {0,0,0,0,4,-5,0,0,0,0} {0,0,100,0,4,20,0,0,0,0}";
    ModelPhase phase;
    phase.read_phase(text);
    EXPECT_EQ(phase.phase_duration(), 15);
    ASSERT_TRUE(phase.segment_time_range(0) && phase.segment_time_range(1));
    EXPECT_EQ(phase.segment_time_range(0)->first, 0);
    EXPECT_EQ(phase.segment_time_range(0)->end, -5);
    EXPECT_EQ(phase.segment_time_range(1)->first, -5);
    EXPECT_EQ(phase.segment_time_range(1)->end, 15);
    // Tick t lies at time t + 5 of the second step, which runs from x 0 to x 100 in 20 ticks.
    const Point finish = phase.phase_pose_at(15).offset;
    ASSERT_NE(phase.phase_pose_at(15).image, 0);
    EXPECT_EQ(phase.phase_pose_at(0).offset - finish, (Point{-75, 0}));
    EXPECT_EQ(phase.phase_pose_at(10).offset - finish, (Point{-25, 0}));
    for (const int beyond : {16, 20}) EXPECT_EQ(phase.phase_pose_at(beyond).image, 0) << beyond;
}

TEST_F(Monuments, AFaultyLayoutLeavesTheTypeWithoutParts) {
    // The last two give numbers that are not 32 bits wide, or that no map could hold and whose sums would overflow.
    for (const char* text : {"{0,0,3,0} {1,1,5}", "{0,0,117,0}", "{0,0,1005,0}", "{0 ,0,3,0}",
                             "{0,0,3,0} {1,99999999999,5,0}", "{0,0,3,0} {2147483647,0,5,0}"}) {
        EXPECT_FALSE(read_layout_text(BUILD_PALACE, text)) << text;
        EXPECT_EQ(monument_layout_part_count(BUILD_PALACE), 0);
        EXPECT_FALSE(monument_can_place(tile_index(50, 40), BUILD_PALACE));
    }
    EXPECT_TRUE(read_layout_text(BUILD_PALACE, "; one hall\n{0, -4,\n3, 0} {5,5,1000,0}"));
    EXPECT_EQ(monument_layout_part_count(BUILD_PALACE), 1);

    // The numbers are 32-bit: a part far off any map is read, and only keeps the monument from being placed.
    EXPECT_TRUE(read_layout_text(BUILD_PALACE, "{0,0,3,0} {40000,-40000,5,70000}"));
    ASSERT_EQ(monument_layout_part_count(BUILD_PALACE), 2);
    EXPECT_EQ(layout_parts(BUILD_PALACE)[1].offset, (TilePos{40000, -40000}));
    EXPECT_EQ(layout_parts(BUILD_PALACE)[1].height, 70000);
    EXPECT_FALSE(monument_can_place(tile_index(50, 40), BUILD_PALACE));
}

TEST_F(Monuments, EveryLayoutFillsItsRectangleOnceInBothRotations) {
    for (int type = 0; type < kBuildingTypeCount; ++type) {
        if (!is_monument_type(type)) continue;
        for (const int rotation : {0, 1}) {
            const MonumentSite site{type, {50, 50}, rotation};
            std::set<int> tiles;
            site.for_each_entry([&](const MonumentLayoutPart& part) {
                for_each_tile(site.area(part), [&](int, int, int tile) { EXPECT_TRUE(tiles.insert(tile).second); });
            });
            const TileRect bounds = monument_bounds_at(type, 50, 50, rotation);
            EXPECT_EQ(std::ssize(tiles), bounds.width() * bounds.height()) << building_type_name(type);
        }
    }
}

TEST_F(Monuments, CartsAndArtisansFinishEveryLayout) {
    for (int type = 0; type < kBuildingTypeCount; ++type) {
        if (!is_monument_type(type)) continue;
        SCOPED_TRACE(building_type_name(type));
        restart();
        const std::pair<int, GoodType> stores[] = {{build_on_street(BUILD_STOREHOUSE, 40), GOOD_MARBLE},
                                                   {build_on_street(BUILD_STOREHOUSE, 44), GOOD_TIMBER},
                                                   {build_on_street(BUILD_STOREHOUSE, 48), GOOD_SCULPTURE}};
        for (const int x : {52, 55, 58}) build_on_street(BUILD_CONSTRUCTION_GUILD, x);
        const int root = place_monument(type, type % 2);
        EXPECT_EQ(monument_progress(root), type == BUILD_PALACE ? 100 : 0);

        for (int month = 0; month < 120 && monument_progress(root) < 100; ++month) {
            for (const auto& [storehouse, good] : stores)
                storage_store_good(storage_main_building(storehouse), good, 3200);
            run(kTicksPerMonth);
        }
        ASSERT_EQ(monument_progress(root), 100);
    }
}

TEST(MonumentLayout, APartTurnsAboutItsOwnSquare) {
    const std::pair<int, TilePos> size_two_at_origin[] = {{0, {0, 0}}, {1, {0, -1}}, {2, {-1, -1}}, {3, {-1, 0}}};
    for (const auto& [rotation, expected] : size_two_at_origin) {
        EXPECT_EQ(rotated_position({0, 0}, 2, rotation), expected) << rotation;
    }
    EXPECT_EQ(rotated_position({3, 1}, 1, 1), (TilePos{1, -3}));
}

TEST_F(Monuments, APhaseIsSetOnlyWithinItsRangeAndOnlyRaisingItRepairs) {
    read_layout_text(BUILD_PLAIN_MONUMENT, "{0,0,61,0}");
    const int root = place_monument(BUILD_PLAIN_MONUMENT);
    const MonumentModel statue = *part_model_of_building(root);
    Building& site = buildings[root];
    ASSERT_EQ(statue.phase_count(), 3);

    site.damaged = site.destroyed = 1;
    site.phase = 2;
    statue.set_phase(1);
    EXPECT_TRUE(site.damaged);
    site.delivered_marble = 10;
    statue.set_phase(1);
    EXPECT_EQ(site.delivered_marble, 0);

    for (const int out_of_range : {-1, 4}) statue.set_phase(out_of_range);
    EXPECT_EQ(site.phase, 1);
    statue.set_phase(3);
    EXPECT_EQ(site.phase, 3);
    EXPECT_TRUE(statue.is_finished());
    EXPECT_FALSE(site.damaged);
    EXPECT_TRUE(site.destroyed);
}

TEST_F(Monuments, RaisedPartsLiftTheirTilesAboveTheSite) {
    read_layout_text(BUILD_PLAIN_MONUMENT, "{0,0,0,2} {4,0,55,0} {0,4,1000,1}");
    const int root = place_monument(BUILD_PLAIN_MONUMENT);
    const int base = buildings[root].base_height;
    const TilePos origin = monument_origin_tile(root);
    EXPECT_EQ(grids.height[tile_index(origin.x + 3, origin.y + 3)], base + 2);
    EXPECT_EQ(grids.height[tile_index(origin.x + 4, origin.y)], base);
    EXPECT_EQ(grids.height[tile_index(origin.x, origin.y + 4)], base + 1);
    EXPECT_TRUE(terrain_has(tile_index(origin.x, origin.y + 4), TERRAIN_MONUMENT_GROUND));

    monument_remove_from_map(root);
    for (const TilePos at : {TilePos{3, 3}, TilePos{0, 4}}) {
        const int tile = tile_index(origin.x + at.x, origin.y + at.y);
        EXPECT_EQ(grids.height[tile], base);
        EXPECT_FALSE(terrain_has(tile, TERRAIN_MONUMENT_GROUND));
    }
}

TEST_F(Monuments, TheRotationKeyTurnsAMonumentOnlyBetweenItsTwoFacings) {
    construction.orientation = 0;
    for (const int expected : {1, 0, 1, 0}) {
        keyboard.rotate_pressed = true;
        monument_place_preview(BUILD_LARGE_SANC_ARES);
        EXPECT_EQ(construction.orientation, expected);
    }
    construction.orientation = 3;
    monument_place_preview(BUILD_LARGE_SANC_ARES);
    EXPECT_EQ(construction.orientation, 0);
}

TEST_F(Monuments, ProgressWeighsThePhasesAndTheSummaryCountsWhatIsLeft) {
    read_layout_text(BUILD_PLAIN_MONUMENT, "{0,0,0,0} {0,4,2,0} {2,4,7,0} {3,4,55,0}");
    const int root = place_monument(BUILD_PLAIN_MONUMENT);
    part_model_of_building(root)->set_phase(2);
    buildings[root].delivered_marble = 400;

    MonumentSummary summary;
    EXPECT_EQ(monument_progress(root + 2, &summary), 8 * 100 / (12 + 2 + 1 + 1));
    EXPECT_EQ(summary.marble_needed, 800 + 400 + 50);
    EXPECT_EQ(summary.marble_missing, 850);
    EXPECT_EQ(summary.timber_needed, 400);
    EXPECT_EQ(summary.sculpture_needed, 400);
    EXPECT_EQ(summary.parts_waiting, 4);
}

TEST_F(Monuments, OneCartADayLeavesAndPavingSharesItsLoad) {
    read_layout_text(BUILD_PLAIN_MONUMENT, "{0,0,55,0} {1,0,55,0} {2,0,55,0} {3,0,55,0}");
    const int storehouse = storage_main_building(build_on_street(BUILD_STOREHOUSE, 40));
    const int root = place_monument(BUILD_PLAIN_MONUMENT);
    storage_store_good(storehouse, GOOD_MARBLE, 400);

    EXPECT_TRUE(monument_part_request_materials(root));
    EXPECT_TRUE(monument_part_request_materials(root + 1));  // it shares the first cart
    EXPECT_FALSE(monument_part_request_materials(root + 3));
    EXPECT_EQ(count_figures(FIG_CART), 1);
    EXPECT_EQ(storage_amount_of_good(storehouse, GOOD_MARBLE), 300);

    ASSERT_TRUE(run_until([=] { return buildings[root].delivered_marble > 0; }, kTicksPerMonth));
    EXPECT_EQ(buildings[root + 1].delivered_marble, 50);
    EXPECT_EQ(buildings[root + 2].delivered_marble, 0);
}

TEST_F(Monuments, AMarblePartnerIsNotSoughtPastAGapInTheParts) {
    read_layout_text(BUILD_PLAIN_MONUMENT, "{0,0,55,0} {1,0,55,0} {2,0,55,0} {3,0,55,0}");
    const int storehouse = storage_main_building(build_on_street(BUILD_STOREHOUSE, 40));
    const int root = place_monument(BUILD_PLAIN_MONUMENT);
    storage_store_good(storehouse, GOOD_MARBLE, 400);
    buildings[root + 2].sub_type = 99;  // no part of the layout any more

    // The cart of 100 has room for a second paving stone, but the search for its partner stops at the gap.
    EXPECT_TRUE(monument_part_request_materials(root));
    EXPECT_EQ(count_figures(FIG_CART), 1);
    EXPECT_EQ(buildings[root + 1].partner, 0);
}

TEST_F(Monuments, AFallenTempleHallHasTheTempleBuiltAgain) {
    const int root = build_sanctuary(GOD_ATHENA);
    const Building& hall = buildings[first_part(root, PART_TEMPLE_HALL)];
    building_destroy_at_tile(hall.x, hall.y, hall.tile_index);
    EXPECT_EQ(hall.phase, 0);
    EXPECT_TRUE(hall.damaged);

    const int artisan = create_figure(kPlayerRuler, FIG_ARTISAN, 30, kStreet, 0, true);
    EXPECT_EQ(monument_find_work(artisan), root);
}

TEST_F(Monuments, TheModelEditorChangesAPathAndWritesItsFile) {
    const int root = place_monument(BUILD_LARGE_SANC_HERMES);
    model_editor = {};
    open_model_editor();
    for (const char key : {'>', '+', ']', 'f', 's'}) model_editor_key(key);
    model_editor_key(Key::Insert);
    run_frames(2);
    const MonumentModel temple = *part_model_of_building(root);
    EXPECT_EQ(temple.current_phase(), 1);
    const int steps = temple.current_path()->step_count();

    // The file was written before the step was inserted.
    model_editor_key('l');
    remove_file(temple.model_file_name());
    EXPECT_EQ(temple.current_path()->step_count(), steps - 1);
    EXPECT_EQ(temple.current_path()->segment_look(0), 2);
}

TEST_F(Monuments, TheModelEditorStepsThroughMonumentsAndTheirParts) {
    read_layout_text(BUILD_PLAIN_MONUMENT, "{0,0,55,0} {1,0,55,0}");
    const auto set_monument = [](int root, BuildingState state) {
        for (int part = 0; part < 2; ++part) {
            buildings[root + part].state = state;
            buildings[root + part].type = BUILD_PLAIN_MONUMENT;
            buildings[root + part].sub_type = part;
        }
    };
    set_monument(10, BuildingState::InUse);
    set_monument(20, BuildingState::InUse);
    model_editor = {};
    open_model_editor();
    const std::pair<char, int> keys[] = {{'>', 10}, {'>', 20}, {'>', 10}, {'<', 20}, {'.', 21},
                                         {'.', 20}, {',', 21}, {'<', 10}, {'<', 20}};
    for (const auto& [key, selected] : keys) {
        model_editor_key(key);
        EXPECT_EQ(model_editor.part, selected) << key;
    }

    // Alone in the city, a monument is left behind by the search for the next one.
    set_monument(20, BuildingState::Free);
    model_editor.part = 10;
    model_editor_key('>');
    EXPECT_EQ(model_editor.part, 0);
    model_editor_key('<');
    EXPECT_EQ(model_editor.part, 10);
}

TEST_F(Monuments, ThePalaceFallsAsAWhole) {
    const int root = place_monument(BUILD_PALACE);
    const Building& place = buildings[first_part(root, PART_MUSTER_PLACE)];
    building_destroy_at_tile(place.x, place.y, place.tile_index);
    run(kTicksPerDay);
    EXPECT_EQ(find_building(1, BUILD_PALACE, FIND_IN_USE | FIND_TYPE), 0);
}

TEST_F(Monuments, ASanctuaryBringsItsOreTreesAndMeadowAndTakesThemAlong) {
    const int hades = build_sanctuary(GOD_HADES);
    EXPECT_EQ(count_tiles(TERRAIN_SILVER), 8);
    monument_remove_from_map(hades);
    EXPECT_EQ(count_tiles(TERRAIN_SILVER | TERRAIN_MONUMENT_GROUND), 0);

    restart();
    const int athena = build_sanctuary(GOD_ATHENA);
    EXPECT_EQ(buildings[find_building(1, BUILD_OLIVE_TREE, FIND_IN_USE | FIND_TYPE)].owner_monument, athena);

    // This ring has more tiles than the memory has bits.
    restart();
    read_layout_text(BUILD_LARGE_SANC_DEMETER, "{0,0,0,0} {19,19,1000,0}");
    const int demeter = build_sanctuary(GOD_DEMETER);
    EXPECT_GT(count_tiles(TERRAIN_MEADOW), 0);
    monument_remove_from_map(demeter);
    EXPECT_EQ(count_tiles(TERRAIN_MEADOW), 0);
}

}  // namespace
}  // namespace orvo
