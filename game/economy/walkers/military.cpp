#include <span>

#include "game/economy/buildings/industry.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/people/labor.h"
#include "game/economy/percent.h"
#include "game/economy/walkers/building_steps.h"
#include "game/economy/walkers/spawning.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/military/wall_guards.h"
#include "game/figures/ships/trireme.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/army/figure_properties.h"

namespace orvo {
namespace {

constexpr int kBallistaStaffing = 51;

constexpr int kWheatPerFoal = 50;
constexpr int kFodderMonths = 6;  // in store before the herd may grow
constexpr int kBlessedFoals = 4;
constexpr int kHorsesLostToHunger = 2;
constexpr int kHorseGrazing = 6;
constexpr int kHorseWaitTicks = 30;
// Where in the corral a foal appears, by the horses there already.
constexpr Slots<TilePos, kRanchHorses> kFoalPlaces{{{3, -1}, {5, -1}, {4, 0}, {6, 0}, {3, 1}, {5, 1}}};

constexpr ByStaffing kShipwrightRates{2, 4, 6, 8, 10};
constexpr int kTriremeMaterials = 200;  // of timber, and as much armour

std::span<std::int16_t> stalls_of(Building& ranch) { return {ranch.stock.data(), kRanchHorses}; }
int feed_per_horse() { return building_model_value(BUILD_HORSE_RANCH, MODEL_FEED); }

// A horse that is leaving keeps its stall until it is gone, but no longer counts.
int recount_horses(Building& ranch) {
    int horses = 0;
    for (std::int16_t& slot : ranch.stock) {
        if (!figures[slot].is_alive() || figures[slot].type != FIG_HORSE) slot = 0;
        horses += slot != 0 && !figures[slot].is_dying();
    }
    return horses;
}

void send_horse_away(Building& ranch, Figure& horse) {
    horse.start_dying();
    --ranch.figures_out;
    --city.goods_this_year[GOOD_HORSES];
}

// Calls visit(horse) for the horses that are not leaving already, until it returns false.
template <class Visit>
void for_each_kept_horse(Building& ranch, Visit visit) {
    for (const int id : stalls_of(ranch)) {
        if (id && !figures[id].is_dying() && !visit(figures[id])) return;
    }
}

void send_horses_away(Building& ranch, int count) {
    for_each_kept_horse(ranch, [&](Figure& horse) {
        send_horse_away(ranch, horse);
        return --count > 0;
    });
}

void feed_horses(Building& ranch) {
    const int feed = feed_per_horse();
    if (ranch.goods <= 0 && feed > 0) return send_horses_away(ranch, kHorsesLostToHunger);
    for_each_kept_horse(ranch, [&](Figure& horse) {
        if (ranch.goods < feed) {
            send_horse_away(ranch, horse);
            return false;
        }
        ranch.goods = static_cast<std::int16_t>(ranch.goods - feed);
        ++city.food_this_month.horses_fed;
        return true;
    });
}

bool add_horse(Building& ranch, std::int16_t& stall, int place) {
    Figure* horse = send_walker(ranch, FIG_HORSE, ranch.pos() + kFoalPlaces[place], kHorseGrazing, kFacingSouth);
    if (!horse) return false;
    horse->action_timer = kHorseWaitTicks;
    stall = id_of(*horse);
    ++ranch.figures_out;
    return true;
}

void breed_horses(Building& ranch, int most) {
    const int horses = ranch.figures_out;
    if (horses >= most || ranch.goods < std::max(kWheatPerFoal, (horses + 1) * feed_per_horse() * kFodderMonths))
        return;

    int foals = ranch.blessing ? std::max(most - horses, kBlessedFoals) : 1;
    for (std::int16_t& stall : stalls_of(ranch)) {
        if (stall || foals-- <= 0) continue;
        if (!add_horse(ranch, stall, horses)) return;
        ranch.goods = static_cast<std::int16_t>(std::max(ranch.goods - kWheatPerFoal, 0));
        ++city.goods_this_year[GOOD_HORSES];
    }
}

bool wharf_job_is(const Building& wharf, int job) {
    return (wharf.wharf_state & kWharfJobMask) == (job & kWharfJobMask);
}

void choose_wharf_job(Building& wharf) {
    if (wharf_job_is(wharf, kWharfBuilding) || wharf_job_is(wharf, kWharfRepairing)) return;
    wharf.wharf_state = 0;
    if (wharf.boat_slot && figures[wharf.boat_slot].action == TRIREME_GOING_TO_REPAIR) {
        wharf.wharf_state = kWharfRepairing;
    } else if (!building_walker_alive(building_id_of(wharf), FIG_TRIREME) && wharf.goods >= kTriremeMaterials &&
               wharf.second_goods >= kTriremeMaterials) {
        wharf.wharf_state = kWharfBuilding;
    }
}

void build_trireme(Building& wharf, int rate) {
    if (wharf.goods >= kTriremeMaterials) wharf.progress = static_cast<std::int16_t>(wharf.progress + rate);
    if (wharf.progress < kTriremeProgress) return;
    wharf.progress = 0;
    const std::optional<TilePos> water = find_open_water_next_to_footprint(wharf.x, wharf.y, wharf.size);
    const Figure* ship = water ? send_walker(wharf, FIG_TRIREME, *water, TRIREME_LAUNCHED) : nullptr;
    if (!ship) return;
    wharf.second_boat_slot = id_of(*ship);
    wharf.wharf_state = 0;
    wharf.goods -= kTriremeMaterials;
    wharf.second_goods -= kTriremeMaterials;
    init_trireme_properties(ship->id());
}

void repair_trireme(Building& wharf, int rate) {
    if (wharf.boat_slot) {
        Figure& ship = figures[wharf.boat_slot];
        ship.hull = std::min(ship.hull + rate, ship.full_hull);
        if (ship.hull < ship.full_hull) return;
        ship.action = TRIREME_LAUNCHED;
    }
    wharf.wharf_state = 0;
}

}  // namespace

void init_trireme_properties(int figure_id) {
    Figure& ship = figures[figure_id];
    ship.hull = ship.full_hull = figure_property(figure_id, PROP_HIT_POINTS);
}

void step_tower(Building& tower) {
    if (!tower_is_commanded(building_id_of(tower))) return;
    const int staffing = staffing_percent(tower);
    if (!check_road(tower) || staffing < kBallistaStaffing || is_cursed(tower)) return;

    if (!slot_is_busy(tower, tower.boat_slot, FIG_BALLISTA)) {
        if (const Figure* ballista = send_walker(tower, FIG_BALLISTA, tower.pos(), BALLISTA_IDLE)) {
            tower.boat_slot = id_of(*ballista);
        }
    }
    if (staffing >= 100 && !slot_is_busy(tower, tower.agent, FIG_WALLGUY)) {
        send_agent(tower, FIG_WALLGUY, tower.pos(), WALL_GUARD_GOING_TO_TOWER);
    }
}

void step_horse_ranch(Building& ranch) {
    warn_without_access(ranch);
    const int staffing = staffing_percent(ranch);
    if (ranch.access < 1 || staffing <= 0) return;
    const int most = apply_percent(kRanchHorses, staffing);

    ranch.figures_out = static_cast<std::uint8_t>(recount_horses(ranch));
    if (ranch.figures_out > most) send_horses_away(ranch, 1);
    if (calendar.day == kLastDayOfMonth) feed_horses(ranch);
    if (calendar.month % 2 == 0) breed_horses(ranch, most);
}

void step_warship_wharf(Building& wharf) {
    if (!city.palace_present || city.palace_id <= 0) return;
    slot_is_busy(wharf, wharf.boat_slot, FIG_TRIREME);
    if (!check_road(wharf)) return;
    choose_wharf_job(wharf);

    if (is_cursed(wharf)) wharf.progress = 0;
    const int staffing = staffing_percent(wharf);
    const int rate = staffing > 0 && !is_cursed(wharf) ? kShipwrightRates.at(staffing) : 0;
    if (wharf_job_is(wharf, kWharfBuilding)) build_trireme(wharf, rate);
    if (wharf_job_is(wharf, kWharfRepairing)) repair_trireme(wharf, rate);
}

void ranch_restore_horses(Building& ranch) {
    const int horses = std::min<int>(ranch.figures_out, kRanchHorses);
    ranch.stock.fill(0);
    ranch.figures_out = 0;
    for (int place = 0; place < horses; ++place) add_horse(ranch, ranch.stock[place], place);
    ranch.stocked_goods_count = ranch.figures_out;
}

}  // namespace orvo
