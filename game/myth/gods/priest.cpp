#include "game/myth/gods/priest.h"

#include <algorithm>
#include <vector>

#include "game/economy/storage/bays.h"
#include "game/economy/storage/storage.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/sanctuary.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {
namespace {

constexpr int kPriestSpeed = 6;
constexpr int kPriestRoamLimit = 3840;
constexpr int kWaitTicks = 10;
constexpr int kFoodOffering = 400;

struct AnimalImages {
    ImageGroup taking;
    int taking_frames;
    ImageGroup carrying;
};

constexpr AnimalImages kGoatImages{ImageGroup::PriestTakeGoat, 18, ImageGroup::PriestCarryGoat};
constexpr AnimalImages kSheepImages{ImageGroup::PriestTakeSheep, 9, ImageGroup::PriestCarrySheep};

const AnimalImages& animal_images(const Figure& priest) {
    return priest.carried_animal == FIG_GOAT ? kGoatImages : kSheepImages;
}

bool is_herd_animal(const Figure& figure) { return figure.type == FIG_SHEEP || figure.type == FIG_GOAT; }

int food_in(int storage, int good) {
    const Building& building = buildings[storage];
    return building.type == BUILD_GRANARY ? building.stock[good] : storage_amount_of_good(storage, good);
}

bool can_spare_offering(const Building& storage) {
    if (storage.type != BUILD_GRANARY && !is_bay_storage_type(storage.type)) return false;
    int food = 0;
    for (int good = kFirstFood; good <= kLastFood; ++good) food += food_in(building_id_of(storage), good);
    return food >= kFoodOffering;
}

// A storehouse gives its offering from the bays nearest its door; a dock house or trading post from one more.
constexpr int kStorehouseOfferingBays = 3;
constexpr int kTradeOfferingBays = 4;

std::vector<Building*> offering_bays(int storage) {
    const Building& building = buildings[storage];
    const int most = is_trade_building_type(building.type) ? kTradeOfferingBays : kStorehouseOfferingBays;
    const Bays bays(building);
    return {bays.begin(), bays.begin() + std::min(most, bays.size())};
}

bool holds_food(const Building& bay) { return !bay_is_empty(bay) && is_food_good(bay.sub_type); }

// Only bays that can give the whole offering are touched, so that no food is lost when they cannot.
bool bays_can_give_offering(int storage) {
    int food = 0;
    for (const Building* bay : offering_bays(storage)) food += holds_food(*bay) ? bay->goods : 0;
    return food >= kFoodOffering;
}

// Takes one offering's worth of whatever foods there are, and gives the one that the cart shows: from a granary the
// food that gave most, from bays the last one taken.
int storage_take_offering_food(int storage) {
    int shown = GOOD_NONE;
    int needed = kFoodOffering;
    if (buildings[storage].type != BUILD_GRANARY) {
        for (Building* bay : offering_bays(storage)) {
            if (needed <= 0 || !holds_food(*bay)) continue;
            const int good = bay->sub_type;
            needed -= storage_take_from_bay(building_id_of(*bay), needed);
            shown = good;
        }
        return shown;
    }
    int most = 0;
    for (int good = kFirstFood; good <= kLastFood && needed > 0; ++good) {
        const int taken = std::min(needed, food_in(storage, good));
        if (taken <= 0) continue;
        granary_take_food(storage, good, taken);
        needed -= taken;
        if (taken > most) shown = good;
        most = std::max(most, taken);
    }
    return shown;
}

// An animal is the better offering.
bool priest_find_offering(Figure& priest) {
    for (Figure& animal : all_figures()) {
        if (!is_herd_animal(animal) || !is_standing(animal) || figures[animal.herder].type == FIG_PRIEST) continue;
        priest.action = PriestAction::ToAnimal;
        set_figure_target(priest.id(), animal.id());
        head_for(priest, animal.tile());
        animal.herder = priest.id();
        return true;
    }
    int source = 0;
    for_each_storage_building([&](const Building& storage) {
        if (!source && can_spare_offering(storage)) source = building_id_of(storage);
    });
    if (!source) return false;
    priest.action = PriestAction::ToStorage;
    priest.destination_building = source;
    head_for(priest, buildings[source].road_tile());
    return true;
}

void change_action(Figure& priest, PriestAction action) {
    priest.action = action;
    priest.direction = priest.heading;
    priest.anim_frame = 0;
}

void look_again(Figure& priest) {
    change_action(priest, PriestAction::Waiting);
    priest.target = priest.destination_building = priest.action_timer = 0;
}

void head_for_altar(Figure& priest) { head_for(priest, monument_offering_tile(priest.agent_for).value_or(TilePos{})); }

// True on arrival. A priest without a way gives up.
bool walk(Figure& priest) {
    figure_move_at_speed(priest.id(), kPriestSpeed);
    if (priest.direction == MOVE_REPLAN) drop_route(priest);
    if (priest.direction == MOVE_LOST) priest.mark_removed();
    return priest.direction == MOVE_ARRIVED;
}

void wait(Figure& priest) {
    priest.ghost = 1;
    priest.anim_frame = 0;
    if (++priest.action_timer <= kWaitTicks) return;
    priest.action_timer = 0;
    if (!priest_find_offering(priest)) priest.mark_removed();
}

void fetch_animal(Figure& priest) {
    walk(priest);
    if (priest.action != PriestAction::ToAnimal) return;
    Figure& animal = figures[priest.target];
    if (!animal.is_alive() || !is_herd_animal(animal) || animal.herder != priest.id()) return look_again(priest);
    if (animal.tile() != priest.destination()) head_for(priest, animal.tile());
    if (animal.tile() != priest.tile()) return;
    change_action(priest, PriestAction::TakingAnimal);
    priest.carried_animal = animal.type;
    priest.target = 0;
    animal.mark_removed();
}

// On the tick after it has arrived at the storage, and before it walks on.
void collect_food(Figure& priest) {
    if (priest.direction != MOVE_ARRIVED) return;
    const int storage = priest.destination_building;
    const Building& building = buildings[storage];
    const bool granary = building.type == BUILD_GRANARY;
    if (!granary && !is_bay_storage_type(building.type)) return look_again(priest);
    if (!can_spare_offering(building) || (!granary && !bays_can_give_offering(storage))) return look_again(priest);
    const int cart_id = create_figure(building.owner, FIG_CART, priest.x, priest.y, priest.heading, true);
    if (!cart_id) return look_again(priest);

    Figure& cart = figures[cart_id];
    cart.kind = storage_take_offering_food(storage);
    cart.amount = kFoodOffering;
    cart.action = CartAction::Following;
    cart.leader = priest.id();
    cart.agent_for = priest.agent_for;
    priest.priest_cart = cart_id;
    priest.destination_building = 0;
    change_action(priest, PriestAction::LeadingCart);
    head_for_altar(priest);
}

void take_animal(Figure& priest) {
    priest.direction = view_orientation();
    if (priest.anim_frame < animal_images(priest).taking_frames) return;
    priest.action = PriestAction::CarryingAnimal;
    head_for_altar(priest);
}

void walk_to_altar(Figure& priest) {
    if (walk(priest)) {
        change_action(priest, PriestAction::AtAltar);
        if (const int altar = monument_offering_part(priest.agent_for)) --buildings[altar].priests_coming;
    } else if (has_stopped(priest)) {
        head_for_altar(priest);
    }
}

// The priests of a sanctuary gather at the altar, and then offer one after another as each fire burns down.
void priest_make_offering(Figure& priest) {
    const int altar_id = monument_offering_part(priest.agent_for);
    if (!altar_id) return priest.mark_removed();
    Building& sanctuary = buildings[priest.agent_for];
    Building& altar = buildings[altar_id];
    priest.anim_frame = 0;
    priest.direction = get_direction_to_tile(priest.x, priest.y, altar.x, altar.y);

    if (altar.offering_fire == OFFERING_NONE) sanctuary.offering_made = 0;
    if (altar.priests_coming > 0 || sanctuary.offering_made) return;
    Figure& cart = figures[priest.priest_cart];
    if (cart.type == FIG_CART && cart.leader == priest.id()) cart.mark_removed();
    priest.mark_removed();
    sanctuary.offering_made = 1;
    sanctuary.offering_level = kLevelAfterOffering;
    altar.offering_fire = priest.priest_cart ? OFFERING_FOOD : OFFERING_ANIMAL;
    if (--altar.priests_coming == -sanctuary_priest_count(priest.agent_for)) altar.priests_coming = 0;
}

void update_image(Figure& priest) {
    if (priest.is_dying()) {
        priest.image = held_frame_image(ImageGroup::PriestDie, priest.action_timer);
    } else if (priest.action == PriestAction::TakingAnimal) {
        priest.image = held_frame_image(animal_images(priest).taking, priest.anim_frame);
    } else {
        priest.anim_frame %= kWalkFrames;
        priest.image =
            walking_image(priest, priest.carried_animal ? animal_images(priest).carrying : ImageGroup::PriestWalk);
    }
}

}  // namespace

