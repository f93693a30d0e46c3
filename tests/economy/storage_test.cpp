#include "game/economy/agora/sources.h"
#include "game/economy/kept_buildings.h"
#include "game/economy/models.h"
#include "game/economy/storage/food.h"
#include "game/economy/storage/orders.h"
#include "game/economy/storage/searches.h"
#include "game/economy/trade/partners.h"
#include "game/economy/trade/traders.h"
#include "game/economy/walkers/building_steps.h"
#include "game/map/construction/tool.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/model_files.h"
#include "game/shell/save/saved_games.h"
#include "tests/economy/economy_test.h"

namespace orvo {
namespace {

using Storage = EconomyTest;

TEST_F(Storage, AStorehouseThatFillsUpReportsWhatItTook) {
    const int store = id(place(BUILD_STOREHOUSE, 30));
    EXPECT_EQ(storage_store_good(store, GOOD_FLEECE, 2900), 2900);
    EXPECT_EQ(storage_store_good(store, GOOD_OIL, 100), 0);  // the eighth bay is begun
    EXPECT_EQ(storage_take_good(store, GOOD_FLEECE, 100), 0);
    EXPECT_EQ(storage_store_good(store, GOOD_OIL, 700), 400);
    EXPECT_EQ(storage_store_good(store, GOOD_WHEAT, 100), 0);
    EXPECT_EQ(storage_take_good(store, GOOD_OIL, 500), 100);

    const GoodTable kept = city.stock_in_storehouses;
    stock_totals_recount();
    EXPECT_EQ(kept[GOOD_FLEECE], 2800);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), city.stock_in_storehouses.begin()));
}

TEST_F(Storage, ALoadBroughtToABayIsLetInWholeAboveTheLimit) {
    Building& store = place(BUILD_STOREHOUSE, 30);
    storage_of(store).limit[GOOD_OIL] = 1600;
    EXPECT_EQ(storage_store_good(id(store), GOOD_OIL, 1550), 1550);
    EXPECT_EQ(storage_store_good(id(store), GOOD_OIL, 100), 50) << "the building itself keeps to the limit";
    storage_take_good(id(store), GOOD_OIL, 50);
    EXPECT_EQ(storage_store_good(store.next_part, GOOD_OIL, 100), 100) << "a bay is bounded by a bay's 3200 only";
    EXPECT_EQ(storage_amount_of_good(id(store), GOOD_OIL), 1650);
    EXPECT_EQ(storage_store_good(store.next_part, GOOD_OIL, 100), 0) << "nothing once the limit is reached";
}

TEST_F(Storage, DefaultOrdersAndLimitsByKind) {
    const Building& store = place(BUILD_STOREHOUSE, 30);
    const Building& granary = place(BUILD_GRANARY, 40);
    const Building& post = place(BUILD_TRADING_POST, 50);
    EXPECT_EQ(storage_of(store).order_state[GOOD_FISH], ORDER_REFUSE);
    EXPECT_EQ(storage_of(store).order_state[GOOD_OIL], ORDER_ACCEPT);
    EXPECT_EQ(storage_of(granary).order_state[GOOD_FISH], ORDER_ACCEPT);
    EXPECT_EQ(storage_of(post).limit[GOOD_OIL], 3200);  // fifteen bays, yet no more than a storehouse
    EXPECT_EQ(storage_bay_count(BUILD_TRADING_POST), 15);
    EXPECT_EQ(storage_capacity(BUILD_DOCK_HOUSE), 6000);

    storage_of(store).limit[GOOD_OIL] = 800;
    storage_store_good(id(store), GOOD_OIL, 700);
    EXPECT_FALSE(storage_over_limit(id(store), 100, GOOD_OIL)) << "exactly to the limit";
    EXPECT_TRUE(storage_over_limit(id(store), 101, GOOD_OIL));
    EXPECT_EQ(granary_store_food(0, GOOD_FISH, 100), 1);
}

