#include "game/myth/army/target_search.h"

#include <climits>

#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/map/searches/search_result.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"

namespace orvo {

namespace {

constexpr int kNoTargetScore = INT_MIN;

// What a trireme shoots at.
constexpr int kEnemySoldierScore = 15;
constexpr int kLoadedTransportScore = 25;
constexpr int kEmptyTransportScore = 10;
constexpr int kWarshipScore = 17;

// What an enemy warship attacks.
constexpr int kSoldierScore = 100;
constexpr int kBoatScore = 10;
constexpr int kTriremeScore = 500;
constexpr int kTriremeAfterTransportScore = 1000;
constexpr int kScorePerRival = 10;

// Enemy archers shoot at civilians only in a city with fewer defenders than this, and like them nearer.
constexpr int kDefendersThatDrawFire = 4;
constexpr int kCivilianDistancePenalty = 5;

bool in_line_of_fire(TilePos from, const Figure& target) {
    return line_of_travel_clear(from.x, from.y, target.x, target.y);
}

bool is_hostile_monster(const Figure& figure) {
    return figure.type == FIG_MONSTER && figure_property(figure.id(), PROP_COMBAT_CLASS) == COMBAT_HOSTILE_MONSTER;
}

// The figure for which `score(figure, distance)` less the distance is greatest, among those that can be seen unless
// the hidden count too.
template <class Score>
int best_scoring(TilePos from, int max_distance, bool needs_clear_line, Score score, bool hidden_count = false) {
    int best = 0;
    int best_value = -max_distance;
    for (const Figure& figure : all_figures()) {
        if (!(hidden_count ? is_standing(figure) : is_targetable(figure))) continue;
        const int distance = tile_distance(from, figure.tile());
        const int points = score(figure, distance);
        if (points == kNoTargetScore || points - distance <= best_value) continue;
        if (needs_clear_line && !in_line_of_fire(from, figure)) continue;
        best = figure.id();
        best_value = points - distance;
    }
    return best;
}

// The ship and missile searches also leave the tile of what they found in the search result.
int report_found(int figure) {
    if (figure) set_search_result(figures[figure].tile());
    return figure;
}

// How much a target matters, the more the higher: fighters first, then ships, then whatever else is left.
constexpr int kFighterRank = 50;
constexpr int kLoadedTransportRank = 40;
constexpr int kShipRank = 30;
constexpr int kEmptyTransportRank = 20;
constexpr int kStrayRank = 10;  // a civilian for an archer, a wolf for a defender

struct Priority {
    int rank = 0;  // 0: no target
    int distance_penalty = 0;
};

// A later figure replaces an earlier one only when it both matters more and stands nearer.
template <class Rate>
int most_urgent(TilePos from, int range, Rate rate) {
    int best = 0;
    int best_rank = 0;
    for (const Figure& figure : all_figures()) {
        if (!is_targetable(figure)) continue;
        const Priority priority = rate(figure);
        const int distance = tile_distance(from, figure.tile()) + priority.distance_penalty;
        if (priority.rank <= best_rank || distance >= range || !in_line_of_fire(from, figure)) continue;
        best = figure.id();
        best_rank = priority.rank;
        range = distance;
    }
    return best;
}

Priority archer_priority(const Figure& figure) {
    if (is_never_a_target_type(figure.type)) return {};
    switch (figure.type) {
        case FIG_RABBLE:
        case FIG_HOPLITE:
        case FIG_HORSEMAN:
        case FIG_WALLGUY:
        case FIG_BALLISTA:
        case FIG_WATCHMAN:
        case FIG_HERO: return {kFighterRank};
        case FIG_TRIREME: return {kShipRank};
        case FIG_SHIPWRECK:
        case FIG_SHEEP:
        case FIG_BOAR:
        case FIG_WOLF: return {};
        default:
            if (is_invader_type(figure.type) || military.player_figures >= kDefendersThatDrawFire) return {};
            return {kStrayRank, kCivilianDistancePenalty};
    }
}

Priority defender_priority(const Figure& figure) {
    if (is_enemy_soldier_type(figure.type) || is_hostile_monster(figure)) return {kFighterRank};
    switch (figure.type) {
        case FIG_ENEMY_TRANSPORT: return {figure.troops_aboard ? kLoadedTransportRank : kEmptyTransportRank};
        case FIG_ENEMY_WARSHIP: return {kShipRank};
        case FIG_WOLF: return {kStrayRank};
        default: return {};
    }
}

// A company that was sent against another fights no one else while that one lasts.
bool fits_orders(const Figure& searcher, const Figure& enemy) {
    const int ordered = searcher.company > 0 ? companies[searcher.company].target_company : 0;
    return ordered <= 0 || !companies[ordered].in_use || enemy.company == ordered;
}

bool is_melee_target(const Figure& searcher, const Figure& enemy) {
    if (!is_targetable(enemy) || !fits_orders(searcher, enemy)) return false;
    if (!is_enemy_soldier_type(enemy.type) && enemy.type != FIG_WOLF) return is_hostile_monster(enemy);
    // Attacking hoplites and horsemen spread out over the enemy.
    const bool picks_own_foe = (searcher.type == FIG_HOPLITE || searcher.type == FIG_HORSEMAN) &&
                               searcher.action.is_any(SOLDIER_ATTACKING, SOLDIER_SKIRMISHING);
    return !picks_own_foe || !enemy.targeted_by || enemy.targeted_by == searcher.id();
}

}  // namespace

int figure_find_enemy_in_range(int figure, int max_distance) {
    return find_enemy_near_tile(figures[figure].tile(), max_distance, figure_property(figure, PROP_RANGE));
}

int find_enemy_near_tile(TilePos from, int max_distance, int soldier_range) {
    return report_found(best_scoring(from, max_distance, false, [&](const Figure& enemy, int distance) {
        if (enemy.type == FIG_ENEMY_TRANSPORT)
            return enemy.troops_aboard ? kLoadedTransportScore : kEmptyTransportScore;
        if (enemy.type == FIG_ENEMY_WARSHIP) return kWarshipScore;
        return is_enemy_soldier_type(enemy.type) && distance <= soldier_range ? kEnemySoldierScore : kNoTargetScore;
    }));
}

int figure_find_enemy_warship(int figure, int max_distance) {
    return find_enemy_warship_near(figures[figure].tile(), max_distance);
}

// A warship still waiting unseen at its fleet's point is found too.
int find_enemy_warship_near(TilePos from, int max_distance) {
    constexpr bool kHiddenCount = true;
    return report_found(best_scoring(
        from, max_distance, true,
        [](const Figure& ship, int) { return ship.type == FIG_ENEMY_WARSHIP ? 0 : kNoTargetScore; }, kHiddenCount));
}

int figure_find_target(int figure, int max_distance) {
    return find_target_near_tile(figures[figure].tile(), max_distance, figure_property(figure, PROP_RANGE));
}

int find_target_near_tile(TilePos from, int max_distance, int soldier_range) {
    return report_found(best_scoring(from, max_distance, true, [&](const Figure& figure, int distance) {
        if (figure_lent_to_army(figure.id())) return kNoTargetScore;
        if (figure.type == FIG_TRIREME) {
            const bool after_transport = figures[figure.target].type == FIG_ENEMY_TRANSPORT;
            return (after_transport ? kTriremeAfterTransportScore : kTriremeScore) - kScorePerRival * figure.type_value;
        }
        if (figure.type == FIG_TRADESHIP || figure.type == FIG_FISHING_BOAT) return kBoatScore;
        return is_player_soldier_type(figure.type) && distance <= soldier_range ? kSoldierScore : kNoTargetScore;
    }));
}

int archer_find_target(int figure, int range) {
    return report_found(most_urgent(figures[figure].tile(), range, archer_priority));
}

int find_nearest_player_soldier(TilePos from, int range) {
    int nearest = 0;
    int least = range > 0 ? range + 1 : INT_MAX;
    int first_soldier = 0;
    for (const Figure& figure : all_figures()) {
        const bool soldier = is_player_soldier_type(figure.type);
        if ((!soldier && figure.type != FIG_HERO) || !is_standing(figure)) continue;
        if (soldier && !first_soldier) first_soldier = figure.id();
        const int distance = tile_distance(from, figure.tile());
        if (figure.ghost || figure.targeted_by || distance >= least) continue;
        nearest = figure.id();
        least = distance;
    }
    return nearest || range > 0 ? nearest : first_soldier;
}

int find_player_melee_target(TilePos from, int range, int figure, int passed_over) {
    int nearest = 0;
    int least = INT_MAX;
    for (const Figure& enemy : all_figures()) {
        const int distance = tile_distance(from, enemy.tile());
        if (distance > range || enemy.id() == passed_over || !is_melee_target(figures[figure], enemy)) continue;
        const int weighted = enemy.targeted_by ? 2 * distance : distance;
        if (weighted >= least) continue;
        nearest = enemy.id();
        least = weighted;
    }
    return nearest;
}

int find_nearest_enemy_soldier(int figure, int range) {
    const Figure& searcher = figures[figure];
    return report_found(most_urgent(searcher.tile(), range, [&](const Figure& enemy) {
        return enemy.type == FIG_ENEMY_TRANSPORT || fits_orders(searcher, enemy) ? defender_priority(enemy)
                                                                                 : Priority{};
    }));
}

}  // namespace orvo
