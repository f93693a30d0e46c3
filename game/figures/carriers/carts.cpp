#include "game/figures/carriers/carts.h"

#include "game/economy/buildings/statistics.h"
#include "game/economy/storage/storage.h"
#include "game/economy/storage/workshops.h"
#include "game/economy/trade/partners.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/walker_steps.h"
#include "game/map/routes/route_search.h"
#include "game/myth/monuments/monument.h"

namespace orvo {
namespace {

constexpr int kStorehouseUnloadTicks = 10;
constexpr int kUnloadTicks = 5;
constexpr int kFollowingLag = 14;

CartAction way_to(const Building& receiver) {
    switch (receiver.type) {
        case BUILD_GRANARY: return CartAction::ToGranary;
        case BUILD_STOREHOUSE:
        case BUILD_STOREHOUSE_BAY: return CartAction::ToStorehouse;
        default: return CartAction::ToReceiver;
    }
}

// Sets out for a receiver, or waits; false when none takes the load.
bool seek_receiver(Figure& cart, int road_network) {
    const Destination receiver = find_cart_destination(cart.id(), road_network);
    cart.cart_byte2 = !receiver;
    if (receiver) {
        set_out(cart, way_to(buildings[receiver.building]), receiver.tile);
    } else {
        begin_action(cart, CartAction::Waiting);
    }
    return static_cast<bool>(receiver);
}

bool city_has_storage_for(int good) {
    return type_count[BUILD_STOREHOUSE] > 0 || (is_food_good(good) && type_count[BUILD_GRANARY] > 0);
}

void wait_for_receiver(Figure& cart) {
    const Building& home = home_of(cart);
    const bool forms_train = cart.action == CartAction::FormingTrain;
    const bool on_road = (grids.movement_classes[cart.grid_index] & OVER_LEVEL_ROADS) != 0;
    if ((cart.leader == 0 && !on_road) || !home.in_use()) cart.mark_removed();

    if (++cart.action_timer > kCartPatience) {
        if (!city.goods_held[home.good] && trade_table[home.good].state != TRADE_EXPORT_ON) {
            release_route_slot(cart.id());
        }
        if (!seek_receiver(cart, road_network_under(cart))) {
            cart.coverage_flag = city_has_storage_for(cart.kind) ? CART_RECEIVERS_REFUSED : CART_NO_RECEIVER;
        }
    }
    if (forms_train) create_oxcart_train(CartAction::Waiting);
}

// True on arrival. A cart whose way is blocked stops and asks for a receiver again, unless it stands where no
// waiting cart may stand.
bool drive(Figure& cart) {
    const bool arrived = walk_or_vanish(cart);
    if (cart.direction == MOVE_REPLAN) {
        if (!(grids.movement_classes[cart.grid_index] & MOVE_UNUSED)) cart.action = CartAction::Waiting;
        cart.action_timer = 0;
    }
    return arrived;
}

void drive_to_receiver(Figure& cart, CartAction unloading) {
    if (!drive(cart)) return;
    if (destination_of(cart).in_use()) {
        cart.action = unloading;
        return;
    }
    release_route_slot(cart.id());
    cart.destination_building = 0;
    cart.action = CartAction::Waiting;
}

// The result is the amount taken.
int hand_over(const Figure& cart) {
    const int receiver = cart.destination_building;
    switch (cart.action.as<CartAction>()) {
        case CartAction::UnloadingAtStorehouse: return storage_store_good(receiver, cart.kind, cart.amount);
        case CartAction::UnloadingAtGranary: return granary_store_food(receiver, cart.kind, cart.amount);
        case CartAction::UnloadingAtReceiver: return special_delivery(receiver, cart.amount, cart.kind);
        default: return is_not_positive(receiver);
    }
}

void unload(Figure& cart, int ticks) {
    if (++cart.action_timer <= ticks) return;
    cart_after_unloading(hand_over(cart), cart.id(), road_network_under(cart));
    cart.anim_frame = 0;
}

void drive_home(Figure& cart) {
    if (!walk_or_vanish(cart)) return;
    cart.action = CartAction::Waiting;
    cart.mark_removed();
}

void follow_master(Figure& cart) {
    oxcart_follow(cart.id(), cart.leader, kFollowingLag, false);
    const Figure& master = figures[cart.leader];
    if ((master.type != FIG_PRIEST && master.type != FIG_MINER) || master.is_dying()) cart.mark_removed();
}

// On the way the cart is shown once the monument has said it still takes the load; at the monument, before it asks.
template <class ShowCart>
void supply_monument(Figure& cart, ShowCart show_cart) {
    const bool arrived = cart.action == CartAction::AtMonument;
    if (arrived) show_cart();
    const bool accepted = monument_part_accept_delivery(cart.destination_building, cart.id());
    if (arrived) {
        if (accepted) {
            monument_part_materials_complete(cart.destination_building);
        } else {
            cart.mark_removed();
        }
        cart.anim_frame = 0;
        return;
    }
    if (!accepted) return cart.mark_removed();
    show_cart();
    if (drive(cart)) cart.action = CartAction::AtMonument;
}

}  // namespace

int road_network_under(const Figure& figure) { return grids.road_network[figure.grid_index]; }

int carried_good(const Figure& carrier) { return carrier.kind != GOOD_NONE ? carrier.kind : carrier.cart_byte1; }

Destination find_cart_destination(int id, int road_network) {
    const Destination found = find_receiver_for_load(id, figures[id].kind, road_network);
    figures[id].destination_building = found.building;
    return found;
}

void release_delivery_reservation(const Figure& carrier) {
    Building& receiver = destination_of(carrier);
    switch (receiver.type) {
        case BUILD_WARSHIP_WHARF:
            --(carrier.kind == GOOD_ARMOUR ? receiver.amount_under_way : receiver.deliveries_under_way);
            break;
        case BUILD_GRANARY:
        case BUILD_HORSE_RANCH: receiver.amount_under_way -= carrier.amount; [[fallthrough]];
        case BUILD_WINERY:
        case BUILD_OIL_PRESS:
        case BUILD_SCULPTURE_STUDIO:
        case BUILD_ARMORY: --receiver.deliveries_under_way; break;
        default: break;
    }
}

void cart_after_unloading(int taken, int id, int road_network) {
    Figure& cart = figures[id];
    release_delivery_reservation(cart);
    cart.amount -= taken;
    if (cart.amount == 0) {
        set_out(cart, CartAction::GoingHome, cart.origin());
    } else {
        seek_receiver(cart, road_network);
    }
}

void cart_action() {
    Figure& cart = acting_figure();
    advance_anim_frame(cart);
    cart.extra_image = 0;
    cart.route_mode = ROUTE_ROADS;
    // The cart is drawn as it stood when the tick began: with the load it hands over, on the slope it leaves.
    const auto show_cart = [&] { update_cart_image(cart.id(), 0); };
    switch (cart.action.as<CartAction>()) {
        case CartAction::Waiting:
        case CartAction::FormingTrain:
            cart.anim_frame = 0;
            show_cart();
            wait_for_receiver(cart);
            break;
        case CartAction::ToStorehouse:
            show_cart();
            drive_to_receiver(cart, CartAction::UnloadingAtStorehouse);
            break;
        case CartAction::ToGranary:
            show_cart();
            drive_to_receiver(cart, CartAction::UnloadingAtGranary);
            break;
        case CartAction::ToReceiver:
            show_cart();
            drive_to_receiver(cart, CartAction::UnloadingAtReceiver);
            break;
        case CartAction::UnloadingAtStorehouse:
            show_cart();
            unload(cart, kStorehouseUnloadTicks);
            break;
        case CartAction::UnloadingAtGranary:
        case CartAction::UnloadingAtReceiver:
        case CartAction::UnloadingNowhere:
            show_cart();
            unload(cart, kUnloadTicks);
            break;
        case CartAction::GoingHome:
            show_cart();
            drive_home(cart);
            break;
        case CartAction::Following:
            show_cart();
            follow_master(cart);
            break;
        case CartAction::ToMonument:
        case CartAction::AtMonument: supply_monument(cart, show_cart); break;
        default:
            // A cart pusher leaves his cart behind while he fights or falls.
            die_fight_or_start(cart, CartAction::Waiting);
            cart.extra_image = 0;
            break;
    }
    update_cart_pusher_image();
}

}  // namespace orvo
