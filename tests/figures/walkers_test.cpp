#include <set>
#include <vector>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/people/immigration.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/carriers/buyers.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/combat.h"
#include "game/figures/figure_images.h"
#include "game/figures/figure_table.h"
#include "game/figures/markers.h"
#include "game/figures/roaming.h"
#include "game/figures/tile_chains.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walkers/crime.h"
#include "game/figures/walkers/migrants.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/map/terrain/regrowth.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "tests/figures/figure_test.h"

namespace orvo {
namespace {

class Walkers : public FigureTest {
protected:
    void SetUp() override {
        FigureTest::SetUp();
        lay_street();
        city_food_list = {};
        city_food_list.add(GOOD_WHEAT);
    }

    // A whole boat of the wharf's, which it calls its own, coming home to (45, 60).
    static Figure& launch_boat(Building& wharf, TilePos at, ActionByte action) {
        Figure& boat = spawn(FIG_FISHING_BOAT, at, action);
        boat.agent_for = building_id_of(wharf);
        boat.hull = 10;
        boat.origin_x = 45, boat.origin_y = 60;
        wharf.boat_slot = boat.id();
        return boat;
    }

    static Building& inhabited_house(int x) {
        Building& house = build(BUILD_HOUSE1, x);
        house.pop = 1;
        return house;
    }

    static Building& open_trading_post();
    static Figure& arriving_caravan(const Building& post);

    static Building& elite_house(int x) {
        Building& house = inhabited_house(x);
        house.type = BUILD_ELITE_HOUSE1;
        house.sub_type = house_level_of_type(house.type);
        return house;
    }

    static Figure& load_cart(Building& home, GoodType good, int amount) {
        Figure& cart = send_out(home, FIG_CART, is_heavy_good(good) ? CartAction::FormingTrain : CartAction::Waiting);
        cart.kind = good;
        cart.amount = amount;
        return cart;
    }

