// An agora's buyer shops at storage buildings, and a porter joins her file for every load that she buys.

#include "game/figures/carriers/buyers.h"

#include <algorithm>
#include <array>

#include "game/economy/agora/sources.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/gods/god.h"
#include "game/myth/monuments/monument.h"

namespace orvo {
namespace {

constexpr int kBuyerRoamLimit = 4800;
constexpr int kMaxSources = 3;
constexpr int kMaxFileLinks = 8;
constexpr int kSourceYardSide = 3;
constexpr int kGiftAmount = 400;

// Stocks in units, purchases in loads.
constexpr int kFoodStockWanted = 1000;
constexpr int kFoodPerTrip = 800;
constexpr int kMaxFoodLoads = 8;
constexpr int kGoodsStockWanted = 400;
constexpr int kGoodsStockWorthADetour = 800;
constexpr int kMaxGoodsLoads = 4;

struct Visit {
    Figure& buyer;
    int agora;
    int source;
};

// A part of a load counts as one.
int loads_in_stock(int amount, int most) { return amount <= 0 ? 0 : std::clamp(amount / kUnitsPerLoad, 1, most); }
int loads_to_buy(int need, int on_offer) { return std::clamp(need / kUnitsPerLoad + 1, 0, on_offer); }

int create_porter(const Figure& buyer, int item, int leader) {
    const int id = create_figure(kPlayerRuler, FIG_VENDOR_ASSISTANT, buyer.x, buyer.y, DIR_N, true);
    if (id == 0) return 0;
    Figure& porter = figures[id];
    porter.agent_for = buyer.agent_for;
    porter.cart_byte1 = item;
    porter.leader = leader;
    return id;
}

// Food porters stop at the first that cannot be created. For other goods a porter that cannot be created is
// skipped: its load is lost, and the next one walks without a leader. The result is the number of porters created.
enum class OnFailure { Stop, Skip };

int spawn_porters(const Figure& buyer, int item, int loads, OnFailure on_failure) {
    int last = buyer.id();
    int created = 0;
    for (int count = 0; count < loads; ++count) {
        last = create_porter(buyer, item, last);
        if (last != 0) {
            ++created;
        } else if (on_failure == OnFailure::Stop) {
            break;
        }
    }
    return created;
}

void vendor_buy_food(const Visit& visit, int item, int32_t& bought) {
    if (bought >= kFoodPerTrip) return;
    const GoodType good = good_of_stock_slot(item);
    const Building& source = buildings[visit.source];
    const bool granary = source.type == BUILD_GRANARY;
    const int stock = granary ? source.stock[good] : storage_amount_of_good(visit.source, good);
    const int need = kFoodStockWanted - bought - building_food_stock_total(visit.agora);
    const int loads = loads_to_buy(need, loads_in_stock(stock, kMaxFoodLoads));
    if (loads == 0) return;

    (granary ? granary_take_food : storage_take_good)(visit.source, good, loads * kUnitsPerLoad);
    spawn_porters(visit.buyer, item, loads, OnFailure::Stop);
    bought += loads * kUnitsPerLoad;
}

void vendor_buy_goods(const Visit& visit, int item, int32_t& bought) {
    const GoodType good = good_of_stock_slot(item);
    const bool horses = good == GOOD_HORSES;
    const int need = kGoodsStockWanted - buildings[visit.agora].stock[item] - bought;
    if (need <= 0) return;
    const int stock = horses ? building_count_stocked_goods(visit.source) * kUnitsPerLoad
                             : storage_amount_of_good(visit.source, good);
    const int loads = loads_to_buy(need, loads_in_stock(stock, kMaxGoodsLoads));
    if (loads == 0) return;

    if (!horses) storage_take_good(visit.source, good, loads * kUnitsPerLoad);
    const int porters = spawn_porters(visit.buyer, item, loads, OnFailure::Skip);
    for (int horse = 0; horses && horse < porters; ++horse) take_horse_from_building(visit.source);
    bought += loads * kUnitsPerLoad;
}

void turn_home(Figure& buyer) { change_course(buyer, BuyerAction::GoingHome, buyer.origin()); }

bool vendor_carries_goods(const Figure& buyer) {
    const auto& amounts = buyer.shopping.amounts;
    return std::any_of(amounts.begin(), amounts.end(), [](int amount) { return amount != 0; });
}

void vendor_go_home_or_remove(Figure& buyer) {
    if (vendor_carries_goods(buyer)) {
        turn_home(buyer);
    } else {
        buyer.mark_removed();
    }
}

void head_for_source(Figure& buyer, int source_id) {
    const Building& source = buildings[source_id];
    auto road = find_road_next_to_footprint(source.x, source.y, source.size);
    if (!road) road = find_road_next_to_footprint(source.x, source.y, kSourceYardSide);
    buyer.destination_building = source_id;
    buyer.direction = DIR_N;
    if (!road) return turn_home(buyer);
    change_course(buyer, BuyerAction::ToSource, *road);
}

// What each slot of the list still lacks, in units; 0 for an empty slot.
using Needs = std::array<int, BuyerList::kLength>;

// The slot with the most loads wanted (the first on ties), or -1 when none wants a whole load.
int vendor_pick_neediest_item(const Needs& needs) {
    int neediest = -1;
    int most_loads = 0;
    for (int entry = 0; entry < BuyerList::kLength; ++entry) {
        const int loads = needs[entry] / kUnitsPerLoad;
        if (loads > most_loads) {
            neediest = entry;
            most_loads = loads;
        }
    }
    return neediest;
}

// Heads for the source of the neediest item that can be had somewhere; home when there is none.
void vendor_next_source(const Visit& visit, int most_sources, Needs needs) {
    if (visit.buyer.sources_visited < most_sources) {
        const SourcesBySlot sources = agora_collect_sources(visit.source);
        for (int entry = vendor_pick_neediest_item(needs); entry >= 0; entry = vendor_pick_neediest_item(needs)) {
            const int source = sources[visit.buyer.shopping.items[entry]];
            if (source > 0) return head_for_source(visit.buyer, source);
            needs[entry] = 0;
        }
    }
    vendor_go_home_or_remove(visit.buyer);
}

int goods_need(const Visit& visit, int entry) {
    const BuyerList& list = visit.buyer.shopping;
    return kGoodsStockWorthADetour - buildings[visit.agora].stock[list.items[entry]] - list.amounts[entry];
}

void vendor_next_goods_source(const Visit& visit) {
    Needs needs{};
    for (int entry = 0; entry < BuyerList::kLength; ++entry) {
        if (good_of_stock_slot(visit.buyer.shopping.items[entry]) != GOOD_NONE) needs[entry] = goods_need(visit, entry);
    }
    vendor_next_source(visit, kMaxSources, needs);
}

// Food is fetched from a single source: the visit has been counted by now, so this always turns home.
void vendor_next_food_source(const Visit& visit) {
    constexpr int kMaxFoodSources = 1;
    const BuyerList& list = visit.buyer.shopping;
    Needs needs{};
    for (int entry = 0; entry < BuyerList::kLength; ++entry) {
        const GoodType good = good_of_stock_slot(list.items[entry]);
        if (is_food_good(good)) {
            needs[entry] = kFoodStockWanted - building_food_stock_total(visit.agora) - list.amounts[entry];
        } else if (good != GOOD_NONE) {
            needs[entry] = goods_need(visit, entry);
        }
    }
    vendor_next_source(visit, kMaxFoodSources, needs);
}

bool has_work(const Figure& buyer) {
    const Building& stall = home_of(buyer);
    return stall.in_use() && (stall.second_agent == buyer.id() || stall.second_buyer == buyer.id());
}

bool carries_gift(const Figure& porter) { return is_monument_type(home_of(porter).type); }

void hand_in_load(Figure& porter) {
    porter.mark_removed();
    if (carries_gift(porter)) {
        const auto store = destination_of(porter).type == BUILD_GRANARY ? granary_store_food : storage_store_good;
        store(porter.destination_building, porter.cart_byte1, kGiftAmount);
    } else if (const int agora = agora_of_part(porter.agent_for)) {
        buildings[agora].stock[porter.cart_byte1] += kUnitsPerLoad;
    }
}

// A porter hands in his load when the figure ahead has gone in, and loses it when that figure is killed.
void step_porter(Figure& porter) {
    const Figure& leader = figures[porter.leader];
    if (porter.leader <= 0 || !leader.is_alive()) return hand_in_load(porter);
    if (leader.type == FIG_GOD && !god_figure_busy(leader.kind)) return hand_in_load(porter);

    const bool leads_files =
        leader.type == FIG_AGORAVENDOR || leader.type == FIG_VENDOR_ASSISTANT || leader.type == FIG_GOD;
    if (leader.is_dying() || !leads_files) {
        if (porter.flags & FIGURE_GIFT_PORTER) return hand_in_load(porter);
        porter.mark_removed();
    }
    const int id = porter.id();
    figure_follow_leader(id, porter.leader, speed_class_batch(id, figure_speed(id)));
}

}  // namespace

void vendor_buy_at_source(int buyer_id, int agora_id, int source_id) {
    Figure& buyer = figures[buyer_id];
    BuyerList& list = buyer.shopping;
    const Visit visit{buyer, agora_id, source_id};
    bool food_seen = false;
    bool horses_seen = false;
    for (int entry = 0; entry < BuyerList::kLength; ++entry) {
        const int item = list.items[entry];
        const GoodType good = good_of_stock_slot(item);
        food_seen |= is_food_good(good);
        horses_seen |= good == GOOD_HORSES;
        if (good == GOOD_NONE || city.goods_held[good]) continue;
        if (is_food_good(good)) {
            vendor_buy_food(visit, item, list.amounts[0]);
        } else {
            vendor_buy_goods(visit, item, list.amounts[entry]);
        }
    }
    list.visited[buyer.sources_visited++] = source_id;

    if (food_seen) {
        vendor_next_food_source(visit);
    } else if (horses_seen) {
        vendor_go_home_or_remove(buyer);
    } else {
        vendor_next_goods_source(visit);
    }
}

bool take_horse_from_building(int building_id) {
    Building& ranch = buildings[building_id];
    for (int slot = 0; slot < kHorseSlots; ++slot) {
        Figure& horse = figures[ranch.stock[slot]];
        if (horse.type != FIG_HORSE || !horse.is_alive()) continue;
        horse.mark_removed();
        ranch.stock[slot] = 0;
        if (ranch.stocked_goods_count > 0) --ranch.stocked_goods_count;
        return true;
    }
    return false;
}

int porter_chain_buyer(int id) {
    for (int links = 0; links < kMaxFileLinks; ++links) {
        id = figures[id].leader;
        if (figures[id].type == FIG_AGORAVENDOR) return id;
    }
    return 0;
}

void figure_action_agora_vendor() {
    Figure& buyer = acting_figure();
    buyer.route_mode = ROUTE_ROADS;
    buyer.draw_offset_on = 0;
    buyer.roam_limit = kBuyerRoamLimit;
    const AgoraStallKind* stall = agora_stall_kind(home_of(buyer).type);
    if (stall == nullptr || !has_work(buyer)) return buyer.mark_removed();

    advance_anim_frame(buyer);
    switch (buyer.action.as<BuyerAction>()) {
        case BuyerAction::ToSource:
            switch (walk(buyer)) {
                case MOVE_ARRIVED:
                    vendor_buy_at_source(current_figure, agora_of_part(buyer.agent_for), buyer.destination_building);
                    break;
                case MOVE_REPLAN:
                case MOVE_LOST: turn_home(buyer); break;
                default: break;
            }
            break;
        case BuyerAction::GoingHome:
            if (walk_or_vanish(buyer)) buyer.mark_removed();
            break;
        default:
            if (!step_dying_or_fighting(buyer)) turn_home(buyer);
    }
    show_walker(buyer, stall->vendor_images, stall->vendor_images + 1, Fall::Slow);
}

void figure_action_vendor_assistant() {
    Figure& porter = acting_figure();
    porter.ghost = 0;
    porter.route_mode = ROUTE_ROADS;
    porter.extra_image = 0;
    advance_anim_frame(porter);
    if (!step_dying_or_fighting(porter)) step_porter(porter);

    if (figures[porter.leader].ghost || porter.direction >= MOVE_ARRIVED) porter.ghost = 1;
    const bool is_horse = porter.cart_byte1 == SLOT_HORSES;  // led by the halter
    const ImageGroup walking = is_horse ? ImageGroup::HorseWalk : ImageGroup::PorterWalk;
    show_walker(porter, walking, walking + 1, Fall::Slow);
}

}  // namespace orvo
