#include <algorithm>
#include <climits>

#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walker_steps.h"
#include "game/map/routes/route_search.h"
#include "game/map/routes/route_trace.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_behaviour.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

using enum UrchinAction;

constexpr int kPointNotSearched = 0;  // a quay's `urchin_point` is otherwise the point's number + 1
constexpr int kNoPointInReach = 255;
constexpr int kDivesPerBreath = 5;
constexpr int kWorkTicks = 407;
constexpr int kClimbingInFrames = 8;  // the end of the gathering animation, shown only when he has finished
constexpr int kUnloadingTicks = 200;
constexpr int kCatch = 100;
constexpr int kQuayCapacity = 500;

int nearest_urchin_point(const Figure& boat) {
    const int slot = claim_route_slot(boat.id());
    int nearest = kNoPointInReach;
    int fewest_steps = INT_MAX;
    for (int point = 0; point < scenario.urchin_points.size(); ++point) {
        const TilePos at = scenario.urchin_points.at(point);
        if (at.x <= 0 || !can_reach_tile_shore_water(boat.x, boat.y, at.x, at.y)) continue;
        const int steps = trace_route_steps_random(slot, boat.x, boat.y, at.x, at.y, false);
        if (steps >= fewest_steps || (steps == 0 && at != boat.tile())) continue;
        nearest = point + 1;
        fewest_steps = steps;
    }
    return nearest;
}

void set_out_from_quay(Figure& boat) {
    boat.action_timer = 0;
    if (boat.agent_for <= 0) return;
    uint8_t& point = home_of(boat).urchin_point;
    if (point == kPointNotSearched) point = nearest_urchin_point(boat);
    if (point == kNoPointInReach) return boat.mark_removed();
    head_for(boat, scenario.urchin_points.at(point - 1));
}

void urchin_on_action(Figure& boat, UrchinAction action) {
    boat.anim_frame = 0;
    switch (action) {
        case SettingOut: set_out_from_quay(boat); break;
        case Surfaced: boat.direction = random_next() % kDirectionCount; break;
        case Diving: boat.effect_byte = kDivesPerBreath; break;
        case Gathering: break;
        case Returning: head_for(boat, boat.origin()); break;
        case Unloading:
            boat.action_timer = kUnloadingTicks;
            home_of(boat).unloading = 1;
            turn_towards(boat, home_of(boat).pos());
            break;
    }
}

class UrchinCollectorBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override {
        urchin_on_action(figures[figure], static_cast<UrchinAction>(action));
    }
};

UrchinCollectorBehaviour urchin_behaviour;

bool near_end_of(const Figure& boat, ImageGroup group, int frames_left = 1) {
    return boat.anim_frame + frames_left >= sprite_group_frame_count(group);
}

void urchin_surface_step(Figure& boat) {
    ++boat.action_timer;
    if (near_end_of(boat, ImageGroup::UrchinDiverSurface)) urchin_set_action(boat.id(), Diving, Gathering);
}

void urchin_dive_step(Figure& boat) {
    ++boat.action_timer;
    if (near_end_of(boat, ImageGroup::UrchinDiverDive) && boat.effect_byte-- <= 1) {
        urchin_set_action(boat.id(), Gathering, Returning);
    }
}

void urchin_work_step(Figure& boat) {
    if (++boat.action_timer > kWorkTicks) {
        if (near_end_of(boat, ImageGroup::UrchinDiverGather)) urchin_set_action(boat.id(), Returning, Unloading);
    } else if (near_end_of(boat, ImageGroup::UrchinDiverGather, kClimbingInFrames)) {
        urchin_set_action(boat.id(), Surfaced, Diving);
    }
}

void urchin_unload_step(Figure& boat) {
    Building& quay = home_of(boat);
    sprite_group_advance_frame(ImageGroup::UrchinUnloadWest, quay.animation_counter, 0);
    if (boat.action_timer-- > 0) return;
    quay.goods = std::min(quay.goods + kCatch, kQuayCapacity);
    quay.unloading = 0;
    boat.mark_removed();
}

ImageGroup group_of(const Figure& boat) {
    switch (boat.action.as<UrchinAction>()) {
        case Surfaced: return ImageGroup::UrchinDiverSurface;
        case Diving: return ImageGroup::UrchinDiverDive;
        case Gathering: return ImageGroup::UrchinDiverGather;
        case Returning: return ImageGroup::UrchinBoatBack;
        case Unloading: return ImageGroup::UrchinBoatMoored;
        default: return boat.is_fighting() ? ImageGroup::UrchinDiverSurface : ImageGroup::UrchinBoatOut;
    }
}

}  // namespace

void urchin_set_action(int id, UrchinAction action, UrchinAction next) {
    behaviour_set_action(urchin_behaviour, id, static_cast<int>(action), static_cast<int>(next));
}

void figure_action_urchin_collector() {
    Figure& boat = acting_figure();
    boat.extra_image = boat.ghost = 0;
    boat.type_counter = 1;
    boat.water_mode = WATER_MODE_SHORE;
    if (!home_of(boat).in_use()) {
        if (!boat.is_dying()) boat.action_timer = -1;
        boat.action = FigureAction::Dying;
    }

    switch (boat.action.as<UrchinAction>()) {
        case SettingOut:
        case Returning: urchin_behaviour.step(current_figure, figure_speed(current_figure), 0, false); break;
        case Surfaced: urchin_surface_step(boat); break;
        case Diving: urchin_dive_step(boat); break;
        case Gathering: urchin_work_step(boat); break;
        case Unloading: urchin_unload_step(boat); break;
        default:
            if (boat.is_fighting()) {
                figure_fight_tick(current_figure);
            } else {
                boat.mark_removed();
            }
    }
    // The animation times the dive, so it must go by ticks and not by the clock.
    boat.image = animated_image(boat, group_of(boat), figure_view_direction(boat), kStepEveryCall);
}

}  // namespace orvo
