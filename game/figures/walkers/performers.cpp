// Philosophers, athletes, competitors and actors: in the streets, on their way to a venue, and at the games.

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/figure_table.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/figures/walkers/street_steps.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kLongestWayToVenue = 3199;  // ticks
constexpr int kFightFrames = 32;

void leave_school(Figure& performer) {
    const Building& school = home_of(performer);
    performer.ghost = 1;
    performer.anim_frame = performer.reload = 0;
    if (--performer.action_timer > 0) return;
    if (!road_near(school, school.pos())) return performer.mark_removed();
    start_door_walk(performer, PerformerAction::ToRoad, school.road_tile());
}

// The search also plans his route.
void choose_venue(Figure& performer) {
    performer.destination_building = find_venue_for_performer(performer.id());
    if (performer.destination_building == 0) return performer.mark_removed();
    begin_action(performer, PerformerAction::ToVenue);
}

void walk_to_venue(Figure& performer) {
    performer.ghost = 0;
    if (++performer.roam_distance > kLongestWayToVenue) return performer.mark_removed();
    if (!walk_or_vanish(performer)) return;
    venue_performer_arrived(performer.id());
    performer.mark_removed();
}

// A contestant looks like the performers of the building that he stands for.
FigureType performer_type_of(int building_type) {
    switch (building_type) {
        case BUILD_COLLEGE:
        case BUILD_PODIUM: return FIG_PHILOSOPHER;
        case BUILD_GYMNASIUM: return FIG_ATHLETE;
        case BUILD_STADIUM: return FIG_COMPETITOR;
        default: return FIG_ACTOR;
    }
}

void set_off(Figure& contestant) {
    using enum ContestantAction;
    if (contestant.action == WaitingToLeave) {
        const MapPoint& gate = random_next() % 2 != 0 ? scenario.exit_point : scenario.entry_point;
        change_course(contestant, Leaving, gate.pos());
    } else if (contestant.action == WaitingToGoHome) {
        change_course(contestant, GoingHome, home_of(contestant).road_tile());
    } else if (const int stadium = find_building(1, BUILD_STADIUM, FIND_IN_USE | FIND_STAFFED | FIND_TYPE)) {
        change_course(contestant, Visiting, buildings[stadium].road_tile());
    } else {
        contestant.mark_removed();
    }
}

}  // namespace

void performer_action() {
    using enum PerformerAction;
    Figure& performer = acting_figure();
    begin_street_tick(performer, kMiddlingWalk, home_of(performer).state != BuildingState::Free);
    switch (performer.action.as<PerformerAction>()) {
        case Inside: leave_school(performer); break;
        case ToRoad:
            if (step_door_walk(performer)) choose_venue(performer);
            break;
        case ToVenue: walk_to_venue(performer); break;
        case Roaming:
            performer.ghost = 0;
            if (has_roamed_enough(performer)) return_home(performer, Returning);
            roam(performer);
            break;
        case Returning: walk_and_vanish(performer); break;
        default: {
            const bool fighting = performer.is_fighting();
            die_fight_or_start(performer, Inside);
            if (fighting) advance_anim_frame(performer, kFightFrames);  // he flails at twice the pace
        }
    }
    show_walker(performer, Fall::Quick);
}

void figure_action_contestant() {
    using enum ContestantAction;
    Figure& contestant = acting_figure();
    contestant.extra_image = contestant.ghost = contestant.draw_offset_on = 0;
    contestant.route_mode = ROUTE_OPEN_GROUND;
    advance_anim_frame(contestant);
    switch (contestant.action.as<ContestantAction>()) {
        case WaitingToLeave:
        case WaitingToGoHome:
        case WaitingToVisit:
            if (contestant.action_timer > 0) {
                --contestant.action_timer;
                contestant.ghost = 1;
                return;
            }
            set_off(contestant);
            break;
        case Leaving:
        case GoingHome:
        case Visiting:
            // At the goal, or with no way there, he is gone before he is drawn again.
            if (walk_or_vanish(contestant)) contestant.mark_removed();
            if (!contestant.is_alive()) return;
            break;
        default: step_dying_or_fighting(contestant);
    }
    const FigureImageGroups& looks = figure_type_info(performer_type_of(contestant.kind)).image_groups;
    show_walker(contestant, looks.walking, looks.dying, Fall::Quick);
}

}  // namespace orvo
