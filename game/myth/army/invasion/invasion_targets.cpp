#include <algorithm>
#include <climits>

#include "game/economy/building.h"
#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/army_presence.h"
#include "game/myth/army/invasion/invasion_ai.h"
#include "game/myth/behaviour/target_search.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

constexpr int kSiteSearchTiles = 600;
constexpr int kWidestSiteSearch = 13;
constexpr int kEdgeMargin = 10;

struct TargetChoice {
    int building = 0;
    bool palace_in_reach = false;
};

// Goes by the distances of the last route search. A company that nobody troubles makes straight for the palace.
TargetChoice best_building(const Company& company, int category) {
    const bool undisturbed = !company.engaged_timer && !company.follow_timer;
    TargetChoice choice;
    std::pair best_rank_and_distance{INT_MAX, INT_MAX};
    for (int id = 1; id <= std::min<int>(highest_building_id, kBuildingCount - 1); ++id) {
        const Building& building = buildings[id];
        const int distance = grids.route_distance[building.tile_index];
        if (!building.in_use() || army_presence[building.tile_index] != 0 || distance <= 0) continue;
        if (building.type == BUILD_PALACE) {
            choice.palace_in_reach = true;
            if (undisturbed) return {id, true};
        }
        const std::pair rank_and_distance{target_building_rank(category, building.type), distance};
        if (rank_and_distance.first < 0 || rank_and_distance >= best_rank_and_distance || !can_be_attacked(id))
            continue;
        best_rank_and_distance = rank_and_distance;
        choice.building = id;
    }
    return choice;
}

bool has_bays(int type) { return type == BUILD_STOREHOUSE || type == BUILD_DOCK_HOUSE || type == BUILD_TRADING_POST; }

bool is_standing_room(TilePos place, int company) {
    if (!is_on_map(place.x, place.y)) return false;
    const int tile = tile_index(place);
    if (terrain_has(tile, TERRAIN_WATER | TERRAIN_BLOCKED | TERRAIN_RUBBLE) || grids.route_distance[tile] <= 0) {
        return false;
    }
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type != FIG_XGUY) return figure.company == company;
    }
    return true;
}

bool formation_fits(TilePos place, int id) {
    const Company& company = companies[id];
    for (int slot = 1; slot < std::min<int>(company.member_count, kCompanySize); ++slot) {
        const TilePos offset = formation_offset(company.formation, slot) - formation_offset(company.formation, 0);
        if (!is_standing_room(place + offset, id)) return false;
    }
    return is_standing_room(place, id);
}

}  // namespace

bool choose_target_building(int id) {
    Company& company = companies[id];
    int category = company.target_preference;
    if (category == TARGET_RANDOM) category = random_next() % TARGET_CATEGORY_COUNT;
    can_reach_tile_over_land(company.pos_x, company.pos_y, kNoTarget, kNoTarget);
    TargetChoice choice = best_building(company, category);
    if (!choice.building) choice = best_building(company, TARGET_PRIDE);

    const Building& target = buildings[choice.building];
    company.target_building = choice.building;
    if (!choice.building) {
        company.set_target_tile(company.position());
    } else if (has_bays(target.type)) {
        company.set_target_tile(target.pos() + TilePos{1, 0});
        company.target_building = target.next_part;
    } else {
        company.set_target_tile(target.pos());
    }
    return choice.palace_in_reach;
}

std::optional<TilePos> find_formation_site(int company, TilePos wanted, bool check_formation, bool avoid_edge) {
    search_walk_route_to_tile(wanted.x, wanted.y, kNoTarget, kNoTarget, kSiteSearchTiles);
    for (int radius = 0; radius <= kWidestSiteSearch; ++radius) {
        const TileRect area = TileRect::around(wanted.x, wanted.y, radius).clamped();
        for (int y = area.y0; y <= area.y1; ++y) {
            for (int x = area.x0; x <= area.x1; ++x) {
                if (avoid_edge && is_near_playable_edge(x, y, kEdgeMargin)) continue;
                const TilePos place{x, y};
                if (check_formation ? formation_fits(place, company) : is_standing_room(place, company)) return place;
                if (!check_formation) break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvo
