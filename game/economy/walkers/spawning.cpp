#include "game/economy/walkers/spawning.h"

#include <utility>

#include "game/economy/storage/storage.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/roaming.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/map/searches/road_access.h"
#include "game/myth/gods/god.h"

namespace orvo {
namespace {

constexpr int kCartWaitTicks = 30;

}  // namespace

bool walkers_halted() { return walker_ban_days[kCityWideWalkerBan] != 0; }
bool is_cursed(const Building& building) { return walker_ban_days[building.type] != 0; }

void warn_without_access(Building& building) {
    if (building.access < 1) building.access_warning = kNoAccessWarning;
}

std::optional<TilePos> check_road(Building& building) {
    warn_without_access(building);
    return find_road_next_to_footprint(building.x, building.y, building.size);
}

std::optional<TilePos> road_beside_storage(const Building& storage) {
    const std::optional<TilePos> road = find_road_next_to_footprint(storage.x, storage.y, storage.size);
    return road ? road : find_road_next_to_footprint(storage.x, storage.y, storage_yard_size(storage.type));
}

bool slot_is_busy(const Building& building, std::int16_t& slot, FigureType type) {
    const Figure& figure = figures[slot];
    const bool busy = slot > 0 && !figure.is_free() && (figure.type == type || figure.type == FIG_NULL) &&
                      figure.agent_for == building_id_of(building);
    if (!busy) slot = 0;
    return busy;
}

bool interval_passed(Building& building, int interval) {
    if (building.spawn_counter++ < interval) return false;
    building.spawn_counter = 0;
    return true;
}

bool spend_blessing(Building& building) { return std::exchange(building.blessing, 0) != 0; }

Figure* send_walker(const Building& home, FigureType type, TilePos from, ActionByte action, int direction) {
    const int id = create_figure(home.owner, type, from.x, from.y, direction, true);
    if (!id) return nullptr;
    Figure& walker = figures[id];
    walker.action = action;
    walker.agent_for = static_cast<std::int16_t>(building_id_of(home));
    return &walker;
}

Figure* send_agent(Building& home, FigureType type, TilePos from, ActionByte action) {
    Figure* walker = send_walker(home, type, from, action);
    if (walker) home.agent = id_of(*walker);
    return walker;
}

Figure* send_roamer(Building& home, FigureType type, TilePos from) {
    Figure* walker = send_agent(home, type, from, RoamerAction::Roaming);
    if (walker) roamer_start_from_building(walker->id());
    return walker;
}

Figure* send_cart(const Building& home, TilePos from, int good, int load) {
    const CartAction start = is_heavy_good(good) ? CartAction::FormingTrain : CartAction::Waiting;
    Figure* cart = send_walker(home, FIG_CART, from, start, kFacingSouth);
    if (!cart) return nullptr;
    cart->kind = static_cast<std::uint8_t>(good);
    cart->amount = static_cast<std::int16_t>(load);
    cart->action_timer = kCartWaitTicks;
    return cart;
}

int send_stock_by_cart(Building& home, TilePos from, int good, std::int16_t& stock, std::int16_t& slot) {
    if (slot_is_busy(home, slot, FIG_CART) || stock < kUnitsPerLoad) return 0;
    const Figure* cart = send_cart(home, from, good, spend_blessing(home) ? kBlessedLoad : kUnitsPerLoad);
    if (!cart) return 0;
    slot = id_of(*cart);
    // A blessing makes its extra loads out of nothing, except in a quarry or a mine, where it only hastens them.
    const bool digs = home.type == BUILD_STONECUTTER_WORKHOUSE || home.type == BUILD_FOUNDRY;
    stock = static_cast<std::int16_t>(std::max(stock - (digs ? cart->amount : kUnitsPerLoad), 0));
    return cart->amount;
}

}  // namespace orvo