TEST_F(Storage, ASculptureLeavesOnlyAWholeBayAndCountsFourTimes) {
    const Building& store = place(BUILD_STOREHOUSE, 30);
    storage_store_good(id(store), GOOD_SCULPTURE, 700);  // one whole bay and one of 300
    EXPECT_EQ(city_take_good(GOOD_SCULPTURE, 100, 0), 400);
    EXPECT_EQ(storage_amount_of_good(id(store), GOOD_SCULPTURE), 600) << "taken from the whole bay";
    EXPECT_EQ(storage_take_good(id(store), GOOD_SCULPTURE, 100), 100) << "two bays of 300 give nothing";
    EXPECT_EQ(city_take_good(GOOD_SCULPTURE, 100, 0), 0);
    EXPECT_EQ(city.stock_in_storehouses[GOOD_SCULPTURE], 600);
}

TEST_F(Storage, AStorehouseCutOffFromTheRoadTakesItsBaysWithIt) {
    Building& store = place(BUILD_STOREHOUSE, 30);
    for (int x = 26; x <= 37; ++x) set_road_tile(x, kStreet, false);
    stock_totals_recount();
    EXPECT_EQ(store.road_adjacent, 0);
    for_each_part(store.next_part,
                  [](const Building& bay) { EXPECT_EQ(bay.road_adjacent, 0) << "no bay draws carts"; });
}

TEST_F(Storage, AGranaryNeverStoresANegativeAmount) {
    Building& granary = place(BUILD_GRANARY, 30);
    EXPECT_EQ(granary_store_food(id(granary), GOOD_FISH, 3300), 3200);
    EXPECT_EQ(granary_take_food(id(granary), GOOD_FISH, 2200), 0);
    storage_of(granary).limit[GOOD_FISH] = 400;
    storage_of(granary).order_state[GOOD_FISH] = ORDER_EMPTY;
    EXPECT_EQ(granary_store_food(id(granary), GOOD_FISH, 100), 0);
    EXPECT_EQ(granary.stock[GOOD_FISH], 1000);
    EXPECT_EQ(granary.stock[kGranaryFreeSpaceSlot], 2200);
}

TEST_F(Storage, TheCitySpreadsAGiftAndGivesWheatLast) {
    const Building& first = place(BUILD_GRANARY, 30);
    const Building& second = place(BUILD_GRANARY, 35);
    EXPECT_EQ(city_storage_room_for_good(GOOD_WHEAT), 6400);
    EXPECT_EQ(city_store_good(GOOD_WHEAT, 3300), 3300);
    EXPECT_EQ(city_store_good(GOOD_FISH, 200), 200);
    EXPECT_EQ(city_take_good(GOOD_ANY_FOOD, 300, 0), 0);
    EXPECT_EQ(city_take_good(GOOD_ANY_FOOD, 300, TAKE_FROM_GRANARIES), 300);
    EXPECT_EQ(second.stock[GOOD_FISH], 0);
    EXPECT_EQ(first.stock[GOOD_WHEAT] + second.stock[GOOD_WHEAT], 3200);
}

TEST_F(Storage, LimitsMoveByLoadsUpToTwelveAndByBaysBeyond) {
    Building& store = place(BUILD_STOREHOUSE, 30);
    const struct {
        GoodType good;
        int from, down, up;
    } cases[] = {{GOOD_OIL, 0, 0, 100},
                 {GOOD_OIL, 1200, 1100, 1600},
                 {GOOD_OIL, 3200, 2800, 3200},
                 {GOOD_SCULPTURE, 400, 0, 800}};
    for (const auto& c : cases) {
        for (const bool decrease : {true, false}) {
            storage_of(store).limit[c.good] = static_cast<std::int16_t>(c.from);
            storage_change_limit(id(store), c.good, decrease);
            EXPECT_EQ(storage_of(store).limit[c.good], decrease ? c.down : c.up);
        }
    }
}

TEST_F(Storage, WarehousemenCarryOutGetAndEmptyOrdersWithoutLoss) {
    for (int i = 0; i < 6; ++i) place_house(60 + 2 * i, BUILD_HOUSE2, 16).coverage[COVERAGE_WATER] = 200;
    Building& from = place(BUILD_STOREHOUSE, 30);
    Building& to = place(BUILD_STOREHOUSE, 40);
    storage_store_good(id(from), GOOD_OIL, 600);
    storage_store_good(id(from), GOOD_MARBLE, 400);
    storage_of(from).order_state[GOOD_OIL] = ORDER_EMPTY;
    storage_of(to).order_state[GOOD_MARBLE] = ORDER_GET;
    run_months(4);
    EXPECT_EQ(storage_building_total_stock(id(from)), 0);
    EXPECT_EQ(storage_amount_of_good(id(to), GOOD_OIL), 600);
    EXPECT_EQ(storage_amount_of_good(id(to), GOOD_MARBLE), 400);
}

