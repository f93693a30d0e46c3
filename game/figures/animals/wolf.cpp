#include <algorithm>
#include <initializer_list>

#include "game/economy/building.h"
#include "game/figures/animals/herd_steps.h"
#include "game/figures/animals/ring_lookout.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_figure.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

// A wolf has four drives of four bits each. The strongest that matters just then decides what it does next.
enum Drive { DRIVE_REST, DRIVE_WANDERLUST, DRIVE_HUNGER, DRIVE_FEAR };

constexpr int kMaxDrive = 15;
constexpr int kHighDrive = 7;
constexpr int kWeakestDrive = 5;  // below this a drive is low
constexpr WolfAction kActionOfDrive[] = {WOLF_LINGERING, WOLF_ROAMING, WOLF_HUNTING, WOLF_FLEEING};

constexpr int kLookout = 7;
constexpr int kDenRange = 6;
constexpr int kRoamTries = 99;
constexpr int kShortFrames = 8;
// A wolf that waits does so for the shortest time and up to the spread more.
constexpr int kShortestWaitTicks = 100;
constexpr int kWaitSpreadTicks = 50;

class WolfBehaviour final : public FigureBehaviour {
public:
    void on_action(int figure, int action) override;
} wolf_behaviour;

int drive(const Figure& wolf, Drive which) { return wolf.drives >> (4 * which) & kMaxDrive; }

void wolf_drive_add(Figure& wolf, Drive which, int amount) {
    const int level = std::clamp(drive(wolf, which) + amount, 0, kMaxDrive);
    wolf.drives = (wolf.drives & ~(kMaxDrive << (4 * which))) | level << (4 * which);
}

void set_action(const Figure& wolf, WolfAction action, int arrival_action = 0) {
    behaviour_set_action(wolf_behaviour, wolf.id(), action, arrival_action);
}

void follow_drives(const Figure& wolf, std::initializer_list<Drive> order) {
    const auto urgent = std::ranges::find_if(order, [&](Drive which) { return drive(wolf, which) >= kHighDrive; });
    set_action(wolf, urgent == order.end() ? WOLF_RESTING : kActionOfDrive[*urgent]);
}

void give_up_hunt(const Figure& wolf) { follow_drives(wolf, {DRIVE_FEAR, DRIVE_REST, DRIVE_WANDERLUST}); }

struct Sighting {
    const Figure* herder = nullptr;
    const Figure* prey = nullptr;
};

// A herder on the wolf's own tile is seen whatever his state; further off only the living count, and prey on the
// wolf's own tile is not noticed.
Sighting wolf_look_around(const Figure& wolf) {
    Sighting seen;
    seen.herder = find_figure_in_rings(wolf.tile(), 0, kLookout, [&](const Figure& figure) {
        if (figure.is_dying()) return false;
        if (figure.tile() == wolf.tile()) return is_herder_type(figure.type) && !figure.is_free();
        if (!figure.is_alive()) return false;
        if (!seen.prey && is_herd_animal_type(figure.type)) seen.prey = &figure;
        return is_herder_type(figure.type);
    });
    return seen;
}

TilePos pick_roaming_tile(const Figure& wolf) {
    const TilePos den = companies[wolf.company].home_tile();
    if (tile_distance(wolf.tile(), den) >= kDenRange) {
        return animal_free_tile_near(den, random_next(), wolf.tile(), WildKind::Wolf).value_or(den);
    }
    for (int attempt = 0;; ++attempt) {
        const TilePos tile = wolf.tile() + TilePos{4 - random_next() % 8, 4 - random_next() % 8};
        const bool level = grids.height[tile_index(tile)] == grids.height[wolf.grid_index];
        if (attempt == kRoamTries || (level && tile_suits_animal(tile, WildKind::Wolf))) return tile;
    }
}

void start_roaming(Figure& wolf) {
    head_for(wolf, pick_roaming_tile(wolf));
    wolf_drive_add(wolf, DRIVE_REST, 2);
    wolf_drive_add(wolf, DRIVE_HUNGER, 4);
    wolf_drive_add(wolf, DRIVE_WANDERLUST, -4);
    if (!tile_suits_animal(wolf.destination(), WildKind::Wolf)) set_action(wolf, WOLF_RESTING);
}

