#include <stdexcept>

#include "content/maps/adventure_kit.h"
#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "game/economy/building_types.h"
#include "game/economy/calendar.h"
#include "game/myth/myth_table.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/app/frame.h"
#include "game/shell/base/hooks/view.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/front_end/pack_chooser.h"

// The lessons for a first-time player. Their texts are in content/messages/tutorials.txt.
namespace orvo::maps {

namespace {

enum Tutorial { TUTORIAL_HOUSING, TUTORIAL_FOOD };
constexpr int kLessonFunds = 5000;
// Where each lesson's view opens: on the end of the road in the first, on the hamlet and its meadow in the second.
constexpr TilePos kHousingLessonView = {52, 58};
constexpr TilePos kFoodLessonView = {56, 56};

// The plain without gods, neighbours or industries.
void begin_lesson(Tutorial tutorial, int first_message) {
    begin_adventure({.name = tutorial_pack_name(tutorial),
                     .state = ADVENTURE_TUTORIAL,
                     .list_message = first_message,
                     .ending_message = first_message + 1});
    make_plain();
    scenario.initial_funds = kLessonFunds;
    scenario.allowed[kTradePermission] = 0;
    myth_table_init();
    place_player_city("Argos", {644, 693});
    finish_world();
    keep_parent_map();
    set_own_goods({GOOD_WHEAT});
}

void start_lesson(int first_message) {
    add_episode({.briefing_message = first_message, .victory_message = first_message + 1, .world_map = false});
    finish_adventure();
    start_tutorial();
    refresh_build_availability();
}

void build(BuildingType type, TilePos from, TilePos to) {
    if (!choose_build_type(type)) throw std::runtime_error("a tutorial builds what its menu does not offer");
    move_construction_cursor(tile_index(from));
    apply_construction_click();
    move_construction_cursor(tile_index(to));
    drag_construction();
    release_construction();
    cancel_construction();
}

void build(BuildingType type, TilePos at) { build(type, at, at); }

void make_housing_lesson() {
    constexpr int kFirstMessage = 420;
    begin_lesson(TUTORIAL_HOUSING, kFirstMessage);
    add_goal(GOAL_POPULATION, 150);
    add_goal(GOAL_HOUSING, BUILD_HOUSE2, 96);
    start_lesson(kFirstMessage);
    build(BUILD_ROAD, {35, 62}, {56, 62});
    center_view_on_tile(tile_index(kHousingLessonView));
    save_tutorial(TUTORIAL_HOUSING);
}

// It begins with the hamlet that the first lesson leaves.
void make_food_lesson() {
    constexpr int kFirstMessage = 422;
    constexpr int kMonthsToSettle = 4;
    begin_lesson(TUTORIAL_FOOD, kFirstMessage);
    add_goal(GOAL_PRODUCTION, GOOD_WHEAT, 12);
    add_goal(GOAL_HOUSING, BUILD_HOUSE3, 192);
    start_lesson(kFirstMessage);
    build(BUILD_ROAD, {35, 62}, {69, 62});
    build(BUILD_HOUSE1, {46, 60}, {56, 60});
    build(BUILD_HOUSE1, {46, 63}, {56, 63});
    build(BUILD_FOUNTAIN1, {44, 60});
    build(BUILD_SUPER_OFFICE, {44, 63});
    build(BUILD_NO_ACCESS, {43, 62});
    for (int tick = 0; tick < kMonthsToSettle * kDaysPerMonth * kTicksPerDay; ++tick) run_tick();
    drop_queued_messages();
    center_view_on_tile(tile_index(kFoodLessonView));
    save_tutorial(TUTORIAL_FOOD);
}

}  // namespace

void make_tutorials() {
    make_housing_lesson();
    make_food_lesson();
}

}  // namespace orvo::maps
