#include "game/figures/tile_chains.h"

#include <bitset>

#include "game/economy/building.h"
#include "game/map/disasters/disasters.h"
#include "game/map/grids.h"
#include "game/myth/army/figure_properties.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/log.h"

namespace orvo {
namespace {

constexpr int kEnemyAlarmRange = 12;

bool is_figure_id(int id) { return id > 0 && id < kMaxFigures; }

int chain_tile(const Figure& figure) {
    if (figure.type != FIG_AMBIENT || figure.grid_index < 0) return figure.grid_index;
    return effect_tile_for_view(static_cast<EffectKind>(figure.effect_kind), figure.grid_index);
}

void cut_loop(int first) {
    std::bitset<kMaxFigures> seen;
    int last = first;
    for (int id = first; !seen[id]; id = figures[id].next_on_tile) {
        seen[id] = true;
        last = id;
    }
    figures[last].next_on_tile = 0;
    log_line("Corrected a circular figure list");
}

void unlink_from(int tile, int id) {
    if (tile < 0 || grids.first_figure[tile] == 0) return repair_figure_chain(id);
    int16_t* link = &grids.first_figure[tile];
    int previous = 0;
    for (Figure& member : figures_on_tile(tile)) {
        if (*link == id) {
            *link = member.next_on_tile;
            member.next_on_tile = 0;
            repair_figure_chain(id);
            if (previous != 0) repair_figure_chain(previous);
            return;
        }
        previous = member.id();
        link = &member.next_on_tile;
    }
}

// Whether a figure on foot can be caught by a flood or a lava flow.
bool is_earthbound(const Figure& figure) {
    switch (figure.type) {
        case FIG_AMBIENT:
        case FIG_FIRE:
        case FIG_STANDARD:
        case FIG_MAP_FLAG:
        case FIG_TRADESHIP:
        case FIG_URCHIN_COLLECTOR:
        case FIG_FLOTSAM:
        case FIG_SHIPWRECK:
        case FIG_PLAYER_MISSILE:
        case FIG_ENEMY_MISSILE:
        case FIG_HUNTER_SPEAR: return false;
        default: return !is_hulled_type(figure.type) && !is_mythic_type(figure.type) && !figure.ghost;
    }
}

// While any disaster runs, lava anywhere and water that no bridge spans.
bool is_deadly_ground(int tile) {
    return terrain_has(tile, TERRAIN_LAVA) || (terrain_has(tile, TERRAIN_WATER) && grids.structure_piece[tile] == 0);
}

bool has_class(const Figure& figure, CombatClass combat_class) {
    return figure_property(figure.id(), PROP_COMBAT_CLASS) == combat_class;
}

bool is_enemy_fighter(const Figure& figure) {
    if (figure.is_dying() || figure.ghost) return false;
    if (figure.type == FIG_GOD) return has_class(figure, COMBAT_HOSTILE_GOD);
    if (figure.type == FIG_MONSTER) return has_class(figure, COMBAT_HOSTILE_MONSTER);
    return is_invader_type(figure.type) || figure.type == FIG_WOLF;
}

bool is_enemy_prey(const Figure& figure) {
    if (figure.is_dying() || is_never_a_target_type(figure.type)) return false;
    switch (figure.type) {
        case FIG_GOD: return has_class(figure, COMBAT_FRIENDLY_GOD);
        case FIG_MONSTER: return has_class(figure, COMBAT_FRIENDLY_MONSTER);
        default: return !is_invader_type(figure.type);
    }
}

template <class Test>
int first_on_tile(int tile, Test test) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (test(figure)) return figure.id();
    }
    return 0;
}

}  // namespace

FigureChain figures_on_tile(int tile) {
    const int first = grids.first_figure[tile];
    repair_figure_chain(first);
    return FigureChain(first);
}

void link_figure_on_tile(int id) {
    Figure& figure = figures[id];
    const int tile = chain_tile(figure);
    if (tile < 0) return repair_figure_chain(id);

    // Members that have moved on without being unlinked drop out here, and stay linked among themselves.
    int16_t* end = &grids.first_figure[tile];
    int16_t* stale_end = nullptr;
    bool is_member = false;
    for (Figure& member : figures_on_tile(tile)) {
        int16_t*& link = chain_tile(member) == tile ? end : stale_end;
        if (link != nullptr) *link = member.id();
        link = &member.next_on_tile;
        is_member |= &member == &figure;
    }
    if (!is_member) {
        *end = id;
        end = &figure.next_on_tile;
    }
    *end = 0;
    repair_figure_chain(id);

    if (any_disaster_active && is_deadly_ground(tile) && is_earthbound(figure)) figure.mark_removed();
}

void unlink_figure_from_tile(int id) { unlink_from(chain_tile(figures[id]), id); }

void unlink_figure_from_raw_tile(int id) { unlink_from(figures[id].grid_index, id); }

void move_figure_to_tile(Figure& figure, TilePos to) {
    const int id = figure.id();
    unlink_figure_from_tile(id);
    figure.x = to.x;
    figure.y = to.y;
    figure.grid_index = tile_index(to);
    link_figure_on_tile(id);
}

void repair_figure_chain(int id) {
    int links = 0;
    for (int member = id; is_figure_id(member); member = figures[member].next_on_tile) {
        if (++links > kMaxFigures) return cut_loop(id);
    }
}

int count_figures_on_tile(int tile) {
    int count = 0;
    for ([[maybe_unused]] const Figure& figure : figures_on_tile(tile)) ++count;
    return count;
}

int tile_first_soldier_company(int tile) {
    const int soldier = first_on_tile(
        tile, [](const Figure& figure) { return is_player_soldier_type(figure.type) || figure.type == FIG_STANDARD; });
    return soldier != 0 ? figures[soldier].company : 0;
}

int tile_standard_company(int tile) {
    const int standard = first_on_tile(tile, [](const Figure& figure) { return figure.type == FIG_STANDARD; });
    return standard != 0 ? figures[standard].company : 0;
}

int tile_first_trireme(int tile) {
    return first_on_tile(tile, [](const Figure& figure) { return figure.type == FIG_TRIREME; });
}

int tile_first_enemy(int tile) { return first_on_tile(tile, is_enemy_fighter); }
int tile_first_friendly(int tile) { return first_on_tile(tile, is_enemy_prey); }
int figure_tile_first_enemy(int id) { return tile_first_enemy(figures[id].grid_index); }
int figure_tile_first_friendly(int id) { return tile_first_friendly(figures[id].grid_index); }

int figure_tile_building(int id) {
    const int building = grids.building_id[figures[id].grid_index];
    return buildings[building].in_use() ? building : 0;
}

bool enemy_soldiers_near(int x1, int y1, int x2, int y2) {
    for (const Figure& figure : all_figures()) {
        if (!figure.is_alive() || !is_invader_type(figure.type)) continue;
        const int distance = std::min(tile_distance(figure.tile(), {x1, y1}), tile_distance(figure.tile(), {x2, y2}));
        if (distance <= kEnemyAlarmRange) return true;
    }
    return false;
}

}  // namespace orvo
