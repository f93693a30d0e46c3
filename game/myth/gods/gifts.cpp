#include "game/myth/gods/gifts.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/people/population.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/ring_search.h"
#include "game/figures/trades/trade_actions.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/monuments/layout.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

constexpr int kPorterLoad = 400;
constexpr int kCureSentiment = 50;
constexpr int kPeopleOfAFilling = 4;

// A place in a sanctuary, from its origin: where someone stands, and the tile that is faced.
struct WorkSpot {
    TilePos stand;
    TilePos face;
};

constexpr WorkSpot kApolloSpot{{1, 6}, {1, 4}};
constexpr WorkSpot kAphroditeSpot{{1, 9}, {1, 8}};
constexpr WorkSpot kAthenaSpot{{0, 12}, {-1, 11}};
constexpr WorkSpot kPlantingSpots[] = {{{-4, 12}, {-4, 11}}, {{-3, 12}, {-3, 11}}, {{-2, 12}, {-2, 11}},
                                       {{-1, 12}, {-1, 11}}, {{4, 12}, {4, 11}},   {{5, 12}, {5, 11}},
                                       {{6, 12}, {6, 11}},   {{7, 12}, {7, 11}}};
constexpr TilePos kVein{8, 17};
constexpr WorkSpot kHadesSpot{{9, 18}, kVein};
constexpr WorkSpot kDiggingSpots[] = {{{8, 15}, kVein}, {{9, 15}, kVein}, {{9, 16}, kVein}, {{6, 17}, kVein},
                                      {{9, 17}, kVein}, {{6, 18}, kVein}, {{7, 18}, kVein}, {{8, 18}, kVein}};

bool is_working_storage(const Building& storage) {
    return storage.road_adjacent && storage.entry_distance > 0 && storage.employees > 0;
}

int limit_for(const Building& storage, int good) {
    const StorageRecord& orders = storage_of(storage);
    return order_takes_goods(orders.order_state[good]) ? orders.limit[good] : 0;
}

struct BayRoom {
    int empty_bays = 0;
    int in_used_bays = 0;  // units
};

BayRoom bay_room(const Building& storehouse, int good) {
    BayRoom room;
    for_each_part(storehouse.next_part, [&](const Building& bay) {
        if (bay.goods <= 0) {
            ++room.empty_bays;
        } else if (bay.sub_type == good) {
            room.in_used_bays += kBayCapacity - bay.goods;
        }
    });
    return room;
}

int room_offered(const Building& storage, int good) {
    if (storage.type == BUILD_STOREHOUSE) {
        const BayRoom room = bay_room(storage, good);
        return std::min(room.empty_bays * kBayCapacity + room.in_used_bays, limit_for(storage, good));
    }
    if (storage.type != BUILD_GRANARY || !is_food_good(good)) return 0;
    return std::min<int>(limit_for(storage, good) - storage.stock[good], storage.stock[kGranaryFreeSpaceSlot]);
}

// The empty bays are dealt out to the two goods in turn. The result is the room for each.
std::array<int, 2> room_for_two(const Building& storehouse, std::array<int, 2> goods, std::array<int, 2> wanted) {
    std::array<int, 2> room{};
    std::array<int, 2> limit{};
    for (const int i : {0, 1}) {
        room[i] = bay_room(storehouse, goods[i]).in_used_bays;
        limit[i] = limit_for(storehouse, goods[i]);
    }
    int empty_bays = bay_room(storehouse, GOOD_NONE).empty_bays;
    for (bool dealt = true; dealt;) {
        dealt = false;
        for (const int i : {0, 1}) {
            if (empty_bays == 0 || room[i] >= wanted[i] || room[i] + kBayCapacity >= limit[i]) continue;
            room[i] += kBayCapacity;
            --empty_bays;
            dealt = true;
        }
    }
    return {std::min({room[0], wanted[0], limit[0]}), std::min({room[1], wanted[1], limit[1]})};
}

