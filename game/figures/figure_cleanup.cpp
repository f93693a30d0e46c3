#include "game/figures/figure_cleanup.h"

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/economy/farms/growers.h"
#include "game/economy/people/housing.h"
#include "game/economy/people/population.h"
#include "game/figures/animals/herding.h"
#include "game/figures/carriers/buyers.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/walker_steps.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company.h"
#include "game/myth/army/recruits.h"
#include "game/myth/gods/sanctuary.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/world/world_city.h"

namespace orvo {
namespace {

// The townspeople who die with a figure.
constexpr int kPeoplePerRabble = 6;
constexpr int kPeoplePerBallista = 15;
constexpr int kPeoplePerTrireme = 150;

constexpr int kFrontRankSize = kCompanySize / 2;
constexpr int kUrchinScareRange = 10;  // a diver killed this near his quay keeps the next one at home for a while

template <class Count>
void count_down(Count& count) {
    if (count > 0) --count;
}

bool forget(int16_t& slot, int id) {
    if (slot != id) return false;
    slot = 0;
    return true;
}

void lose_common_people(int people) { population_remove(houses_remove_people(people, false)); }

void close_ranks(Company& company, int gap) {
    for (int slot = kFrontRankSize; slot < kCompanySize; ++slot) {
        const int member = company.members[slot];
        if (member <= 0 || figures[member].state == FigureState::Remove) continue;
        company.members[gap] = member;
        company.members[slot] = 0;
        figures[member].company_slot = gap;
        return;
    }
}

void lose_noble(const Figure& soldier) {
    Building& house = buildings[find_recruit_house(soldier.id())];
    if (!house.is_house) return;
    if (soldier.type == FIG_HORSEMAN) count_down(house.store[SLOT_HORSES]);
    count_down(house.store[SLOT_ARMOUR]);
    count_down(house.pop);
    population_remove(1);
}

void settle_fallen_soldier(Figure& soldier) {
    Company& company = companies[soldier.company];
    company.members[soldier.company_slot] = 0;
    if (soldier.company_slot < kFrontRankSize) close_ranks(company, soldier.company_slot);
    soldier.company_slot = 0;

    if (company.arriving_army) return;
    if (soldier.type == FIG_RABBLE) {
        lose_common_people(kPeoplePerRabble);
    } else {
        lose_noble(soldier);
    }
}

void leave_world_city(const Figure& trader) {
    WorldCity& place = world_cities[trader.trade_city];
    place.trader_busy = 0;
    for (int16_t& slot : place.traders) {
        if (forget(slot, trader.id())) return;
    }
}

void leave_ranch(const Figure& horse, Building& ranch) {
    count_down(ranch.figures_out);
    for (int slot = 0; slot < kHorseSlots; ++slot) forget(ranch.stock[slot], horse.id());
}

void leave_urchin_quay(const Figure& diver, Building& quay) {
    count_down(quay.figures_out);
    if (!diver.is_defeated() || tile_distance(diver.tile(), quay.pos()) > kUrchinScareRange) return;
    quay.kind_flags |= kUrchinCollectorDelayed;
    quay.kind_timer = 0;
}

void leave_tower(Building& tower) {
    tower.boat_slot = 0;
    if (is_invasion_under_way() && city.towers_manned && !tower.in_use()) lose_common_people(kPeoplePerBallista);
}

void leave_walker_slot(const Figure& figure, Building& home) {
    const int id = figure.id();
    if (home.type == BUILD_TRADING_POST || home.type == BUILD_DOCK_HOUSE) {
        for (int16_t& slot : home.trade_walkers) forget(slot, id);
    } else if (!forget(home.agent, id) && !forget(home.second_boat_slot, id)) {
        forget(home.second_agent, id);
    }
    if (!is_carrier_type(figure.type)) return;
    if (home.type == BUILD_STONECUTTER_WORKHOUSE) count_down(home.show_days);
    if (figure.amount != 0) release_delivery_reservation(figure);
}

// What the figure's home must forget.
void leave_home(const Figure& figure, Building& home) {
    switch (figure.type) {
        case FIG_GROWER:
        case FIG_COMPETITOR:
        case FIG_PHILOSOPHER:
        case FIG_ATHLETE:
        case FIG_ACTOR:
        case FIG_SHEARER:
        case FIG_MILKER:
        case FIG_HUNTER:
        case FIG_WOODCUTTER:
        case FIG_MINER: count_down(home.figures_out); break;
        case FIG_URCHIN_COLLECTOR: leave_urchin_quay(figure, home); break;
        case FIG_AGORAVENDOR: home.second_agent = 0; break;
        case FIG_HORSE: leave_ranch(figure, home); break;
        case FIG_BALLISTA: leave_tower(home); break;

        // No building has a slot for these, or their own step below sees to it.
        case FIG_AMBIENT:
        case FIG_FIRE:
        case FIG_RABBLE:
        case FIG_HOPLITE:
        case FIG_HORSEMAN:
        case FIG_STANDARD:
        case FIG_CARAVAN:
        case FIG_TRADESHIP:
        case FIG_VAN_FOLLOWER:
        case FIG_NOBLEMAN:
        case FIG_PLAYER_MISSILE:
        case FIG_VENDOR_ASSISTANT:
        case FIG_SHEEP:
        case FIG_BOAR:
        case FIG_ENEMY_MISSILE:
        case FIG_WOLF:
        case FIG_ENEMY_TRANSPORT:
        case FIG_ENEMY_WARSHIP:
        case FIG_PRIEST:
        case FIG_PLAGUE_DUDE:
        case FIG_HERO: break;

        default: leave_walker_slot(figure, home); break;
    }
}

}  // namespace

void clear_references_to_figure(Figure& figure) {
    const int id = figure.id();
    switch (figure.type) {
        case FIG_GROWER: orchard_forget_grower(id); break;
        case FIG_SHEARER:
        case FIG_MILKER: herder_forget(id); break;
        case FIG_RABBLE:
        case FIG_HOPLITE:
        case FIG_HORSEMAN:
            if (figure.is_defeated()) settle_fallen_soldier(figure);
            break;
        case FIG_CARAVAN:
        case FIG_TRADESHIP:
        case FIG_VAN_FOLLOWER: leave_world_city(figure); break;
        case FIG_TRIREME:
            if (is_invasion_under_way()) lose_common_people(kPeoplePerTrireme);
            break;
        case FIG_ENEMY_TRANSPORT:
            if (const int carried_company = figure.effect_byte) companies[carried_company].transport = 0;
            break;
        case FIG_PRIEST: priest_removed(id); break;
        case FIG_HERO: remove_hero_figure(figure.kind, figure.agent_for); break;
        default: break;
    }
    if (figure.agent_for <= 0) return;
    leave_home(figure, home_of(figure));
    if (figure.immigrant_to != 0) home_of(figure).immigrant = 0;
}

}  // namespace orvo
