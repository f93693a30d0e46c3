#include "game/map/searches/coverage.h"

#include <climits>

#include "game/economy/models.h"
#include "game/figures/figure_table.h"
#include "game/map/footprints.h"

namespace orvo {

namespace {

constexpr int kCoverageRadius = 2;
constexpr int kFullCoverage = 96;
constexpr int kTaxCoverageDays = 50;
constexpr int kHighestHouseValue = 100;
constexpr int kExitsOfJunction = 3;

bool lets_pass(int building_type, FigureType walker) {
    const bool is_legend = walker == FIG_GOD || walker == FIG_HERO;
    if (building_type == BUILD_GATEHOUSE) return is_legend;
    if (building_type != BUILD_NO_ACCESS) return true;
    return is_legend || walker == FIG_DISGRUNT_CITIZEN || walker == FIG_MUGGER || walker == FIG_PLAGUE_DUDE;
}

TerrainFlags roaming_ground(const Figure& walker) {
    if (walker.type != FIG_GOD) return TERRAIN_ROAD;
    return TERRAIN_ROAD | TERRAIN_RAMP | (grids.terrain[walker.grid_index] & TERRAIN_MONUMENT_GROUND);
}

bool is_inhabited_house(const Building& building) { return building.is_house && building.pop > 0; }

bool enjoys_culture(const Building& building) {
    return is_inhabited_house(building) || is_elite_house(building.type) || building.type == BUILD_HEROES_HALL;
}

// Serves the building of each tile around the walker that `wants` it, and counts those tiles.
template <class Serve>
int serve_around(int x, int y, bool (*wants)(const Building&), Serve serve) {
    int served = 0;
    for_each_tile(TileRect::around(x, y, kCoverageRadius), [&](int, int, int tile) {
        const int id = grids.building_id[tile];
        if (id == 0 || !wants(buildings[id])) return;
        serve(buildings[id]);
        ++served;
    });
    return served;
}

int cover(int x, int y, Coverage service, bool (*wants)(const Building&)) {
    return serve_around(x, y, wants, [service](Building& building) { building.coverage[service] = kFullCoverage; });
}

// Lowers a risk and notes how high it was.
void lower_risk(std::int16_t& risk, int amount, int& highest) {
    highest = std::max<int>(highest, risk);
    risk = static_cast<std::int16_t>(std::max(risk - amount, 0));
}

}  // namespace

NeighbourSamples choose_roaming_directions(int tile, int figure) {
    const Figure& walker = figures[figure];
    const TerrainFlags ground = roaming_ground(walker);
    NeighbourSamples open;
    for (const int direction : kEdgeDirections) {
        const int next = tile + direction_offsets[direction];
        open.set(direction,
                 terrain_has(next, ground) && lets_pass(buildings[grids.building_id[next]].type, walker.type));
    }
    if (count_samples(open) < kExitsOfJunction) return open;

    const int kind = figure_type_info(walker.type).service_kind;
    const auto trail = [=](int direction) { return get_service_trail(kind, tile + direction_offsets[direction]); };
    int faintest = INT_MAX;
    for (const int direction : kEdgeDirections) {
        if (open[direction]) faintest = std::min(faintest, trail(direction));
    }
    for (const int direction : kEdgeDirections) {
        if (trail(direction) > faintest) open.set(direction, false);
    }
    return open;
}

MaintenanceReport cover_maintenance(int x, int y) {
    const int repair = building_model_value(BUILD_SUPER_OFFICE, MODEL_SERVICE_STRENGTH);
    MaintenanceReport report;
    for_each_tile(TileRect::around(x, y, kCoverageRadius), [&](int, int, int tile) {
        if (grids.building_id[tile] == 0) {
            if (terrain_has(tile, TERRAIN_WALL)) lower_risk(grids.wall_damage[tile], repair, report.max_damage);
        } else if (const int root = get_building_root_part(grids.building_id[tile]); root != 0) {
            lower_risk(buildings[root].damage, repair, report.max_damage);
            lower_risk(buildings[root].fire_risk, repair, report.max_fire_risk);
            report.houses += is_inhabited_house(buildings[root]);
        }
    });
    return report;
}

int cover_security(int x, int y, int amount) {
    int highest = 0;
    serve_around(x, y, is_inhabited_house, [&](Building& house) {
        highest = std::max(highest, house.house_value);
        const int floor = house_model_value(house.sub_type, HOUSE_VALUE_FLOOR);
        house.house_value = std::min(std::max(house.house_value - amount, floor), kHighestHouseValue);
    });
    return highest;
}

TaxReport cover_taxes(int x, int y, int flag) {
    TaxReport report;
    report.houses = serve_around(x, y, is_inhabited_house, [&](Building& house) {
        house.tax_coverage = kTaxCoverageDays;
        house.special_collector = static_cast<std::uint8_t>(flag);
        report.max_tax_value = std::max(report.max_tax_value, house_model_value(house.sub_type, HOUSE_TAX));
    });
    return report;
}

int cover_service_0(int x, int y) { return cover(x, y, COVERAGE_COMPETITOR, enjoys_culture); }
int cover_service_1(int x, int y) { return cover(x, y, COVERAGE_PHILOSOPHER, enjoys_culture); }
int cover_service_3(int x, int y) { return cover(x, y, COVERAGE_ATHLETE, enjoys_culture); }
int cover_service_5(int x, int y) { return cover(x, y, COVERAGE_ACTOR, enjoys_culture); }
int cover_service_11(int x, int y) { return cover(x, y, COVERAGE_WATER, is_inhabited_house); }
int cover_service_12(int x, int y) { return cover(x, y, COVERAGE_HEALER, is_inhabited_house); }

}  // namespace orvo
