#pragma once

#include <array>

#include "game/economy/models.h"
#include "game/economy/storage/storage_record.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// An agora is a chain of buildings: the root holds the stock, the orders and the peddler, and each stall its workers
// and its vendor. Armour and horses are stocked in hundredths.

enum class SupplyClass { Food = 0, Goods = 1, Horses = 2 };

// Why a stall's vendor stays at home.
enum NoSourceReason : std::int32_t {
    SOURCE_FOUND = 0,
    SOURCE_CITY_HAS_NONE = 1,
    SOURCE_OUT_OF_REACH = 2,
    SOURCE_ONLY_STOCKPILED = 3,
};

struct AgoraStallKind {
    BuildingType type;
    ImageGroup stall_images;
    GoodType good;  // wheat stands for all food
    StockSlot slot;
    ImageGroup goods_images;
    SupplyClass supply_class;
    int sold_mark;
    ImageGroup vendor_images;
    Point goods_offset;
    HouseModelColumn house_need;
    int name_group;  // text group of its vendors' names
};

constexpr int kStallKindCount = 6;
constexpr int kAllStalls = -1;

extern const std::array<AgoraStallKind, kStallKindCount> kAgoraStallKinds;

// Null for a type that is no stall.
const AgoraStallKind* agora_stall_kind(int type);

// These return building ids, 0 for none.
int agora_of_part(int building_id);
int agora_find_part_of_type(int building_id, int type);
int agora_stall_for_good(int building_id, int good);

bool agora_lacks_part_type(int building_id, int type);
int agora_count_stalls(int agora_id);
bool agora_has_stalls(int agora_id);
// The employees of the stall that sells `good`, or of kAllStalls.
int agora_stall_employees(int agora_id, int good);
int agora_stall_workers_needed(int agora_id);

// The stock of an agora or a house.
int building_food_stock_total(int building_id);
int building_stock_of_good(int building_id, int good);

int agora_total_stock(int agora_id);
int agora_stall_stock(int stall_id);
bool agora_stall_has_stock(int stall_id);
bool agora_stall_accepts_goods(int stall_id);
bool agora_wants_more(int agora_id, int good);

// All foods share one order.
OrderState agora_order_state(int agora_id, int good);
void agora_set_order_state(int agora_id, int good, OrderState state);
void agora_enable_good(int agora_id, int good);
void agora_disable_good(int agora_id, int good);
// The player stops or restarts the buying of a good.
void agora_toggle_buying(int agora_id, int good);

// Turns a demolished stall back into an empty slot.
void agora_stall_remove(int stall_id);
// The undo keeps the agora's stock in its copy of the stall, and `agora_update` puts it back from the restored stall.
void agora_save_stock_for_undo(int stall_id, Building& undo_copy);
void agora_update(int stall_id);
// After a load.
void agora_fix_vendor_orders();
void agora_unify_food_orders();

struct AgoraRisks {
    bool at_risk = false;  // it has some damage or fire risk
    bool burning = false;
};

// Raises the agora's damage and fire risk to those of its worst part.
AgoraRisks agora_gather_part_damage(int agora_id);

// `stalls_seen` counts the stalls of the running walker pass: they take turns by day.
void agora_stall_send_vendor(int stall_id, int& stalls_seen);
void agora_send_peddler(int agora_id);
// A peddler at this tile serves the houses around; returns the house tiles served.
int agora_supply_houses(int agora_id, int x, int y);

}  // namespace orvo