TEST_F(Storage, AGoodRunningShortIsFetchedByTwoWarehousemenAndOneNearlyFullByOne) {
    Building& source = place(BUILD_STOREHOUSE, 30);
    storage_store_good(id(source), GOOD_OIL, 1600);
    const struct {
        int x, held, expected_men;
    } cases[] = {{40, 0, 2}, {50, 300, 1}};  // 0 and 75 percent of a limit of 400
    for (const auto& c : cases) {
        Building& store = place(BUILD_STOREHOUSE, c.x);
        storage_of(store).limit[GOOD_OIL] = 400;
        storage_of(store).order_state[GOOD_OIL] = ORDER_GET;
        storage_store_good(id(store), GOOD_OIL, c.held);
        storage_walker_pass(store);
        storage_walker_pass(store);
        int men = 0;
        for (const Figure* man : figures_of(FIG_WAREHOUSEMAN)) men += man->agent_for == id(store);
        EXPECT_EQ(men, c.expected_men) << c.held;
    }
}

// The figures' pass keeps the receivers that it first gathered: those cleared meanwhile are passed over, and the next
// pass gathers afresh.
TEST_F(Storage, KeptReceiversAreTheBuildingsStillInUse) {
    Building& near = place(BUILD_WINERY, 30);
    const Building& far = place(BUILD_WINERY, 50);
    const int cart = create_figure(kPlayerRuler, FIG_CART, 34, kStreet, 0, true);
    figures[cart].route_mode = ROUTE_ROADS;
    const int network = near.roadnet;
    {
        const KeptBuildings pass;
        EXPECT_EQ(find_workshop_for_input(cart, GOOD_GRAPES, network).building, id(near));
        near.state = BuildingState::Demolished;
        EXPECT_EQ(find_workshop_for_input(cart, GOOD_GRAPES, network).building, id(far));
    }
    const Building& nearest = place(BUILD_WINERY, 36);
    const KeptBuildings next_pass;
    EXPECT_EQ(find_workshop_for_input(cart, GOOD_GRAPES, network).building, id(nearest));
}

TEST_F(Storage, AHouseEatsAQuarterUnitAHeadOfItsOwnPeople) {
    Building& fed = place_house(30, BUILD_HOUSE3, 24);
    const Building& hungry = place_house(32, BUILD_HOUSE3, 3);
    fed.store[SLOT_FISH] = fed.store[SLOT_WHEAT] = 10;
    food_consume_monthly();
    EXPECT_EQ(fed.store[SLOT_FISH] + fed.store[SLOT_WHEAT], 14);
    EXPECT_TRUE(fed.food_kinds_eaten);
    EXPECT_FALSE(hungry.food_kinds_eaten);
}

TEST_F(Storage, TheFoodFiguresOfATinyTownDivideByNothing) {
    place(BUILD_WHEAT_FARM, 30);
    city.population = 3;
    update_supply_figures();
    EXPECT_EQ(city.people_fed, 256);
    EXPECT_EQ(city.people_fed_percent, 0);
}

// The horses eat a horse's feed times the horses that a ranch keeps on average; without a ranch, nothing.
TEST_F(Storage, HorsesEatTheFeedOfTheAverageRanchsHorses) {
    EXPECT_EQ(horse_food_use(), 0);
    const int feed = building_model_value(BUILD_HORSE_RANCH, MODEL_FEED);
    place(BUILD_HORSE_RANCH, 30).figures_out = 3;
    EXPECT_EQ(horse_food_use(), 3 * feed);
    place(BUILD_HORSE_RANCH, 40).figures_out = 1;
    EXPECT_EQ(horse_food_use(), 4 * feed / 2);
}

using Agora = EconomyTest;

