#include "game/economy/calendar.h"
#include "game/economy/games.h"
#include "game/economy/storage/goods_lists.h"
#include "game/map/grids.h"
#include "game/render/animation/animated_sprite.h"
#include "game/render/animation/building_animation.h"
#include "game/render/animation/building_extras.h"
#include "game/render/animation/goods_piles.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"
#include "tests/render/test_sprites.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class BuildingAnimationTest : public CityTest {
protected:
    Building& place(BuildingType type, int employees) {
        grids.building_id[tile] = 1;
        grids.structure_piece[tile] = 0;
        buildings[1] = {};
        buildings[1].type = type;
        buildings[1].employees = static_cast<std::int16_t>(employees);
        return buildings[1];
    }

    std::vector<int> frames_of(int draws, bool ping_pong) const {
        load_test_set({{plain_image(1, 1, 1).set(FIELD_FRAMES, 4).set(FIELD_PING_PONG, ping_pong)}});
        step_animation_clocks(frame_time);
        std::vector<int> frames;
        while (std::ssize(frames) < draws) frames.push_back(building_tile_frame(kTestImage, tile));
        return frames;
    }

    const int tile = 100 * kGridSide + 100;
};

TEST_F(BuildingAnimationTest, FramesGoRoundOrBackAndForthWhileTheBuildingIsStaffed) {
    place(BUILD_GRANARY, 1);
    EXPECT_EQ(frames_of(6, false), (std::vector{1, 2, 3, 4, 1, 2}));
    place(BUILD_GRANARY, 1);
    EXPECT_EQ(frames_of(10, true), (std::vector{1, 2, 3, 4, 4, 3, 2, 1, 1, 2}));
    place(BUILD_FOUNDRY, 0);
    EXPECT_EQ(frames_of(2, false), (std::vector{0, 0}));
}

// A fire counts as work; each type has its own sign of life, read from its own record or from the one it belongs to.
TEST_F(BuildingAnimationTest, EachTypeWorksByItsOwnSign) {
    constexpr int kPart = 2;
    struct Case {
        BuildingType type;
        int employees;
        void (*setup)(Building& building, Building& other);
        bool working;
    };
    const auto none = [](Building&, Building&) {};
    const Case cases[] = {
        {BUILD_STOREHOUSE, 0, none, false},
        {BUILD_STOREHOUSE, 1, none, true},
        {BUILD_STOREHOUSE, 0, [](Building& b, Building&) { b.burning = 3; }, true},
        {BUILD_FOUNDRY, 8, none, false},
        {BUILD_REC_AREA_18, 0, none, true},
        {BUILD_ELITE_HOUSE2, 0, none, false},
        {BUILD_ELITE_HOUSE2, 0, [](Building& b, Building&) { b.store[SLOT_HORSES] = 1; }, true},
        {BUILD_ELITE_HOUSE2, 0, [](Building& b, Building&) { b.store[SLOT_ARMOUR] = 1; }, true},
        {BUILD_THEATRE, 4, none, false},
        {BUILD_THEATRE, 4, [](Building& b, Building&) { b.show_days = 1; }, true},
        {BUILD_THEATRE, 0, [](Building& b, Building&) { b.show_days = 1; }, false},
        // The dock house and the stadium's second half go by the part that they belong to.
        {BUILD_DOCK_HOUSE, 5, [](Building& b, Building&) { b.parent_part = kPart; }, false},
        {BUILD_DOCK_HOUSE, 0,
         [](Building& b, Building& dock) {
             b.parent_part = kPart;
             dock.employees = 1;
         },
         true},
        {BUILD_STADIUM, 3,
         [](Building& b, Building& root) {
             b.parent_part = kPart;
             b.show_days = 1;
             root.employees = 0;
             root.show_days = 1;
         },
         false},
        {BUILD_STADIUM, 0,
         [](Building& b, Building& root) {
             b.parent_part = kPart;
             root.employees = 1;
             root.show_days = 1;
         },
         true},
    };
    for (const Case& test : cases) {
        Building& building = place(test.type, test.employees);
        buildings[kPart] = {};
        buildings[kPart].type = test.type;
        test.setup(building, buildings[kPart]);
        EXPECT_EQ(building_is_working(1), test.working)
            << "type " << test.type << ", " << test.employees << " employees";
    }
}

TEST_F(BuildingAnimationTest, ARecreationAreaPlaysAQuarterOfTheTime) {
    place(BUILD_REC_AREA, 0);
    EXPECT_EQ(std::ranges::count(frames_of(400, false), 0), 300);
}

TEST_F(BuildingAnimationTest, ATradingPostRunsBackwardsForALoadAndThenRests) {
    Building& post = place(BUILD_TRADING_POST, 1);
    post.work_state = 2;
    draw_trading_post_animation(post, tile, {});
    EXPECT_EQ(grids.structure_piece[tile], 39);
    draw_trading_post_animation(post, tile, {});
    EXPECT_EQ(grids.structure_piece[tile], 38);
    for (int draw = 3; draw <= 51; ++draw) {
        EXPECT_EQ(post.work_state, 2);
        draw_trading_post_animation(post, tile, {});
    }
    EXPECT_EQ(post.work_state, 0);
}