    // The sea begins two rows south of the street.
    static void flood_the_south() {
        for_each_tile({30, kStreet + 2, 80, 75}, [](int x, int y, int) { set_water_tile(x, y, true); });
        recompute_ship_water_grid();
        recompute_land_routes();
    }
};

TEST_F(Walkers, AnImmigrantMovesInAsManyAsFit) {
    Building& house = build(BUILD_HOUSE1, 40);
    const int capacity = house_model_value(0, HOUSE_CAPACITY);
    house.pop = capacity - 1;
    send_immigrant(building_id_of(house), 4);
    step_until_gone(figures[house.immigrant]);
    EXPECT_EQ(house.pop, capacity);
    EXPECT_EQ(city.population, 1);
    EXPECT_EQ(house.immigrant, 0);
}

TEST_F(Walkers, AHouseStopsWaitingForAnImmigrantWhoDied) {
    Building& house = build(BUILD_HOUSE1, 40);
    send_immigrant(building_id_of(house), 4);
    const int immigrant = house.immigrant;
    figures[immigrant].start_dying();
    step_until_gone(figures[immigrant]);

    // The dead immigrant's id goes to a figure with no business at the house; the next count of buildings sees it.
    const int stranger = create_figure(1, FIG_XGUY, 40, 40, 0, false);
    figures[stranger].immigrant_to = 0;
    house.immigrant = static_cast<int16_t>(stranger);
    city_recount_buildings();
    EXPECT_EQ(house.immigrant, 0);
}

TEST_F(Walkers, AVagrantOnHisWayOutTakesAHouseThatComesFree) {
    vagrants_from_tile(35, kStreet, 3);
    const Figure& vagrant = *all_of_type(FIG_VAGRANT).at(0);
    step_figures(100);
    EXPECT_EQ(vagrant.destination(), scenario.exit_point.pos());
    Building& house = build(BUILD_HOUSE1, 45);
    house.spare_room = 5;
    step_until_gone(vagrant);
    EXPECT_EQ(house.pop, 3);
}

TEST_F(Walkers, AVagrantWhoseWayToHisHouseIsCutGivesUpHisClaim) {
    Building& house = build(BUILD_HOUSE1, 45);
    Figure& vagrant = spawn(FIG_VAGRANT, {35, kStreet}, VagrantAction::ToHouse);
    vagrant.immigrant_to = building_id_of(house);
    house.immigrant = vagrant.id();
    vagrant.set_destination({200, 200});
    step_until_gone(vagrant);
    EXPECT_EQ(house.immigrant, 0);
}

TEST_F(Walkers, ACartWaitsUntilSomeoneTakesItsLoadAndThenGoesHome) {
    Building& home = build(BUILD_OIL_PRESS, 40);
    const Figure& cart = load_cart(home, GOOD_OIL, 200);
    step_figures(100);
    EXPECT_EQ(cart.action, CartAction::Waiting);
    EXPECT_EQ(cart.coverage_flag, CART_NO_RECEIVER);

    Building& store = build(BUILD_STOREHOUSE, 55);
    storage_of(store).order_state[GOOD_OIL] = ORDER_ACCEPT;
    step_until([&] { return cart.action == CartAction::GoingHome; });
    EXPECT_EQ(storage_amount_of_good(building_id_of(store), GOOD_OIL), 200);
    step_until_gone(cart);
    EXPECT_EQ(home.agent, 0);
}

// The cart is drawn as it was when the tick began, so it shows the load on the tick that hands it over.
TEST_F(Walkers, ACartShowsItsLoadUntilTheTickAfterItHandsItOver) {
    const auto drawn_from = [](const Figure& cart, ImageGroup group) {
        const int first = first_image(group);
        return cart.extra_image >= first && cart.extra_image < first + kImagesPerFrame;
    };
    Building& store = build(BUILD_STOREHOUSE, 55);
    storage_of(store).order_state[GOOD_OIL] = ORDER_ACCEPT;
    const Figure& cart = load_cart(build(BUILD_OIL_PRESS, 40), GOOD_OIL, 200);
    step_until([&] { return cart.action == CartAction::GoingHome; });
    EXPECT_EQ(cart.amount, 0);
    EXPECT_TRUE(drawn_from(cart, ImageGroup::CartOil)) << cart.extra_image;
    step_figures(1);
    EXPECT_TRUE(drawn_from(cart, ImageGroup::CartEmpty)) << cart.extra_image;
}

TEST_F(Walkers, AnEmptiedCartGivesBackWhatItsReceiverHeldForIt) {
    struct Case {
        BuildingType type;
        GoodType good;
        int deliveries_after;
        int amount_after;
    };
    const Case cases[] = {
        {BUILD_WINERY, GOOD_GRAPES, 1, 300},        {BUILD_GRANARY, GOOD_WHEAT, 1, 200},
        {BUILD_WARSHIP_WHARF, GOOD_ARMOUR, 2, 299}, {BUILD_WARSHIP_WHARF, GOOD_TIMBER, 1, 300},
        {BUILD_STOREHOUSE, GOOD_OIL, 2, 300},
    };
    Building& home = build(BUILD_OIL_PRESS, 40);
    for (const auto& [type, good, deliveries_after, amount_after] : cases) {
        Building& receiver = buildings[building_create(type, 60, kStreet + 5)];
        receiver.deliveries_under_way = 2;
        receiver.amount_under_way = 300;
        Figure& cart = load_cart(home, good, 100);
        cart.destination_building = building_id_of(receiver);
        cart_after_unloading(100, cart.id(), road_network_under(cart));
        EXPECT_EQ(receiver.deliveries_under_way, deliveries_after) << type;
        EXPECT_EQ(receiver.amount_under_way, amount_after) << type;
        EXPECT_EQ(cart.action, CartAction::GoingHome);
        EXPECT_EQ(cart.amount, 0);
        remove_figure(cart.id());
        building_delete(building_id_of(receiver));
    }
}

TEST_F(Walkers, ACartPusherFightsWithoutHisCart) {
    Building& home = build(BUILD_OIL_PRESS, 40);
    Figure& cart = load_cart(home, GOOD_OIL, 100);
    Figure& foe = load_cart(home, GOOD_OIL, 100);
    step_figures(1);
    EXPECT_NE(cart.extra_image, 0);

    start_fight(cart.id(), foe.id());
    step_figures(1);
    ASSERT_TRUE(cart.is_fighting());
    EXPECT_EQ(cart.extra_image, 0);
    EXPECT_NE(cart.image, 0);
}

TEST_F(Walkers, ADeliveryManFightsWithoutHisLoad) {
    Building& store = build(BUILD_STOREHOUSE, 40);
    Figure& man = send_out(store, FIG_DELIVERYMAN, DeliverymanAction::Deciding);
    store.boat_slot = man.id();
    man.kind = GOOD_OLIVES;
    man.amount = 100;
    Figure& foe = load_cart(build(BUILD_OIL_PRESS, 55), GOOD_OIL, 100);
    step_figures(1);
    EXPECT_NE(man.extra_image, 0);

    start_fight(man.id(), foe.id());
    step_figures(1);
    ASSERT_TRUE(man.is_fighting());
    EXPECT_EQ(man.extra_image, 0);
}

TEST_F(Walkers, AGranaryForgetsACartThatIsLostOnTheWay) {
    Building& granary = build(BUILD_GRANARY, 60);
    Figure& cart = load_cart(build(BUILD_HUNTING_LODGE, 40), GOOD_GAME, 100);
    step_until([&] { return cart.action == CartAction::ToGranary; });
    EXPECT_EQ(granary.amount_under_way, 100);
    remove_figure(cart.id());
    EXPECT_EQ(granary.amount_under_way, 0);
    EXPECT_EQ(granary.deliveries_under_way, 0);
}

TEST_F(Walkers, AHeavyLoadGetsOxenByItsWeight) {
    struct Case {
        GoodType good;
        int amount;
        std::size_t oxen;
    };
    Building& home = build(BUILD_TIMBER_MILL, 40);
    for (const Case& c :
         {Case{GOOD_TIMBER, 50, 1}, {GOOD_TIMBER, 350, 3}, {GOOD_SCULPTURE, 400, 4}, {GOOD_MARBLE, 400, 1}}) {
        const Figure& cart = load_cart(home, c.good, c.amount);
        step_figures(2);
        EXPECT_EQ(all_of_type(FIG_OXCART).size(), c.oxen + 1);
        remove_figure(cart.id());
        step_figures(2);
        EXPECT_TRUE(all_of_type(FIG_OXCART).empty());
    }
}

// The oxen behind a driver who falls fall too, one frame a tick however fast the screen runs, and are gone after
// their last frame.
TEST_F(Walkers, TheOxenFallWithTheirDriverAndAreGoneAfterTheirLastFrame) {
    Figure& cart = load_cart(build(BUILD_TIMBER_MILL, 40), GOOD_TIMBER, 200);
    step_figures(2);
    ASSERT_EQ(all_of_type(FIG_OXCART).size(), 3u);
    cart.start_dying();
    step_figures(1);
    const auto fallen = [] {
        int count = 0;
        for (const Figure* ox : all_of_type(FIG_OXCART)) count += ox->is_dying();
        return count;
    };
    EXPECT_EQ(fallen(), 2);
    step_figures(sprite_group_frame_count(ImageGroup::OxDie) - 2);
    EXPECT_EQ(fallen(), 2);
    step_figures(1);
    EXPECT_EQ(fallen(), 0);
}

TEST_F(Walkers, AnOxTrainStringsOutBehindItsDriver) {
    Building& store = build(BUILD_STOREHOUSE, 70);
    storage_of(store).order_state[GOOD_TIMBER] = ORDER_ACCEPT;
    const Figure& cart = load_cart(build(BUILD_TIMBER_MILL, 40), GOOD_TIMBER, 200);
    step_until([&] { return cart.x == 60; });
    for (const Figure* figure : all_of_type(FIG_OXCART)) {
        EXPECT_GE(figure->x, 56);
        EXPECT_LE(figure->x, figures[figure->leader].x);
        EXPECT_EQ(figure->direction, DIR_E);
        EXPECT_FALSE(figure->ghost);
    }
}

TEST_F(Walkers, AnOxFindsItsDriverWithinEightLinksAndCountsThem) {
    const Figure& driver = spawn(FIG_DELIVERYMAN, {56, 56});
    int last = driver.id();
    std::vector<int> train;
    for (int i = 0; i < 9; ++i) {
        Figure& ox = spawn(FIG_OXCART, {56, 56});
        ox.leader = last;
        train.push_back(last = ox.id());
    }
    for (const int count : {1, 2, 8}) {
        int links = 0;
        EXPECT_EQ(oxcart_train_head(train[count - 1], links), driver.id()) << count << " links";
        EXPECT_EQ(links, count);
    }
    int links = 0;
    EXPECT_EQ(oxcart_train_head(train[8], links), 0);
    EXPECT_EQ(oxcart_train_head_of(train[8]), 0);
    figures[train[0]].leader = 0;
    EXPECT_EQ(oxcart_train_head_of(train[3]), 0);
}

TEST_F(Walkers, AWarehousemanFetchesOneCartful) {
    Building& home = build(BUILD_GRANARY, 40);
    Building& source = build(BUILD_GRANARY, 60);
    granary_store_food(building_id_of(source), GOOD_WHEAT, 700);
    storage_of(home).order_state[GOOD_WHEAT] = ORDER_GET;
    step_until_gone(send_out(home, FIG_WAREHOUSEMAN, WarehousemanAction::Deciding));
    EXPECT_EQ(home.stock[GOOD_WHEAT], 400);
    EXPECT_EQ(source.stock[GOOD_WHEAT], 300);
    EXPECT_EQ(source.deliveries_under_way, 0);
}

TEST_F(Walkers, ADeliveryManSuppliesAWorkshopOrBringsHisLoadBack) {
    Building& store = build(BUILD_STOREHOUSE, 40);
    storage_of(store).order_state[GOOD_OLIVES] = ORDER_ACCEPT;
    const auto send_olives = [&] {
        Figure& man = send_out(store, FIG_DELIVERYMAN, DeliverymanAction::Deciding);
        store.boat_slot = man.id();
        man.kind = GOOD_OLIVES;
        man.amount = 100;
        step_until_gone(man);
    };
    send_olives();
    EXPECT_EQ(storage_amount_of_good(building_id_of(store), GOOD_OLIVES), 100);
    const Building& press = build(BUILD_OIL_PRESS, 55);
    send_olives();
    EXPECT_EQ(press.goods, 100);
    EXPECT_EQ(press.deliveries_under_way, 0);
}

// On the fifth tick at a consumer the delivery man hands over and the consumer stops expecting him; a ranch also
// stops expecting his whole load. A record that another kind of building has taken meanwhile keeps its counts.
TEST_F(Walkers, AConsumerStopsExpectingTheDeliveryManWhenHeHandsOver) {
    Building& store = build(BUILD_STOREHOUSE, 30);
    struct Case {
        BuildingType consumer;
        GoodType good;
        int deliveries_after, amount_after;
    };
    int x = 40;
    for (const Case& c : {Case{BUILD_WINERY, GOOD_GRAPES, 2, 500}, Case{BUILD_HORSE_RANCH, GOOD_WHEAT, 2, 300},
                          Case{BUILD_GRANARY, GOOD_WHEAT, 3, 500}}) {
        const TilePos at{x += 8, kStreet + 2};  // a ranch needs a row to spare above it
        place(c.consumer, at);
        Building& consumer = buildings[grids.building_id[tile_index(at)]];
        ASSERT_TRUE(consumer.in_use()) << c.consumer;
        consumer.deliveries_under_way = 3;
        consumer.amount_under_way = 500;
        Figure& man = spawn(FIG_DELIVERYMAN, {at.x, kStreet}, DeliverymanAction::Unloading);
        man.agent_for = building_id_of(store);
        man.destination_building = building_id_of(consumer);
        man.kind = c.good;
        man.amount = 200;
        man.action_timer = 3;
        step_figures(1);
        EXPECT_EQ(consumer.deliveries_under_way, 3) << "the fourth tick";
        step_figures(1);
        EXPECT_EQ(consumer.deliveries_under_way, c.deliveries_after) << c.consumer;
        EXPECT_EQ(consumer.amount_under_way, c.amount_after) << c.consumer;
    }
}

// Porters behind a god keep following while the god is busy with a power, its actions 15 to 47, and hand in their
// loads as soon as it is not.
TEST_F(Walkers, PortersFollowAGodOnlyWhileItIsBusyWithAPower) {
    for (const int action : {14, 15, 47, 48}) {
        Figure& porter = spawn(FIG_VENDOR_ASSISTANT, {45, kStreet});
        Figure& god = spawn(FIG_GOD, {46, kStreet}, action);
        god.kind = GOD_DEMETER;
        gods[GOD_DEMETER].figure = god.id();
        porter.leader = god.id();
        step_figures(1);
        EXPECT_EQ(porter.is_alive(), action == 15 || action == 47) << "god in action " << action;
        for (const Figure* figure : all_of_type(FIG_VENDOR_ASSISTANT)) remove_figure(figure->id());
        remove_figure(god.id());
    }
}

TEST_F(Walkers, PortersHandInTheirLoadsUnlessTheBuyerIsKilled) {
    Building& granary = build(BUILD_GRANARY, 60);
    place(BUILD_AGORA_SMALL, {40, kStreet});
    const int slot = find_building(1, BUILD_EMPTY_VENDOR, FIND_TYPE);
    ASSERT_NE(slot, 0);
    Building& stall = buildings[slot];
    place(BUILD_FOOD_VENDOR, stall.pos());
    const Building& agora = buildings[agora_of_part(slot)];

    const auto send_buyer = [&]() -> Figure& {
        granary_store_food(building_id_of(granary), GOOD_WHEAT, 300);
        Figure& buyer = spawn(FIG_AGORAVENDOR, {40, kStreet}, BuyerAction::ToSource);
        buyer.agent_for = slot;
        buyer.shopping.items.fill(BuyerList::kEmpty);
        buyer.shopping.items[0] = SLOT_WHEAT;
        buyer.destination_building = building_id_of(granary);
        buyer.set_destination(granary.road_tile());
        stall.second_agent = buyer.id();
        step_until([&] { return buyer.action == BuyerAction::GoingHome && buyer.x == 50; });
        return buyer;
    };
    send_buyer();
    EXPECT_EQ(granary.stock[GOOD_WHEAT], 0);
    ASSERT_EQ(all_of_type(FIG_VENDOR_ASSISTANT).size(), 3u);
    EXPECT_FALSE(all_of_type(FIG_VENDOR_ASSISTANT).back()->ghost);
    step_until([] { return all_of_type(FIG_VENDOR_ASSISTANT).empty(); });
    EXPECT_EQ(agora.stock[SLOT_WHEAT], 300);

    send_buyer().start_dying();
    step_figures(5);
    EXPECT_EQ(agora.stock[SLOT_WHEAT], 500);  // only the porter right behind her drops his load
}

// A stall that is pulled down becomes an empty slot of its agora; a buyer left waiting for it would stand there
// for good.
TEST_F(Walkers, TheBuyerOfAStallThatIsPulledDownGoesAway) {
    place(BUILD_AGORA_SMALL, {40, kStreet});
    const int slot = find_building(1, BUILD_EMPTY_VENDOR, FIND_TYPE);
    ASSERT_NE(slot, 0);
    place(BUILD_FOOD_VENDOR, buildings[slot].pos());
    Figure& buyer = spawn(FIG_AGORAVENDOR, {40, kStreet}, BuyerAction::ToSource);
    buyer.agent_for = slot;
    buyer.set_destination({75, kStreet});
    buildings[slot].second_agent = buyer.id();
    step_figures(1);
    ASSERT_TRUE(buyer.is_alive());

    agora_stall_remove(slot);
    ASSERT_EQ(buildings[slot].type, BUILD_EMPTY_VENDOR);
    step_figures(1);
    EXPECT_FALSE(buyer.is_alive());
}

// Goods are bought up to 400 in the agora, at most four loads a visit, and never while the city stockpiles them.
TEST_F(Walkers, ABuyerTakesTheLoadsHerStallLacksFromAStorehouse) {
    struct Case {
        int in_agora;
        int in_store;
        bool stockpiled;
        int bought;
    };
    for (const Case& c : {Case{150, 500, false, 300}, Case{0, 500, false, 400}, Case{0, 150, false, 100},
                          Case{400, 500, false, 0}, Case{150, 500, true, 0}}) {
        SCOPED_TRACE(c.in_agora);
        SetUp();
        Building& store = build(BUILD_STOREHOUSE, 60);
        ASSERT_EQ(storage_store_good(building_id_of(store), GOOD_OIL, c.in_store), c.in_store);
        place(BUILD_AGORA_SMALL, {40, kStreet});
        const int slot = find_building(1, BUILD_EMPTY_VENDOR, FIND_TYPE);
        ASSERT_NE(slot, 0);
        place(BUILD_OIL_VENDOR, buildings[slot].pos());
        const int agora = agora_of_part(slot);
        buildings[agora].stock[SLOT_OIL] = c.in_agora;
        city.goods_held[GOOD_OIL] = c.stockpiled;

        Figure& buyer = spawn(FIG_AGORAVENDOR, {40, kStreet}, BuyerAction::ToSource);
        buyer.agent_for = slot;
        buyer.shopping.items.fill(BuyerList::kEmpty);
        buyer.shopping.items[2] = SLOT_OIL;
        buildings[slot].second_agent = buyer.id();
        vendor_buy_at_source(buyer.id(), agora, building_id_of(store));

        EXPECT_EQ(buyer.shopping.amounts[2], c.bought);
        EXPECT_EQ(storage_amount_of_good(building_id_of(store), GOOD_OIL), c.in_store - c.bought);
        EXPECT_EQ(static_cast<int>(all_of_type(FIG_VENDOR_ASSISTANT).size()), c.bought / 100);
        EXPECT_EQ(buyer.sources_visited, 1);
        city.goods_held[GOOD_OIL] = 0;
    }
}

// World city 1 buys oil, of which the post holds three loads.
Building& Walkers::open_trading_post() {
    WorldCity& partner = world_cities[construction.sub_kind = 1];
    partner.used = partner.trade_open = partner.shown = partner.index = 1;
    partner.kind = CITY_FOREIGN;
    partner.buys[GOOD_OIL] = 1;
    partner.quantity[GOOD_OIL] = 12;
    Building& post = build(BUILD_TRADING_POST, 40);
    storage_of(post).trade_state[GOOD_OIL] = TRADE_EXPORT_ON;
    EXPECT_EQ(storage_store_good(building_id_of(post), GOOD_OIL, 300), 300);
    return post;
}

Figure& Walkers::arriving_caravan(const Building& post) {
    Figure& caravan = spawn(FIG_CARAVAN, {30, kStreet}, TraderAction::Waiting);
    caravan.trade_city = 1;
    caravan.destination_building = building_id_of(post);
    return caravan;
}

TEST_F(Walkers, ACaravanBuysALoadATurnAndLeavesWithItsAnimals) {
    Building& post = open_trading_post();
    const WorldCity& partner = world_cities[1];
    Figure& caravan = arriving_caravan(post);
    Figure& donkey = spawn(FIG_VAN_FOLLOWER, caravan.tile());
    donkey.leader = caravan.id();
    step_until([&] { return caravan.action == TraderAction::Trading; });
    EXPECT_EQ(step_until([&] { return caravan.action == TraderAction::CaravanLeaving; }), 4 * 11);
    EXPECT_EQ(partner.traded[GOOD_OIL], 3);
    EXPECT_EQ(tile_distance(donkey.tile(), caravan.tile()), 1);
    step_until_gone(caravan);
    step_figures(1);
    EXPECT_TRUE(donkey.is_free());
}

// The second donkey of a train takes its pace and its halts from the caravan two ahead of it; a stranger walking
// there is no caravan.
TEST_F(Walkers, ADonkeyKnowsItsCaravanTwoAheadAndTakesNoStrangerForIt) {
    const Figure& caravan = spawn(FIG_CARAVAN, {40, kStreet});
    Figure& first = spawn(FIG_VAN_FOLLOWER, {39, kStreet});
    Figure& second = spawn(FIG_VAN_FOLLOWER, {38, kStreet});
    first.leader = caravan.id();
    second.leader = first.id();
    EXPECT_EQ(caravan_of_follower(first.id()), caravan.id());
    EXPECT_EQ(caravan_of_follower(second.id()), caravan.id());
    first.leader = spawn(FIG_PEDDLER, {40, kStreet}, TraderAction::Trading).id();
    EXPECT_EQ(caravan_of_follower(second.id()), 0);
}

TEST_F(Walkers, ACaravanWhosePostStopsWorkingStopsAndChoosesAgain) {
    Building& post = open_trading_post();
    Figure& caravan = arriving_caravan(post);
    step_until([&] { return caravan.action == TraderAction::ToMarket; });
    step_figures(10);
    post.employees = 0;
    step_figures(1);
    EXPECT_EQ(caravan.action, TraderAction::Waiting);
    EXPECT_EQ(caravan.action_timer, 20);
    const TilePos stopped = caravan.tile();
    step_figures(1);
    EXPECT_EQ(caravan.action, TraderAction::CaravanLeaving) << "no other post works";
    EXPECT_EQ(caravan.tile(), stopped);
}

TEST_F(Walkers, ShipsThatCannotReachTheirDockAreLostAndEachGameIsToldOnce) {
    const Building& dock = inhabited_house(40);
    flood_the_south();
    const auto lose_ships = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Figure& ship = spawn(FIG_TRADESHIP, {50 + i, 65}, TraderAction::ToMarket);
            ship.destination_building = building_id_of(dock);
            ship.set_destination({40, kStreet - 5});  // ashore
        }
        step_until([] { return all_of_type(FIG_TRADESHIP).empty(); });
    };
    const int before = message_log.count;
    lose_ships(2);
    EXPECT_EQ(message_log.count, before + 1);

