#pragma once

#include "game/economy/storage/searches.h"
#include "game/figures/figure.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

enum class CartAction : uint8_t {
    Waiting = 6,
    ToStorehouse = 7,
    ToGranary = 8,
    ToReceiver = 9,
    UnloadingAtStorehouse = 10,
    UnloadingAtGranary = 11,
    UnloadingAtReceiver = 12,
    GoingHome = 13,
    UnloadingNowhere = 15,
    FormingTrain = 17,  // how a cart with a heavy good starts
    Following = 18,     // behind a priest or a stonecutter
    ToMonument = 19,
    AtMonument = 20,
};

enum class WarehousemanAction : uint8_t {
    Deciding = 6,
    ToReceiver = 7,
    Unloading = 8,
    GoingHomeEmpty = 9,
    BringingHome = 10,
    ToSource = 11,
    Loading = 12,
    FindingReceiver = 13,
    FormingTrain = 14,
};

enum class DeliverymanAction : uint8_t {
    Deciding = 6,
    ToConsumer = 7,
    Unloading = 8,
    GoingHome = 9,
    FormingTrain = 10
};

// The oxen of a train, and the wagon with the load at its end.
enum class OxcartAction : uint8_t { Ox = 6, Wagon = 7 };

// A waiting cart asks for a receiver whenever its timer passes this.
constexpr int kCartPatience = 30;

// Why a cart waits, kept in its `coverage_flag`.
enum CartWaitReason : uint8_t { CART_NO_RECEIVER = 1, CART_RECEIVERS_REFUSED = 2, CART_PART_LOAD_LEFT = 3 };

// Finds a building that takes the cart's good and makes it the `destination_building`.
Destination find_cart_destination(int id, int road_network);

// Sends the cart home, or on with what the receiver did not take.
void cart_after_unloading(int taken, int id, int road_network);

// A building that takes the warehouseman's good.
Destination find_receiver_for_load(int id, int road_network);

// With `at_home` a warehouseman who is rid of his load ends there.
void warehouseman_after_unload(int taken, int id, int road_network, bool at_home);

// Takes the carrier's load off the deliveries that its `destination_building` expects.
void release_delivery_reservation(const Figure& carrier);

// The road network of the figure's tile.
int road_network_under(const Figure& figure);

// The good that the carrier holds or is about to fetch.
int carried_good(const Figure& carrier);

ImageGroup cart_image_group_for_good(int good);

// The oxen as they look on the slope that the figure is on.
ImageGroup oxen_image_group(const Figure& figure);

// Sets the carrier's `extra_image` for its load, tilted as `slope_source` is (0: the carrier itself).
void update_cart_image(int id, int slope_source);

// Sets the image of `current_figure` and places its cart.
void update_cart_pusher_image();

// Sets where a handcart is drawn that is pushed in a view direction.
void place_handcart(Figure& figure, int view);

// Turns a carrier with a heavy good towards a road.
void face_cart_to_road(int id);

// Puts oxen and a wagon behind `current_figure`, which then takes the given action.
void create_oxcart_train(ActionByte next_action);

// The carrier at the head of the train that an ox or a wagon belongs to, or 0; `links` counts the leader links
// followed to reach it (1 for the direct leader).
int oxcart_train_head(int id, int& links);
int oxcart_train_head_of(int id);

}  // namespace orvo
