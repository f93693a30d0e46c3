#include "game/economy/agora/agora.h"

#include <algorithm>

#include "game/economy/agora/placement.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/storage/goods_lists.h"
#include "game/map/footprints.h"

namespace orvo {
namespace {

constexpr int kFoodWanted = 1000;
constexpr int kHorsesWanted = 400;
constexpr int kGoodsWanted = 800;

bool sells(const AgoraStallKind& kind, int good) {
    return is_food_good(kind.good) ? is_food_good(good) : kind.good == good;
}

// Calls visit(stall, kind) for every stall of the agora that the building belongs to.
template <class Visit>
void for_each_stall(int building_id, Visit visit) {
    for_each_part(get_building_root_part(building_id), [&](Building& part) {
        if (const AgoraStallKind* kind = agora_stall_kind(part.type)) visit(part, *kind);
    });
}

// Calls visit(good) for the good, or for every food when it is one.
template <class Visit>
void for_each_good_ordered_with(int good, Visit visit) {
    if (!is_food_good(good)) return visit(good);
    for (int food = kFirstFood; food <= kLastFood; ++food) visit(food);
}

// The stock of a good, with all foods counted as one.
int stock_for_stall(int agora_id, int good) {
    return is_food_good(good) ? building_food_stock_total(agora_id) : building_stock_of_good(agora_id, good);
}

template <class Visit>
void for_each_agora(Visit visit) {
    for (StorageRecord& record : storage_records) {
        if (record.in_use && is_agora_type(buildings[record.owner].type)) visit(record.owner, record);
    }
}

}  // namespace

constexpr std::array<AgoraStallKind, kStallKindCount> kAgoraStallKinds = {{
    {BUILD_FOOD_VENDOR,
     ImageGroup::FoodStall,
     GOOD_WHEAT,
     SLOT_WHEAT,
     ImageGroup::FoodWares,
     SupplyClass::Food,
     0,
     ImageGroup::FoodBuyerWalk,
     {2, -28},
     HOUSE_FOOD_KINDS,
     258},
    {BUILD_FLEECE_VENDOR,
     ImageGroup::FleeceStall,
     GOOD_FLEECE,
     SLOT_FLEECE,
     ImageGroup::FleeceWares,
     SupplyClass::Goods,
     2,
     ImageGroup::FleeceBuyerWalk,
     {9, -23},
     HOUSE_FLEECE,
     266},
    {BUILD_OIL_VENDOR,
     ImageGroup::OilStall,
     GOOD_OIL,
     SLOT_OIL,
     ImageGroup::OilWares,
     SupplyClass::Goods,
     1,
     ImageGroup::OilBuyerWalk,
     {16, -37},
     HOUSE_OIL,
     254},
    {BUILD_WINE_VENDOR,
     ImageGroup::WineStall,
     GOOD_WINE,
     SLOT_WINE,
     ImageGroup::WineWares,
     SupplyClass::Goods,
     3,
     ImageGroup::WineBuyerWalk,
     {5, -20},
     HOUSE_WINE,
     267},
    {BUILD_ARMS_VENDOR,
     ImageGroup::ArmsStall,
     GOOD_ARMOUR,
     SLOT_ARMOUR,
     ImageGroup::ArmsWares,
     SupplyClass::Goods,
     0,
     ImageGroup::ArmsBuyerWalk,
     {15, -18},
     HOUSE_ARMOUR,
     254},
    {BUILD_HORSE_TRAINER,
     ImageGroup::HorseStall,
     GOOD_HORSES,
     SLOT_HORSES,
     ImageGroup::HorseWares,
     SupplyClass::Horses,
     4,
     ImageGroup::HorseBuyerWalk,
     {68, -21},
     HOUSE_HORSES,
     268},
}};

const AgoraStallKind* agora_stall_kind(int type) {
    return is_agora_stall_type(type) ? &kAgoraStallKinds[type - BUILD_FOOD_VENDOR] : nullptr;
}

int agora_of_part(int building_id) {
    const int root = get_building_root_part(building_id);
    return is_agora_type(buildings[root].type) ? root : 0;
}

int agora_find_part_of_type(int building_id, int type) {
    int found = 0;
    for_each_part(get_building_root_part(building_id), [&](const Building& part) {
        if (!found && part.type == type) found = building_id_of(part);
    });
    return found;
}

bool agora_lacks_part_type(int building_id, int type) { return agora_find_part_of_type(building_id, type) == 0; }

int agora_stall_for_good(int building_id, int good) {
    for (const AgoraStallKind& kind : kAgoraStallKinds) {
        if (sells(kind, good)) return agora_find_part_of_type(building_id, kind.type);
    }
    return 0;
}

int agora_count_stalls(int agora_id) {
    int stalls = 0;
    for_each_stall(agora_id, [&](const Building&, const AgoraStallKind&) { ++stalls; });
    return stalls;
}

bool agora_has_stalls(int agora_id) { return agora_count_stalls(agora_id) > 0; }

int agora_stall_employees(int agora_id, int good) {
    int employees = 0;
    for_each_stall(agora_id, [&](const Building& stall, const AgoraStallKind& kind) {
        if (good == kAllStalls || sells(kind, good)) employees += stall.employees;
    });
    return employees;
}

int agora_stall_workers_needed(int agora_id) {
    int workers = 0;
    for_each_stall(agora_id, [&](const Building& stall, const AgoraStallKind&) {
        workers += building_model_value(stall.type, MODEL_WORKERS);
    });
    return workers;
}

int building_stock_of_good(int building_id, int good) {
    return buildings[building_id].slot_stock(stock_slot_of_good(good));
}

int building_food_stock_total(int building_id) {
    int total = 0;
    for (const GoodType food : city_food_list) total += building_stock_of_good(building_id, food);
    return total;
}

int agora_total_stock(int agora_id) {
    int total = 0;
    for (const AgoraStallKind& kind : kAgoraStallKinds) total += stock_for_stall(agora_id, kind.good);
    return total;
}

int agora_stall_stock(int stall_id) {
    const AgoraStallKind* kind = agora_stall_kind(buildings[stall_id].type);
    const int agora_id = agora_of_part(stall_id);
    return kind && agora_id ? stock_for_stall(agora_id, kind->good) : 0;
}

bool agora_stall_has_stock(int stall_id) { return agora_stall_stock(stall_id) != 0; }

bool agora_stall_accepts_goods(int stall_id) {
    const AgoraStallKind* kind = agora_stall_kind(buildings[stall_id].type);
    const int agora_id = agora_of_part(stall_id);
    if (!kind || !agora_id) return false;
    const OrderState order = agora_order_state(agora_id, kind->good);
    return order != ORDER_REFUSE && order != ORDER_NO_STALL;
}

bool agora_wants_more(int agora_id, int good) {
    const int wanted = is_food_good(good) ? kFoodWanted : good == GOOD_HORSES ? kHorsesWanted : kGoodsWanted;
    return stock_for_stall(agora_id, good) < wanted;
}

OrderState agora_order_state(int agora_id, int good) {
    const int deciding_good = is_food_good(good) && city_food_list.count > 0 ? city_food_list[0] : good;
    return storage_of(buildings[agora_id]).order_state[deciding_good];
}

void agora_set_order_state(int agora_id, int good, OrderState state) {
    if (!agora_id) return;
    Building& agora = buildings[agora_id];
    for_each_good_ordered_with(good, [&](int ordered) {
        storage_of(agora).order_state[ordered] = state;
        if (state == ORDER_NO_STALL) agora.stock[stock_slot_of_good(ordered)] = 0;
    });
}

void agora_enable_good(int agora_id, int good) { agora_set_order_state(agora_id, good, ORDER_ACCEPT); }
void agora_disable_good(int agora_id, int good) { agora_set_order_state(agora_id, good, ORDER_NO_STALL); }

void agora_toggle_buying(int agora_id, int good) {
    const OrderState order = agora_order_state(agora_id, good);
    if (order == ORDER_NO_STALL) return;
    if (order != ORDER_REFUSE) return agora_set_order_state(agora_id, good, ORDER_REFUSE);
    agora_enable_good(agora_id, good);
    if (const int stall = agora_stall_for_good(agora_id, good)) buildings[stall].no_source_reason = SOURCE_FOUND;
}

void agora_stall_remove(int stall_id) {
    Building& stall = buildings[stall_id];
    const AgoraStallKind* kind = agora_stall_kind(stall.type);
    const int agora_id = agora_of_part(stall_id);
    if (!kind || !agora_id) return;
    agora_disable_good(agora_id, kind->good);
    building_start_as(stall_id, BUILD_EMPTY_VENDOR, stall.x, stall.y);
    stall.employees = 0;
    agora_redraw_slot(stall_id);
}

void agora_save_stock_for_undo(int stall_id, Building& undo_copy) {
    if (const int agora_id = agora_of_part(stall_id)) undo_copy.stock = buildings[agora_id].stock;
}

void agora_update(int stall_id) {
    const Building& stall = buildings[stall_id];
    const AgoraStallKind* kind = agora_stall_kind(stall.type);
    const int agora_id = agora_of_part(stall_id);
    if (!kind || !agora_id) return;
    agora_enable_good(agora_id, kind->good);
    const auto restore = [&](int good) {
        buildings[agora_id].stock[stock_slot_of_good(good)] = stall.stock[stock_slot_of_good(good)];
    };
    if (!is_food_good(kind->good)) return restore(kind->good);
    for (const GoodType food : city_food_list) restore(food);
}

void agora_fix_vendor_orders() {
    for_each_agora([](int agora_id, StorageRecord& record) {
        for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
            if (!is_vendor_good(good) || record.order_state[good] == ORDER_NO_STALL) continue;
            if (!agora_stall_for_good(agora_id, good)) agora_disable_good(agora_id, good);
        }
    });
}

void agora_unify_food_orders() {
    for_each_agora([](int agora_id, const StorageRecord& record) {
        OrderState merged = ORDER_NO_STALL;
        for (int food = kFirstFood; food <= kLastFood && merged != ORDER_ACCEPT; ++food) {
            if (record.order_state[food] != ORDER_NO_STALL) merged = record.order_state[food];
        }
        if (merged != ORDER_NO_STALL) agora_set_order_state(agora_id, GOOD_WHEAT, merged);
    });
}

AgoraRisks agora_gather_part_damage(int agora_id) {
    Building& agora = buildings[agora_id];
    AgoraRisks risks;
    for_each_part(agora_id, [&](const Building& part) {
        agora.damage = std::max(agora.damage, part.damage);
        agora.fire_risk = std::max(agora.fire_risk, part.fire_risk);
        risks.burning |= part.burning != 0;
    });
    risks.at_risk = agora.damage != 0 || agora.fire_risk != 0;
    return risks;
}

}  // namespace orvo
