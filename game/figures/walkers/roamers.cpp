// Walkers who appear on the road beside their building, roam, and vanish when they are back.

#include "game/economy/agora/agora.h"
#include "game/economy/agora/placement.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/figures/walkers/street_steps.h"

namespace orvo {
namespace {

constexpr int kNoblemanWalk = 2400;
constexpr int kEmptyPeddlerWalk = 575;

void end_roam(Figure& walker) {
    const Building& home = home_of(walker);
    const TilePos at = is_agora_type(home.type) ? agora_anchor_tile(walker.agent_for) : home.pos();
    const auto road = road_near(home, at);
    if (!road) return walker.mark_removed();
    change_course(walker, RoamerAction::Returning, *road);
    walker.roam_distance = 0;
}

void serve_the_streets(int walk_length, bool employed) {
    Figure& walker = acting_figure();
    begin_street_tick(walker, walk_length, employed);
    roaming_walker_step();
    show_walker(walker, Fall::Slow);
}

}  // namespace

bool roam_back_at_start() {
    const Figure& walker = acting_figure();
    return !is_mythic_type(walker.type) && walker.roam_distance >= walker.roam_limit / 2 && is_at_roam_start(walker);
}

void roaming_walker_step() {
    Figure& walker = acting_figure();
    switch (walker.action.as<RoamerAction>()) {
        case RoamerAction::Roaming:
            walker.ghost = 0;
            if (has_roamed_enough(walker) || roam_back_at_start()) return end_roam(walker);
            return roam(walker);
        case RoamerAction::Returning: return walk_and_vanish(walker);
        default: return die_fight_or_start(walker, RoamerAction::Roaming);
    }
}

void healer_action() { serve_the_streets(kShortWalk, is_main_walker(acting_figure())); }

void figure_action_waterbearer() { serve_the_streets(kShortWalk, is_main_walker(acting_figure())); }

void peddler_action() {
    Figure& peddler = acting_figure();
    const Building& agora = home_of(peddler);
    serve_the_streets(kLongWalk, is_main_walker(peddler) || (agora.in_use() && agora.second_agent == current_figure));

    // With nothing left to sell he cuts his round short.
    if (peddler.action != RoamerAction::Roaming) return;
    if (peddler.roam_distance <= kEmptyPeddlerWalk && !is_at_roam_start(peddler)) return;
    if (agora_total_stock(peddler.agent_for) < 1) peddler.roam_distance = peddler.roam_limit;
}

void figure_action_nobleman() {
    Figure& nobleman = acting_figure();
    serve_the_streets(kNoblemanWalk, home_of(nobleman).in_use());
    // His sword swings at the pace of the animation, on top of the walking step.
    if (nobleman.is_fighting()) {
        nobleman.image = animated_image(nobleman, ImageGroup::NoblemanFight, figure_view_direction(nobleman));
    }
}

void worker_action() {
    Figure& worker = acting_figure();
    begin_street_tick(worker, kShortWalk, is_main_walker(worker));
}

}  // namespace orvo
