#include "game/economy/buildings/industry.h"
#include "game/economy/city.h"
#include "game/economy/farms/farms.h"
#include "game/economy/farms/growers.h"
#include "game/economy/models.h"
#include "game/economy/percent.h"
#include "game/economy/storage/workshops.h"
#include "game/economy/walkers/building_steps.h"
#include "game/economy/walkers/spawning.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/animals/herding.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/searches/resources.h"
#include "game/map/searches/water_tiles.h"
#include "game/map/terrain/regrowth.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kGathererStock = 500;  // at which a lodge, quay or mill sends nobody out
constexpr int kGathererLoad = 25;    // of a woodcutter, or of a miner of ore
constexpr int kSuspectCount = 5;     // more figures out than this cannot be right
constexpr int kBlessedHarvestPercent = 150;

constexpr ByStaffing kBoatBuildingRates{2, 4, 6, 8, 10};
constexpr int kBoatProgress = 200;
constexpr int kBoatHull = 100;
constexpr int kBoatWaitTicks = 10;

constexpr ByStaffing kUrchinIntervals{32, 16, 8, 4, 1};
constexpr ByStaffing kMostUrchinCollectors{0, 1, 1, 1, 1};
constexpr int kUrchinDelayPasses = 2;

constexpr ByStaffing kHuntIntervals{64, 32, 16, 4, 1};
constexpr ByStaffing kMostHunters{0, 1, 1, 2, 3};

constexpr ByStaffing kMostMiners{0, 1, 1, 2, 3};
constexpr ByStaffing kMintRates{0, 1, 3, 4, 6};
constexpr int kSilverPerStrike = 200;
constexpr int kMarbleCartInterval = 16;  // passes, at full staff
constexpr int kMarbleLeftForNextBlock = 300;
constexpr int kWorkhouseStock = 800;  // of marble, beyond which no stonecutter goes out

constexpr ByStaffing kMostWoodcutters{1, 1, 2, 2, 3};
constexpr int kMillInterval = 4;

// Sends a cart with the building's own product and books it.
int send_product(Building& building, TilePos road, std::int16_t& slot) {
    const int sent = send_stock_by_cart(building, road, building.good, building.goods, slot);
    city.goods_this_year[building.good] += sent;
    return sent;
}

int take_harvest(Building& farm) {
    const int load = divide_up(farm_take_harvest(building_id_of(farm)), kUnitsPerLoad) * kUnitsPerLoad;
    return load > 0 && spend_blessing(farm) ? apply_percent(load, kBlessedHarvestPercent) : load;
}

int take_product(Building& workshop) {
    const int id = building_id_of(workshop);
    if (is_cursed(workshop)) workshop.progress = 0;
    if (!industry_product_ready(id)) return 0;
    industry_take_product(id);
    return load_size(workshop.good) * (spend_blessing(workshop) ? kBlessedLoad / kUnitsPerLoad : 1);
}

bool lacks_gatherers(Building& building, FigureType type, int most) {
    if (building.figures_out > kSuspectCount) {
        building.figures_out = static_cast<std::uint8_t>(count_building_figures(building_id_of(building), type));
    }
    return building.figures_out < most;
}

// They wait a random while, so that they do not walk in step.
void send_gatherers(Building& building, FigureType type, TilePos road, ActionByte action, int most) {
    constexpr int kWoodcutterWaitTicks = 30;
    while (building.figures_out < most) {
        Figure* gatherer = send_walker(building, type, road, action);
        if (!gatherer) return;
        const int wait = type == FIG_WOODCUTTER ? random_a15() % kWoodcutterWaitTicks : random_a5();
        gatherer->action_timer = static_cast<std::int16_t>(wait);
        ++building.figures_out;
        random_next();
    }
}

// False when the wharf has no water to work on.
bool build_boat(Building& wharf, int rate) {
    const std::optional<TilePos> water = find_open_water_next_to_footprint(wharf.x, wharf.y, wharf.size);
    wharf.progress = static_cast<std::int16_t>(water ? wharf.progress + rate : 0);
    if (wharf.progress < kBoatProgress) return water.has_value();

    wharf.progress = 0;
    if (Figure* boat = send_walker(wharf, FIG_FISHING_BOAT, *water, FishingBoatAction::AtWharf)) {
        wharf.boat_slot = id_of(*boat);
        boat->action_timer = kBoatWaitTicks;
        boat->hull = kBoatHull;
        boat->origin_x = boat->x;
        boat->origin_y = boat->y;
    }
    return true;
}

