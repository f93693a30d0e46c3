#include "game/figures/roaming.h"

#include <algorithm>
#include <climits>

#include "game/economy/agora/placement.h"
#include "game/figures/figure_table.h"
#include "game/figures/movement.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/coverage.h"
#include "game/myth/gods/god_figure.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

// `roam_turn_count`: the junctions that may still be passed by chance before the trails decide.
constexpr int kChooseAtNextFork = -1;
constexpr int kJunctionsAfterChoice = 5;
constexpr int kJunctionsAfterRoute = 100;

constexpr int kClockwise = 2;  // a quarter turn
constexpr int kEdgeDirectionMask = 6;

int service_of(const Figure& walker) { return figure_type_info(walker.type).service_kind; }
int neighbour(const Figure& figure, int direction) { return figure.grid_index + direction_offsets[direction]; }

bool has_road_towards(const Figure& figure, int direction) {
    return direction % 2 == 0 && terrain_has(neighbour(figure, direction), TERRAIN_ROAD);
}

// The exits by which a walk may start: of several, those served least lately.
NeighbourSamples starting_exits(const Figure& walker) {
    NeighbourSamples exits;
    int faintest = INT_MAX;
    for (const int direction : kEdgeDirections) {
        const int tile = neighbour(walker, direction);
        const BuildingType type = buildings[grids.building_id[tile]].type;
        if (!terrain_has(tile, TERRAIN_ROAD | TERRAIN_RAMP) || type == BUILD_GATEHOUSE) continue;
        if (type == BUILD_NO_ACCESS && walker.type != FIG_PLAGUE_DUDE) continue;
        const int trail = get_service_trail(service_of(walker), tile);
        if (trail < faintest) {
            faintest = trail;
            exits = {};
        }
        exits.set(direction, trail == faintest);
    }
    return exits;
}

void turn(Figure& walker) {
    const int direction = walker.direction + walker.roam_turn_step;
    walker.direction = direction > DIR_W ? DIR_N : direction < DIR_N ? DIR_W : direction;
}

// Leaves the walker's next step in `direction`; false when `tests` turns have found no open exit.
bool pick_exit(Figure& walker, NeighbourSamples exits, int tests) {
    const int count = count_samples(exits);
    if (count == 1) {
        walker.direction = std::countr_zero(exits.bits);
        return true;
    }

    int back = opposite_direction(walker.heading);
    const auto leads_on = [&] {
        return direction_steps.holds(walker.direction) && exits[walker.direction] && walker.direction != back;
    };
    bool choose = walker.roam_turn_count == kChooseAtNextFork;
    if (count != 2) {
        walker.direction = (grids.random_byte[walker.grid_index] + walker.roam_turn) & kEdgeDirectionMask;
        if (leads_on()) return true;
        choose = --walker.roam_turn_count <= 0;
    }
    if (choose) {
        choose_roam_direction(walker.id());
        back = DIR_NONE;
    }
    if (walker.roam_turn_step == 0) walker.roam_turn_step = kClockwise;
    for (int test = 0; test < tests; ++test) {
        if (leads_on()) return true;
        turn(walker);
    }
    return false;
}

void choose_towards_destination(Figure& walker) {
    const int goal = get_direction_to_tile(walker.x, walker.y, walker.dest_x, walker.dest_y) % kDirectionCount;
    struct Road {
        int direction;
        int turns;
    };
    const auto first_road = [&](int way, int fallback) {
        for (int turns = 0; turns < kDirectionCount; ++turns) {
            const int direction = (goal + way * turns + kDirectionCount) % kDirectionCount;
            if (has_road_towards(walker, direction)) return Road{direction, turns};
        }
        return Road{fallback, kDirectionCount};
    };
    const Road right = first_road(1, DIR_N);
    const Road left = first_road(-1, DIR_S);
    const bool go_left = left.turns == right.turns ? random_next() % 2 != 0 : left.turns < right.turns;
    walker.direction = go_left ? left.direction : right.direction;
    walker.roam_turn_step = go_left ? -kClockwise : kClockwise;
}

void choose_by_trail(Figure& walker) {
    int faintest = INT_MAX;
    int equals = 0;
    walker.direction = DIR_N;
    for (const int direction : kEdgeDirections) {
        if (!has_road_towards(walker, direction)) continue;
        const int trail = get_service_trail(service_of(walker), neighbour(walker, direction));
        if (trail < faintest) {
            faintest = trail;
            equals = 1;
            walker.direction = direction;
        } else if (trail == faintest) {
            random_next();
            if (random_a7() % ++equals == 0) walker.direction = direction;
        }
    }
    walker.roam_turn_step = random_next() % 2 != 0 ? -kClockwise : kClockwise;
}

// Follows the route to where the roaming begins; true once that is over, for whatever reason.
bool reach_roam_start(Figure& walker, int count) {
    roaming_move = true;
    figure_walk_steps(walker.id(), count);
    if (walker.direction == MOVE_ARRIVED) {
        walker.roam_distance = 0;
    } else if (walker.direction != MOVE_REPLAN && walker.direction != MOVE_LOST) {
        return false;
    }
    walker.roam_ready = 1;
    walker.roam_turn_count = kJunctionsAfterRoute;
    walker.direction = walker.heading;
    return true;
}

