#include "game/map/construction/tool.h"

#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/map/construction/building_setup.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

ConstructionTool construction;

bool is_too_deep_in_debt() { return city.treasury <= kDebtLimit; }

bool is_road_like_build_type(int type) { return type == BUILD_ROAD || type == BUILD_DIG || type == BUILD_NO_ACCESS; }

int placement_side(int type) {
    if (type == BUILD_STOREHOUSE) return 3;
    if (is_trade_building_type(type) || (type == BUILD_COMMEMORATIVE && is_god_statue(construction.sub_kind))) return 4;
    return building_type_info(type).size;
}

TilePos view_step(int across, int down) {
    switch (view_orientation()) {
        case 2: return {-down, across};
        case 4: return {-across, -down};
        case 6: return {down, -across};
        default: return {across, down};
    }
}

TilePos footprint_tile_order(int k) {
    int shell = 0;
    while ((shell + 1) * (shell + 1) <= k) ++shell;
    const int place = k - shell * shell;
    return place % 2 == 0 ? TilePos{place / 2, shell} : TilePos{shell, place / 2};
}

}  // namespace orvo
