#include "game/figures/walkers/crime.h"

#include <algorithm>
#include <vector>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/city.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/figures/walkers/street_steps.h"
#include "game/map/map_geometry.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

struct Crime {
    int least_unrest;
    FigureType criminal;
};

constexpr Crime kCrimes[] = {{100, FIG_VANDAL}, {90, FIG_THIEF}, {80, FIG_MUGGER}, {70, FIG_DISGRUNT_CITIZEN}};
constexpr int kCrimeOdds = 200;  // one roll in so many succeeds
constexpr int kCrimeRoll = 127;
constexpr int kMuggingOdds = 4;
constexpr int kMuggingTicks = 20;
constexpr int kWreckingTicks = 51;

// A thief takes a quarter of each of these: of twice what the house needs, or of its stock when that is more.
struct Valuable {
    StockSlot slot;
    HouseModelColumn need;
    int in_vacant_house;
};

constexpr Valuable kValuables[] = {
    {SLOT_HORSES, HOUSE_MAX_HORSES, 4}, {SLOT_ARMOUR, HOUSE_MAX_ARMOUR, 4}, {SLOT_WINE, HOUSE_WINE, 10},
    {SLOT_OIL, HOUSE_OIL, 10},          {SLOT_FLEECE, HOUSE_FLEECE, 10},
};
constexpr int kStolenShare = 4;
constexpr int kFoodInVacantHouse = 20;

// In the order in which they are stolen. Only the first four are worth a visit.
constexpr StockSlot kFoods[] = {SLOT_GOAT_PRODUCE, SLOT_CARROTS, SLOT_ONIONS, SLOT_WHEAT,
                                SLOT_GAME,         SLOT_URCHIN,  SLOT_FISH};
constexpr int kTemptingFoods = 4;

bool is_standing_elite_house(const Building& house) { return house.in_use() && is_elite_house(house.type); }

bool is_worth_robbing(const Building& house) {
    const auto stocks = [&](StockSlot slot) { return house.store[slot] > 0; };
    return std::any_of(kFoods, kFoods + kTemptingFoods, stocks) ||
           std::ranges::any_of(kValuables, stocks, &Valuable::slot);
}

// The result is the amount that was there to take.
int steal(Building& house, StockSlot slot, int amount) {
    const int taken = std::min<int>(amount, house.store[slot]);
    house.store[slot] -= taken;
    return taken;
}

int food_within_reach(const Building& house) {
    if (house.type == BUILD_ELITE_VACANT) return kFoodInVacantHouse;
    const int usual = 2 * house_model_value(house.sub_type, HOUSE_CAPACITY);
    const int stock = building_food_stock_total(building_id_of(house));
    return stock / kStolenShare > usual ? stock : usual;
}

void thief_rob_house(Figure& thief) {
    Building& house = destination_of(thief);
    thief.mark_removed();
    if (!is_standing_elite_house(house)) return;

    for (const Valuable& valuable : kValuables) {
        const int usual = house.type == BUILD_ELITE_VACANT ? valuable.in_vacant_house
                                                           : 2 * house_model_value(house.sub_type, valuable.need);
        steal(house, valuable.slot, std::max<int>(usual, house.store[valuable.slot]) / kStolenShare);
    }
    int food = food_within_reach(house) / kStolenShare;
    for (const StockSlot slot : kFoods) food -= steal(house, slot, food);
    ++city.thefts;
    show_popup_message(ADVICE_THEFT);
}

// A criminal who finds no house to his taste turns to mugging.
void choose_target(Figure& criminal) {
    if (const int house = find_elite_house_target(criminal.id(), criminal.type == FIG_VANDAL)) {
        criminal.destination_building = house;
        criminal.action = CriminalAction::ToHouse;
        criminal.set_destination(buildings[house].road_tile());
        return;
    }
    criminal.mark_removed();
    if (!home_of(criminal).is_house) return;
    home_of(criminal).agent = 0;
    spawn_criminal(criminal.agent_for, FIG_MUGGER);
}

void vandal_attack(Figure& vandal) {
    const Building& house = destination_of(vandal);
    vandal.direction = get_direction8_by_slope(vandal.x, vandal.y, house.x, house.y);
    if (!is_standing_elite_house(house)) return choose_target(vandal);
    if (vandal.action_timer-- > 0) return;
    building_destroy_at_tile(house.x, house.y, house.tile_index);
    ++city.vandal_attacks;
    show_popup_message(ADVICE_VANDALISM);
    vandal.mark_removed();
}

void start_wrecking(Figure& vandal) {
    vandal.action = CriminalAction::Wrecking;
    vandal.action_timer = kWreckingTicks;
}

// The club swings at the pace of its animation, whatever the walking legs did, and the blow is heard at its second
// frame.
void show_blows(Figure& criminal) {
    criminal.image = animated_image(criminal, ImageGroup::CriminalFight, figure_view_direction(criminal));
    if (criminal.anim_frame == 1) play_figure_attack_sound(criminal.id(), false);
}

