#include "game/figures/walkers/street_steps.h"

#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/figure_properties.h"

namespace orvo {

void keep_to_streets(Figure& walker, int walk_length) {
    walker.route_mode = ROUTE_ROADS;
    walker.draw_offset_on = 0;
    walker.roam_limit = walk_length;
}

void begin_street_tick(Figure& walker, int walk_length, bool employed) {
    keep_to_streets(walker, walk_length);
    if (!employed) walker.mark_removed();
    advance_anim_frame(walker);
}

bool is_main_walker(const Figure& walker) { return home_of(walker).in_use() && home_of(walker).agent == walker.id(); }

void roam(Figure& walker) { figure_roam_at_speed(walker.id(), figure_speed(walker.id())); }

std::optional<TilePos> road_near(const Building& building, TilePos at) {
    constexpr int kRadius = 2;
    return find_road_in_radius(at.x, at.y, building.size, kRadius);
}

void return_home(Figure& walker, ActionByte action) {
    const Building& home = home_of(walker);
    if (!road_near(home, home.pos())) return walker.mark_removed();
    change_course(walker, action, home.road_tile());
}

void start_door_walk(Figure& walker, ActionByte action, TilePos to) {
    walker.action = action;
    walker.roam_distance = 0;
    figure_start_straight_move(walker, to);
}

bool step_door_walk(Figure& walker) {
    walker.draw_offset_on = walker.ghost = 1;
    return figure_move_steps(walker.id(), 1);
}

}  // namespace orvo
