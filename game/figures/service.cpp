// What a service walker does for the buildings that it passes.

#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/figures/figure_table.h"
#include "game/figures/roaming.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/coverage.h"

namespace orvo {
namespace {

constexpr int kMaxServed = 300;
constexpr int kWorryFade = 10;

void note_level(Figure& walker, int level) { walker.coverage_flag = std::clamp(level, 0, UINT8_MAX); }

// A walker remembers the worst that he has met, and forgets it a little with every tile.
void note_worry(Figure& walker, int level) {
    note_level(walker, level > walker.coverage_flag ? level : walker.coverage_flag - kWorryFade);
}

// The result is the number served.
int serve(Figure& walker) {
    const auto [x, y] = walker.tile();
    switch (walker.type) {
        case FIG_CLERK: {
            const TaxReport report = cover_taxes(x, y, home_of(walker).blessing != 0);
            note_level(walker, report.max_tax_value);
            return report.houses;
        }
        case FIG_SUPERINTENDENT: {
            const MaintenanceReport report = cover_maintenance(x, y);
            note_worry(walker, std::max(report.max_damage, report.max_fire_risk));
            return report.houses;
        }
        case FIG_WATCHMAN:
            note_worry(walker, cover_security(x, y, building_model_value(BUILD_GUARDPOST, MODEL_SERVICE_STRENGTH)));
            return 0;
        case FIG_COMPETITOR: return cover_service_0(x, y);
        case FIG_PHILOSOPHER: return cover_service_1(x, y);
        case FIG_ATHLETE: return cover_service_3(x, y);
        case FIG_ACTOR: return cover_service_5(x, y);
        case FIG_WATERBEARER: return cover_service_11(x, y);
        case FIG_HEALER: return cover_service_12(x, y);
        case FIG_PEDDLER: return agora_supply_houses(walker.agent_for, x, y);
        default: return 0;
    }
}

}  // namespace

void figure_serve_houses(int id) {
    Figure& walker = figures[id];
    if (walker.type == FIG_NOBLEMAN) return;
    const int served = serve(walker);
    if (served > 0 && walker.agent_for > 0) {
        Building& home = home_of(walker);
        home.access = std::min(home.access + served, kMaxServed);
    }
    mark_service_trail(figure_type_info(walker.type).service_kind, walker.grid_index);
}

}  // namespace orvo