// Disgruntled citizens and thieves, whose legs move by the tick.
void show_criminal(Figure& criminal) {
    if (criminal.is_fighting()) return show_blows(criminal);
    show_walker(criminal, Fall::Slow);
}

// Muggers and vandals, who move only through their pictures: the walk a frame a call, and the blows also while
// standing over a victim or wrecking a house.
void show_ruffian(Figure& ruffian, CriminalAction striking) {
    if (ruffian.is_dying()) return show_walker(ruffian, Fall::Slow);
    if (ruffian.is_fighting() || ruffian.action == striking) return show_blows(ruffian);
    ruffian.image = animated_image(ruffian, ImageGroup::CriminalWalk, figure_view_direction(ruffian), kStepEveryCall);
}

// A thief's or a vandal's way to an elite house, where `at_house` takes over.
void prowl(Figure& criminal, void (*at_house)(Figure&)) {
    constexpr int kHesitation = 10;

    criminal.route_mode = ROUTE_ROADS;
    criminal.extra_image = 0;
    switch (criminal.action.as<CriminalAction>()) {
        case CriminalAction::Choosing: choose_target(criminal); break;
        case CriminalAction::ToHouse:
            if (walk_or_vanish(criminal)) at_house(criminal);
            break;
        case CriminalAction::Done: criminal.mark_removed(); break;
        default:
            if (criminal.type == FIG_VANDAL && criminal.action == CriminalAction::Wrecking) {
                vandal_attack(criminal);
            } else if (!step_dying_or_fighting(criminal)) {
                criminal.action = CriminalAction::Choosing;
                criminal.action_timer = random_next() % kHesitation;
            }
    }
}

bool can_be_mugged(const Figure& victim) {
    const FigureType type = victim.type;
    if (type == FIG_NOBLEMAN || type == FIG_WATCHMAN || is_criminal_type(type) || is_mythic_type(type)) return false;
    return victim.is_alive() && !victim.is_dying();
}

}  // namespace

void spawn_criminals() {
    for_each_house([](const Building& house) {
        if (is_elite_house(house.type) || house.pop <= 0) return;
        for (const Crime& crime : kCrimes) {
            if (house.house_value >= crime.least_unrest && random_next() % kCrimeOdds == kCrimeRoll) {
                spawn_criminal(building_id_of(house), crime.criminal);
            }
        }
    });
}

void spawn_criminal(int house_id, FigureType type) {
    constexpr int kLeastDelay = 10;
    constexpr int kDelayMask = 15;

    Building& house = buildings[house_id];
    if (house.agent != 0) return;
    const int id = create_figure(kPlayerRuler, type, house.road_x, house.road_y, DIR_S, true);
    if (id == 0) return;
    house.agent = id;
    Figure& criminal = figures[id];
    criminal.action = CriminalAction::Choosing;
    criminal.agent_for = house_id;
    criminal.action_timer = kLeastDelay + (house.random_byte & kDelayMask);
    roamer_start_from_building(id);
    criminal.roam_distance = 0;
}

int find_elite_house_target(int id, bool any) {
    std::vector<int> houses;
    std::vector<int> tiles;
    for_each_house([&](const Building& house) {
        if (!is_elite_house(house.type) || (!any && !is_worth_robbing(house))) return;
        houses.push_back(building_id_of(house));
        tiles.push_back(tile_index(house.road_tile()));
    });
    const int nearest = tiles.empty() ? 0 : figure_plan_route(id, tiles);
    return nearest > 0 ? houses[nearest - 1] : 0;
}

bool mugger_attack(int mugger_id, int other_id) {
    Figure& mugger = figures[mugger_id];
    Figure& victim = figures[other_id];
    if (mugger.is_dying() || !can_be_mugged(victim) || random_next() % kMuggingOdds != 0) return false;
    ++city.muggings;
    victim.start_dying();
    play_figure_death_sound(other_id);
    mugger.action = CriminalAction::OverVictim;
    mugger.action_timer = kMuggingTicks;
    set_figure_target(mugger_id, other_id);
    return true;
}

void disgruntled_citizen_action() {
    Figure& citizen = acting_figure();
    begin_street_tick(citizen, kShortWalk, true);
    roaming_walker_step();
    show_criminal(citizen);
}

void mugger_action() {
    Figure& mugger = acting_figure();
    keep_to_streets(mugger, kShortWalk);
    if (mugger.action != CriminalAction::OverVictim) {
        roaming_walker_step();
    } else if (--mugger.action_timer < 1) {
        mark_figure_removed(mugger.target);
        mugger.action = CriminalAction::Choosing;
    }
    show_ruffian(mugger, CriminalAction::OverVictim);
}

void thief_action() {
    Figure& thief = acting_figure();
    advance_anim_frame(thief);
    prowl(thief, thief_rob_house);
    show_criminal(thief);
}

void vandal_action() {
    Figure& vandal = acting_figure();
    prowl(vandal, start_wrecking);
    show_ruffian(vandal, CriminalAction::Wrecking);
}

}  // namespace orvo
