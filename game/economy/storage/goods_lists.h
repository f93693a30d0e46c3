#pragma once

#include <algorithm>

#include "game/economy/goods.h"

namespace orvo {

// Some goods, in id order.
struct GoodsList {
    int count = 0;
    Slots<GoodType, kStoredGoodCount> goods{};

    void add(int good) { goods[count++] = static_cast<GoodType>(good); }
    bool contains(int good) const { return std::find(begin(), end(), good) != end(); }
    // GOOD_NONE beyond the end of the list.
    GoodType operator[](int index) const { return index < count ? goods[index] : GOOD_NONE; }
    const GoodType* begin() const { return goods.begin(); }
    const GoodType* end() const { return goods.begin() + count; }
};

// The goods and the foods that matter in this city: those that it can make or buy, is asked for, holds or once listed.
extern GoodsList city_goods_list;
extern GoodsList city_food_list;

void build_city_goods_lists();

// Whether a finished sanctuary provides the good.
bool good_from_god(int good);
bool good_named_by_event(int good);
bool any_city_trades_good(int good);
bool city_demands_good(int good);

// The goods that an agora's stalls sell.
constexpr bool is_vendor_good(int good) { return stock_slot_of_good(good) != SLOT_NONE; }

// For a trade building: which of its partner's two trade lists to go by.
enum TradeListMode { LIST_BOTH = -1, LIST_FIRST = 0, LIST_SECOND = 1 };

// The goods that a storage building or an agora handles. An agora lists one food for all.
GoodsList list_building_goods(int building_id, int mode = LIST_BOTH);

}  // namespace orvo