TEST_F(BuildingAnimationTest, AGranaryShowsWholeHeapsAndOneMoreWhenFull) {
    city_food_list = {};
    city_food_list.add(GOOD_CARROTS);
    city_food_list.add(GOOD_WHEAT);
    Building& granary = place(BUILD_GRANARY, 1);
    granary.stock[GOOD_CARROTS] = 100;
    granary.stock[GOOD_WHEAT] = 801;
    granary.stock[0] = 1;
    EXPECT_EQ(granary_heaps(granary), (std::vector{GOOD_CARROTS, GOOD_WHEAT, GOOD_WHEAT}));
    granary.stock[0] = 0;
    EXPECT_EQ(granary_heaps(granary), (std::vector{GOOD_CARROTS, GOOD_CARROTS, GOOD_WHEAT, GOOD_WHEAT}));
    granary.stock[GOOD_WHEAT] = 3200;
    EXPECT_EQ(granary_heaps(granary).size(), 8u);
}

// Leaves the generator so that its next draw is a multiple of 256, which starts a show in the stadium.
void make_next_draw_start_a_show() {
    for (;;) {
        const RandomState before = random_state;
        if ((random_next() & 0xFF) == 0) {
            random_state = before;
            return;
        }
    }
}

TEST_F(BuildingAnimationTest, ABoutStartsOnItsFirstDrawAndAThrowOnTheNext) {
    ASSERT_EQ(view_orientation(), 0);
    Building& field = place(BUILD_STADIUM, 1);
    buildings[2] = field;
    Building& stand = buildings[2];
    stand.parent_part = 1;
    calendar.year = 8;
    calendar.month = 6;
    games.games_on = 1;
    frame_time += 100000;  // every speed class steps in this frame
    step_animation_clocks(frame_time);

    make_next_draw_start_a_show();
    draw_stadium_animation(field, {});
    EXPECT_EQ(field.show_state, 2);
    EXPECT_EQ(field.show_frame, 1);

    make_next_draw_start_a_show();
    draw_stadium_animation(stand, {});
    EXPECT_EQ(stand.show_state, 2);
    EXPECT_EQ(stand.show_frame, 0);
    draw_stadium_animation(stand, {});
    EXPECT_EQ(stand.show_frame, 1);
}

// One frame a step.
Animation three_frames(PlayMode mode, int directions = 1) {
    frame_delta = 16;
    return {.mode = mode,
            .frame_rate = 60,
            .repeat_count = 1,
            .chain_index = 1,
            .directions = std::vector(directions, FrameSequence(3))};
}

TEST(AnimatedSpriteTest, EachPlayModeEndsInItsOwnWay) {
    struct Case {
        PlayMode mode;
        int steps;
        int frame;
        int animation;
        bool stopped;
    };
    for (const Case& c : {Case{PlayMode::Loop, 3, 0, 0, false}, Case{PlayMode::LoopTwiceAsLong, 6, 0, 0, false},
                          Case{PlayMode::Hold, 3, 2, 0, false}, Case{PlayMode::Stop, 3, 0, 0, true},
                          Case{PlayMode::Chain, 3, 0, 1, false}}) {
        const AnimationSet set{three_frames(c.mode), three_frames(PlayMode::Loop)};
        AnimatedSprite sprite(set, [] { return 0.0f; });
        sprite.set_speed_factor(100);
        int steps = 1;
        while (!sprite.update_animation() && steps < 99) ++steps;
        EXPECT_EQ(std::tuple(steps, sprite.frame_index(), sprite.animation_index(), sprite.stopped()),
                  std::tuple(c.steps, c.frame, c.animation, c.stopped));
        EXPECT_TRUE(sprite.holding());
    }
}

TEST(AnimatedSpriteTest, AnUnknownPlayModeStandsStill) {
    constexpr auto kUnknownMode = static_cast<PlayMode>(5);
    const AnimationSet set{three_frames(kUnknownMode)};
    AnimatedSprite sprite(set, [] { return 0.0f; });
    sprite.set_speed_factor(100);
    for (int step = 0; step < 10; ++step) EXPECT_FALSE(sprite.update_animation());
    EXPECT_EQ(sprite.frame_index(), 0);
    EXPECT_FALSE(sprite.holding());
}

TEST(AnimatedSpriteTest, HalfACircleOfDirectionsIsFlippedForTheOtherHalf) {
    Animation animation = three_frames(PlayMode::Loop, 5);
    animation.mirrored_directions = true;
    for (const auto& [heading, index, mirrored] : {std::tuple{135, 0, false}, {45, 2, false}, {225, 2, true}}) {
        const DirectionChoice choice = pick_direction(animation, heading);
        EXPECT_EQ(std::pair(choice.index, choice.mirrored), std::pair(index, mirrored)) << heading;
    }
}

// Eight directions round the circle, the first centred on a heading of 135 degrees. A heading any number of turns
// away faces the same way: adding or taking 360 only once would leave 800 and 1000 degrees outside the eight.
TEST(AnimatedSpriteTest, AHeadingFacesTheSameWayAfterAnyNumberOfTurns) {
    const Animation animation = three_frames(PlayMode::Loop, 8);
    for (const auto& [heading, index] : {std::pair{0, 3}, {135, 0}, {180, 7}, {270, 5}, {80, 1}, {280, 5}}) {
        for (const int turns : {-3, -2, -1, 0, 1, 2, 3}) {
            const DirectionChoice choice = pick_direction(animation, heading + 360.0f * turns);
            EXPECT_EQ(std::pair(choice.index, choice.mirrored), std::pair(index, false)) << heading << " " << turns;
        }
    }
}

}  // namespace
}  // namespace orvo
