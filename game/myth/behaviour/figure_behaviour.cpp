#include "game/myth/behaviour/figure_behaviour.h"

#include "game/figures/movement.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_actions.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

void cue_god_sound(int figure, int action) {
    switch (action) {
        case GodAction::Appear: god_sound_pending = true; break;
        case GodAction::Vanish: play_god_figure_sound(figure, FigureSound::Vanish); break;
        case GodAction::Bless:
        case GodAction::PoseidonGift:
        case GodAction::DemeterGift:
        case GodAction::Rite:
        case GodAction::AthenaPlant:
        case GodAction::DionysusGift:
        case GodAction::HadesDig: play_god_figure_sound(figure, FigureSound::Sanctify); break;
        case GodAction::Curse:
        case GodAction::Smash:
        case GodAction::Rob: play_god_figure_sound(figure, FigureSound::Curse); break;
    }
}

}  // namespace

void FigureBehaviour::step(int id, int speed, int lost_action, bool stay_when_lost) {
    Figure& figure = figures[id];
    figure_move_at_speed(id, speed);
    if (figure.direction == MOVE_ARRIVED) {
        behaviour_set_action(*this, id, figure.action_param, 0);
    } else if (figure.direction == MOVE_REPLAN) {
        release_route_slot(id);
    } else if (figure.direction == MOVE_LOST && !stay_when_lost) {
        lost_action ? behaviour_set_action(*this, id, lost_action, 0) : figure.mark_removed();
    }
}

void behaviour_set_action(FigureBehaviour& behaviour, int id, int action, int arrival_action) {
    if (id <= 0) return;
    Figure& figure = figures[id];
    figure.previous_action = figure.action;
    figure.action_param = arrival_action;
    figure.action = action;
    if (figure.type == FIG_GOD) cue_god_sound(id, action);
    behaviour.on_action(id, action);
    if (figure.type == FIG_GOD && figure.action == GodAction::Vanish) figure.anim_frame = 0;
}

}  // namespace orvo