bool create_priest(int sanctuary, TilePos door) {
    const int id = create_figure(kPlayerRuler, FIG_PRIEST, door.x, door.y, DIR_N, true);
    if (!id) return false;
    Figure& priest = figures[id];
    priest.action = PriestAction::Waiting;
    priest.agent_for = sanctuary;
    priest.action_timer = kWaitTicks;
    priest.priest_number = buildings[sanctuary].priests_out;
    return true;
}

void figure_action_priest() {
    Figure& priest = figures[current_figure];
    priest.route_mode = ROUTE_MONUMENT_SITE;
    priest.draw_offset_on = priest.ghost = 0;
    priest.roam_limit = kPriestRoamLimit;
    if (!buildings[priest.agent_for].in_use()) return priest.mark_removed();
    ++priest.anim_frame;

    switch (priest.action.as<PriestAction>()) {
        case PriestAction::Dying: figure_dying_tick(priest.id()); break;
        case PriestAction::Fighting: figure_fight_tick(priest.id()); break;
        case PriestAction::Waiting: wait(priest); break;
        case PriestAction::ToAnimal:
            priest.route_mode = ROUTE_PROCESSION;
            fetch_animal(priest);
            break;
        case PriestAction::ToStorage:
            priest.route_mode = ROUTE_PROCESSION;
            collect_food(priest);
            // One sent back to wait stays put, so that it never takes its arrival here for one at the next store.
            if (priest.action != PriestAction::Waiting) walk(priest);
            break;
        case PriestAction::TakingAnimal:
            priest.route_mode = ROUTE_PROCESSION;
            take_animal(priest);
            break;
        case PriestAction::CarryingAnimal:
            priest.route_mode = ROUTE_PROCESSION;
            walk_to_altar(priest);
            break;
        case PriestAction::LeadingCart:
            if (priest.destination() == TilePos{}) head_for_altar(priest);
            walk_to_altar(priest);
            break;
        case PriestAction::AtAltar: priest_make_offering(priest); break;
        default: look_again(priest); break;
    }
    update_image(priest);
}

void priest_removed(int id) {
    const Figure& priest = figures[id];
    const int altar_id = monument_offering_part(priest.agent_for);
    if (!altar_id) return;
    Building& altar = buildings[altar_id];
    if (priest.action != PriestAction::AtAltar && altar.priests_coming > 0) --altar.priests_coming;
    std::uint8_t& priests_out = buildings[priest.agent_for].priests_out;
    if (priests_out > 0) --priests_out;
}

}  // namespace orvo
