#include "game/figures/map_start_figures.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/figures/steps.h"
#include "game/myth/army/invasion/invasion_ai.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/settings.h"

namespace orvo {

namespace {

struct FlagKinds {
    int first;
    int last;
};

constexpr FlagKinds kMapFlags[] = {{1, 13}, {22, 29}, {14, 21}, {30, 59}};

template <class Points>
void decorate(const Points& points, void (*spawn)(int x, int y)) {
    for (int i = 0; i < points.size(); ++i) {
        const TilePos point = points.at(i);
        if (point.x > 0 && is_on_map(point.x, point.y)) spawn(point.x, point.y);
    }
}

}  // namespace

void reset_map_figures() {
    clear_all_figures();
    reset_invasion_ai();
    for (const FlagKinds kinds : kMapFlags) {
        for (int kind = kinds.first; kind <= kinds.last; ++kind) {
            if (Figure* flag = spawn_figure(FIG_MAP_FLAG, {-1, -1})) flag->kind = kind;
        }
    }
}

void spawn_map_ambient_effects() {
    if (editor_active) return;
    decorate(scenario.fishing_points, spawn_decoration_effect);
    decorate(scenario.urchin_points, spawn_decoration_effect2);
}

int find_monument_work(int artisan) { return monument_find_work(artisan); }

void clamp_scenario_value() { scenario.difficulty = std::min<int>(scenario.difficulty, DIFFICULTY_IMPOSSIBLE); }

}  // namespace orvo
