#pragma once

#include <cstdint>
#include <type_traits>

#include "game/economy/building.h"

namespace orvo {

// An agora buys a good under ORDER_ACCEPT and stops buying under ORDER_REFUSE.
enum OrderState : std::uint8_t {
    ORDER_ACCEPT = 0,
    ORDER_REFUSE = 1,
    ORDER_GET = 2,
    ORDER_EMPTY = 3,
    ORDER_NO_STALL = 4,
};

enum TradeState : std::uint8_t {
    TRADE_IMPORT_ON = 5,
    TRADE_IMPORT_OFF = 6,
    TRADE_EXPORT_ON = 7,
    TRADE_EXPORT_OFF = 8,
    TRADE_NONE = 9,
};

constexpr bool order_takes_goods(OrderState order) { return order == ORDER_ACCEPT || order == ORDER_GET; }
constexpr bool trade_takes_goods(TradeState trade) { return trade == TRADE_IMPORT_ON || trade == TRADE_EXPORT_ON; }

// The player's orders for one granary, storehouse, dock house, trading post or agora, by good. Saved whole.
struct StorageRecord {
    std::int16_t owner;  // building id
    std::uint8_t in_use;
    Slots<OrderState, kStoredGoodCount> order_state;
    std::uint8_t import_cursor;  // the goods with which a trader's next sale or purchase is tried
    std::uint8_t import_retry_cursor;
    std::uint8_t export_cursor;
    std::uint8_t reserved_25;
    Slots<std::int16_t, kStoredGoodCount> limit;
    Slots<std::int16_t, kStoredGoodCount> initial_limit;
    Slots<TradeState, kStoredGoodCount> trade_state;
    std::uint8_t reserved_121[147];
};

static_assert(sizeof(StorageRecord) == 268 && std::is_trivially_copyable_v<StorageRecord>);

constexpr int kStorageRecordCount = 200;

extern Slots<StorageRecord, kStorageRecordCount> storage_records;  // id 0 is never used
extern std::int32_t highest_storage_id;

inline StorageRecord& storage_of(const Building& building) { return storage_records[building.storage_id]; }

void storage_records_clear_all();
// Takes a free record for the building, with the default orders of its type, and returns its id; 0 when none is free.
// The caller stores the id in the building.
int storage_record_alloc(int building_id);
// Links records and buildings again after a load or an undo.
void storage_relink_all();
void storage_recount_highest();

// Calls visit(Building&) for every building in use that owns a storage record, in record order.
template <class Visit>
void for_each_storage_building(Visit&& visit) {
    for (int id = 1; id <= highest_storage_id && id < kStorageRecordCount; ++id) {
        const StorageRecord& record = storage_records[id];
        if (record.in_use && buildings[record.owner].in_use()) visit(buildings[record.owner]);
    }
}

}  // namespace orvo
