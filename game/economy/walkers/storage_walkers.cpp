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

int count_found_goods(int first_good, int second_good) { return (first_good != 0) + (second_good != 0); }

// Whether a second warehouseman may go, whether he goes for the first good rather than the second, and how many
// warehousemen the goods call for.
struct FetchDecision {
    bool second_allowed = false;
    bool use_first = false;
    int send = 0;
};

// A good that is running out is fetched by two men; two goods that are both short get one each.
FetchDecision storage_fetch_decision(int first_percent, int second_percent, int found) {
    constexpr int kFull = 100;
    if (found == 1) {
        if (first_percent < kUrgentPercent) return {true, true, 2};
        if (first_percent < kFull) return {false, true, 1};
        return {false, true, 0};
    }
    if (first_percent > kFull && second_percent > kFull) return {};
    if (first_percent < kUrgentPercent && second_percent > kFull) return {true, true, 2};
    if (first_percent < kFull) {
        if (second_percent > kFull) return {false, true, 1};
        if (second_percent < kFull) return {true, false, 2};
    }
    return {};
}

void send_fetchers(Building& storage, const FetchChoices& wanted, bool first_out, bool second_out) {
    const int found = count_found_goods(wanted.first.good, wanted.second.good);
    if (found == 0) return;
    const FetchDecision decision = storage_fetch_decision(wanted.first.percent, wanted.second.percent, found);
    if (decision.send == 0) return;
    if (!first_out) {
        if (wanted.first.source) send_warehouseman(storage, storage.agent, Errand::Fetch, wanted.first.good);
        return;
    }
    if (!decision.second_allowed || second_out) return;
    const FetchChoice& choice = decision.use_first ? wanted.first : wanted.second;
    if (choice.source) send_warehouseman(storage, storage.second_boat_slot, Errand::Fetch, choice.good);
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
    } else {
        send_fetchers(storage, wanted, first_out, second_out);
    }
}

void trade_building_walker_pass(Building& storage) {
    const int id = building_id_of(storage);
    for (std::int16_t& slot : storage.trade_walkers) slot_is_busy(storage, slot, FIG_WAREHOUSEMAN);
    warn_without_access(storage);
    if (!storage_is_staffed(storage) || !check_yard_road(storage)) return;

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
