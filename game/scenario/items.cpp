#include "game/scenario/items.h"

#include "game/economy/city.h"
#include "game/economy/storage/storage.h"

namespace orvo {

int item_load_units(int item) { return item == ITEM_MONEY || item == ITEM_TROOPS ? 1 : load_size(item); }

int stock_of_item(int item) {
    if (item == ITEM_MONEY) return city.treasury;
    return is_good_item(item) || item == ITEM_FOOD ? city_stock_of_good(item) : 0;
}

}  // namespace orvo