void stop_off_the_roads(Figure& walker, bool hostile_check) {
    const int id = walker.id();
    if (hostile_check && is_hostile_god_figure(id) && !is_poseidon_figure(id) && !(walker.flags & FIGURE_FORCE_ROUTE)) {
        walker.flags |= FIGURE_FORCE_ROUTE;
    } else {
        walker.roam_distance = walker.roam_limit;
    }
}

void step_on(Figure& figure) {
    const int id = figure.id();
    figure_sub_step(id);
    if (figure.tile_progress == kTileEdgeProgress) figure_step_to_next_tile(id);
}

}  // namespace

void roamer_start_from_building(int id) {
    constexpr int kTries = 4;

    Figure& walker = figures[id];
    walker.tile_progress = kSubStepsPerTile;
    walker.roam_ready = 1;
    walker.roam_turn_count = kChooseAtNextFork;
    walker.roam_turn_step = kClockwise;
    walker.roam_start_x = walker.x;
    walker.roam_start_y = walker.y;

    int direction = -1;
    for (int attempt = 0; attempt < kTries && direction < 0; ++attempt) direction = roam_choose_start_direction(id);
    if (direction < 0 || walker.agent_for <= 0) return;

    Building& home = home_of(walker);
    home.random_bits = direction;
    const TilePos back = is_agora_type(home.type) ? agora_anchor_tile(walker.agent_for) : home.road_tile();
    walker.set_destination(
        {std::max(std::min(back.x, map_width - 1), 0), std::max(std::min(back.y, map_height - 1), 0)});
}

int roam_choose_start_direction(int id) {
    constexpr int kTests = 5;
    Figure& walker = figures[id];
    return pick_exit(walker, starting_exits(walker), kTests) ? walker.direction : -1;
}

void figure_roam_at_speed(int id, int speed_class) {
    Figure& walker = figures[id];
    walker.roam_distance += speed_class;
    if (const int count = take_speed_step(walker, speed_class); count >= 0) figure_roam_move(id, count, false);
}

void figure_roam_move(int id, int count, bool hostile_check) {
    constexpr int kTests = 4;

    Figure& walker = figures[id];
    if (!walker.roam_ready && !reach_roam_start(walker, count)) return;
    for (int step = 0; step < count; ++step) {
        if (++walker.tile_progress >= kSubStepsPerTile) {
            walker.tile_progress = kSubStepsPerTile;
            ++walker.roam_turn;
            figure_serve_houses(id);
            const NeighbourSamples exits = choose_roaming_directions(walker.grid_index, id);
            if (count_samples(exits) == 0) return stop_off_the_roads(walker, hostile_check);
            pick_exit(walker, exits, kTests);
            ++walker.route_step;
            walker.heading = walker.direction;
            walker.tile_progress = 0;
        }
        step_on(walker);
    }
}

void choose_roam_direction(int id) {
    Figure& walker = figures[id];
    if (service_of(walker) == SERVICE_NONE) {
        choose_towards_destination(walker);
    } else {
        choose_by_trail(walker);
    }
    walker.roam_turn_count = kJunctionsAfterChoice;
}

void figure_follow_leader(int id, int leader_id, int count) {
    Figure& follower = figures[id];
    const Figure& leader = figures[leader_id];
    if (follower.tile() == follower.origin() || follower.tile() == leader.tile()) follower.ghost = 1;
    for (int step = 0; step < count; ++step) {
        if (++follower.tile_progress >= kSubStepsPerTile) {
            follower.tile_progress = kSubStepsPerTile;
            follower.direction = get_direction_to_tile(follower.x, follower.y, leader.previous_x, leader.previous_y);
            if (follower.direction == DIR_NONE) return;
            follower.heading = follower.direction;
            follower.tile_progress = 0;
        }
        step_on(follower);
    }
}

void oxcart_follow(int id, int leader_id, int lag, bool loose) {
    Figure& wagon = figures[id];
    const Figure& leader = figures[leader_id];
    const int progress = leader.tile_progress - lag + (leader.tile_progress < lag ? kSubStepsPerTile : 0);
    const auto just_passed = [&](int mark) { return progress == mark || (loose && progress == mark + 1); };

    wagon.tile_progress = progress;
    if (wagon.tile() == wagon.origin()) wagon.ghost = 1;
    if (just_passed(kTileEdgeProgress) && wagon.tile() != leader.tile()) figure_enter_tile(wagon, leader.tile());
    if (just_passed(0)) {
        wagon.heading = wagon.direction;
        if (leader.facing() < MOVE_ARRIVED) wagon.direction = leader.facing();
    }
    if (wagon.lift_ticks == 0 && wagon.height == 0) wagon.ghost = 0;
    follow_slope(wagon);
    wagon.anim_frame = leader.anim_frame;
}

}  // namespace orvo