    clear_all_figures();  // as a new game does
    lose_ships(1);
    EXPECT_EQ(message_log.count, before + 2);
}

TEST_F(Walkers, AWatchmanWhoCannotReachHisEnemyIsLostButOneWhoseEnemyIsGoneGoesBack) {
    Building& post = build(BUILD_GUARDPOST, 40);
    flood_the_south();
    const auto chase = [&](const Figure& enemy) -> Figure& {
        Figure& watchman = send_out(post, FIG_WATCHMAN, PatrolAction::Chasing);
        set_figure_target(watchman.id(), enemy.id());
        watchman.target_serial = enemy.serial;
        watchman.set_destination(enemy.tile());
        return watchman;
    };
    Figure& swimmer = spawn(FIG_WOLF, {55, 70}, WOLF_HIDDEN);
    swimmer.action_timer = 1000;
    const Figure& lost = chase(swimmer);
    step_figures(1);
    EXPECT_TRUE(lost.is_free());

    Figure& wolf = spawn(FIG_WOLF, {60, kStreet}, WOLF_HIDDEN);
    wolf.action_timer = 1000;
    const Figure& watchman = chase(wolf);
    remove_figure(wolf.id());
    step_figures(1);
    EXPECT_EQ(watchman.action, PatrolAction::Returning);
    EXPECT_LE(tile_distance(watchman.destination(), post.road_tile()), 2) << "a road by his post";
}

