#include <vector>

#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/walkers/building_steps.h"
#include "game/economy/walkers/spawning.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/map/construction/stadium.h"
#include "game/map/searches/road_access.h"

namespace orvo {
namespace {

// The passes that a building lets go by between two walkers.
constexpr ByStaffing kFountainIntervals{29, 15, 7, 3, 1};
constexpr ByStaffing kInfirmaryIntervals{44, 29, 15, 7, 3};
constexpr ByStaffing kShowIntervals{44, 29, 15, 7, 3};
constexpr ByStaffing kTeachingIntervals{100, 50, 30, 15, 8};
constexpr ByStaffing kGymnasiumIntervals{30, 17, 10, 5, 4};
constexpr ByStaffing kOfficeIntervals{15, 7, 3, 1, 0};
constexpr int kNoblemanInterval = 40;

constexpr int kPleasantFountain = 30;  // desirability; elsewhere a fountain works as with half its staff
constexpr int kShowDaysWantingMore = 25;

struct Show {
    FigureType performer;
    BuildingType venue;
    ByStaffing intervals;
};

constexpr Show kShows[] = {
    {FIG_COMPETITOR, BUILD_STADIUM, kShowIntervals},
    {FIG_PHILOSOPHER, BUILD_PODIUM, kTeachingIntervals},
    {FIG_ACTOR, BUILD_THEATRE, kShowIntervals},
};

bool is_due(Building& building, const ByStaffing& intervals, int staffing) {
    return staffing > 0 && interval_passed(building, intervals.at(staffing));
}

bool is_due(Building& building, const ByStaffing& intervals) {
    return is_due(building, intervals, staffing_percent(building));
}

bool lacks_performers(const Building& building) { return building.figures_out < (building.blessing ? 2 : 1); }

void send_roaming_performer(Building& home, FigureType type, TilePos road) {
    const Figure* performer = send_agent(home, type, road, PerformerAction::Roaming);
    if (!performer) return;
    roamer_start_from_building(performer->id());
    ++home.figures_out;
}

FigureType walker_of_office(int type) {
    if (type == BUILD_TAX_OFFICE) return FIG_CLERK;
    return type == BUILD_GUARDPOST ? FIG_WATCHMAN : FIG_SUPERINTENDENT;
}

}  // namespace

bool step_elite_house(Building& house, bool nobleman_may_leave) {
    const std::optional<TilePos> road = find_road_next_to_footprint(house.x, house.y, house.size);
    if (!road || ++house.spawn_counter <= kNoblemanInterval || !nobleman_may_leave || walkers_halted()) return false;
    house.spawn_counter = 0;
    if (const Figure* nobleman = send_walker(house, FIG_NOBLEMAN, *road, RoamerAction::Roaming, kFacingSouth)) {
        roamer_start_from_building(nobleman->id());
    }
    return true;
}

void step_fountain(Building& fountain) {
    const std::optional<TilePos> road = check_road(fountain);
    if (slot_is_busy(fountain, fountain.agent, FIG_WATERBEARER) || !road) return;
    const bool pleasant = grids.desirability[fountain.tile_index] >= kPleasantFountain;
    if (is_due(fountain, kFountainIntervals, staffing_percent(fountain) / (pleasant ? 1 : 2)) && !walkers_halted()) {
        send_roamer(fountain, FIG_WATERBEARER, *road);
    }
}

void step_infirmary(Building& infirmary) {
    const std::optional<TilePos> road = check_road(infirmary);
    if (slot_is_busy(infirmary, infirmary.agent, FIG_HEALER) || !road) return;
    if (is_due(infirmary, kInfirmaryIntervals) && !is_cursed(infirmary) && !walkers_halted()) {
        send_roamer(infirmary, FIG_HEALER, *road);
    }
}

void step_school(Building& school) {
    const bool is_college = school.type == BUILD_COLLEGE;
    const std::optional<TilePos> road = check_road(school);
    if (!road || (is_college && is_cursed(school)) || !is_due(school, kTeachingIntervals)) return;
    if (is_cursed(school) || walkers_halted()) return;
    if (send_agent(school, is_college ? FIG_PHILOSOPHER : FIG_ACTOR, *road, PerformerAction::Inside)) {
        ++school.figures_out;
    }
}

void step_gymnasium(Building& gymnasium) {
    const std::optional<TilePos> road = check_road(gymnasium);
    if (!road || walkers_halted() || (is_cursed(gymnasium) && !gymnasium.blessing)) return;
    if (!is_due(gymnasium, kGymnasiumIntervals)) return;
    send_walker(gymnasium, FIG_COMPETITOR, *road, PerformerAction::Inside);
    if (lacks_performers(gymnasium)) send_roaming_performer(gymnasium, FIG_ATHLETE, *road);
}

void step_venue(Building& venue) {
    if (!venue.is_main_part()) return;
    warn_without_access(venue);
    const std::optional<TilePos> road =
        venue.type == BUILD_STADIUM ? stadium_has_road_access(venue.x, venue.y, venue.orientation) : check_road(venue);
    if (!road || walkers_halted()) return;
    if (is_cursed(venue)) venue.show_days = 0;
    if (!venue.show_days || !lacks_performers(venue)) return;
    for (const Show& show : kShows) {
        if (show.venue == venue.type && is_due(venue, show.intervals))
            send_roaming_performer(venue, show.performer, *road);
    }
}

void step_office(Building& office) {
    const FigureType walker = walker_of_office(office.type);
    const std::optional<TilePos> road = check_road(office);
    if (walkers_halted() || slot_is_busy(office, office.agent, walker) || !road) return;
    if (!is_due(office, kOfficeIntervals) || (walker == FIG_CLERK && city.palace_id <= 0)) return;
    send_agent(office, walker, *road, PatrolAction::Inside);
}

int find_venue_for_performer(int figure_id) {
    std::vector<int> ids;
    std::vector<int> tiles;
    for (const Show& show : kShows) {
        if (show.performer != figures[figure_id].type) continue;
        for_each_building_of_type(show.venue, [&](const Building& venue) {
            if (!venue.is_main_part() || venue.employees <= 0 || venue.show_days >= kShowDaysWantingMore) return;
            ids.push_back(building_id_of(venue));
            tiles.push_back(tile_index(venue.road_tile()));
        });
    }
    const int position = ids.empty() ? 0 : figure_plan_route(figure_id, tiles);
    return position > 0 ? ids[position - 1] : 0;
}

}  // namespace orvo