TEST_F(Agora, ItNeedsARoadAndChainsItsSlots) {
    AgoraShape on_grass = agora_shape_init_small(0, true, 40, kStreet + 20);
    EXPECT_FALSE(agora_placement_fits(on_grass, true));

    const Building& agora = place_agora(30, {BUILD_WINE_VENDOR});
    int slots = 0;
    for_each_part(agora.next_part, [&](const Building& slot) { slots += agora_of_part(id(slot)) == id(agora); });
    EXPECT_EQ(slots, 3);
    EXPECT_EQ(agora_anchor_tile(id(agora)), (TilePos{33, kStreet}));
    const Building& free_slot = buildings[buildings[agora.next_part].next_part];
    EXPECT_FALSE(agora_empty_slot_at_tile(BUILD_WINE_VENDOR, free_slot.x, free_slot.y).fits);
    EXPECT_TRUE(agora_empty_slot_at_tile(BUILD_OIL_VENDOR, free_slot.x, free_slot.y).fits);
}

TEST_F(Agora, ADemolishedStallLeavesItsSlotAndADemolishedAgoraItsRoad) {
    Building& agora = place_agora(30, {BUILD_OIL_VENDOR});
    Building& stall = buildings[agora.next_part];
    agora.stock[SLOT_OIL] = 300;
    stall.state = BuildingState::Demolished;
    buildings_sweep_states();
    EXPECT_EQ(stall.type, BUILD_EMPTY_VENDOR);
    EXPECT_EQ(grids.building_id[stall.tile_index], id(stall));
    EXPECT_EQ(agora.stock[SLOT_OIL], 0);

    for_each_part(id(agora), [](Building& part) { part.state = BuildingState::Demolished; });
    buildings_sweep_states();
    buildings_recount_highest();
    EXPECT_EQ(highest_building_id, 0);
    EXPECT_EQ(grids.terrain[tile_index(32, kStreet)] & (TERRAIN_ROAD | TERRAIN_BUILDING), TERRAIN_ROAD);
}

TEST_F(Agora, ThePeddlerSellsWhatThereIsAndNoMoreThanAHouseWants) {
    Building& agora = place_agora(30, {BUILD_FOOD_VENDOR, BUILD_FLEECE_VENDOR});
    Building& house = place_house(50, BUILD_HOUSE4, 20);
    EXPECT_EQ(agora_supply_houses(id(agora), 50, kStreet), 4);  // and it ends, though there is no food

    agora.stock[SLOT_WHEAT] = 100;
    agora.stock[SLOT_FLEECE] = 100;
    agora.stock[SLOT_OIL] = 100;
    for (int visit = 0; visit < 2; ++visit) agora_supply_houses(id(agora), 50, kStreet);
    EXPECT_EQ(house.store[SLOT_WHEAT], 40);
    EXPECT_EQ(agora.stock[SLOT_WHEAT], 60);
    EXPECT_EQ(house.store[SLOT_FLEECE], 8 * house_model_value(4, HOUSE_FLEECE));
    EXPECT_EQ(house.store[SLOT_OIL], 0);
}

TEST_F(Agora, ThePeddlerHandsOverArmourByTheHundredAndStocksAnEmptyEliteLot) {
    const auto saved_models = house_model;
    Building& agora = place_agora(30, {BUILD_FOOD_VENDOR, BUILD_FLEECE_VENDOR, BUILD_ARMS_VENDOR});
    Building& house = place_house(50, BUILD_HOUSE4, 20);
    const int level = house_level_of_type(BUILD_HOUSE4);
    house_model[level + 1][HOUSE_ARMOUR] = 1;  // the next level's need, four times over for a house of 2 x 2
    house_model[level][HOUSE_MAX_ARMOUR] = 10;
    house_model[level + 1][HOUSE_FLEECE] = 0;
    agora.stock[SLOT_ARMOUR] = 250;
    agora_supply_houses(id(agora), 50, kStreet);
    EXPECT_EQ(house.store[SLOT_ARMOUR], 2);
    EXPECT_EQ(agora.stock[SLOT_ARMOUR], 50);
    EXPECT_EQ(agora.sold_marks[0], 10);
    house_model = saved_models;

    Building& lot = place_house(60, BUILD_HOUSE1, 0);
    lot.type = BUILD_ELITE_VACANT;  // an elite plot waiting for its first residents
    lot.sub_type = static_cast<std::int16_t>(house_level_of_type(BUILD_ELITE_VACANT));
    lot.store.fill(0);
    agora.stock[SLOT_WHEAT] = agora.stock[SLOT_FISH] = agora.stock[SLOT_FLEECE] = 100;
    EXPECT_EQ(agora_supply_houses(id(agora), 60, kStreet), 4);
    // Each of its four tiles is served: 20 of each food a time, until it holds 80.
    EXPECT_EQ(lot.store[SLOT_WHEAT], 40);
    EXPECT_EQ(lot.store[SLOT_FISH], 40);
    EXPECT_EQ(lot.store[SLOT_FLEECE], 20) << "a need of 10, and twice that is bought";
}

