// The caravans and ships of the world cities, which trade a load each way at every turn.

#include "game/economy/trade/traders.h"

#include <algorithm>

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/army/figure_properties.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"

namespace orvo {
namespace {

using enum TraderAction;

constexpr int kArrivalTicks = 20;
constexpr int kTradingTurnTicks = 11;
constexpr int kLongestLost = 99;   // ticks that a caravan waits for a way to open
constexpr int kFollowerSlack = 2;  // tiles; a pack animal further behind hurries
constexpr int kFewestFollowerSteps = 1;
constexpr int kMostFollowerSteps = 3;

constexpr int kLastHeelingTick = 32;
constexpr int kTicksPerHeelingFrame = 3;

// A dock's `work_state`.
enum DockWork : int32_t { DOCK_IDLE, DOCK_SHIP_SELLS, DOCK_SHIP_BUYS };

// The way that a ship lies, by its dock's orientation.
constexpr Slots<int8_t, 3> kMooredDirections{{DIR_E, DIR_S, DIR_W}};

int moored_direction(int orientation) {
    return orientation >= 0 && orientation < kMooredDirections.size() ? kMooredDirections[orientation] : int{DIR_N};
}

// The player hears once that ships cannot reach the dock, until one trades again.
bool blocked_dock_reported;

struct Deals {
    bool bought = false;
    bool sold = false;

