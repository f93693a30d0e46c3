#include "game/figures/animals/herding.h"

#include <algorithm>
#include <climits>

#include "game/economy/building.h"
#include "game/economy/buildings/statistics.h"
#include "game/figures/animals/herd_steps.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/random.h"

namespace orvo {

HerdArea herd_area;

namespace {

constexpr int kAnimalsPerFarm = 8;
constexpr int kAnimalsPerTender = 4;
constexpr int kBreedingOdds = 100;  // one day in so many
constexpr int kFirstHerderWait = 30;
constexpr int kWaitPerHerder = 10;
constexpr int kCartWait = 30;
constexpr int kBlessedLoad = 400;
constexpr int kMostFiguresMoved = 1000;  // of one tile's chain, when a building is about to go up there

struct HerdKind {
    FigureType animal;
    GoodType good;
    AdviceText no_farm;
    AdviceText too_many;
};

constexpr HerdKind kSheep{FIG_SHEEP, GOOD_FLEECE, ADVICE_SHEEP_NEED_FARM, ADVICE_TOO_MANY_SHEEP};
constexpr HerdKind kGoats{FIG_GOAT, GOOD_GOAT_PRODUCE, ADVICE_GOATS_NEED_FARM, ADVICE_TOO_MANY_GOATS};

struct HerderBand {
    int least_staffing;
    int delay;  // days
    int herders;
};

constexpr HerderBand kHerderBands[] = {{100, 1, 2}, {75, 4, 1}, {50, 8, 1}, {25, 16, 0}, {INT_MIN, 32, 0}};

const HerdKind& kind_of_farm(const Building& farm) { return farm.type == BUILD_SHEEP_FARM ? kSheep : kGoats; }

int herd_limit(const HerdKind& kind) { return kAnimalsPerFarm * good_producers[kind.good]; }

Figure* nearest_unherded_animal(const Building& farm, bool full) {
    Figure* nearest = nullptr;
    int least = INT_MAX;
    for (Figure& animal : all_figures()) {
        if (animal.type != kind_of_farm(farm).animal || !animal.is_alive() || animal.herder) continue;
        const int distance = tile_distance(farm.pos(), animal.tile());
        if ((animal.effect_byte >= kFullFill) != full || distance >= least) continue;
        nearest = &animal;
        least = distance;
    }
    return nearest;
}

// The herders that one farm sends out on one day.
class HerderShift {
public:
    HerderShift(Building& farm, int most_out) : farm_(farm), most_out_(most_out) {}