TEST_F(Agora, AStallSendsItsVendorOnceItsDelayHasRunAndOnItsOwnDay) {
    Building& stall = buildings[place_agora(20, {BUILD_FOOD_VENDOR}).next_part];
    const int granary = id(place(BUILD_GRANARY, stall.x + 8, kStreet - 4));
    granary_store_food(granary, GOOD_FISH, 400);
    stall.employees = static_cast<std::int16_t>(workers_needed(stall) * 60 / 100);
    ASSERT_GE(staffing_percent(stall), 50);  // a delay of four passes
    ASSERT_LT(staffing_percent(stall), 75);
    const auto pass = [&](int day) {
        calendar.day = day;
        int stalls_seen = 0;  // this stall is the first of the pass
        agora_stall_send_vendor(id(stall), stalls_seen);
        return stall.second_agent != 0;
    };
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(pass(1)) << "pass " << i + 1;
    EXPECT_FALSE(pass(2)) << "not its day";
    ASSERT_TRUE(pass(5));
    const Figure& vendor = figures[stall.second_agent];
    EXPECT_EQ(vendor.type, FIG_AGORAVENDOR);
    EXPECT_EQ(vendor.destination_building, granary);
    EXPECT_EQ(stall.spawn_counter, 0);
}

TEST_F(Agora, AVendorBuysWithinThirtyNineTilesAndNothingStockpiled) {
    const Building& stall = buildings[place_agora(20, {BUILD_FOOD_VENDOR}).next_part];
    const auto source = [&] { return agora_find_source(id(stall), SupplyClass::Food, SLOT_WHEAT).building; };
    granary_store_food(id(place(BUILD_GRANARY, stall.x + 40)), GOOD_FISH, 400);
    EXPECT_EQ(source(), 0);
    const int near = id(place(BUILD_GRANARY, stall.x + 39, kStreet - 4));
    granary_store_food(near, GOOD_FISH, 400);
    EXPECT_EQ(source(), near);
    city.goods_held[GOOD_FISH] = 1;
    EXPECT_EQ(source(), 0);
}

TEST_F(Agora, AGoodsVendorFetchesHisOwnGoodAloneAndOnlyWhileHisAgoraHasLittle) {
    Building& agora = place_agora(20, {BUILD_WINE_VENDOR});
    const int stall = agora.next_part;
    const int store = id(place(BUILD_STOREHOUSE, 40));
    storage_store_good(store, GOOD_OIL, 400);
    EXPECT_EQ(agora_find_source(stall, SupplyClass::Goods, SLOT_WINE).building, 0) << "oil is no wine";

    storage_store_good(store, GOOD_WINE, 200);
    agora.stock[SLOT_WINE] = 99;
    const AgoraSource source = agora_find_source(stall, SupplyClass::Goods, SLOT_WINE);
    EXPECT_EQ(source.building, store);
    EXPECT_EQ(source.shopping_list, (ShoppingList{SLOT_WINE, SLOT_NONE, SLOT_NONE, SLOT_NONE, SLOT_NONE}));
    EXPECT_EQ(agora.slot_fetched_first, SLOT_WINE);

    agora.stock[SLOT_WINE] = 100;
    EXPECT_EQ(agora_find_source(stall, SupplyClass::Goods, SLOT_WINE).building, 0);
}