void send_urchin_collector(Building& quay, int most) {
    const std::optional<TilePos> water = find_open_water_next_to_footprint(quay.x, quay.y, quay.size);
    if (!water) return;
    if (quay.kind_flags & kUrchinCollectorDelayed) {
        if (++quay.kind_timer > kUrchinDelayPasses) quay.kind_flags &= ~kUrchinCollectorDelayed;
        return;
    }
    if (quay.figures_out >= most || quay.goods >= kGathererStock) return;
    if (const Figure* collector = send_walker(quay, FIG_URCHIN_COLLECTOR, *water, UrchinAction::SettingOut)) {
        urchin_set_action(collector->id(), UrchinAction::SettingOut, UrchinAction::Surfaced);
        ++quay.figures_out;
    }
}

void strike_coins(Building& mint, int rate) {
    if (is_cursed(mint)) mint.progress = 0;
    if (is_cursed(mint) || mint.goods < kSilverPerStrike) return;
    mint.progress = static_cast<std::int16_t>(mint.progress + rate);
    if (mint.progress < kStrikeProgress) return;

    const int coins = spend_blessing(mint) ? kBlessedLoad : kUnitsPerLoad;
    mint.progress = 0;
    mint.goods -= kSilverPerStrike;
    city.treasury += coins;
    city.walker_income += coins;
}

// Sends the marble off a load at a time. True when it is time to cut the next block.
bool dress_marble(Building& workhouse, TilePos road, int staffing) {
    const int interval = kMarbleCartInterval * 100 / staffing;
    if (workhouse.goods == 0) {
        workhouse.spawn_counter = 1;
        return ++workhouse.empty_counter > interval / 8;
    }
    // The counter is one byte: a thinly staffed workhouse would never reach a longer interval.
    if (workhouse.spawn_counter < UINT8_MAX) ++workhouse.spawn_counter;
    if (workhouse.spawn_counter <= std::min(interval, UINT8_MAX - 1) || workhouse.show_days > 0) return false;

    std::int16_t no_slot = 0;
    if (send_product(workhouse, road, no_slot) == 0) return false;
    workhouse.spawn_counter = 0;
    ++workhouse.show_days;
    return workhouse.goods == kMarbleLeftForNextBlock;
}

TerrainFlags rock_worked_by(int type) {
    if (type == BUILD_STONECUTTER_WORKHOUSE) return TERRAIN_REGROWING;
    return type == BUILD_MINT ? TERRAIN_SILVER_ROCK : TERRAIN_COPPER_ROCK;
}

}  // namespace

bool terrain_reachable_from(std::uint32_t terrain_flag, int x, int y) {
    const auto finds = [&](int least_regrowth, bool lenient = false) {
        return find_route_on_terrain(x, y, least_regrowth, terrain_flag, lenient).has_value();
    };
    // A quarry is worked level by level, from the top.
    constexpr int kTopLevel = 254;
    constexpr int kMiddleLevel = 99;
    if (terrain_flag != TERRAIN_REGROWING) return finds(0);
    return finds(kTopLevel) || finds(kMiddleLevel) || finds(0) || finds(kMiddleLevel, true);
}

void step_farm_or_workshop(Building& building) {
    const std::optional<TilePos> road = check_road(building);
    if (!road || slot_is_busy(building, building.agent, FIG_CART) || walkers_halted()) return;
    const int load = is_crop_farm_type(building.type) ? take_harvest(building) : take_product(building);
    if (load <= 0) return;
    if (const Figure* cart = send_cart(building, *road, building.good, load)) {
        building.agent = id_of(*cart);
        city.goods_this_year[building.good] += load;
    }
}

void step_orchard(Building& orchard) {
    const int id = building_id_of(orchard);
    const std::optional<TilePos> road = check_road(orchard);
    if (!road || walkers_halted() || building_product_disabled(id)) return;
    orchard.figures_out = static_cast<std::uint8_t>(count_building_figures(id, FIG_GROWER));
    if (!orchard_send_growers(id, staffing_percent(orchard))) return;
    send_stock_by_cart(orchard, *road, GOOD_GRAPES, orchard.second_goods, orchard.agent);
    send_stock_by_cart(orchard, *road, GOOD_OLIVES, orchard.goods, orchard.second_agent);
}

