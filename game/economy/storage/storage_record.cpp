#include "game/economy/storage/storage_record.h"

#include <algorithm>

#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"

namespace orvo {
namespace {

bool has_storage_record(int type) { return type == BUILD_GRANARY || is_bay_storage_type(type) || is_agora_type(type); }

void set_default_orders(StorageRecord& record, int type) {
    if (is_agora_type(type)) return record.order_state.fill(ORDER_NO_STALL);
    if (!has_storage_record(type)) return;

    record.limit.fill(static_cast<std::int16_t>(storage_capacity(type)));
    record.initial_limit = record.limit;
    if (type == BUILD_GRANARY) return record.order_state.fill(ORDER_ACCEPT);

    record.order_state.fill(ORDER_REFUSE);
    record.trade_state.fill(TRADE_NONE);
    for (const GoodType good : city_goods_list) {
        if (type != BUILD_STOREHOUSE || !is_food_good(good)) record.order_state[good] = ORDER_ACCEPT;
    }
}

}  // namespace

Slots<StorageRecord, kStorageRecordCount> storage_records;
std::int32_t highest_storage_id;

void storage_records_clear_all() {
    storage_records.fill({});
    highest_storage_id = 0;
}

int storage_record_alloc(int building_id) {
    build_city_goods_lists();
    for (int id = 1; id < kStorageRecordCount; ++id) {
        StorageRecord& record = storage_records[id];
        if (record.in_use) continue;
        record = {};
        record.in_use = 1;
        record.owner = static_cast<std::int16_t>(building_id);
        set_default_orders(record, buildings[building_id].type);
        highest_storage_id = std::max(highest_storage_id, id);
        return id;
    }
    return 0;
}

void storage_relink_all() {
    const auto for_each_owner = [](auto visit) {
        for (Building& building : buildings) {
            if (building.in_use_or_new() && has_storage_record(building.type)) visit(building);
        }
    };

    for (StorageRecord& record : storage_records) record.owner = 0;
    for_each_owner([](const Building& building) {
        if (building.storage_id) storage_of(building).in_use = 1;
    });
    for_each_owner([](Building& building) {
        const int id = building_id_of(building);
        if (building.storage_id && storage_of(building).in_use && !storage_of(building).owner) {
            storage_of(building).owner = static_cast<std::int16_t>(id);
        } else {
            building.storage_id = static_cast<std::uint8_t>(storage_record_alloc(id));
        }
    });
    storage_recount_highest();
}

void storage_recount_highest() {
    highest_storage_id = kStorageRecordCount - 1;
    while (highest_storage_id > 0 && !storage_records[highest_storage_id].in_use) --highest_storage_id;
}

}  // namespace orvo
