#include "game/figures/walker_steps.h"

#include "game/figures/combat.h"
#include "game/figures/steps.h"
#include "game/myth/army/figure_properties.h"

namespace orvo {

bool step_dying_or_fighting(Figure& figure) {
    if (figure.is_dying()) {
        figure_dying_tick(figure.id());
    } else if (figure.is_fighting()) {
        figure_fight_tick(figure.id());
    } else {
        return false;
    }
    return true;
}

int walk(Figure& figure) {
    const int id = figure.id();
    figure_move_at_speed(id, figure_speed(id));
    return figure.direction;
}

int walk_and_replan(Figure& figure) { return travel(figure, figure_speed(figure.id())); }

bool walk_or_vanish(Figure& figure) {
    if (walk_and_replan(figure) == MOVE_LOST) figure.mark_removed();
    return figure.direction == MOVE_ARRIVED;
}

void walk_and_vanish(Figure& figure) {
    if (walk(figure) >= MOVE_ARRIVED) figure.mark_removed();
}

void set_out(Figure& figure, ActionByte action, TilePos to) {
    begin_action(figure, action);
    figure.set_destination(to);
}

void change_course(Figure& figure, ActionByte action, TilePos to) {
    figure.action = action;
    head_for(figure, to);
}

}  // namespace orvo