TEST_F(Agora, AStorehouseSellsFoodToVendorsOnlyWhileTheCityImportsIt) {
    const int stall = place_agora(20, {BUILD_FOOD_VENDOR}).next_part;
    const int store = id(place(BUILD_STOREHOUSE, 40));
    storage_of(buildings[store]).order_state[GOOD_WHEAT] = ORDER_ACCEPT;
    ASSERT_EQ(storage_store_good(store, GOOD_WHEAT, 200), 200);
    for (const auto& [state, expected] :
         {std::pair{TRADE_IMPORT_OFF, 0}, {TRADE_EXPORT_ON, 0}, {TRADE_IMPORT_ON, store}}) {
        trade_table[GOOD_WHEAT].state = state;
        EXPECT_EQ(agora_find_source(stall, SupplyClass::Food, SLOT_WHEAT).building, expected) << state;
    }
}

TEST_F(Agora, AVendorsNextStopIsAStorehouseNearTheLastWhoseGoodsTheLastDoesNotRefuse) {
    const int from = id(place(BUILD_STOREHOUSE, 40));
    const int other = id(place(BUILD_STOREHOUSE, 50));
    storage_store_good(other, GOOD_WINE, 200);
    storage_store_good(other, GOOD_FLEECE, 200);
    const SourcesBySlot sources = agora_collect_sources(from);
    EXPECT_EQ(sources[SLOT_WINE], other);
    EXPECT_EQ(sources[SLOT_FLEECE], other);
    EXPECT_EQ(sources[SLOT_OIL], 0);

    storage_of(buildings[from]).order_state[GOOD_WINE] = ORDER_REFUSE;
    city.goods_held[GOOD_FLEECE] = 1;
    EXPECT_EQ(agora_collect_sources(from)[SLOT_WINE], 0);
    EXPECT_EQ(agora_collect_sources(from)[SLOT_FLEECE], 0);
}

TEST_F(Agora, AnAgoraHasASourceWhileAStoreInReachHasSomethingForItToSell) {
    Building& agora = place_agora(20, {BUILD_FOOD_VENDOR});
    EXPECT_FALSE(agora_has_source(id(agora)));
    const int granary = id(place(BUILD_GRANARY, agora.x + 8, kStreet - 4));
    EXPECT_FALSE(agora_has_source(id(agora))) << "an empty granary";
    granary_store_food(granary, GOOD_FISH, 400);
    EXPECT_TRUE(agora_has_source(id(agora)));
}

// An ally that buys oil and sells wine.
class Trade : public EconomyTest {
protected:
    static Building& place_post(int partner, int x) {
        WorldCity& ally = world_cities[partner];
        ally.used = ally.trade_open = 1;
        ally.shown = 1;
        ally.kind = CITY_FOREIGN;
        ally.index = static_cast<std::uint8_t>(partner);
        ally.favour = kNeutralFavour;
        ally.buy_list[0] = GOOD_OIL;
        ally.sell_list[0] = GOOD_WINE;
        ally.buys[GOOD_OIL] = ally.sells[GOOD_WINE] = 1;
        ally.quantity[GOOD_OIL] = ally.quantity[GOOD_WINE] = 12;
        construction.sub_kind = partner;
        Building& post = place(BUILD_TRADING_POST, x);
        trade_set_state(id(post), GOOD_OIL, TRADE_EXPORT_OFF);
        trade_set_state(id(post), GOOD_WINE, TRADE_IMPORT_OFF);
        return post;
    }
};

TEST_F(Trade, LoadsAndMoneyChangeHandsUntilTheDebtIsTooDeep) {
    const int post = id(place_post(1, 30));
    storage_store_good(post, GOOD_OIL, 150);
    EXPECT_EQ(city_stock_of_good(GOOD_OIL), 0);
    city.treasury = -1900;
    EXPECT_EQ(trade_buy_load_from_trader(post, 1), GOOD_WINE);
    EXPECT_EQ(trade_buy_load_from_trader(post, 1), GOOD_NONE);
    EXPECT_EQ(trade_sell_load_to_trader(post, 1), GOOD_OIL);
    EXPECT_EQ(trade_sell_load_to_trader(post, 1), GOOD_NONE);
    EXPECT_EQ(city.treasury, -1900 - 200 + 60);
    EXPECT_EQ(city_stock_of_good(GOOD_WINE), 100);
    EXPECT_EQ(trade_table[GOOD_WINE].state, TRADE_IMPORT_ON);
}

