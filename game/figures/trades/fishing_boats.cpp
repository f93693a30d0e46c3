#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/walkers/spawning.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/routes.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/gods/god.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

using enum FishingBoatAction;

constexpr int kTicksAtWharf = 51;
constexpr int kLongestFight = 120;
constexpr int kCatch = 100;
constexpr int kTicksPerSinkingFrame = 3;

// At full staffing. Every quarter of the workers that is missing adds as much again.
constexpr int kFishingTicks = 408;
constexpr int kUnloadingTicks = 204;
constexpr int kStaffingBand = 25;
constexpr int kStaffingBands = 4;
constexpr int kPoseidonFishingPercent = 66;

bool fishing_is_stopped() { return city.production_off[GOOD_FISH] != 0; }

void sink(Figure& boat) {
    if (boat.is_dying()) return;
    boat.action = FigureAction::Dying;
    boat.action_timer = -1;
}

// How many times longer than at full staffing the work takes. 0 when nobody works or a god has cursed the wharves:
// the boat then goes home or sinks.
int slowness_or_give_up(Figure& boat) {
    const Building& wharf = home_of(boat);
    const int staffing = staffing_percent(wharf);
    if (!is_cursed(wharf) && staffing >= 1) return 1 + std::max(kStaffingBands - staffing / kStaffingBand, 0);
    if (!fishing_boat_flee(boat.id())) sink(boat);
    return 0;
}

void wait_at_wharf(Figure& boat) {
    if (++boat.action_timer < kTicksAtWharf) {
        fishing_boat_flee(boat.id());
        return;
    }
    boat.action_timer = 0;
    const auto point = find_nearest_fishing_point(boat.id());
    boat.effect_byte = point ? point->number + 1 : 0;
    if (point) change_course(boat, ToFishingPoint, point->pos);
}

void sail_out(Figure& boat) {
    if (walk_and_replan(boat) == MOVE_LOST) {
        boat.action = AtWharf;
    } else if (boat.direction == MOVE_ARRIVED) {
        if (const auto free_water = boat_tile_check(boat.id())) {
            change_course(boat, ToFishingPoint, *free_water);
            boat.direction = boat.heading;
        } else {
            begin_action(boat, Fishing);
        }
    }
    fishing_boat_flee(boat.id());
}

void fish(Figure& boat) {
    int ticks = kFishingTicks * slowness_or_give_up(boat);
    if (god_sanctuary_active(GOD_POSEIDON)) ticks = ticks * kPoseidonFishingPercent / 100;
    if (ticks == 0 || ++boat.action_timer < ticks) return;
    change_course(boat, Returning, boat.origin());
    boat.action_timer = 0;
}

void unload(Figure& boat) {
    const int ticks = kUnloadingTicks * slowness_or_give_up(boat);
    if (ticks == 0 || boat.action_timer++ < ticks) return;
    home_of(boat).goods = kCatch;
    begin_action(boat, AtWharf);
}

void sail_back(Figure& boat) {
    if (walk_and_replan(boat) == MOVE_LOST) sink(boat);
    if (boat.direction == MOVE_ARRIVED) begin_action(boat, Unloading);
}

void lie_up(Figure& boat) {
    if (walk(boat) < MOVE_ARRIVED || fishing_is_stopped()) return;
    begin_action(boat, AtWharf);
    release_route_slot(boat.id());
}

int boat_image(Figure& boat) {
    const int view = figure_view_direction(boat);
    if (boat.is_dying()) {
        const int frame = std::max<int>(boat.action_timer, 0) / kTicksPerSinkingFrame;
        if (frame >= sprite_group_frame_count(ImageGroup::FishingBoatSink)) return 0;
        return directed_image(ImageGroup::FishingBoatSink, frame, view);
    }
    if (boat.action == Fishing) {
        return animated_image(boat, ImageGroup::FishingBoatWork,
                              view_direction(boat.facing() - DIR_E));  // broadside on
    }
    if (boat.action.is_any(ToFishingPoint, Adrift, Returning) ||
        (boat.action == LaidUp && boat.direction < MOVE_ARRIVED)) {
        advance_anim_frame(boat);
        return sailing_image(boat, ImageGroup::FishingBoatSail);
    }
    return directed_image(ImageGroup::FishingBoatStill, 0, view);
}

}  // namespace

bool fishing_boat_flee(int id) {
    if (!fishing_is_stopped()) return false;
    Figure& boat = figures[id];
    change_course(boat, LaidUp, boat.origin());
    boat.action_timer = 0;
    return true;
}

void fishing_boat_action() {
    Figure& boat = acting_figure();
    const Building& wharf = home_of(boat);
    boat.extra_image = boat.ghost = 0;
    boat.type_counter = 1;
    boat.water_mode = WATER_MODE_SHIP;
    if (!wharf.in_use() || boat.hull < 1 || wharf.boat_slot != current_figure) sink(boat);

    switch (boat.action.as<FishingBoatAction>()) {
        case AtWharf: wait_at_wharf(boat); break;
        case ToFishingPoint: sail_out(boat); break;
        case Fishing: fish(boat); break;
        case Adrift: break;
        case Unloading: unload(boat); break;
        case Returning: sail_back(boat); break;
        case LaidUp: lie_up(boat); break;
        default:
            if (!boat.is_fighting()) {
                die_fight_or_start(boat, AtWharf);
            } else if (++boat.action_timer > kLongestFight) {
                sink(boat);
            }
    }
    boat.image = boat_image(boat);
}

}  // namespace orvo
