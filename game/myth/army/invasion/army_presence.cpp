#include "game/myth/army/invasion/army_presence.h"

#include <algorithm>

#include "game/figures/tile_chains.h"
#include "game/myth/army/company_members.h"

namespace orvo {

ArmyPresenceGrid army_presence;

namespace {

constexpr int kWidestPresence = 7;
constexpr int kSoldierTileBonus = 2;

bool soldier_stands_on(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type != FIG_XGUY) return is_player_soldier_type(figure.type);
    }
    return false;
}

}  // namespace

void rebuild_army_presence_grid() {
    army_presence.fill(0);
    for_each_company(kFriendlyCompanies, [](const Company& company) {
        const int leader = company_first_live_member(company_id_of(company));
        if (!company.in_field || !leader) return;
        // One layer for each soldier, each narrower than the last.
        for (int layer = 0; layer < std::min<int>(company.member_count, kCompanySize); ++layer) {
            mark_army_presence(figures[leader].tile(), std::max(kWidestPresence - layer, 1), 1);
        }
    });
}

void mark_army_presence(TilePos centre, int radius, int amount) {
    for_each_tile(TileRect::around(centre.x, centre.y, radius), [&](int, int, int tile) {
        army_presence[tile] += amount + (soldier_stands_on(tile) ? kSoldierTileBonus : 0);
    });
}

std::optional<TilePos> find_strongest_presence(TilePos centre, int radius) {
    std::optional<TilePos> best;
    int strongest = 0;
    for_each_tile(TileRect::around(centre.x, centre.y, radius), [&](int x, int y, int tile) {
        if (grids.route_distance[tile] <= 0 || army_presence[tile] <= strongest) return;
        best = TilePos{x, y};
        strongest = army_presence[tile];
    });
    return best;
}

}  // namespace orvo
