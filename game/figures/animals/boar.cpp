#include <algorithm>
#include <climits>

#include "game/economy/building.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_behaviour.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

// A boar grows restless while it idles and calms down as it walks. These levels decide what it does next.
constexpr int kDrowsy = 500;
constexpr int kContent = 1200;
constexpr int kRestless = 1800;
constexpr int kMustRoam = 2000;

constexpr int kRoamRange = 4;
constexpr int kRoamTries = 1001;
constexpr int kAlertRange = 4;
constexpr int kChargeSpeed = 8;
constexpr int kGoringRounds = 4;
constexpr int kCarcassTicks = 500;
// How long a boar stays on guard, and how long it rests or grazes: a day or less, and one to three days.
constexpr int kLongestWatchTicks = 51;
constexpr int kShortestGrazeTicks = 51;
constexpr int kLongestGrazeTicks = 153;
// What each step of grazing adds to a boar's restlessness, from the least to the most.
constexpr int kLeastRestlessnessGain = 3;
constexpr int kMostRestlessnessGain = 10;

class BoarBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
} boar_behaviour;

void set_action(const Figure& boar, BoarAction action) { behaviour_set_action(boar_behaviour, boar.id(), action, 0); }

void add_restlessness(Figure& boar, int amount) {
    boar.restlessness = std::clamp<int>(boar.restlessness + amount, INT16_MIN, INT16_MAX);
}

bool is_live_hunter(const Figure& figure) { return figure.type == FIG_HUNTER && is_standing(figure); }

void start_roaming(Figure& boar) {
    const TilePos den = companies[boar.company].home_tile();
    TilePos tile = den;
    for (int attempt = 0; attempt < kRoamTries; ++attempt) {
        tile = den + TilePos{random_in_range(-kRoamRange, kRoamRange), random_in_range(-kRoamRange, kRoamRange)};
        if (tile_suits_animal(tile, WildKind::Boar)) break;
    }
    boar.origin_x = tile.x;
    boar.origin_y = tile.y;
    head_for(boar, tile);
}

void start_charge(Figure& boar) {
    Figure& hunter = figures[boar.target];
    if (!is_live_hunter(hunter) || hunter.is_fighting()) return set_action(boar, BOAR_RESTING);
    turn_towards(boar, hunter.tile());
    head_for(boar, hunter.tile());
    // One who has his hands full keeps to his way.
    if (hunter.action.is_any(HUNTER_BUTCHERING, HUNTER_CARRYING, HUNTER_GIFT_BUTCHERING, HUNTER_GIFT_CARRYING)) {
        return set_action(boar, BOAR_WARY);
    }
    hunter.action = HUNTER_AT_BAY;
    turn_towards(hunter, boar.tile());
    set_figure_target(hunter.id(), boar.id());
}

void BoarBehaviour::on_action(int figure, int action) {
    Figure& boar = figures[figure];
    switch (action) {
        case BOAR_ROAMING: start_roaming(boar); break;
        case BOAR_CHARGING: start_charge(boar); break;
        case BOAR_ALERT:
        case BOAR_WARY: boar.action_timer = random_in_range(1, kLongestWatchTicks); break;
        case BOAR_FLEEING:
            head_for(boar, animal_flee_step(boar.tile(), figures[boar.target].tile()).value_or(boar.tile()));
            break;
        case BOAR_RESTING:
        case BOAR_GRAZING: boar.action_timer = random_in_range(kShortestGrazeTicks, kLongestGrazeTicks); break;
        case BOAR_GORING: boar.action_timer = kGoringRounds * sprite_group_frame_count(ImageGroup::BoarFight); break;
        default: break;
    }
}

bool notice_hunter(Figure& boar) {
    int nearest = 0;
    int least = kAlertRange;
    for (int id = 1; id <= highest_figure_id; ++id) {
        const Figure& hunter = figures[id];
        if (!is_live_hunter(hunter) || tile_distance(boar.tile(), hunter.tile()) >= least) continue;
        nearest = id;
        least = tile_distance(boar.tile(), hunter.tile());
    }
    if (!nearest) return false;
    set_figure_target(boar.id(), nearest);
    if (boar.action != BOAR_ALERT) set_action(boar, BOAR_ALERT);
    return true;
}

// It looks up once in each round of its animation.
void look_up(Figure& boar) {
    if (boar.anim_frame == 1) notice_hunter(boar);
}

void boar_graze_step(Figure& boar) {
    if (--boar.action_timer < 0) set_action(boar, boar.restlessness >= kRestless ? BOAR_RESTING : BOAR_GRAZING);
    look_up(boar);
    add_restlessness(boar, random_in_range(kLeastRestlessnessGain, kMostRestlessnessGain));
}