void step_herding_farm(Building& farm) {
    const int id = building_id_of(farm);
    const int staffing = staffing_percent(farm);
    if (!check_road(farm) || staffing <= 0 || walkers_halted()) return;
    if (farm_manage_herders(id, staffing) && farm_can_send_cart(id)) farm_send_cart(id);
}

void step_fishing_wharf(Building& wharf) {
    const std::optional<TilePos> road = check_road(wharf);
    const bool has_boat = slot_is_busy(wharf, wharf.boat_slot, FIG_FISHING_BOAT);
    const int staffing = staffing_percent(wharf);
    if (staffing <= 0) return;
    // A curse stops the boatwrights, whether or not a boat is out.
    if (is_cursed(wharf)) wharf.progress = 0;
    const int rate = is_cursed(wharf) ? 0 : kBoatBuildingRates.at(staffing);
    if (!has_boat && !build_boat(wharf, rate)) return;
    if (road && !walkers_halted()) city.food_this_month.fish += send_product(wharf, *road, wharf.agent);
}

// The quay is not pointed out for want of a road: its collectors set out over the water.
void step_urchin_quay(Building& quay) {
    if (quay.access <= 0) return;
    const int staffing = staffing_percent(quay);
    if (quay.unloading > 1) quay.unloading = 0;
    if (!is_cursed(quay) && interval_passed(quay, kUrchinIntervals.at(staffing))) {
        send_urchin_collector(quay, kMostUrchinCollectors.at(staffing));
    }
    if (!walkers_halted()) city.food_this_month.urchins += send_product(quay, quay.road_tile(), quay.agent);
}

void step_hunting_lodge(Building& lodge) {
    const std::optional<TilePos> road = check_road(lodge);
    const int staffing = staffing_percent(lodge);
    if (!road || staffing <= 0 || walkers_halted() || !interval_passed(lodge, kHuntIntervals.at(staffing))) return;
    if (is_cursed(lodge)) {
        lodge.goods = 0;
        return;
    }
    if (send_stock_by_cart(lodge, *road, GOOD_GAME, lodge.goods, lodge.agent)) {
        city.goods_this_year[GOOD_GAME] += kUnitsPerLoad;
        city.food_this_month.game += kUnitsPerLoad;
    }
    const int most = std::min(kMostHunters.at(staffing), (kGathererStock - lodge.goods) / kUnitsPerLoad);
    if (lacks_gatherers(lodge, FIG_HUNTER, most)) send_gatherers(lodge, FIG_HUNTER, *road, HUNTER_IN_LODGE, most);
}

void step_mine(Building& mine) {
    const std::optional<TilePos> road = check_road(mine);
    const int staffing = staffing_percent(mine);
    if (!road || staffing <= 0 || walkers_halted()) return;

    int most = kMostMiners.at(staffing);
    if (mine.type == BUILD_STONECUTTER_WORKHOUSE) {
        most = std::min<int>(most, dress_marble(mine, *road, staffing));
        const int room = kWorkhouseStock - mine.goods;
        if (room < most * kUnitsPerLoad) most = divide_up(room, kUnitsPerLoad);
    } else {
        if (mine.type == BUILD_MINT) {
            strike_coins(mine, kMintRates.at(staffing));
        } else {
            send_product(mine, *road, mine.agent);
        }
        most = std::min(most, (workshop_input_ceiling(mine.type) - mine.goods) / kGathererLoad);
    }

    if (!lacks_gatherers(mine, FIG_MINER, most) || is_cursed(mine)) return;
    if (terrain_reachable_from(rock_worked_by(mine.type), road->x, road->y)) {
        send_gatherers(mine, FIG_MINER, *road, GathererAction::Searching, most);
    }
}

void step_timber_mill(Building& mill) {
    const std::optional<TilePos> road = check_road(mill);
    const int staffing = staffing_percent(mill);
    if (!road || staffing <= 0 || building_product_disabled(building_id_of(mill)) || walkers_halted()) return;
    if (++mill.spawn_counter <= kMillInterval) return;
    send_product(mill, *road, mill.agent);

    const int most = std::min(kMostWoodcutters.at(staffing), (kGathererStock - mill.goods) / kGathererLoad);
    if (!lacks_gatherers(mill, FIG_WOODCUTTER, most) || !regrowth_state.trees_reachable) return;
    mill.spawn_counter = 0;
    if (terrain_reachable_from(TERRAIN_TREES, road->x, road->y)) {
        send_gatherers(mill, FIG_WOODCUTTER, *road, GathererAction::Searching, most);
    }
}

}  // namespace orvo