// Adds a servant of the god to the file whose last figure is `leader`. Null when no figure is to be had.
Figure* add_to_file(const Figure& god, int& leader, FigureType type, TilePos tile) {
    const int id = create_figure(kPlayerRuler, type, tile.x, tile.y, DIR_N, true);
    if (!id) return nullptr;
    Figure& servant = figures[id];
    servant.leader = leader;
    servant.agent_for = god_sanctuary_building(god.kind);
    leader = id;
    return &servant;
}

void make_porter(Figure& porter) {
    if (porter.type == FIG_HUNTER) {
        porter.action = HUNTER_GIFT_BUTCHERING;
    } else if (porter.type == FIG_MONSTER) {
        porter.kind = MONSTER_SATYR;
        porter.flags |= MonsterFlag::Companion;
        behaviour_set_action(monster_behaviour, porter.id(), MonsterAction::Deliver, 0);
    } else {
        porter.flags |= GodFlag::GiftPorter;
    }
}

// Gives whichever of the goods the city has most room for. False when it has room for none.
bool send_gift(Figure& god, std::initializer_list<GoodType> goods, int size, FigureType porter_type, int next_action) {
    StorageRoom best;
    int best_good = GOOD_NONE;
    for (const GoodType good : goods) {
        const StorageRoom offer =
            city_goods_list.contains(good) ? god_best_storage(good, is_food_good(good)) : StorageRoom{};
        if (offer.room <= best.room) continue;
        best = offer;
        best_good = good;
    }
    if (!best.building) {
        god.action = GodAction::Return;
        return false;
    }

    const int amount = std::min(best.room, size);
    gods[god.kind].gift_left_1 = size - amount;
    gods[god.kind].gift_left_2 = 0;
    if (god.kind != GOD_ARTEMIS) play_god_figure_sound(god.id(), FigureSound::Sanctify);

    TilePos start = god.tile();
    if (porter_type == FIG_VENDOR_ASSISTANT) start = find_nearest_road_tile(start).value_or(start);
    int leader = god.id();
    for (int carried = 0; carried < amount; carried += kPorterLoad) {
        Figure* porter = add_to_file(god, leader, porter_type, start);
        if (!porter) continue;
        porter->cart_byte1 = best_good;
        porter->destination_building = best.building;
        make_porter(*porter);
    }
    god.action = next_action;
    god.destination_building = best.building;
    head_for(god, buildings[best.building].road_tile());
    return true;
}

void send_to_spot(Figure& figure, int god, WorkSpot spot, ActionByte action) {
    const MonumentSite site = monument_site(god_sanctuary_building(god));
    head_for(figure, site.point(spot.stand));
    set_target_tile(figure, site.point(spot.face));
    figure.roam_distance = 0;
    figure.action = action;
}

void start_crew(Figure& god, FigureType type, std::span<const WorkSpot> spots, ActionByte action) {
    play_god_figure_sound(god.id(), FigureSound::Sanctify);
    int leader = god.id();
    for (const WorkSpot spot : spots) {
        if (Figure* worker = add_to_file(god, leader, type, god.tile())) send_to_spot(*worker, god.kind, spot, action);
    }
}

bool none_in_actions(FigureType type, ActionByte first, ActionByte second) {
    return std::none_of(figures.begin(), figures.end(), [=](const Figure& figure) {
        return figure.is_alive() && figure.type == type && figure.action.is_any(first, second);
    });
}

// Stores the amount as each of the goods in turn that the city knows, until it is all in.
// In the order of the city's goods list; gives back what found no room.
int store_as_any_of(std::initializer_list<GoodType> goods, int amount) {
    for (const GoodType good : city_goods_list) {
        const bool fits = std::find(goods.begin(), goods.end(), good) != goods.end();
        if (fits && amount > 0) amount -= city_store_good(good, amount);
    }
    return amount;
}

void store(int good, int amount) {
    if (amount > 0) city_store_good(good, amount);
}

}  // namespace

StorageRoom god_best_storage(int good, bool granaries_only) {
    StorageRoom best;
    for_each_building([&](const Building& storage) {
        if (!is_working_storage(storage) || (granaries_only && storage.type != BUILD_GRANARY)) return;
        const int room = room_offered(storage, good);
        if (room > best.room) best = {building_id_of(storage), room};
    });
    return best;
}

