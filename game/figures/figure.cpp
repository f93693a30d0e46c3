#include "game/figures/figure.h"

#include <algorithm>
#include <array>

#include "game/economy/trade/traders.h"
#include "game/figures/figure_cleanup.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/random.h"
#include "game/shell/base/text_store.h"

namespace orvo {

Slots<Figure, kMaxFigures> figures;
int current_figure;
int highest_figure_id;
int highest_figure_id_ever;
int32_t figure_serial;
Slots<int32_t, kNameCounters> figure_name_counter;

namespace {

// The free ids. The one freed longest ago is reused first, so that a stale reference seldom meets a new figure.
class FreeIdRing {
public:
    FreeIdRing() { fill(); }

    void clear() { read_ = count_ = 0; }

    void fill() {
        clear();
        for (int id = 1; id < kMaxFigures; ++id) put(id);
    }

    void put(int id) {
        if (count_ < kSize) ids_[(read_ + count_++) % kSize] = id;
    }

    // 0 when none is left.
    int take() {
        if (count_ == 0) return 0;
        const int id = ids_[read_];
        read_ = (read_ + 1) % kSize;
        --count_;
        return id;
    }

private:
    static constexpr int kSize = kMaxFigures - 1;

    std::array<int, kSize> ids_{};
    int read_ = 0;
    int count_ = 0;
};

FreeIdRing free_ids;

constexpr int kVoiceMask = 3;

void place_new_figure(Figure& figure, int x, int y) {
    figure.x = figure.previous_x = figure.dest_x = figure.origin_x = x;
    figure.y = figure.previous_y = figure.dest_y = figure.origin_y = y;
    figure.grid_index = tile_index(x, y);
    figure.x15 = x * kSubStepsPerTile;
    figure.y15 = y * kSubStepsPerTile;
    figure.tile_progress = kSubStepsPerTile;
}

void raise_highest_id(int id) {
    highest_figure_id = std::max(highest_figure_id, id);
    highest_figure_id_ever = std::max(highest_figure_id_ever, id);
}

void lower_highest_id() {
    while (highest_figure_id >= 0 && figures[highest_figure_id].is_free()) --highest_figure_id;
}

}  // namespace

int create_figure(int ruler, FigureType type, int x, int y, int direction, bool link) {
    const int id = free_ids.take();
    if (id == 0 || !figures[id].is_free()) return 0;

    Figure& figure = figures[id] = Figure{};
    figure.state = FigureState::Alive;
    figure.ruler = ruler;
    figure.type = type;
    figure.spawn_flag = 1;
    figure.unit_number = -1;
    figure.serial = static_cast<int16_t>(figure_serial);
    figure_serial = static_cast<int32_t>(static_cast<uint32_t>(figure_serial) + 1);
    figure.direction = direction;
    place_new_figure(figure, x, y);
    figure.voice = figure.variant = random_next() & kVoiceMask;

    assign_figure_name(id);
    if (link) link_figure_on_tile(id);
    if (type == FIG_CARAVAN || type == FIG_TRADESHIP) trade_ledger_assign(id);
    raise_highest_id(id);
    count_soldier_change(id, true);
    return id;
}

void remove_figure(int id) {
    Figure& figure = figures[id];
    if (id <= 0 || figure.is_free()) return;

    clear_references_to_figure(figure);
    release_route_slot(id);
    unlink_figure_from_tile(id);
    if (figure.flags & FIGURE_TARGETED) {
        figure.flags &= ~FIGURE_TARGETED;
        clear_targets_of(id);
    }
    count_soldier_change(id, false);
    figure = Figure{};
    if (id >= highest_figure_id) lower_highest_id();
    free_ids.put(id);
}

void mark_figure_removed(int id) {
    if (id > 0 && !figures[id].is_free()) figures[id].mark_removed();
}

void clear_all_figures() {
    figures.fill(Figure{});
    highest_figure_id = highest_figure_id_ever = 0;
    free_ids.fill();
    reset_effect_count();
    reset_soldier_counts();
    forget_blocked_dock_report();
}

void rebuild_figure_ids() {
    free_ids.clear();
    reset_effect_count();
    reset_soldier_counts();
    forget_blocked_dock_report();
    highest_figure_id = 0;
    for (int id = kMaxFigures - 1; id > 0; --id) {
        const Figure& figure = figures[id];
        if (figure.is_free()) {
            free_ids.put(id);
            continue;
        }
        raise_highest_id(id);
        if (!figure.is_alive()) continue;
        count_soldier_change(id, true);
        if (figure.type == FIG_AMBIENT) effect_count_increment();
    }
}

void assign_figure_name(int id) {
    const FigureType type = figures[id].type;
    if (type == FIG_AMBIENT || type == FIG_FIRE || type == FIG_STANDARD) return;
    if (const int group = figure_name_group(id); group >= 0) take_name_index(id, group);
}

void take_name_index(int id, int group) {
    const int names = text_group_count(static_cast<TextGroup>(group));
    const int turn = figure_name_counter[group]++;
    figures[id].name = names > 0 ? turn % names : 0;
}

bool figure_target_valid(int id) {
    const Figure& figure = figures[id];
    const Figure& target = figures[figure.target];
    return figure.target > 0 && target.is_alive() && !target.is_dying() && target.serial == figure.target_serial;
}

}  // namespace orvo