// Beside the street, the only road is south; the home remembers the way out, and the walk comes back to its road.
TEST_F(Walkers, AWalkerWithOneRoadTileTakesItAndOneWithNoneEndsItsWalk) {
    Building& office = build(BUILD_SUPER_OFFICE, 50);
    Figure& walker = spawn(FIG_SUPERINTENDENT, {35, kStreet - 1});
    walker.agent_for = building_id_of(office);
    roamer_start_from_building(walker.id());
    EXPECT_EQ(walker.direction, DIR_S);
    EXPECT_EQ(office.random_bits, DIR_S);
    EXPECT_EQ(walker.destination(), office.road_tile());
    EXPECT_EQ(walker.tile_progress, 15);
    EXPECT_TRUE(walker.roam_ready);

    Figure& stranded = spawn(FIG_SUPERINTENDENT, {35, kStreet - 10});
    stranded.roam_ready = 1;
    stranded.tile_progress = 14;
    stranded.roam_distance = 3;
    stranded.roam_limit = 40;
    figure_roam_move(stranded.id(), 1, false);
    EXPECT_EQ(stranded.roam_distance, 40);
    EXPECT_EQ(stranded.tile(), (TilePos{35, kStreet - 10}));
}

// A follower waits for its leader to leave the tile they share; a wagon with a lag of 12 moves onto its leader's tile
// when the leader is 5 fifteenths in, or 6 as well when it is loosely coupled.
TEST_F(Walkers, FollowersKeepTheirPlaceBehindTheirLeader) {
    Figure& leader = spawn(FIG_CART, {50, kStreet});
    Figure& follower = spawn(FIG_OXCART, {50, kStreet});
    leader.previous_x = 50;
    leader.previous_y = kStreet;
    follower.tile_progress = 15;
    const int x15 = follower.x15;
    figure_follow_leader(follower.id(), leader.id(), 3);
    EXPECT_GT(follower.direction, 7);
    EXPECT_EQ(follower.x15, x15);

    figure_enter_tile(leader, {51, kStreet});
    for (const bool loose : {false, true}) {
        for (const int progress : {4, 5, 6, 7}) {
            figure_enter_tile(follower, {50, kStreet});
            leader.tile_progress = progress;
            oxcart_follow(follower.id(), leader.id(), 12, loose);
            const bool joins = progress == 5 || (loose && progress == 6);
            EXPECT_EQ(follower.tile() == leader.tile(), joins) << progress << (loose ? " loose" : "");
            EXPECT_EQ(follower.tile_progress, progress + 3);
        }
    }
}

