#include "game/myth/behaviour/figure_targets.h"

#include "game/figures/tile_chains.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/scenario/messages/advice.h"

namespace orvo {
namespace {

// The fight texts list god against god, then monster against hero, then god against hero.
constexpr int kFirstMonsterHeroText = GOD_COUNT * GOD_COUNT;
constexpr int kFirstGodHeroText = kFirstMonsterHeroText + kScenarioMonsterKinds * HERO_COUNT;

}  // namespace

void figure_place_at_tile(int figure, int x, int y) { move_figure_to_tile(figures[figure], {x, y}); }

void teleport(Figure& figure, TilePos tile) {
    move_figure_to_tile(figure, tile);
    figure.x15 = tile.x * kSubStepsPerTile;
    figure.y15 = tile.y * kSubStepsPerTile;
    figure.tile_progress = kSubStepsPerTile;
    drop_route(figure);
}

int first_figure_of_type(int type) {
    for (const Figure& figure : all_figures()) {
        if (figure.type == type && is_targetable(figure)) return figure.id();
    }
    return 0;
}

void set_figure_target(int figure, int target) {
    if (figure <= 0) return;
    figures[figure].target = target;
    if (target) figures[target].flags |= FIGURE_TARGETED;
}

void clear_targets_of(int id) {
    if (!id || !(figures[id].flags & FIGURE_TARGETED)) return;
    figures[id].flags &= ~FIGURE_TARGETED;
    for (Figure& figure : all_figures()) {
        if (figure.target == id) figure.target = 0;
    }
}

void show_fight_message(int first, int second) {
    if (first <= 0) return;
    const Figure& winner = figures[first];
    const Figure& loser = figures[second];
    if (winner.type == FIG_GOD && loser.type == FIG_GOD) {
        show_popup_message(ADVICE_FIGHT_MESSAGE, winner.kind * GOD_COUNT + loser.kind);
    } else if (loser.type == FIG_HERO && (winner.type == FIG_GOD || winner.type == FIG_MONSTER)) {
        const int first_text = winner.type == FIG_GOD ? kFirstGodHeroText : kFirstMonsterHeroText;
        show_popup_message(ADVICE_FIGHT_MESSAGE, first_text + winner.kind * HERO_COUNT + loser.kind);
    }
}

void obstacle_destroyed(int id) {
    Figure& figure = figures[id];
    if (figure.type != FIG_GOD && figure.type != FIG_MONSTER) return;
    figure.flags &= ~FIGURE_FORCE_ROUTE;
    drop_route(figure);
}

}  // namespace orvo
