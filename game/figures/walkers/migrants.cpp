#include "game/figures/walkers/migrants.h"

#include <algorithm>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/models.h"
#include "game/economy/people/housing.h"
#include "game/economy/people/population.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/figure_table.h"
#include "game/figures/movement.h"
#include "game/figures/routes.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/road_access.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

constexpr int kPackingTicks = 5;
constexpr int kEmigrantRoadRadius = 5;
constexpr int kVagrantRestTicks = 52;
constexpr int kVagrantLookTicks = 31;

Building& new_home_of(const Figure& migrant) { return buildings[migrant.immigrant_to]; }

std::optional<TilePos> road_to(const Building& house) {
    return find_road_next_to_footprint(house.x, house.y, house.size);
}

void head_for(Figure& migrant, ActionByte action, TilePos to) {
    change_course(migrant, action, to);
    migrant.roam_distance = 0;
}

void walk_straight_to(Figure& migrant, ActionByte action, TilePos to) {
    migrant.action = action;
    figure_start_straight_move(migrant, to);
    migrant.roam_distance = 0;
}

// One step between the road and the house; true on arrival.
bool cross_doorstep(Figure& migrant) {
    migrant.draw_offset_on = 1;
    return figure_move_steps(migrant.id(), 1);
}

// An empty house starts again as `first_type`. The result is the number of people who found room.
int move_in(Figure& migrant, BuildingType first_type) {
    Building& house = new_home_of(migrant);
    const int level = house.type == BUILD_ELITE_VACANT ? house_level_of_type(BUILD_ELITE_HOUSE1) : house.sub_type;
    const int capacity = house_model_value(level, HOUSE_CAPACITY);
    migrant.people = std::min<int>(migrant.people, std::max(capacity - house.pop, 0));
    if (house.pop == 0 && is_house_type(house.type)) house_set_type(migrant.immigrant_to, first_type);
    house.immigrant = 0;
    if (house.plague) return 0;

    house.pop += migrant.people;
    house.spare_room = capacity - house.pop;
    return migrant.people;
}

void wait_at_entry(Figure& immigrant) {
    immigrant.ghost = 1;
    immigrant.anim_frame = 0;
    if (--immigrant.action_timer > 0) return;
    if (const auto road = road_to(new_home_of(immigrant))) {
        head_for(immigrant, ImmigrantAction::ToHouse, *road);
    } else {
        immigrant.mark_removed();
    }
}

void walk_to_new_home(Figure& immigrant) {
    Building& house = new_home_of(immigrant);
    immigrant.ghost = 0;
    switch (walk_and_replan(immigrant)) {
        case MOVE_ARRIVED: walk_straight_to(immigrant, ImmigrantAction::Entering, house.pos()); break;
        case MOVE_REPLAN:
            immigrant.action = ImmigrantAction::Waiting;
            immigrant.action_timer = 1;
            break;
        case MOVE_LOST:
            house.immigrant = house.entry_distance = 0;
            immigrant.mark_removed();
            break;
    }
}

void enter_new_home(Figure& immigrant) {
    if (cross_doorstep(immigrant)) {
        immigrant.mark_removed();
        const bool elite = is_elite_house(new_home_of(immigrant).type);
        population_arrive(move_in(immigrant, elite ? BUILD_ELITE_HOUSE1 : BUILD_HOUSE1));
    }
    immigrant.ghost = immigrant.lift != 0;
}

void pack_up(Figure& emigrant) {
    emigrant.ghost = 1;
    emigrant.anim_frame = 0;
    if (++emigrant.action_timer < kPackingTicks) return;
    if (const auto road = find_road_in_radius(emigrant.x, emigrant.y, 1, kEmigrantRoadRadius)) {
        walk_straight_to(emigrant, EmigrantAction::ToRoad, *road);
    } else {
        emigrant.mark_removed();
    }
}

void step_out_to_road(Figure& emigrant) {
    if (cross_doorstep(emigrant)) {
        head_for(emigrant, EmigrantAction::LeavingMap, scenario.entry_point.pos());
        emigrant.tile_progress = kSubStepsPerTile;
    }
    emigrant.ghost = emigrant.lift != 0;
}

void leave_map(Figure& emigrant) {
    emigrant.draw_offset_on = emigrant.ghost = 0;
    walk_and_vanish(emigrant);
    place_handcart(emigrant, opposite_direction(figure_view_direction(emigrant)));
}