TEST_F(Walkers, ServiceWalkersServeTheirStreetAndComeBack) {
    Building& house = inhabited_house(46);
    lay_road({44, 50}, {44, kStreet});
    grids.terrain[tile_index(39, kStreet)] &= ~TERRAIN_ROAD;
    Building& fountain = build(BUILD_FOUNTAIN1, 40);
    for (int round = 0; round < 2; ++round) step_until_gone(send_out(fountain, FIG_WATERBEARER, RoamerAction::Roaming));
    EXPECT_GT(house.coverage[COVERAGE_WATER], 0);

    Building& office = build(BUILD_SUPER_OFFICE, 50);
    const Figure& superintendent = send_out(office, FIG_SUPERINTENDENT, PatrolAction::Inside);
    step_until([&] { return superintendent.action == PatrolAction::Returning; });
    step_until([&] { return superintendent.action == PatrolAction::AtDoor; });
    EXPECT_EQ(superintendent.tile(), office.road_tile());
    step_until_gone(superintendent);
}

TEST_F(Walkers, EachTileCentreCountsTheHousesServedForTheHomeAndMarksTheTrail) {
    for (const int x : {46, 48, 50}) inhabited_house(x);
    Building& office = build(BUILD_FOUNTAIN1, 40);
    Figure& clerk = send_out(office, FIG_CLERK, PatrolAction::Roaming);
    move_figure_to_tile(clerk, {48, kStreet});
    const int offices_count = office.access;
    figure_serve_houses(clerk.id());
    // The service counts the tiles of the houses within reach: two whole houses of two by two and half of the third.
    EXPECT_EQ(office.access, offices_count + 10);
    EXPECT_EQ(get_service_trail(figure_type_info(FIG_CLERK).service_kind, clerk.grid_index), 7);
    office.access = 299;
    figure_serve_houses(clerk.id());
    EXPECT_EQ(office.access, 300);

    // A watchman counts no one, and keeps the worst level he met, fading by ten a tile.
    Building& post = build(BUILD_GUARDPOST, 60);
    const int posts_count = post.access;
    Figure& watchman = send_out(post, FIG_WATCHMAN, PatrolAction::Roaming);
    move_figure_to_tile(watchman, {48, kStreet});
    figure_serve_houses(watchman.id());
    const int worst = watchman.coverage_flag;
    EXPECT_GT(worst, 0);
    move_figure_to_tile(watchman, {75, kStreet});
    for (const int after : {worst - 10, worst - 20}) {
        figure_serve_houses(watchman.id());
        EXPECT_EQ(watchman.coverage_flag, after);
    }
    watchman.coverage_flag = 10;
    figure_serve_houses(watchman.id());
    EXPECT_EQ(watchman.coverage_flag, 0);
    EXPECT_EQ(post.access, posts_count);

    // Neither a nobleman nor a walker without a service leaves a trail or a count.
    for (const FigureType type : {FIG_NOBLEMAN, FIG_IMMIGRANT}) {
        Figure& passer = send_out(post, type, 0);
        move_figure_to_tile(passer, {78, kStreet});
        figure_serve_houses(passer.id());
        EXPECT_EQ(post.access, posts_count);
        EXPECT_EQ(grids.service_trails[passer.grid_index], 0u) << type;
    }
}

TEST_F(Walkers, ASuperintendentSavesAFreshFireButNotAnOldOne) {
    Building& office = build(BUILD_SUPER_OFFICE, 40);
    Building& house = inhabited_house(55);
    for (const auto& [days, afterwards] : {std::pair{16, 0}, {17, 32}}) {
        house.burning = days;
        house.burn_figure = 0;
        burning_list = {{{static_cast<int16_t>(building_id_of(house))}}, 1, 1};
        const Figure& superintendent = send_out(office, FIG_SUPERINTENDENT, PatrolAction::Inside);
        step_until([&] { return superintendent.action == PatrolAction::FightingFire; });
        step_figures(1);
        EXPECT_EQ(house.burning, afterwards);
        remove_figure(superintendent.id());
    }
}

// His count of ticks since the last look is one byte: past 255 it comes round to 0 and he waits twenty ticks again.
TEST_F(Walkers, ASuperintendentLooksEachTickForAFarFireUntilHisCountComesRound) {
    Building& office = build(BUILD_SUPER_OFFICE, 30);
    Building& far = inhabited_house(70);
    Building& near = inhabited_house(36);
    for (Building* house : {&far, &near}) house->burning = 1;
    Figure& superintendent = send_out(office, FIG_SUPERINTENDENT, PatrolAction::Roaming);
    ASSERT_GT(tile_distance(superintendent.tile(), far.pos()), 25);
    ASSERT_LE(tile_distance(superintendent.tile(), near.pos()), 25);
    const auto burning = [](std::initializer_list<const Building*> fires) {
        burning_list = {};
        for (const Building* fire : fires)
            burning_list.ids[burning_list.count++] = static_cast<std::int16_t>(building_id_of(*fire));
        burning_list.burning_total = burning_list.count;
    };

    burning({&far});
    superintendent.reload = 0;
    for (int tick = 1; tick <= 256; ++tick) ASSERT_FALSE(superintendent_look_for_fire(superintendent.id())) << tick;
    EXPECT_EQ(superintendent.reload, 0);

    burning({&far, &near});
    for (int tick = 1; tick < 20; ++tick) ASSERT_FALSE(superintendent_look_for_fire(superintendent.id())) << tick;
    EXPECT_TRUE(superintendent_look_for_fire(superintendent.id()));
    EXPECT_EQ(superintendent.action, PatrolAction::ToFire);
    EXPECT_EQ(superintendent.destination_building, building_id_of(near));
}

