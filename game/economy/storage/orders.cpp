#include "game/economy/storage/orders.h"

#include <algorithm>

#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/economy/trade/partners.h"

namespace orvo {
namespace {

constexpr int kFineLimit = 1200;  // up to here a limit moves by loads, beyond by bays

TradeState toggled(TradeState state) {
    switch (state) {
        case TRADE_IMPORT_ON: return TRADE_IMPORT_OFF;
        case TRADE_IMPORT_OFF: return TRADE_IMPORT_ON;
        case TRADE_EXPORT_ON: return TRADE_EXPORT_OFF;
        case TRADE_EXPORT_OFF: return TRADE_EXPORT_ON;
        default: return TRADE_NONE;
    }
}

// The city never imports and exports one good at the same time.
template <class Visit>
void for_each_conflict(int building_id, TradeState state, int good, Visit visit) {
    if (state != TRADE_IMPORT_OFF && state != TRADE_EXPORT_OFF) return;
    const TradeState opposite = state == TRADE_IMPORT_OFF ? TRADE_EXPORT_ON : TRADE_IMPORT_ON;
    for_each_storage_building([&](const Building& other) {
        if (!is_trade_building_type(other.type) || building_id_of(other) == building_id) return;
        if (storage_of(other).trade_state[good] == opposite) visit(other);
    });
}

}  // namespace

int storage_limit_step(const StorageRecord& record, int good, bool decrease) {
    const bool fine = decrease ? record.limit[good] <= kFineLimit : record.limit[good] < kFineLimit;
    return fine ? load_size(good) : kBayCapacity;
}

void storage_change_limit(int building_id, int good, bool decrease) {
    const Building& storage = buildings[building_id];
    StorageRecord& record = storage_of(storage);
    const int step = storage_limit_step(record, good, decrease);
    const int limit = record.limit[good] + (decrease ? -step : step);
    record.limit[good] = static_cast<std::int16_t>(std::clamp(limit, 0, storage_capacity(storage.type)));
}

void storage_cycle_order(int building_id, int good) {
    OrderState& order = storage_of(buildings[building_id]).order_state[good];
    switch (order) {
        case ORDER_ACCEPT: order = is_agora_type(buildings[building_id].type) ? ORDER_REFUSE : ORDER_GET; break;
        case ORDER_GET: order = ORDER_EMPTY; break;
        case ORDER_EMPTY: order = ORDER_REFUSE; break;
        case ORDER_REFUSE: order = ORDER_ACCEPT; break;
        default: break;
    }
}

void storage_refuse_all(int building_id) {
    for (const GoodType good : city_goods_list) storage_of(buildings[building_id]).order_state[good] = ORDER_REFUSE;
}

TradeConflicts count_conflicting_trade_buildings(int building_id, TradeState state, int good) {
    TradeConflicts conflicts;
    for_each_conflict(building_id, state, good, [&](const Building& other) {
        conflicts.world_city = ++conflicts.count == 1 ? other.sub_type : -1;
    });
    return conflicts;
}

void trade_stop_conflicts(int building_id, TradeState state, int good) {
    for_each_conflict(building_id, state, good, [&](const Building& other) {
        trade_set_state(building_id_of(other), good, storage_of(other).trade_state[good]);
    });
}

void trade_set_state(int building_id, int good, TradeState state) {
    // The new state may move the stock from one of the city's totals to another.
    const int amount = storage_amount_of_good(building_id, good);
    stock_totals_remove(good, amount, building_id);
    storage_of(buildings[building_id]).trade_state[good] = toggled(state);
    stock_totals_add(good, amount, building_id);
    trade_table_reset();
}

int find_next_trade_building(int building_id, bool backwards) {
    constexpr int kRecords = kStorageRecordCount - 1;
    int id = buildings[building_id].storage_id;
    for (int visited = 0; visited < kRecords; ++visited) {
        id = (id - 1 + (backwards ? kRecords - 1 : 1) + kRecords) % kRecords + 1;
        const StorageRecord& record = storage_records[id];
        if (record.in_use && record.owner != building_id && is_trade_building_type(buildings[record.owner].type)) {
            return record.owner;
        }
    }
    return 0;
}

}  // namespace orvo
