#include "game/economy/building.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/map/grids.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

enum HorseAction : uint8_t { HORSE_STANDING = 6, HORSE_IDLING, HORSE_WALKING };

constexpr int kHorseSpeed = 6;
constexpr int kCorralTries = 100;
constexpr int kFirstIdleTicks = 30;
// Between looks for another spot, a horse idles for the shortest time and up to the spread more.
constexpr int kShortestIdleTicks = 20;
constexpr int kIdleSpreadTicks = 50;
constexpr int kOddsOfMoving = 4;  // one in this many

// By view orientation / 2. A horse keeps a tile away from the fence on this side, which its picture would cover.
constexpr Slots<TilePos, 4> kFenceSides{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

bool is_in_corral(TilePos place, int corral) {
    return is_on_map(place.x, place.y) && grids.building_id[tile_index(place)] == corral &&
           buildings[corral].type == BUILD_HORSE_CORRAL;
}

void horse_pick_corral_tile(Figure& horse) {
    const int corral = buildings[horse.agent_for].next_part;
    horse.action = HORSE_WALKING;
    for (int attempt = 0; attempt < kCorralTries; ++attempt) {
        const TilePos place = horse.tile() + TilePos{random_next() % 8 - 4, random_next() % 8 - 4};
        if (is_in_corral(place, corral) && !grids.first_figure[tile_index(place)] &&
            is_in_corral(place + kFenceSides[view_orientation() / 2], corral)) {
            return horse.set_destination(place);
        }
    }
}

void horse_idle_timer(Figure& horse) {
    if (--horse.action_timer != 0) return;
    if (random_next() % kOddsOfMoving == 0) {
        horse_pick_corral_tile(horse);
    } else {
        horse.action_timer = random_next() % kIdleSpreadTicks + kShortestIdleTicks;
    }
}

void walk(Figure& horse) {
    const int result = travel(horse, horse.type_counter);
    if (result == MOVE_LOST) horse.action = HORSE_STANDING;
    if (result == MOVE_ARRIVED) {
        horse.action = HORSE_IDLING;
        horse.action_timer = kFirstIdleTicks;
        horse.anim_frame = 0;
    }
    horse_idle_timer(horse);
}

}  // namespace

void figure_action_horse() {
    Figure& horse = figures[current_figure];
    advance_anim_frame(horse);
    horse.extra_image = 0;
    horse.type_counter = kHorseSpeed;
    horse.route_mode = ROUTE_CORRAL;
    horse.ghost = 0;
    if (!buildings[horse.agent_for].in_use()) horse.mark_removed();
    switch (horse.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(current_figure); break;
        case HORSE_STANDING:
            if (--horse.action_timer <= 0) horse_pick_corral_tile(horse);
            break;
        case HORSE_IDLING: horse_idle_timer(horse); break;
        case HORSE_WALKING: walk(horse); break;
        default: horse.action = HORSE_STANDING;
    }
    horse.image = horse.is_dying() ? held_frame_image(ImageGroup::HorseDie, horse.action_timer)
                                   : walking_image(horse, horse.action == HORSE_IDLING ? ImageGroup::HorseIdle
                                                                                       : ImageGroup::HorseWalk);
}

}  // namespace orvo