TEST_F(Walkers, FlamesBurnOnARuinUntilItChangesAndNeverOnAnAgora) {
    const int agora = building_create(BUILD_AGORA_SMALL, 60, kStreet + 4);
    spawn_fire_at_building(agora, 60, kStreet + 4);
    EXPECT_TRUE(all_of_type(FIG_FIRE).empty());

    const int ruin_id = building_create(BUILD_RUIN, 50, kStreet + 4);
    Building& ruin = buildings[ruin_id];
    ruin.burning = 10;
    spawn_fire_at_building(ruin_id, 50, kStreet + 4);
    ASSERT_EQ(all_of_type(FIG_FIRE).size(), 1u);
    const Figure& flame = *all_of_type(FIG_FIRE)[0];
    EXPECT_EQ(flame.x15, 50 * kSubStepsPerTile);
    EXPECT_EQ(flame.dest_x15, 50 * kSubStepsPerTile + 7);
    EXPECT_EQ(flame.kind, BUILD_RUIN);

    // Eight frames in fifteen ticks, the last of them shown once; a new figure's counter starts past the end.
    std::vector<int> frames;
    for (int tick = 0; tick < 15; ++tick) {
        step_figures(1);
        frames.push_back(flame.image - first_image(ImageGroup::BuildingFire1 + flame.ship_action));
    }
    EXPECT_EQ(frames, (std::vector{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}));

    ruin.type = BUILD_HOUSE1;
    step_figures(1);
    EXPECT_FALSE(flame.is_alive());
}

TEST_F(Walkers, APhilosopherWhoseRouteIsCutStillFindsHisPodium) {
    Building& college = build(BUILD_COLLEGE, 40);
    Building& podium = build(BUILD_PODIUM, 60);
    const Figure& philosopher = send_out(college, FIG_PHILOSOPHER, PerformerAction::Inside);
    step_until([&] { return philosopher.x == 50; });
    release_route_slot(philosopher.id());
    step_until([&] { return philosopher.x >= 59; });
    step_until_gone(philosopher);
    EXPECT_GT(podium.show_days, 0);
}

TEST_F(Walkers, AThiefWithNothingToRobTurnsMugger) {
    Building& house = inhabited_house(40);
    spawn_criminal(building_id_of(house), FIG_THIEF);
    step_figures(1);
    EXPECT_EQ(figures[house.agent].type, FIG_MUGGER);
}

TEST_F(Walkers, AThiefTakesAQuarter) {
    Building& den = inhabited_house(40);
    Building& manor = inhabited_house(50);
    manor.type = BUILD_ELITE_HOUSE1;
    manor.sub_type = house_level_of_type(manor.type);
    manor.store[SLOT_WINE] = manor.store[SLOT_WHEAT] = 2000;
    spawn_criminal(building_id_of(den), FIG_THIEF);
    step_until_gone(figures[den.agent]);
    EXPECT_EQ(manor.store[SLOT_WINE], 1500);
    EXPECT_EQ(manor.store[SLOT_WHEAT], 1500);
    EXPECT_EQ(city.thefts, 1);
}

TEST_F(Walkers, AMuggerSparesSomeAndKillsOneInFour) {
    const int mugger = spawn(FIG_MUGGER, {40, kStreet}).id();
    for (const FigureType type : {FIG_NOBLEMAN, FIG_WATCHMAN, FIG_THIEF, FIG_GOD, FIG_PEDDLER}) {
        for (int meeting = 0; meeting < 200; ++meeting) mugger_attack(mugger, spawn(type, {40, kStreet}).id());
        EXPECT_NEAR(city.muggings, type == FIG_PEDDLER ? 50 : 0, type == FIG_PEDDLER ? 20 : 0);
    }
}

TEST_F(Walkers, AVandalWrecksForFiftyTwoTicksAndTurnsToAnotherHouseWhenHisGoes) {
    Building& den = inhabited_house(40);
    Building& first = elite_house(50);
    Building& second = elite_house(60);
    spawn_criminal(building_id_of(den), FIG_VANDAL);
    const Figure& vandal = figures[den.agent];
    step_until([&] { return vandal.action == CriminalAction::Wrecking; });
    const int target = vandal.destination_building;
    Building& other = target == building_id_of(first) ? second : first;
    building_destroy_at_tile(buildings[target].x, buildings[target].y, buildings[target].tile_index);
    step_figures(1);
    EXPECT_EQ(vandal.action, CriminalAction::ToHouse);
    EXPECT_EQ(vandal.destination_building, building_id_of(other));

    step_until([&] { return vandal.action == CriminalAction::Wrecking; });
    EXPECT_EQ(step_until([&] { return !other.in_use(); }), 52);
    EXPECT_EQ(city.vandal_attacks, 1);
    EXPECT_TRUE(vandal.is_free() || !vandal.is_alive());
}

// A mugger over his victim and a vandal at his work swing their clubs at the pace of the animation clock, which runs
// with the screen, not with the ticks; a vandal on his way moves his legs a frame a tick.
TEST_F(Walkers, RuffiansSwingTheirClubsByTheAnimationClock) {
    Figure& victim = spawn(FIG_IMMIGRANT, {41, kStreet});
    victim.start_dying();
    Figure& mugger = spawn(FIG_MUGGER, {40, kStreet}, CriminalAction::OverVictim);
    mugger.action_timer = 20;
    mugger.target = victim.id();
    Figure& vandal = spawn(FIG_VANDAL, {50, kStreet}, CriminalAction::Wrecking);
    vandal.destination_building = building_id_of(elite_house(50));
    vandal.action_timer = 51;
    Figure& prowler = spawn(FIG_VANDAL, {60, kStreet}, CriminalAction::ToHouse);
    prowler.destination_building = vandal.destination_building;
    prowler.set_destination(buildings[vandal.destination_building].road_tile());
    const auto frame = [](const Figure& figure, ImageGroup group) {
        return (figure.image - first_image(group)) / kImagesPerFrame;
    };

    reset_animation_clocks();
    for (int tick = 1; tick <= 3; ++tick) {
        step_figures(1);
        EXPECT_EQ(frame(mugger, ImageGroup::CriminalFight), 0) << "the clock stands";
        EXPECT_EQ(frame(vandal, ImageGroup::CriminalFight), 0);
        EXPECT_EQ(frame(prowler, ImageGroup::CriminalWalk), tick);
    }
    std::uint32_t now = 0;
    for (int tick = 1; tick <= 3; ++tick) {
        step_animation_clocks(now += 1000);
        step_figures(1);
        EXPECT_EQ(frame(mugger, ImageGroup::CriminalFight), tick);
        EXPECT_EQ(frame(vandal, ImageGroup::CriminalFight), tick);
    }
    reset_animation_clocks();
}