    // Null when no more may go.
    Figure* send(HerderAction action) {
        if (farm_.figures_out >= most_out_) return nullptr;
        Figure* herder = spawn_figure(herder_type_of(kind_of_farm(farm_).animal), farm_.road_tile(), 0, farm_.owner);
        if (!herder) return nullptr;
        herder->action = action;
        herder->agent_for = building_id_of(farm_);
        herder->action_timer = kFirstHerderWait + kWaitPerHerder * sent_++;
        ++farm_.figures_out;
        return herder;
    }

private:
    Building& farm_;
    int most_out_;
    int sent_ = 0;
};

void send_pickers(const Building& farm, HerderShift& shift) {
    while (Figure* animal = nearest_unherded_animal(farm, true)) {
        const Figure* picker = shift.send(HERDER_SETTING_OUT_TO_PICK);
        if (!picker) return;
        animal->herder = picker->id();
    }
}

void send_tenders(const Building& farm, HerderShift& shift) {
    Figure* tender = nullptr;
    while (Figure* animal = nearest_unherded_animal(farm, false)) {
        if (!tender || tender->animals_assigned == kAnimalsPerTender) tender = shift.send(HERDER_SETTING_OUT_TO_TEND);
        if (!tender) return;
        animal->herder = tender->id();
        ++tender->animals_assigned;
    }
}

void keep_herd_size(const HerdKind& kind) {
    int count = 0;
    Figure* last = nullptr;
    for (Figure& animal : all_figures()) {
        if (animal.type != kind.animal || !is_standing(animal)) continue;
        ++count;
        last = &animal;
    }
    if (count > herd_limit(kind)) {
        // It leaves the herd and falls from the first frame, whatever was left of its wait.
        last->start_dying();
    } else if (count > 1 && count < herd_limit(kind) && random_next() % kBreedingOdds == 0) {
        spawn_figure(kind.animal, last->tile());
    }
}

}  // namespace

bool farm_manage_herders(int id, int staffing) {
    if (staffing <= 0) return false;
    Building& farm = buildings[id];
    const HerderBand* band = kHerderBands;
    while (staffing < band->least_staffing) ++band;
    if (farm.spawn_counter++ < band->delay) return false;
    farm.spawn_counter = 0;

    HerderShift shift(farm, band->herders);
    if (farm.goods < kMaxFarmStock) send_pickers(farm, shift);
    send_tenders(farm, shift);
    return true;
}

bool farm_can_send_cart(int id) {
    Building& farm = buildings[id];
    const Figure& cart = figures[farm.agent];
    const bool is_cart = cart.type == FIG_CART || cart.type == FIG_NULL;
    if (!cart.is_alive() || !is_cart || cart.agent_for != id) farm.agent = 0;
    return farm.goods >= kUnitsPerLoad && farm.agent == 0;
}

// The cart is made first, so that a farm that cannot have one keeps its blessing and counts nothing.
void farm_send_cart(int id) {
    Building& farm = buildings[id];
    Figure* cart = spawn_figure(FIG_CART, farm.road_tile(), DIR_S, farm.owner);
    if (!cart) return;
    const GoodType good = kind_of_farm(farm).good;
    const int load = farm.blessing ? kBlessedLoad : kUnitsPerLoad;
    cart->action = CartAction::Waiting;
    cart->amount = load;
    cart->kind = good;
    cart->agent_for = id;
    cart->action_timer = kCartWait;
    farm.agent = cart->id();
    farm.blessing = 0;
    farm.goods -= kUnitsPerLoad;
    city.goods_this_year[good] += load;
    if (good == GOOD_GOAT_PRODUCE) city.food_this_month.goat_produce += load;
}

void keep_herd_sizes() {
    keep_herd_size(kSheep);
    keep_herd_size(kGoats);
}

HerdCount count_herd_animals(int animal_type) {
    HerdCount count;
    for (const Figure& animal : all_figures()) {
        if (animal.type != animal_type || !is_standing(animal)) continue;
        ++count.total;
        count.full += animal.effect_byte >= kFullFill;
    }
    return count;
}

bool herd_placement_allowed(int animal_type) {
    const HerdKind& kind = animal_type == FIG_SHEEP ? kSheep : kGoats;
    if (count_herd_animals(kind.animal).total < herd_limit(kind)) return true;
    const int advice = herd_limit(kind) > 0 ? kind.too_many : kind.no_farm;
    show_popup_message(advice);
    show_popup_message(advice + 1);
    return false;
}

void herd_area_set(int first_figure, TilePos first, TilePos end) {
    herd_area.first = first;
    herd_area.end = end;
    const int size = std::max(end.x - first.x, end.y - first.y);
    int walked = 0;
    for (Figure& animal : FigureChain(first_figure)) {
        if (++walked > kMostFiguresMoved) return;
        if (!animal.is_alive() || !is_herd_animal_type(animal.type)) continue;
        if (!animal.action.is_any(HERD_CHOOSING, HERD_GRAZING, HERD_IDLING)) continue;
        const HerdAction walk = animal.action == HERD_IDLING ? HERD_STROLLING : HERD_GOING_TO_GRAZE;
        if (!animal_pick_grazing_tile(animal, walk, size)) animal_pick_grazing_tile(animal, walk, 2 * size);
    }
}

void herder_forget(int herder) {
    for (Figure& animal : all_figures()) {
        if (animal.type == animal_type_of(figures[herder].type) && animal.herder == herder) animal.herder = 0;
    }
}

}  // namespace orvo