// False when the house has no road.
bool claim_house(Figure& vagrant, int house_id) {
    Building& house = buildings[house_id];
    const auto road = road_to(house);
    if (!road) return false;
    house.immigrant = vagrant.id();
    vagrant.immigrant_to = house_id;
    head_for(vagrant, VagrantAction::ToHouse, *road);
    return true;
}

void rest(Figure& vagrant) {
    vagrant.anim_frame = 0;
    if (++vagrant.action_timer < kVagrantRestTicks) return;
    const int house = nearest_house_with_room(vagrant.x, vagrant.y);
    if (house == 0) {
        head_for(vagrant, VagrantAction::LeavingMap, scenario.exit_point.pos());
        vagrant.action_timer = 0;
    } else if (!claim_house(vagrant, house)) {
        vagrant.mark_removed();
    }
}

void walk_to_shelter(Figure& vagrant) {
    vagrant.ghost = 0;
    if (walk(vagrant) == MOVE_ARRIVED) {
        walk_straight_to(vagrant, VagrantAction::Entering, new_home_of(vagrant).pos());
    } else if (vagrant.direction > MOVE_ARRIVED) {
        new_home_of(vagrant).immigrant = 0;
        vagrant.mark_removed();
    }
}

void enter_shelter(Figure& vagrant) {
    vagrant.ghost = 1;
    if (!cross_doorstep(vagrant)) return;
    vagrant.mark_removed();
    const Building& house = new_home_of(vagrant);
    // A house shut against the plague is left as it stands, its claim with it.
    if (!is_house_type(house.type) || house.plague) return;
    const BuildingType first_type =
        is_elite_house(house.type) ? std::max(house.type, BUILD_ELITE_HOUSE1) : BUILD_HOUSE1;
    population_emigrant_returned(move_in(vagrant, first_type));
}

void wander_off(Figure& vagrant) {
    if (walk_or_vanish(vagrant)) vagrant.mark_removed();
    if (++vagrant.action_timer < kVagrantLookTicks) return;
    vagrant.action_timer = 0;
    if (const int house = nearest_house_with_room(vagrant.x, vagrant.y)) claim_house(vagrant, house);
}

}  // namespace

void immigrant_action() {
    Figure& immigrant = acting_figure();
    immigrant.route_mode = ROUTE_OPEN_GROUND;
    const Building& house = new_home_of(immigrant);
    if (!house.in_use() || !house.is_house || house.immigrant != current_figure) return immigrant.mark_removed();

    advance_anim_frame(immigrant);
    switch (immigrant.action.as<ImmigrantAction>()) {
        case ImmigrantAction::Waiting: wait_at_entry(immigrant); break;
        case ImmigrantAction::ToHouse: walk_to_new_home(immigrant); break;
        case ImmigrantAction::Entering: enter_new_home(immigrant); break;
        default: die_fight_or_start(immigrant, ImmigrantAction::Waiting);
    }
    show_walker(immigrant, Fall::Quick);
    immigrant.extra_image = 0;
}

void emigrant_action() {
    Figure& emigrant = acting_figure();
    emigrant.route_mode = ROUTE_OPEN_GROUND;
    emigrant.extra_image = 0;
    advance_anim_frame(emigrant);
    switch (emigrant.action.as<EmigrantAction>()) {
        case EmigrantAction::LeavingHouse: pack_up(emigrant); break;
        case EmigrantAction::ToRoad: step_out_to_road(emigrant); break;
        case EmigrantAction::LeavingMap: leave_map(emigrant); break;
        default: die_fight_or_start(emigrant, EmigrantAction::LeavingHouse);
    }
    show_walker(emigrant, Fall::Quick);
}

void vagrant_action() {
    Figure& vagrant = acting_figure();
    vagrant.route_mode = ROUTE_PREFER_ROADS;
    advance_anim_frame(vagrant);
    switch (vagrant.action.as<VagrantAction>()) {
        case VagrantAction::Resting: rest(vagrant); break;
        case VagrantAction::ToHouse: walk_to_shelter(vagrant); break;
        case VagrantAction::Entering: enter_shelter(vagrant); break;
        case VagrantAction::LeavingMap: wander_off(vagrant); break;
        default: die_fight_or_start(vagrant, VagrantAction::Resting);
    }
    show_walker(vagrant, Fall::Quick);
}

}  // namespace orvo