TEST_F(Walkers, ContestantsWaitHiddenAndAVisitorWithoutAStadiumGoesAtOnce) {
    scenario.entry_point.set({30, kStreet});
    scenario.exit_point.set({80, kStreet});
    Figure& leaving = spawn(FIG_CONTESTANT, {50, kStreet}, ContestantAction::WaitingToLeave);
    leaving.kind = BUILD_GYMNASIUM;
    leaving.action_timer = 3;
    Figure& visitor = spawn(FIG_CONTESTANT, {30, kStreet}, ContestantAction::WaitingToVisit);
    for (int tick = 0; tick < 3; ++tick) {
        step_figures(1);
        EXPECT_EQ(leaving.ghost, 1);
        EXPECT_EQ(leaving.action, ContestantAction::WaitingToLeave);
    }
    EXPECT_TRUE(visitor.is_free());
    step_figures(1);
    EXPECT_EQ(leaving.action, ContestantAction::Leaving);
    EXPECT_EQ(leaving.ghost, 0);
    const TilePos gate = leaving.destination();
    EXPECT_TRUE(gate == scenario.entry_point.pos() || gate == scenario.exit_point.pos());
    step_until_gone(leaving);

    Building& stadium = build(BUILD_STADIUM, 50);
    Figure& fan = spawn(FIG_CONTESTANT, {30, kStreet}, ContestantAction::WaitingToVisit);
    step_figures(1);
    EXPECT_EQ(fan.action, ContestantAction::Visiting);
    EXPECT_EQ(fan.destination(), stadium.road_tile());
}

TEST_F(Walkers, AFlagStandsOnItsPointAndWavesThroughEightImages) {
    scenario.entry_point.set({35, kStreet});
    Figure& flag = spawn(FIG_MAP_FLAG, {50, kStreet});
    flag.kind = 2;
    std::vector<int> images;
    for (int tick = 0; tick < 32; ++tick) {
        step_figures(1);
        images.push_back(flag.image);
    }
    EXPECT_EQ(flag.tile(), scenario.entry_point.pos());
    EXPECT_EQ(flag.x15, 35 * kSubStepsPerTile + kSubStepsPerTile / 2);
    for (int tick = 0; tick < 16; ++tick) EXPECT_EQ(images[tick], images[tick + 16]);
    EXPECT_EQ(std::set<int>(images.begin(), images.end()).size(), 8u);

    scenario.entry_point.clear();
    step_figures(1);
    EXPECT_EQ(flag.tile(), TilePos{});
}

TEST_F(Walkers, AWaterCarrierNeedsHisHomesWordButANoblemanOnlyItsWalls) {
    Building& fountain = build(BUILD_FOUNTAIN1, 40);
    Building& house = inhabited_house(50);
    house.type = BUILD_ELITE_HOUSE1;
    Figure& carrier = send_out(fountain, FIG_WATERBEARER, RoamerAction::Roaming);
    Figure& nobleman = send_out(house, FIG_NOBLEMAN, RoamerAction::Roaming);
    fountain.agent = house.agent = 0;
    step_figures(1);
    EXPECT_TRUE(carrier.is_free());
    EXPECT_EQ(nobleman.state, FigureState::Alive);
}

TEST_F(Walkers, APlagueCarrierWalksNoFurtherThanHisTimer) {
    Building& house = inhabited_house(40);
    Figure& carrier = send_out(house, FIG_PLAGUE_DUDE, PatrolAction::Roaming);
    carrier.action_timer = 0;
    step_figures(1);
    EXPECT_TRUE(carrier.is_free());
}

TEST_F(Walkers, TwoWoodcuttersDoNotFellOneTree) {
    const int tree = tile_index(45, 50);
    set_tree_tile(45, 50, true);
    grids.regrowth[tree] = kFullyGrown;
    regrowth_state.trees_reachable = 1;
    recompute_land_routes();
    Building& mill = build(BUILD_TIMBER_MILL, 40);
    for (int man = 0; man < 2; ++man) send_out(mill, FIG_WOODCUTTER, GathererAction::Searching);
    step_until([] { return all_of_type(FIG_WOODCUTTER).empty(); });
    EXPECT_EQ(mill.goods, 25);
    EXPECT_EQ(grids.regrowth[tree], 0);
}

TEST_F(Walkers, AStonecutterComesHomeWithOxenAndMarble) {
    for_each_tile(TileRect::square(44, 46, 7), [](int x, int y, int tile) {
        set_regrowing_tile(x, y, true);
        grids.regrowth[tile] = kFullyGrown;
    });
    recompute_land_routes();
    Building& workhouse = build(BUILD_STONECUTTER_WORKHOUSE, 40);
    const Figure& stonecutter = send_out(workhouse, FIG_MINER, GathererAction::Searching);
    step_until([&] { return stonecutter.action == GathererAction::Returning; });
    step_figures(30);
    EXPECT_EQ(all_of_type(FIG_OXCART).size(), 2u);
    step_until_gone(stonecutter);
    EXPECT_EQ(workhouse.goods, 800);
    step_figures(3);
    EXPECT_TRUE(all_of_type(FIG_CART).empty());
}

// A miner who finds another at work by his rock goes back to searching: one of copper has spent his wait already and
// searches on the next tick (here in vain, so he goes); a stonecutter whose quarry tile is taken waits anew.
TEST_F(Walkers, AMinerWhoseRockIsTakenSearchesAgain) {
    struct Case {
        BuildingType home;
        int home_x;
        TilePos colleague;
        int timer_after;
        bool waits_on;
    };
    const TilePos stand{50, kStreet};
    const TilePos rock{50, kStreet - 1};
    for (const Case& c : {Case{BUILD_FOUNDRY, 30, {51, kStreet - 1}, 11, false},
                          Case{BUILD_STONECUTTER_WORKHOUSE, 40, stand, 0, true}}) {
        const int home = building_id_of(build(c.home, c.home_x));
        Figure& colleague = spawn(FIG_MINER, c.colleague, GathererAction::Working);
        colleague.agent_for = home;
        colleague.action_timer = -30000;
        Figure& man = spawn(FIG_MINER, stand, GathererAction::ToResource);
        man.agent_for = home;
        man.set_destination(stand);
        man.resource_x = rock.x;
        man.resource_y = rock.y;
        man.action_timer = 11;  // as his search left it
        step_until([&] { return man.action != GathererAction::ToResource; });
        EXPECT_EQ(man.action, GathererAction::Searching) << c.home;
        EXPECT_EQ(man.action_timer, c.timer_after) << c.home;
        step_figures(1);
        EXPECT_EQ(man.is_alive(), c.waits_on) << c.home;
        for (const Figure* figure : all_of_type(FIG_MINER)) remove_figure(figure->id());
    }
}