void start_hunting(Figure& wolf) {
    wolf_drive_add(wolf, DRIVE_REST, 2);
    wolf_drive_add(wolf, DRIVE_HUNGER, -4);
    wolf_drive_add(wolf, DRIVE_WANDERLUST, -2);
    const Sighting seen = wolf_look_around(wolf);
    if (seen.herder) {
        set_action(wolf, WOLF_FLEEING);
    } else if (seen.prey) {
        set_figure_target(wolf.id(), seen.prey->id());
        set_action(wolf, WOLF_CHASING);
    }
}

void start_fleeing(Figure& wolf) {
    wolf_drive_add(wolf, DRIVE_FEAR, -4);
    wolf_drive_add(wolf, DRIVE_HUNGER, -2);
    wolf_drive_add(wolf, DRIVE_REST, 2);
    const Figure* herder = wolf_look_around(wolf).herder;
    if (herder && !herder->is_alive()) herder = nullptr;
    const std::optional<TilePos> step = herder ? animal_flee_step(wolf.tile(), herder->tile()) : std::nullopt;
    step ? head_for(wolf, *step) : give_up_hunt(wolf);
}

void wait_a_while(Figure& wolf) { wolf.action_timer = kShortestWaitTicks + random_next() % kWaitSpreadTicks; }

void WolfBehaviour::on_action(int figure, int action) {
    Figure& wolf = figures[figure];
    switch (action) {
        case WOLF_ROAMING: start_roaming(wolf); break;
        case WOLF_CHASING:
            figures[wolf.target].is_alive() ? head_for(wolf, figures[wolf.target].tile()) : give_up_hunt(wolf);
            break;
        case WOLF_HUNTING: start_hunting(wolf); break;
        case WOLF_FLEEING: start_fleeing(wolf); break;
        case WOLF_RESTING:
            wait_a_while(wolf);
            wolf_drive_add(wolf, DRIVE_HUNGER, 1);
            wolf_drive_add(wolf, DRIVE_WANDERLUST, 2);
            break;
        case WOLF_LINGERING:
            wait_a_while(wolf);
            wolf.direction = random_next() % kDirectionCount;
            wolf_drive_add(wolf, DRIVE_HUNGER, 2);
            wolf_drive_add(wolf, DRIVE_WANDERLUST, 1);
            wolf_drive_add(wolf, DRIVE_REST, -4);
            break;
        default: break;
    }
}

// Artemis avenges the herds of a city that has built her sanctuary: she comes when the wolf is fighting the prey
// it has brought down.
void call_artemis_against(const Figure& wolf) {
    const Figure& prey = figures[wolf.target];
    const bool prey_down = !prey.is_alive() || prey.is_dying();
    if (!wolf.is_fighting() || !prey_down || wolf.opponent != wolf.target || !god_sanctuary_complete(GOD_ARTEMIS)) {
        return;
    }
    const TilePos road = buildings[god_sanctuary_building(GOD_ARTEMIS)].road_tile();
    if (!god_figure(GOD_ARTEMIS) && !spawn_god_figure(GOD_ARTEMIS, road.x, road.y)) return;
    const int id = god_figure(GOD_ARTEMIS);
    const Figure& artemis = figures[id];
    if (!id || artemis.action.is_any(GodAction::StrikeJump, GodAction::StrikeOpen) ||
        artemis.action_param == GodAction::StrikeOpen) {
        return;
    }
    set_figure_target(id, wolf.id());
    behaviour_set_action(god_strike_behaviour, id, GodAction::StrikeJump, GodAction::StrikeOpen);
}

// The wolf handles the end of the chase itself: the roaming action stored on the way is not taken on arrival.
void wolf_chase_step(Figure& wolf, int speed) {
    figure_move_at_speed(wolf.id(), speed);
    if (wolf.is_fighting()) return call_artemis_against(wolf);
    switch (wolf.direction) {
        case MOVE_ARRIVED:
            if (wolf.tile() == figures[wolf.target].tile()) {
                figure_try_engage(wolf.id(), wolf.target);
                call_artemis_against(wolf);
            } else {
                set_action(wolf, WOLF_CHASING, WOLF_ROAMING);
            }
            break;
        case MOVE_REPLAN: release_route_slot(wolf.id()); break;
        case MOVE_LOST: give_up_hunt(wolf); break;
        default: break;
    }
}