    bool any() const { return bought || sold; }
};

Deals trade_one_turn(Figure& trader, int market) {
    const int id = trader.id();
    const int place = trader.trade_city;
    Deals deals;
    if (const int good = trader_can_buy(id, market, place) ? trade_sell_load_to_trader(market, place) : 0) {
        ++world_cities[place].traded[good];
        trade_ledger_count_purchase(id, good);
        ++trader.trade_byte;
        deals.bought = true;
    }
    if (const int good = trader_can_sell(id, market, place) ? trade_buy_load_from_trader(market, place) : 0) {
        ++world_cities[place].traded[good];
        trade_ledger_count_sale(id, good);
        ++trader.amount;
        deals.sold = true;
    }
    return deals;
}

bool turn_is_due(Figure& trader) {
    trader.anim_frame = 0;
    if (++trader.action_timer < kTradingTurnTicks) return false;
    trader.action_timer = 0;
    return true;
}

bool has_settled_in(Figure& trader) {
    trader.anim_frame = 0;
    return ++trader.action_timer > kArrivalTicks;
}

void leave(Figure& trader) {
    if (trader.type == FIG_CARAVAN) {
        set_out(trader, CaravanLeaving, scenario.exit_point.pos());
    } else {
        set_out(trader, ShipLeaving, scenario.river_entry.pos());
    }
}

void head_for_market(Figure& trader, const Destination& market) {
    release_route_slot(trader.id());
    if (!market) return leave(trader);
    trader.destination_building = market.building;
    set_out(trader, ToMarket, market.tile);
}

bool is_open(const Building& post) {
    const Building& employer = post.type == BUILD_DOCK_HOUSE ? buildings[post.parent_part] : post;
    return post.in_use() && employer.employees > 0;
}

void walk_to_post(Figure& caravan) {
    if (walk_and_replan(caravan) != MOVE_LOST) {
        caravan.lost_ticks = 0;
    } else if (++caravan.lost_ticks > kLongestLost) {
        caravan.mark_removed();
        caravan.ghost = 1;
    }
    if (caravan.direction == MOVE_ARRIVED) caravan.action = Trading;
    if (is_open(destination_of(caravan))) return;
    release_route_slot(caravan.id());
    caravan.action = Waiting;
    caravan.action_timer = kArrivalTicks;
}

void keep_mooring_record(const Figure& ship) {
    Building& dock = destination_of(ship);
    if (dock.boat_slot != ship.id()) return;
    if (find_open_water_next_to_footprint(dock.x, dock.y, dock.size) != ship.destination()) dock.boat_slot = 0;
}

void report_blocked_dock() {
    if (blocked_dock_reported) return;
    blocked_dock_reported = true;
    const MessageContext context =
        phrase_context(PHRASE_unnavigable_title, PHRASE_unnavigable_initial_announcement, PHRASE_unnavigable_no_reason);
    post_city_message(MESSAGE_GENERAL, 0, 0, &context);
}

void sail_to_dock(Figure& ship) {
    if (walk_or_vanish(ship)) ship.action = Trading;
    if (ship.direction == MOVE_LOST) report_blocked_dock();
    if (!destination_of(ship).in_use()) begin_action(ship, Waiting);
}

void trade_at_dock(Figure& ship) {
    Building& dock = destination_of(ship);
    ship.direction = static_cast<int8_t>(moored_direction(dock.orientation));
    blocked_dock_reported = false;
    if (!turn_is_due(ship)) return;

    const Deals deals = trade_one_turn(ship, dock.next_part);
    if (!deals.any()) {
        dock.work_state = DOCK_IDLE;
        leave(ship);
    } else if (dock.work_state == DOCK_IDLE) {
        dock.work_state = deals.bought ? DOCK_SHIP_BUYS : DOCK_SHIP_SELLS;
        dock.work_timer = 0;
    }
}

int ship_image(const Figure& ship) {
    if (ship.action == Trading) return directed_image(ImageGroup::TradeShipMoored, 0, figure_view_direction(ship));
    if (!ship.is_dying()) return sailing_image(ship, ImageGroup::TradeShipSail);
    return ship.action_timer > kLastHeelingTick
               ? held_frame_image(ImageGroup::ShipSplash, ship.action_timer - kLastHeelingTick - 1)
               : held_frame_image(ImageGroup::TradeShipSink, ship.action_timer / kTicksPerHeelingFrame);
}

void begin_trader_tick(Figure& trader) {
    trader.ghost = trader.extra_image = 0;
    advance_anim_frame(trader);
}

}  // namespace

void caravan_action() {
    Figure& caravan = acting_figure();
    begin_trader_tick(caravan);
    caravan.route_mode = ROUTE_PREFER_ROADS;
    switch (caravan.action.as<TraderAction>()) {
        case Waiting:
            caravan.ghost = !has_settled_in(caravan);
            if (!caravan.ghost) head_for_market(caravan, find_caravan_trading_post(current_figure, caravan.trade_city));
            break;
        case ToMarket: walk_to_post(caravan); break;
        case Trading:
            if (turn_is_due(caravan) && !trade_one_turn(caravan, caravan.destination_building).any()) leave(caravan);
            break;
        case CaravanLeaving:
            if (walk_or_vanish(caravan)) caravan.mark_removed();
            break;
        default: die_fight_or_start(caravan, Waiting);
    }
    show_walker(caravan, Fall::Slow);
}

void forget_blocked_dock_report() { blocked_dock_reported = false; }

int caravan_of_follower(int id) {
    int ahead = figures[id].leader;
    if (figures[ahead].type == FIG_VAN_FOLLOWER) ahead = figures[ahead].leader;
    return figures[ahead].type == FIG_CARAVAN ? ahead : 0;
}

void van_follower_action() {
    Figure& follower = acting_figure();
    const Figure& ahead = figures[follower.leader];
    const Figure& caravan = figures[caravan_of_follower(current_figure)];
    const int pacemaker = caravan.is_alive() ? caravan.id() : ahead.is_alive() ? ahead.id() : current_figure;
    const int batch =
        std::clamp(speed_class_batch(pacemaker, figure_speed(pacemaker)), kFewestFollowerSteps, kMostFollowerSteps);
    const bool lags = tile_distance(follower.tile(), ahead.tile()) > kFollowerSlack;

    begin_trader_tick(follower);
    follower.route_mode = ROUTE_PREFER_ROADS;
    if (!follower.leader || !ahead.is_alive() || ahead.is_dying() ||
        (ahead.type != FIG_CARAVAN && ahead.type != FIG_VAN_FOLLOWER)) {
        follower.mark_removed();
        follower.image = held_frame_image(ImageGroup::PackDonkeyDie, follower.action_timer / 2);
        return;
    }
    figure_follow_leader(current_figure, follower.leader, batch + lags);
    if (caravan.action == Trading) follower.anim_frame = 0;
    follower.image = walking_image(follower, ImageGroup::PackDonkeyWalk);
}

void trade_ship_action() {
    Figure& ship = acting_figure();
    keep_mooring_record(ship);
    begin_trader_tick(ship);
    ship.water_mode = WATER_MODE_SHIP;
    switch (ship.action.as<TraderAction>()) {
        case Waiting:
            if (has_settled_in(ship)) head_for_market(ship, find_trade_dock(current_figure, ship.trade_city));
            break;
        case ToMarket: sail_to_dock(ship); break;
        case Trading: trade_at_dock(ship); break;
        case ShipLeaving:
            if (walk_or_vanish(ship)) {
                ship.action = Waiting;
                ship.mark_removed();
            }
            break;
        default: die_fight_or_start(ship, Waiting);
    }
    ship.image = ship_image(ship);
}

}  // namespace orvo
