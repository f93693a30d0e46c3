// A friendly god against a hostile one, and a hostile god against a hero.

#include "game/economy/building.h"
#include "game/figures/combat.h"
#include "game/figures/movement.h"
#include "game/figures/ring_search.h"
#include "game/map/searches/road_access.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/heroes/hero_figure.h"

namespace orvo {
namespace {

constexpr int kChallengeRange = 15;
constexpr int kDuelRange = 8;
constexpr int kThrowsUnset = 255;  // counts as no throws left

void set_action(const Figure& god, int action, int next) {
    behaviour_set_action(hostile_god_behaviour, god.id(), action, next);
}

bool god_fightable(const Figure& god) {
    using namespace GodAction;
    return is_targetable(god) && !(god.flags & (GodFlag::InStrike | GodFlag::Beaten)) &&
           !god.action.is_any(Appear, Vanish, Duel, DuelLost, DuelWon, Leave);
}

// While her offerings are kept up, Aphrodite's lovers cannot stand against her.
bool is_charmed_by(const Figure& god, const Figure& lover) {
    return god.kind == GOD_APHRODITE && is_aphrodite_lover(lover.kind) && god_sanctuary_active(GOD_APHRODITE);
}

bool challenges(const Figure& god, const Figure& other) {
    if (gods[god.kind].hostile == gods[other.kind].hostile || !god_fightable(other)) return false;
    if (reach(god, other) <= kChallengeRange) return true;
    const bool sees_all = (god.kind == GOD_ORVO && god_sanctuary_active(GOD_ORVO)) || is_charmed_by(god, other);
    return sees_all && combat_class(god) == COMBAT_FRIENDLY_GOD;
}

void aim_at(Figure& god, const Figure& opponent) {
    set_figure_target(god.id(), opponent.id());
    god.fight_rounds = 0;
    head_for(god, opponent.tile());
}

void enter_duel(Figure& god, const Figure& opponent) {
    if (god.action != GodAction::Duel) set_action(god, GodAction::Duel, god.action);
    aim_at(god, opponent);
}

// The winner will go back to what it did before the duel.
void win_duel(Figure& god) {
    const ActionByte before = god.previous_action;
    set_action(god, GodAction::DuelWon, god.action_param);
    god.previous_action = before;
}

void resume_own_business(const Figure& god) {
    const int action = combat_class(god) == COMBAT_HOSTILE_GOD ? GodAction::Choose : GodAction::Roam;
    set_action(god, action, action);
}

// Poseidon and a god of the land can meet only across the shore.
std::optional<TilePos> meeting_tile(const Figure& god, const Figure& opponent) {
    if (god.kind == GOD_POSEIDON) return find_nearest_free_tile(opponent.x, opponent.y);
    if (opponent.kind == GOD_POSEIDON) return find_nearest_free_land_tile(opponent.tile());
    return std::nullopt;
}

void close_in(Figure& god, const Figure& opponent, int speed) {
    figure_move_at_speed(god.id(), speed);
    if (god.direction == MOVE_REPLAN || god.direction == MOVE_LOST) {
        drop_route(god);
        const std::optional<TilePos> tile = meeting_tile(god, opponent);
        const bool usable = tile && *tile != god.destination() && tile_distance(*tile, opponent.tile()) <= kDuelRange;
        usable ? god.set_destination(*tile) : resume_own_business(god);
    } else if (god.direction == MOVE_ARRIVED || (god.fight_rounds > kTicksBetweenAims && at_tile_centre(god))) {
        aim_at(god, opponent);
    }
}

// The god who has come within range takes the opponent over from one who is still on the way.
void claim_opponent(const Figure& god, Figure& opponent) {
    for (int other = 0; other < GOD_COUNT; ++other) {
        const int id = god_figure(other);
        if (!id || id == god.id() || figures[id].target != opponent.id()) continue;
        if (reach(figures[id], opponent) <= kDuelRange) continue;
        aim_at(opponent, god);
        return god_end_engagement(id);
    }
    if (god_fightable(opponent)) enter_duel(opponent, god);
}

void decide_duel(Figure& god, Figure& opponent) {
    const bool won = god_fight_winner(god.id(), opponent.id());
    Figure& winner = won ? god : opponent;
    const Figure& loser = won ? opponent : god;
    win_duel(winner);
    set_action(loser, GodAction::DuelLost, GodAction::Vanish);
    show_fight_message(winner.id(), loser.id());
}

void trade_throws(Figure& god, Figure& opponent) {
    claim_opponent(god, opponent);
    turn_towards(god, opponent.tile());
    --god.action_timer;
    if (god.effect_byte == kThrowsUnset) god.effect_byte = 0;
    if (god.effect_byte == 0) {
        if (!missile_in_flight(god)) decide_duel(god, opponent);
    } else if (at_release_frame(god)) {
        god_throw_missile(god, opponent.tile(),
                          is_hostile_god_figure(god.id()) ? FIG_ENEMY_MISSILE : FIG_PLAYER_MISSILE);
        god.action_timer = god_image_frames(god.kind, GodImage::Throw);
        --god.effect_byte;
    }
}

void hero_is_gone(Figure& god, int next_action) {
    drop_route(god);
    --god.attacks_left;
    god.action = next_action;
    god.action_timer = god.fight_timer = 0;
}

}  // namespace

bool is_aphrodite_lover(int god) {
    return god == GOD_ARES || god == GOD_HERMES || god == GOD_HEPHAISTOS || god == GOD_DIONYSUS;
}

bool god_fight_winner(int figure, int other) {
    const Figure& a = figures[figure];
    const Figure& b = figures[other];
    if (is_charmed_by(a, b)) return true;
    return !is_charmed_by(b, a) && god_traits(b.kind).fight_rank < god_traits(a.kind).fight_rank;
}

bool within_duel_range(const Figure& god) { return reach(god, figures[god.target]) <= kDuelRange; }

void god_fight_start(Figure& god) {
    if (!god_fightable(god)) return;
    for (int other = 0; other < GOD_COUNT; ++other) {
        const int id = god_figure(other);
        if (!id || id == god.id() || !challenges(god, figures[id])) continue;
        enter_duel(god, figures[id]);
        enter_duel(figures[id], god);
    }
}

void god_fight_tick(Figure& god, int speed) {
    Figure& opponent = figures[god.target];
    if (!is_standing(opponent) || opponent.type != FIG_GOD || opponent.action == GodAction::Vanish) {
        if (!missile_in_flight(god)) win_duel(god);
        return;
    }
    ++god.fight_rounds;
    within_duel_range(god) ? trade_throws(god, opponent) : close_in(god, opponent, speed);
}

void god_fight_lost(Figure& god) {
    const int sanctuary = god_sanctuary_building(god.kind);
    if (!sanctuary || combat_class(god) == COMBAT_HOSTILE_GOD)
        return set_action(god, GodAction::Leave, GodAction::Vanish);
    const Building& home = buildings[sanctuary];
    std::optional<TilePos> tile = find_road_in_radius(home.x, home.y, home.size, kHomeRoadRadius);
    if (!tile) tile = find_nearest_free_land_tile(home.road_tile());
    head_for(god, tile.value_or(home.road_tile()));
    god.flags |= GodFlag::Beaten;
    god.action = GodAction::WalkHome;
    god.action_param = GodAction::Vanish;
}

void god_fight_won(Figure& god) {
    using namespace GodAction;
    if (god.previous_action.is_any(None, Idle, IdleAgain, DuelWon)) return resume_own_business(god);
    set_action(god, god.previous_action, god.action_param);
}

void god_end_engagement(int figure) {
    Figure& god = figures[figure];
    god.destination_building = god.target = 0;
    god.fight_rounds = 0;
    resume_own_business(god);
}

void god_meet_hero_step(Figure& god, int speed) {
    const Figure& hero = figures[god.target];
    if (!is_standing(hero)) return hero_is_gone(god, GodAction::Choose);
    if (figure_leaving_or_defeated(hero.id())) return god_end_engagement(god.id());
    figure_move_at_speed(god.id(), speed);
    if (god.direction != MOVE_ARRIVED) {
        if (has_stopped(god)) drop_route(god);
    } else if (hero.type == FIG_HERO && hero.action == HeroAction::Resting) {
        hero_is_gone(god, god.action_param);
    } else {
        turn_towards(god, hero.tile());
        figure_engage_adjacent(god.id());
        if (god.tile() == hero.tile()) figure_try_engage(god.id(), hero.id());
    }
}

}  // namespace orvo