TEST_F(Trade, AnImportThatDoesNotFitIsNotPaidAndTheRetryWaitsForAGoodOnOffer) {
    Building& post = place_post(1, 30);
    StorageRecord& record = storage_of(post);
    record.limit[GOOD_WINE] = 150;
    const int treasury = city.treasury;
    EXPECT_EQ(trade_buy_load_from_trader(id(post), 1), GOOD_WINE);
    EXPECT_EQ(trade_buy_load_from_trader(id(post), 1), GOOD_NONE) << "half a load finds room";
    EXPECT_EQ(storage_amount_of_good(id(post), GOOD_WINE), 150);
    EXPECT_EQ(city.treasury, treasury - 200);
    EXPECT_EQ(record.import_retry_cursor, GOOD_URCHIN) << "wine, the one good on offer, was tried again";

    world_cities[1].sells[GOOD_WINE] = 0;
    record.import_retry_cursor = GOOD_OIL;
    EXPECT_EQ(trade_buy_load_from_trader(id(post), 1), GOOD_NONE);
    EXPECT_EQ(record.import_retry_cursor, GOOD_OIL) << "with nothing on offer the retry does not run";
}

TEST_F(Trade, ASaleMovesTheExportCursorOnceBeforeEachOfItsNineteenLooks) {
    const int post = id(place_post(1, 30));
    StorageRecord& record = storage_of(buildings[post]);
    const int treasury = city.treasury;
    // Eighteen goods, so nineteen looks leave a fruitless search one good on.
    for (const int from : {GOOD_URCHIN, GOOD_ARMOUR, GOOD_WINE}) {
        record.export_cursor = static_cast<std::uint8_t>(from);
        EXPECT_EQ(trade_sell_load_to_trader(post, 1), GOOD_NONE) << "no oil is held";
        EXPECT_EQ(record.export_cursor, from % GOOD_WINE + 1) << from;
    }
    storage_store_good(post, GOOD_OIL, 100);
    record.export_cursor = GOOD_URCHIN;
    EXPECT_EQ(trade_sell_load_to_trader(post, 1), GOOD_OIL);
    EXPECT_EQ(record.export_cursor, GOOD_OIL) << "a sale stops on the good sold";
    EXPECT_EQ(city.treasury, treasury + 60);
}

TEST_F(Trade, ALoadedCityStillKnowsWhatItImports) {
    place_post(1, 30);
    ASSERT_EQ(save_game_file("save\\trade.sav", true), FileResult::Ok);
    trade_table.fill({});
    ASSERT_EQ(load_saved_game("save\\trade.sav", true), FileResult::Ok);
    EXPECT_EQ(trade_table[GOOD_WINE].state, TRADE_IMPORT_ON);
}

TEST_F(Trade, OneTraderLeavesADayAndNoneDuringABlockade) {
    place_post(1, 30);
    place_post(2, 40);
    trade_step();
    EXPECT_EQ(figures_of(FIG_CARAVAN).size(), 1u);
    EXPECT_EQ(figures_of(FIG_VAN_FOLLOWER).size(), 2u);
    set_trade_message_timer(BLOCKADE_LAND, 10);
    for (int day = 0; day < 9; ++day) trade_step();
    EXPECT_EQ(figures_of(FIG_CARAVAN).size(), 1u);
    for (int day = 0; day < 5; ++day) trade_step();
    EXPECT_EQ(figures_of(FIG_CARAVAN).size(), 2u);
}

TEST_F(Trade, AnImportConflictsWithAnExportElsewhere) {
    const Building& exporter = place_post(1, 30);
    const int other = id(place_post(2, 40));
    EXPECT_EQ(count_conflicting_trade_buildings(other, TRADE_IMPORT_OFF, GOOD_WINE).count, 0);
    EXPECT_EQ(count_conflicting_trade_buildings(other, TRADE_IMPORT_OFF, GOOD_OIL).world_city, 1);
    trade_stop_conflicts(other, TRADE_IMPORT_OFF, GOOD_OIL);
    EXPECT_EQ(storage_of(exporter).trade_state[GOOD_OIL], TRADE_EXPORT_OFF);
    EXPECT_EQ(find_next_trade_building(other, false), id(exporter));
}

}  // namespace
}  // namespace orvo
