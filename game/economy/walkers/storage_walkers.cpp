#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/searches.h"
#include "game/economy/storage/storage.h"
#include "game/economy/storage/workshops.h"
#include "game/economy/walkers/building_steps.h"
#include "game/economy/walkers/spawning.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/carriers/carts.h"

namespace orvo {
namespace {

constexpr int kCartCapacity = 400;
constexpr int kUrgentPercent = 50;  // below it, two warehousemen fetch one good

// Warns for the whole yard, and says whether its walkers have a road to set out on.
bool check_yard_road(Building& storage) {
    warn_without_access(storage);
    for_each_part(storage.next_part, [&](Building& bay) { bay.access_warning = storage.access_warning; });
    return road_beside_storage(storage).has_value();
}

int next_load_of(const Building& storage, int good) {
    const int stock =
        storage.type == BUILD_GRANARY ? storage.stock[good] : storage_amount_of_good(building_id_of(storage), good);
    return std::min(stock, kCartCapacity);
}

void load_carrier(Figure& carrier, const Building& storage, int good) {
    const auto take = storage.type == BUILD_GRANARY ? granary_take_food : storage_take_good;
    const int wanted = next_load_of(storage, good);
    carrier.kind = static_cast<std::uint8_t>(good);
    carrier.amount = static_cast<std::int16_t>(wanted - take(building_id_of(storage), good, wanted));
}

enum class Errand { CarryOut, Fetch };

Figure* send_warehouseman(const Building& storage, std::int16_t& slot, Errand errand, int good) {
    const auto start = is_heavy_good(good) ? WarehousemanAction::FormingTrain : WarehousemanAction::Deciding;
    Figure* carrier = send_walker(storage, FIG_WAREHOUSEMAN, storage.road_tile(), start, kFacingSouth);
    if (!carrier) return nullptr;
    slot = id_of(*carrier);
    if (errand == Errand::CarryOut) {
        load_carrier(*carrier, storage, good);
    } else {
        carrier->cart_byte1 = static_cast<std::uint8_t>(good);
    }
    return carrier;
}

void send_deliveryman(Building& storehouse) {
    const int good = storage_delivery_to_workshop(building_id_of(storehouse));
    if (good < 0) return;
    const auto start = is_heavy_good(good) ? DeliverymanAction::FormingTrain : DeliverymanAction::Deciding;
    Figure* carrier = send_walker(storehouse, FIG_DELIVERYMAN, storehouse.road_tile(), start, kFacingSouth);
    if (!carrier) return;
    storehouse.boat_slot = id_of(*carrier);
    load_carrier(*carrier, storehouse, good);
}

// The good for a second warehouseman, or 0: the second one wanted, or the only one when it is running out.
int storage_fetch_decision(const FetchChoices& wanted) {
    if (wanted.second.good) return wanted.second.good;
    return wanted.first.percent < kUrgentPercent ? wanted.first.good : 0;
}

}  // namespace

void storage_walker_pass(Building& storage) {
    const int id = building_id_of(storage);
    const bool first_out = slot_is_busy(storage, storage.agent, FIG_WAREHOUSEMAN);
    const bool second_out = building_walker_alive(id, FIG_WAREHOUSEMAN);
    const bool deliveryman_out = slot_is_busy(storage, storage.boat_slot, FIG_DELIVERYMAN);
    if (!check_yard_road(storage)) return;
    if (storage.type == BUILD_STOREHOUSE && !deliveryman_out) send_deliveryman(storage);
    if (!storage_is_staffed(storage) || (first_out && second_out)) return;

    const FetchChoices wanted = storage_pick_goods_to_fetch(id);
    const auto pick_task = storage.type == BUILD_GRANARY ? granary_pick_task : storage_pick_task;
    const int task = pick_task(id, wanted.first.good != GOOD_NONE);
    if (task == kNoStorageTask) return;

    if (task != kFetchTask) {
        if (!first_out && good_has_destination(task, next_load_of(storage, task), storage.roadnet, id)) {
            send_warehouseman(storage, storage.agent, Errand::CarryOut, task);
        }
    } else if (!first_out) {
        send_warehouseman(storage, storage.agent, Errand::Fetch, wanted.first.good);
    } else if (const int good = storage_fetch_decision(wanted)) {
        send_warehouseman(storage, storage.second_boat_slot, Errand::Fetch, good);
    }
}

void trade_building_walker_pass(Building& storage) {
    const int id = building_id_of(storage);
    for (std::int16_t& slot : storage.trade_walkers) slot_is_busy(storage, slot, FIG_WAREHOUSEMAN);
    // A dock house works from its dock's road.
    const bool has_road = check_yard_road(storage) || (storage.type == BUILD_DOCK_HOUSE && storage.access > 0);
    if (!has_road || !storage_is_staffed(storage)) return;

    // Each of its first four goods has a warehouseman of its own.
    const GoodsList goods = list_building_goods(id);
    for (int index = 0; index < std::min(goods.count, storage.trade_walkers.size()); ++index) {
        std::int16_t& slot = storage.trade_walkers[index];
        const GoodType good = goods[index];
        const TradeState trade = storage_of(storage).trade_state[good];
        if (slot) continue;

        Figure* carrier = nullptr;
        if ((trade == TRADE_IMPORT_ON || trade == TRADE_IMPORT_OFF) && storage_good_deliverable(id, good) >= 0) {
            carrier = send_warehouseman(storage, slot, Errand::CarryOut, good);
        } else if (trade == TRADE_EXPORT_ON && storage_good_fetchable(id, good) > 0) {
            carrier = send_warehouseman(storage, slot, Errand::Fetch, good);
        }
        if (carrier) carrier->ship_action = index;
    }
}

}  // namespace orvo