StorehouseForTwo god_best_storehouse_for_two(int good_a, int want_a, int good_b, int want_b) {
    StorehouseForTwo best;
    for_each_building_of_type(BUILD_STOREHOUSE, [&](const Building& storehouse) {
        if (!is_working_storage(storehouse)) return;
        const auto [room_a, room_b] = room_for_two(storehouse, {good_a, good_b}, {want_a, want_b});
        if (room_a + room_b > best.room_a + best.room_b) best = {building_id_of(storehouse), room_a, room_b};
    });
    return best;
}

void god_gift_poseidon(Figure& god) {
    send_gift(god, {GOOD_URCHIN, GOOD_FISH}, kFoodGift, FIG_VENDOR_ASSISTANT, GodAction::PoseidonDeliver);
}

void god_gift_demeter(Figure& god) {
    send_gift(god, {GOOD_WHEAT, GOOD_CARROTS, GOOD_ONIONS}, kFoodGift, FIG_VENDOR_ASSISTANT, GodAction::DemeterDeliver);
}

void god_gift_artemis(Figure& god) {
    if (send_gift(god, {GOOD_GAME}, kGameGift, FIG_HUNTER, GodAction::ArtemisWait)) god.action_timer = god.company = 0;
}

void god_gift_dionysus(Figure& god) { send_gift(god, {GOOD_WINE}, kWineGift, FIG_MONSTER, GodAction::DionysusDeliver); }

void god_start_planting(Figure& god) {
    god.action = GodAction::Return;
    if (!god_sanctuary_building(GOD_ATHENA)) return;
    start_crew(god, FIG_GROWER, kPlantingSpots, ProcessionAction::ToPlace);
    send_to_spot(god, GOD_ATHENA, kAthenaSpot, GodAction::AthenaWalk);
}

void god_start_digging(Figure& god) {
    god.action = GodAction::Return;
    if (!god_sanctuary_building(GOD_HADES)) return;
    start_crew(god, FIG_MINER, kDiggingSpots, GathererAction::EscortToPost);
    send_to_spot(god, GOD_HADES, kHadesSpot, GodAction::HadesWalk);
}

bool growers_done() { return none_in_actions(FIG_GROWER, ProcessionAction::ToPlace, ProcessionAction::Waiting); }
bool miners_done() { return none_in_actions(FIG_MINER, GathererAction::EscortToPost, GathererAction::EscortWorking); }

void god_start_rite(Figure& god) {
    send_to_spot(god, god.kind, god.kind == GOD_APOLLO ? kApolloSpot : kAphroditeSpot, GodAction::WalkToRite);
}

void god_plague_cure() {
    for_each_house([](Building& house) {
        house.plague = 0;
        house.plague_counters.fill(0);
    });
    for (Figure& figure : all_figures()) {
        if (figure.is_alive() && figure.type == FIG_PLAGUE_DUDE) figure.mark_removed();
    }
    city.sentiment = std::min(city.sentiment + kCureSentiment, 100);
}

void god_fill_houses() {
    for_each_house([](const Building& house) {
        if (house.pop == 0) house_set_type(building_id_of(house), BUILD_HOUSE1);
        house_take_in_people(building_id_of(house), kPeopleOfAFilling);
    });
    city.population = city_population_count();
}

void god_deliver_pending_gift(int god) {
    GodState& state = gods[god];
    if (!state.gift_pending) return;
    switch (god) {
        case GOD_POSEIDON:  // urchins first, and the rest as fish
            store_as_any_of({GOOD_FISH}, store_as_any_of({GOOD_URCHIN}, state.gift_left_1));
            break;
        case GOD_DEMETER: store_as_any_of({GOOD_WHEAT, GOOD_CARROTS, GOOD_ONIONS}, state.gift_left_1); break;
        case GOD_ARTEMIS: store(GOOD_GAME, state.gift_left_1); break;
        case GOD_DIONYSUS: store(GOOD_WINE, state.gift_left_1); break;
        case GOD_ATHENA:
            store(GOOD_OIL, state.gift_left_1);
            store(GOOD_OLIVES, state.gift_left_2);
            break;
    }
    state.gift_left_1 = state.gift_left_2 = 0;
    state.gift_pending = 0;
}

}  // namespace orvo
