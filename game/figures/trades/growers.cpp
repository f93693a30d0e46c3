#include "game/economy/farms/growers.h"

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/trades/procession.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walker_steps.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/monuments/monument.h"

namespace orvo {
namespace {

constexpr int kTreeWorkTicks = 204;
constexpr int kProcessionWaitTicks = 100;

// A grower who finds no way is not seen again.
bool walk_or_vanish_from_sight(Figure& grower) {
    if (walk_or_vanish(grower)) return true;
    if (grower.direction == MOVE_LOST) grower.ghost = 1;
    return false;
}

void walk_to_tree(Figure& grower, GrowerAction work) {
    if (!walk_or_vanish_from_sight(grower)) return;
    grower.action = work;
    grower.action_timer = kTreeWorkTicks;
}

void step_in_procession(Figure& grower) {
    using enum ProcessionAction;
    switch (grower.action.as<ProcessionAction>()) {
        case ToPlace: return walk_to_post(grower, Waiting, Following);
        case Waiting:
            if (++grower.action_timer > kProcessionWaitTicks) grower.action = Following;
            return;
        case Following: return follow_procession(grower, GodAction::AthenaWork, GodAction::AthenaDeliver);
        default:
            if (!step_dying_or_fighting(grower)) grower.mark_removed();
    }
}

void show_grower(Figure& grower) {
    const BuildingType tree = destination_of(grower).type;
    const bool olive = tree == BUILD_OLIVE_TREE || is_monument_type(tree);
    if (grower.action == GrowerAction::Tending) {
        grower.image = walking_image(grower, olive ? ImageGroup::GrowerTendOlive : ImageGroup::GrowerTendVine);
    } else if (grower.action.is_any(GrowerAction::Picking, ProcessionAction::Waiting)) {
        grower.image = walking_image(grower, olive ? ImageGroup::GrowerPickOlive : ImageGroup::GrowerPickVine);
    } else {
        show_walker(grower, Fall::Quick);
    }
}

}  // namespace

void grower_action() {
    using enum GrowerAction;
    Figure& grower = acting_figure();
    grower.route_mode = ROUTE_OPEN_GROUND;
    grower.draw_offset_on = 0;
    grower.ghost = 0;
    if (!home_of(grower).in_use()) grower.mark_removed();

    advance_anim_frame(grower);
    switch (grower.action.as<GrowerAction>()) {
        case NextTreeToTend:
            grower.ghost = 1;
            grower_next_tree(current_figure);
            break;
        case WalkingToTend: walk_to_tree(grower, Tending); break;
        case Tending: grower_tend_wait(current_figure); break;
        case NextTreeToPick:
            grower_next_ripe_tree(current_figure);
            grower.ghost = 1;
            break;
        case WalkingToPick: walk_to_tree(grower, Picking); break;
        case Picking: grower_pick_wait(current_figure); break;
        case GoingHome:
        case CarryingFruit:
            if (!walk_or_vanish_from_sight(grower)) break;
            // The fruit is handed in at the door; an empty-handed grower goes indoors.
            if (grower.action == CarryingFruit) {
                grower_deliver_fruit(current_figure);
            } else {
                grower.ghost = 1;
            }
            grower.mark_removed();
            break;
        default: step_in_procession(grower);
    }
    show_grower(grower);
}

}  // namespace orvo
