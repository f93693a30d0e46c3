#include <algorithm>

#include "game/economy/building.h"
#include "game/figures/animals/herd_steps.h"
#include "game/figures/animals/ring_lookout.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_targets.h"

namespace orvo {

namespace {

constexpr int kTourTicks = 250;
constexpr int kTourMark = 8;  // in `effect_byte`
constexpr int kWatchTicks = 120;
constexpr int kPickTicks = 20;
constexpr int kWatchAfterChase = 10;
constexpr int kWolfLookout = 5;

struct HerderImages {
    ImageGroup walking, dying, watching, working, carrying;
};

bool is_in_his_care(const Figure& animal, const Figure& herder) {
    return animal.type == animal_type_of(herder.type) && is_standing(animal) && animal.herder == herder.id();
}

void herder_go_home(Figure& herder, HerderAction action) {
    head_for(herder, buildings[herder.agent_for].road_tile());
    herder.action = action;
}

void herder_next_animal(Figure& herder) {
    for (const Figure& animal : all_figures()) {
        if (animal.id() <= herder.last_animal || !is_in_his_care(animal, herder)) continue;
        herder.last_animal = animal.id();
        herder.action = HERDER_GOING_TO_TEND;
        return head_for(herder, animal.tile());
    }
    herder_go_home(herder, HERDER_GOING_HOME);
}

void herder_pick_full_animal(Figure& herder) {
    for (const Figure& animal : all_figures()) {
        if (!is_in_his_care(animal, herder) || animal.ghost || animal.effect_byte < kFullFill) continue;
        set_figure_target(herder.id(), animal.id());
        herder.action = HERDER_GOING_TO_PICK;
        return head_for(herder, animal.tile());
    }
    herder_go_home(herder, HERDER_CARRYING);
}

// He looks up twice in each round of his animation.
void herder_watch_step(Figure& herder) {
    --herder.action_timer;
    const auto is_wolf = [](const Figure& figure) { return figure.type == FIG_WOLF && !figure.is_dying(); };
    const bool looks_up = herder.anim_frame == 1 || herder.anim_frame == 6;
    if (const Figure* wolf = looks_up ? find_figure_in_rings(herder.tile(), 0, kWolfLookout, is_wolf) : nullptr) {
        herder.action = HERDER_CHASING_WOLF;
        head_for(herder, wolf->tile());
        wolf_take_fright(wolf->id());
    } else if (herder.action_timer <= 0) {
        herder_next_animal(herder);
    }
}

void herder_done(Figure& herder, Figure& animal) {
    herder.action = HERDER_PICKING;
    herder.action_timer = kPickTicks;
    herder.herder_load = kUnitsPerLoad;
    animal.effect_byte = 0;
    animal.herd_counter = 0;
    if (animal.is_fighting()) return;
    animal.previous_action = animal.action;
    animal.action = HERD_HELD;
}

void herder_deliver(const Figure& herder) {
    Building& farm = buildings[herder.agent_for];
    farm.goods = std::min(farm.goods + herder.herder_load, kMaxFarmStock);
}

void go_to_tend(Figure& herder, int speed) {
    const int result = travel(herder, speed);
    if (!travel_ended(result)) return;
    if (result == MOVE_LOST) ++herder.type_value32;
    if (result == MOVE_LOST || herder.action == HERDER_GOING_TO_TEND) herder.action_timer = kWatchTicks;
    herder.action = HERDER_WATCHING;
}

void go_to_pick(Figure& herder, int speed) {
    Figure& animal = figures[herder.target];
    if (!is_herd_animal_type(animal.type) || !is_standing(animal)) return herder_go_home(herder, HERDER_GOING_HOME);
    const int result = travel(herder, speed);
    if (result == MOVE_LOST) {
        herder.ghost = 1;
        herder_go_home(herder, HERDER_GOING_HOME);
    } else if (result == MOVE_ARRIVED) {
        animal.tile() == herder.destination() ? herder_done(herder, animal) : head_for(herder, animal.tile());
    }
}

void pick(Figure& herder) {
    if (--herder.action_timer > 0) return;
    Figure& animal = figures[herder.target];
    if (is_herd_animal_type(animal.type) && animal.action == HERD_HELD) animal.action = animal.previous_action;
    herder_go_home(herder, HERDER_CARRYING);
}

void go_home(Figure& herder, int speed) {
    const int result = travel(herder, speed);
    if (!travel_ended(result)) return;
    const bool carrying = herder.action == HERDER_CARRYING;
    if (result == MOVE_ARRIVED && carrying) herder_deliver(herder);
    // One who walked home empty goes indoors; a milker lost on the way with her pail is not seen again either.
    if (!carrying || (result == MOVE_LOST && herder.type == FIG_MILKER)) herder.ghost = 1;
    herder.mark_removed();
}

void step_action(Figure& herder, int speed) {
    switch (herder.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(herder.id()); break;
        case static_cast<int>(FigureAction::Fighting): figure_fight_tick(herder.id()); break;
        case HERDER_SETTING_OUT_TO_TEND:
            herder.ghost = 1;
            herder.last_animal = 0;
            if (herder.action_timer-- != 1) break;
            herder.action_timer = kTourTicks;
            herder.effect_byte = kTourMark;
            herder_next_animal(herder);
            break;
        case HERDER_GOING_TO_TEND:
        case HERDER_FOLLOWING: go_to_tend(herder, speed); break;
        case HERDER_WATCHING: herder_watch_step(herder); break;
        case HERDER_SETTING_OUT_TO_PICK:
            herder.ghost = 1;
            if (--herder.action_timer <= 0) herder_pick_full_animal(herder);
            break;
        case HERDER_GOING_TO_PICK: go_to_pick(herder, speed); break;
        case HERDER_PICKING: pick(herder); break;
        case HERDER_GOING_HOME:
        case HERDER_CARRYING: go_home(herder, speed); break;
        case HERDER_CHASING_WOLF:
            if (!travel_ended(travel(herder, speed))) break;
            herder.action_timer = std::min<int>(herder.action_timer, kWatchAfterChase);
            herder.action = HERDER_WATCHING;
            break;
        default: break;
    }
}

void herder_action(const HerderImages& images) {
    Figure& herder = figures[current_figure];
    herder.route_mode = ROUTE_OPEN_GROUND;
    herder.draw_offset_on = 0;
    herder.ghost = 0;
    herder.herd_counter = 0;
    if (!buildings[herder.agent_for].in_use()) herder.mark_removed();
    advance_anim_frame(herder);
    step_action(herder, figure_speed(current_figure));

    ImageGroup group = images.walking;
    if (herder.action == HERDER_WATCHING) group = images.watching;
    if (herder.action == HERDER_PICKING) group = images.working;
    if (herder.action == HERDER_CARRYING) group = images.carrying;
    herder.image =
        herder.is_dying() ? held_frame_image(images.dying, herder.action_timer / 2) : walking_image(herder, group);
}

}  // namespace

void shearer_action() {
    herder_action({ImageGroup::ShearerWalk, ImageGroup::ShearerDie, ImageGroup::ShearerWatch, ImageGroup::ShearerWork,
                   ImageGroup::ShearerCarry});
}

void milker_action() {
    herder_action({ImageGroup::MilkerWalk, ImageGroup::MilkerDie, ImageGroup::MilkerWatch, ImageGroup::MilkerWork,
                   ImageGroup::MilkerCarry});
}

}  // namespace orvo