void boar_rest_step(Figure& boar) {
    if (--boar.action_timer < 0) {
        set_action(boar, boar.restlessness <= kContent   ? BOAR_GRAZING
                         : boar.restlessness < kMustRoam ? BOAR_RESTING
                                                         : BOAR_ROAMING);
        if (!tile_suits_animal(boar.tile(), WildKind::Boar)) return boar.start_dying();
    }
    look_up(boar);
    add_restlessness(boar, random_in_range(-1, 5));
}

void boar_roam_walk_step(Figure& boar, int speed) {
    if (travel_ended(travel(boar, speed)))
        set_action(boar, boar.restlessness < kRestless ? BOAR_RESTING : BOAR_ROAMING);
    add_restlessness(boar, random_in_range(-7, 0));
}

BoarAction answer_to_hunter(const Figure& boar) {
    if (boar.restlessness >= kRestless) return BOAR_CHARGING;
    return boar.restlessness > kDrowsy && boar.restlessness <= kContent ? BOAR_FLEEING : BOAR_WARY;
}

void boar_alert_step(Figure& boar) {
    if (boar.target) turn_towards(boar, figures[boar.target].tile());
    if (--boar.action_timer < 0) set_action(boar, notice_hunter(boar) ? answer_to_hunter(boar) : BOAR_RESTING);
}

void boar_charge_walk_step(Figure& boar) {
    const int result = travel(boar, kChargeSpeed);
    if (!is_live_hunter(figures[boar.target])) return set_action(boar, BOAR_RESTING);
    if (travel_ended(result)) set_action(boar, BOAR_GORING);
}

// It is an even fight.
void boar_fight_step(Figure& boar) {
    Figure& hunter = figures[boar.target];
    if (boar.target) play_figure_hurt_sound(boar.target);
    if (--boar.action_timer >= 0) return;
    if (!is_live_hunter(hunter)) return set_action(boar, BOAR_RESTING);
    if (random_next() % 2 == 1) {
        boar.action = BOAR_KILLED;
        boar.action_timer = 0;
        hunter.action = HUNTER_GOING_TO_CARCASS;
        head_for(hunter, boar.tile());
    } else {
        hunter.start_dying();
        play_figure_death_sound(hunter.id());
        set_action(boar, BOAR_RESTING);
    }
}

void lie_dead(Figure& boar) {
    if (boar.action_timer == 0) play_figure_death_sound(boar.id());
    if (++boar.action_timer > kCarcassTicks) boar.action = FigureAction::Dying;
}

void step_action(Figure& boar, int speed) {
    switch (boar.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(boar.id()); break;
        case static_cast<int>(FigureAction::Fighting): figure_fight_tick(boar.id()); break;
        case BOAR_ROAMING: boar_roam_walk_step(boar, speed); break;
        case BOAR_KILLED: lie_dead(boar); break;
        case BOAR_CHARGING: boar_charge_walk_step(boar); break;
        case BOAR_ALERT: boar_alert_step(boar); break;
        case BOAR_FLEEING:
            add_restlessness(boar, -1);
            if (travel_ended(travel(boar, speed))) set_action(boar, BOAR_ALERT);
            break;
        case BOAR_WARY:
            if (--boar.action_timer < 0) set_action(boar, BOAR_ALERT);
            break;
        case BOAR_RESTING: boar_rest_step(boar); break;
        case BOAR_GRAZING: boar_graze_step(boar); break;
        case BOAR_GORING: boar_fight_step(boar); break;
        default: set_action(boar, BOAR_RESTING);
    }
}

int boar_image(Figure& boar) {
    const int view = figure_view_direction(boar);
    if (boar.action.is_any(FigureAction::Dying, BOAR_KILLED))
        return held_frame_image(ImageGroup::BoarDie, boar.action_timer);
    if (boar.action.is_any(BOAR_ALERT, BOAR_WARY)) return directed_image(ImageGroup::BoarWalk, 0, view);
    if (boar.action == BOAR_RESTING) return animated_image(boar, ImageGroup::BoarRest, view);
    if (boar.action == BOAR_GRAZING) return animated_image(boar, ImageGroup::BoarGraze, view);
    if (!boar.action.is_any(FigureAction::Fighting, BOAR_CHARGING, BOAR_GORING)) {
        return animated_image(boar, ImageGroup::BoarWalk, view, kStepEveryCall);
    }
    const int image = animated_image(boar, ImageGroup::BoarFight, view);
    if (boar.anim_frame == 1) play_figure_attack_sound(boar.id(), false);
    return image;
}

bool still_hunts(const Building& lodge) {
    return lodge.in_use() && lodge.type == BUILD_HUNTING_LODGE && lodge.figures_out > 0 && lodge.employees > 0;
}

}  // namespace

void figure_action_boar() {
    Figure& boar = figures[current_figure];
    boar.route_mode = ROUTE_CLEAR_GROUND;
    boar.draw_offset_on = 0;
    boar.ghost = 0;
    if (!still_hunts(buildings[boar.hunting_lodge])) boar.hunting_lodge = 0;
    step_action(boar, figure_speed(current_figure));
    boar.image = boar_image(boar);
}

}  // namespace orvo