// Woodcutters, miners and urchin boats whose move is over face the way they came, in every view: here a stonecutter
// waiting at his full workhouse.
TEST_F(Walkers, AGathererWhoseMoveIsOverFacesTheWayHeCame) {
    Building& workhouse = build(BUILD_STONECUTTER_WORKHOUSE, 40);
    workhouse.goods = 800;
    Figure& man = send_out(workhouse, FIG_MINER, GathererAction::Returning);
    man.direction = MOVE_ARRIVED;
    man.heading = DIR_SE;
    for (const int view : {0, 2, 4, 6}) {
        map_settings.map_orientation = view;
        step_figures(1);
        ASSERT_EQ(man.action, GathererAction::Returning);
        EXPECT_EQ(man.image, first_image(ImageGroup::StonecutterWalk) + man.anim_frame * kImagesPerFrame +
                                 ((DIR_SE - view) & (kImagesPerFrame - 1)))
            << "view " << view;
    }
    map_settings.map_orientation = 0;
}

TEST_F(Walkers, AFishingBoatLandsItsCatchAndSinksWithoutACrew) {
    flood_the_south();
    scenario.fishing_points.set(0, {55, 66});
    Building& wharf = build(BUILD_FISHING_WHARF, 45);
    Figure& boat = launch_boat(wharf, {45, 60}, FishingBoatAction::AtWharf);

    step_until([&] { return boat.action == FishingBoatAction::Fishing; });
    EXPECT_EQ(step_until([&] { return boat.action == FishingBoatAction::Returning; }), 408);
    step_until([&] { return boat.action == FishingBoatAction::Unloading; });
    EXPECT_EQ(step_until([&] { return wharf.goods == 100; }), 205);
    wharf.employees = 0;
    step_until_gone(boat);
}

TEST_F(Walkers, ACurseStopsTheBoatwrightsOfAWharfWhetherOrNotItsBoatIsOut) {
    flood_the_south();
    Building& wharf = build(BUILD_FISHING_WHARF, 45);
    const Figure& boat = launch_boat(wharf, {50, 64}, FishingBoatAction::Fishing);
    wharf.progress = 150;
    walker_pass();
    EXPECT_EQ(wharf.progress, 150) << "no boat is built while one is out";
    walker_ban_days[BUILD_FISHING_WHARF] = 1;
    walker_pass();
    EXPECT_EQ(wharf.progress, 0) << "the curse undoes the work, boat or no boat";

    remove_figure(boat.id());
    wharf.progress = 150;
    walker_pass();
    EXPECT_EQ(wharf.progress, 0);
    walker_ban_days[BUILD_FISHING_WHARF] = 0;
    walker_pass();
    EXPECT_EQ(wharf.progress, 10) << "a fully staffed wharf";
}

TEST_F(Walkers, AFishingBoatFishesTheLongerTheFewerHandsItsWharfHas) {
    flood_the_south();
    Building& wharf = build(BUILD_FISHING_WHARF, 45);
    ASSERT_EQ(wharf.employees, 10);
    // Each worker is a tenth of the staff.
    for (const auto& [workers, ticks] :
         {std::pair{10, 408}, {8, 816}, {7, 1224}, {5, 1224}, {4, 1632}, {2, 2040}, {1, 2040}}) {
        wharf.employees = workers;
        Figure& boat = launch_boat(wharf, {50, 64}, FishingBoatAction::Fishing);
        EXPECT_EQ(step_until([&] { return boat.action != FishingBoatAction::Fishing; }), ticks) << workers;
        EXPECT_EQ(boat.action, FishingBoatAction::Returning);
        remove_figure(boat.id());
    }
}

TEST_F(Walkers, AFishingBoatLiesUpWhileFishIsSwitchedOffAndThenGoesOutAgain) {
    flood_the_south();
    scenario.fishing_points.set(0, {55, 66});
    Building& wharf = build(BUILD_FISHING_WHARF, 45);
    Figure& boat = launch_boat(wharf, {45, 60}, FishingBoatAction::AtWharf);
    step_until([&] { return boat.action == FishingBoatAction::ToFishingPoint; });
    step_figures(2);

    city.production_off[GOOD_FISH] = 1;
    step_figures(1);
    EXPECT_EQ(boat.action, FishingBoatAction::LaidUp);
    step_until([&] { return boat.tile() == boat.origin(); });
    step_figures(100);
    EXPECT_EQ(boat.action, FishingBoatAction::LaidUp) << "it waits as long as fishing is off";
    city.production_off[GOOD_FISH] = 0;
    step_figures(1);
    EXPECT_EQ(boat.action, FishingBoatAction::AtWharf);
    EXPECT_EQ(step_until([&] { return boat.action == FishingBoatAction::ToFishingPoint; }), 51);
}

TEST_F(Walkers, AnUrchinDiverFillsHisQuayNoFurtherThanFull) {
    flood_the_south();
    scenario.urchin_points.set(2, {55, kStreet + 3});
    Building& quay = build(BUILD_URCHIN_COLLECTOR, 45);
    quay.goods = 450;
    Figure& boat = spawn(FIG_URCHIN_COLLECTOR, {48, kStreet + 3});
    boat.agent_for = building_id_of(quay);
    urchin_set_action(boat.id(), UrchinAction::SettingOut, UrchinAction::Surfaced);
    EXPECT_GT(step_until_gone(boat), 600);
    EXPECT_EQ(quay.urchin_point, 3);
    EXPECT_EQ(quay.goods, 500);
}

TEST_F(Walkers, AnUrchinQuayRemembersItsNearestPointOrThatItHasNone) {
    flood_the_south();
    Building& quay = build(BUILD_URCHIN_COLLECTOR, 45);
    const auto set_out = [&]() -> Figure& {
        Figure& boat = spawn(FIG_URCHIN_COLLECTOR, {48, kStreet + 4});
        boat.agent_for = building_id_of(quay);
        urchin_set_action(boat.id(), UrchinAction::SettingOut, UrchinAction::Surfaced);
        return boat;
    };
    scenario.urchin_points.set(0, {50, kStreet - 5});  // on dry land
    EXPECT_EQ(set_out().state, FigureState::Remove);
    EXPECT_EQ(quay.urchin_point, 255);
    scenario.urchin_points.set(1, {52, kStreet + 4});
    EXPECT_EQ(set_out().state, FigureState::Remove) << "the quay does not look again";

    quay.urchin_point = 0;
    scenario.urchin_points.set(3, {44, kStreet + 4});
    const Figure& boat = set_out();
    EXPECT_EQ(quay.urchin_point, 2) << "of two points as far, the first";
    EXPECT_EQ(boat.destination(), (TilePos{52, kStreet + 4}));
    scenario.urchin_points.set(2, {47, kStreet + 4});
    set_out();
    EXPECT_EQ(quay.urchin_point, 2) << "a nearer point is not looked for while one is known";
}

}  // namespace
}  // namespace orvo
