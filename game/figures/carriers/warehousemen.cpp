// The carriers of storage buildings: warehousemen carry goods out and fetch them in, delivery men supply workshops.

#include <algorithm>

#include "game/economy/storage/storage.h"
#include "game/economy/storage/workshops.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/routes.h"
#include "game/figures/walker_steps.h"

namespace orvo {
namespace {

constexpr int kDecidingTicks = 3;
constexpr int kHandlingTicks = 5;
constexpr int kFetchAmount = 400;

bool keeps_own_orders(const Building& storage) {
    return storage.type == BUILD_STOREHOUSE || storage.type == BUILD_GRANARY;
}

bool is_employed(const Figure& man) {
    const Building& home = home_of(man);
    const int id = man.id();
    if (!keeps_own_orders(home)) return std::count(home.trade_walkers.begin(), home.trade_walkers.end(), id) > 0;
    return home.in_use() && (home.agent == id || home.second_agent == id || home.second_boat_slot == id);
}

// The result is the amount taken.
int store_load(const Figure& man, int building) {
    switch (buildings[building].type) {
        case BUILD_GRANARY: return granary_store_food(building, man.kind, man.amount);
        case BUILD_STOREHOUSE:
        case BUILD_STOREHOUSE_BAY:
        case BUILD_DOCK_HOUSE:
        case BUILD_TRADING_POST: return storage_store_good(building, man.kind, man.amount);
        default: return special_delivery(building, man.amount, man.kind);
    }
}

// A building's third man fetches its second wish.
int good_to_fetch(const Figure& man) {
    const Building& home = home_of(man);
    if (!keeps_own_orders(home)) return man.cart_byte1;
    const FetchChoices wishes = storage_pick_goods_to_fetch(man.agent_for);
    return home.second_boat_slot == man.id() && wishes.second.good > 0 ? wishes.second.good : wishes.first.good;
}

void go_fetching(Figure& man) {
    const int good = good_to_fetch(man);
    const Destination source = find_storage_holding_good(man.agent_for, good, false, kFetchAmount);
    if (!source) return man.mark_removed();
    man.cart_byte1 = good;
    man.amount = 0;
    man.destination_building = source.building;
    man.route_mode = ROUTE_PREFER_ROADS;
    set_out(man, WarehousemanAction::ToSource, source.tile);
}

void decide(Figure& man) {
    const bool forms_train = man.action == WarehousemanAction::FormingTrain;
    man.anim_frame = 0;
    if (++man.action_timer >= kDecidingTicks) {
        if (man.kind != GOOD_NONE) {
            begin_action(man, WarehousemanAction::FindingReceiver);
        } else {
            go_fetching(man);
        }
    }
    if (man.tile() != man.origin()) face_cart_to_road(man.id());
    if (forms_train) create_oxcart_train(WarehousemanAction::Deciding);
}

void head_home_loaded(Figure& man) {
    change_course(man, WarehousemanAction::BringingHome, man.origin());
    man.action_timer = 0;
    man.anim_frame = 0;
}

void load_at_source(Figure& man) {
    if (++man.action_timer < kHandlingTicks) return;
    const int source = man.destination_building;
    const auto take = buildings[source].type == BUILD_GRANARY ? granary_take_food : storage_take_good;
    man.amount = kFetchAmount - take(source, man.cart_byte1, kFetchAmount);
    if (man.amount > 0) {
        man.kind = man.cart_byte1;
        return head_home_loaded(man);
    }
    man.kind = GOOD_NONE;
    man.action = WarehousemanAction::Deciding;
    man.anim_frame = 0;
    release_route_slot(man.id());
}

void carry_to(Figure& man, const Destination& receiver) {
    man.destination_building = receiver.building;
    man.cart_byte2 = 0;
    set_out(man, WarehousemanAction::ToReceiver, receiver.tile);
}

void find_receiver(Figure& man) {
    if (const Destination receiver = find_receiver_for_load(man.id(), road_network_under(man))) {
        carry_to(man, receiver);
    } else {
        head_home_loaded(man);
    }
}

void unload_at(Figure& man, int building, bool at_home) {
    warehouseman_after_unload(store_load(man, building), man.id(), road_network_under(man), at_home);
}

void choose_consumer(Figure& man) {
    const int id = man.id();
    Destination consumer = find_workshop_needing_good(id, man.kind, road_network_under(man));
    if (!consumer) consumer = find_workshop_for_input(id, man.kind, road_network_under(man));
    if (consumer) {
        man.destination_building = consumer.building;
        man.cart_byte2 = 0;
        return set_out(man, DeliverymanAction::ToConsumer, consumer.tile);
    }
    man.destination_building = man.agent_for;
    set_out(man, DeliverymanAction::GoingHome, man.origin());
    if (man.tile() == man.origin()) {
        man.cart_byte2 = 1;
    } else {
        face_cart_to_road(id);
    }
}

void decide_delivery(Figure& man) {
    const Building& home = home_of(man);
    const bool forms_train = man.action == DeliverymanAction::FormingTrain;
    man.anim_frame = 0;
    if (!home.in_use() || home.boat_slot != man.id()) man.mark_removed();
    if (++man.action_timer >= kDecidingTicks) choose_consumer(man);
    man.anim_frame = 0;
    update_cart_image(man.id(), 0);
    if (forms_train) create_oxcart_train(DeliverymanAction::Deciding);
}

// True when nothing is left; with a rest the man looks for another consumer.
bool part_with(Figure& man, int taken) {
    man.amount -= taken;
    if (man.amount == 0) return true;
    begin_action(man, DeliverymanAction::Deciding);
    man.coverage_flag = CART_PART_LOAD_LEFT;
    return false;
}

void deliver(Figure& man) {
    man.anim_frame = 0;
    if (++man.action_timer < kHandlingTicks) return;
    const int taken = special_delivery(man.destination_building, man.amount, man.kind);
    // The search booked him only with a consumer; a record that another kind of building has taken since keeps its
    // counts.
    if (is_workshop_type(destination_of(man).type)) release_delivery_reservation(man);
    if (part_with(man, taken)) set_out(man, DeliverymanAction::GoingHome, man.origin());
}

}  // namespace

Destination find_receiver_for_load(int id, int road_network) {
    const Figure& man = figures[id];
    Destination found = find_workshop_needing_good(id, man.kind, road_network);
    if (!found) found = find_granary_for_food(false, id, man.kind, road_network);
    if (!found) found = find_storage_bay_for_load(man.agent_for, id, man.kind, road_network);
    if (!found) found = find_workshop_for_input(id, man.kind, road_network);
    return found;
}

void warehouseman_after_unload(int taken, int id, int road_network, bool at_home) {
    Figure& man = figures[id];
    if (!at_home) release_delivery_reservation(man);  // a fetched load is expected nowhere
    man.amount -= taken;
    man.action_timer = 0;
    man.anim_frame = 0;
    if (man.amount == 0) {
        if (at_home) return man.mark_removed();
        set_out(man, WarehousemanAction::GoingHomeEmpty, man.origin());
    } else if (const Destination receiver = find_cart_destination(id, road_network)) {
        carry_to(man, receiver);
    } else {
        man.action = WarehousemanAction::Deciding;
        man.cart_byte2 = 1;
    }
}

void warehouseman_action() {
    using enum WarehousemanAction;
    Figure& man = acting_figure();
    man.route_mode = man.action.is_any(BringingHome, ToSource, FindingReceiver) ? ROUTE_PREFER_ROADS : ROUTE_ROADS;
    advance_anim_frame(man);
    if (!is_employed(man)) man.mark_removed();

    switch (man.action.as<WarehousemanAction>()) {
        case Deciding:
        case FormingTrain: decide(man); break;
        case FindingReceiver: find_receiver(man); break;
        case ToReceiver:
            if (walk_or_vanish(man)) man.action = Unloading;
            break;
        case Unloading:
            if (++man.action_timer >= kHandlingTicks) unload_at(man, man.destination_building, false);
            break;
        case GoingHomeEmpty:
            if (walk_or_vanish(man)) man.mark_removed();
            break;
        case ToSource:
            if (walk_or_vanish(man)) man.action = Loading;
            break;
        case Loading: load_at_source(man); break;
        case BringingHome:
            man.cart_byte2 = 0;
            if (walk_or_vanish(man)) unload_at(man, man.agent_for, true);
            break;
        default: die_fight_or_start(man, Deciding);
    }
    update_cart_image(current_figure, 0);
    update_cart_pusher_image();
}

void figure_action_deliveryman() {
    using enum DeliverymanAction;
    Figure& man = acting_figure();
    man.route_mode = ROUTE_ROADS;
    advance_anim_frame(man);
    man.extra_image = 0;  // a dying or fighting man shows no load
    switch (man.action.as<DeliverymanAction>()) {
        case Deciding:
        case FormingTrain: decide_delivery(man); break;
        case ToConsumer:
            update_cart_image(current_figure, 0);
            if (walk_or_vanish(man)) man.action = Unloading;
            break;
        case Unloading:
            update_cart_image(current_figure, 0);
            deliver(man);
            break;
        case GoingHome:
            update_cart_image(current_figure, 0);
            if (!walk_or_vanish(man)) break;
            if (man.amount == 0 || part_with(man, store_load(man, man.agent_for))) man.mark_removed();
            break;
        default: die_fight_or_start(man, Deciding);
    }
    update_cart_pusher_image();
}

}  // namespace orvo
