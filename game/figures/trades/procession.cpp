#include "game/figures/trades/procession.h"

#include "game/figures/roaming.h"
#include "game/figures/walker_steps.h"
#include "game/map/map_geometry.h"

namespace orvo {

void walk_to_post(Figure& figure, ActionByte work, ActionByte follow) {
    if (walk(figure) == MOVE_ARRIVED) {
        begin_action(figure, work);
        figure.direction = get_direction_to_tile(figure.x, figure.y, figure.target_x, figure.target_y);
    } else if (figure.direction > MOVE_ARRIVED) {
        figure.action = follow;
    }
}

void follow_procession(Figure& figure, int first_god_action, int last_god_action) {
    const Figure& leader = figures[figure.leader];
    const bool god_is_done =
        leader.type == FIG_GOD && (leader.action < first_god_action || leader.action > last_god_action);
    if (!leader.is_alive() || god_is_done) return figure.mark_removed();
    figure_follow_leader(figure.id(), figure.leader, 1);
}

}  // namespace orvo