void wolf_linger_step(Figure& wolf) {
    if (--wolf.action_timer > 0) return;
    if (drive(wolf, DRIVE_FEAR) < kHighDrive && drive(wolf, DRIVE_REST) >= kWeakestDrive) {
        set_action(wolf, WOLF_LINGERING);
    } else {
        follow_drives(wolf, {DRIVE_FEAR, DRIVE_WANDERLUST, DRIVE_HUNGER});
    }
}

void step_action(Figure& wolf, int speed) {
    switch (wolf.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(wolf.id()); break;
        case static_cast<int>(FigureAction::Fighting): figure_fight_tick(wolf.id()); break;
        case WOLF_WAKING: set_action(wolf, WOLF_LINGERING); break;
        case WOLF_ROAMING:
            if (travel_ended(travel(wolf, speed))) follow_drives(wolf, {DRIVE_HUNGER, DRIVE_FEAR});
            break;
        case WOLF_CHASING: wolf_chase_step(wolf, speed); break;
        case WOLF_HUNTING: give_up_hunt(wolf); break;
        case WOLF_FLEEING:
            if (travel_ended(travel(wolf, speed))) follow_drives(wolf, {DRIVE_FEAR, DRIVE_REST, DRIVE_HUNGER});
            break;
        case WOLF_RESTING:
            if (--wolf.action_timer <= 0) follow_drives(wolf, {DRIVE_FEAR, DRIVE_REST, DRIVE_HUNGER, DRIVE_WANDERLUST});
            break;
        case WOLF_LINGERING: wolf_linger_step(wolf); break;
        default: wolf.action = WOLF_WAKING;
    }
}

void show_wolf(Figure& wolf) {
    const auto cycle = [&](ImageGroup group, int frames) {
        advance_anim_frame(wolf, frames);
        wolf.image = walking_image(wolf, group);
    };
    if (wolf.is_dying()) {
        wolf.image = held_frame_image(ImageGroup::WolfDie, wolf.action_timer);
    } else if (wolf.is_fighting() || wolf.direction == MOVE_ATTACKING) {
        cycle(ImageGroup::WolfFight, kShortFrames);
    } else if (wolf.action == WOLF_WAKING) {
        wolf.image = directed_image(ImageGroup::WolfWalk, 0, figure_view_direction(wolf));
    } else if (wolf.action.is_any(WOLF_ROAMING, WOLF_CHASING, WOLF_FLEEING)) {
        cycle(ImageGroup::WolfWalk, kWalkFrames);
    } else if (wolf.action.is_any(WOLF_RESTING, WOLF_LINGERING)) {
        cycle(wolf.action == WOLF_RESTING ? ImageGroup::WolfRest : ImageGroup::WolfLinger, kShortFrames);
    }
}

}  // namespace

void wolf_take_fright(int id) {
    const Figure& wolf = figures[id];
    if (is_standing(wolf) && !wolf.is_fighting()) set_action(wolf, WOLF_FLEEING);
}

void figure_action_wolf() {
    Figure& wolf = figures[current_figure];
    wolf.route_mode = ROUTE_CLEAR_OR_SMASH;
    wolf.draw_offset_on = 0;
    wolf.ghost = wolf.action == WOLF_HIDDEN;
    if (wolf.anim_frame == 1 && !wolf.is_dying() && !wolf.is_fighting() && wolf_look_around(wolf).herder) {
        wolf_drive_add(wolf, DRIVE_FEAR, 2);
    }
    if (wolf.action == WOLF_HIDDEN) {
        if (--wolf.action_timer <= 0) wolf.action = WOLF_WAKING;
        return;
    }
    step_action(wolf, figure_speed(current_figure));
    show_wolf(wolf);
}

}  // namespace orvo
