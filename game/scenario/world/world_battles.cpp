#include <algorithm>

#include "game/figures/figure.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/world/world_armies.h"

namespace orvo {
namespace {

constexpr int kHeroStrength = 10;
// The share of a defeated side that falls: in a raid, in an attack, and of a player who loses an attack.
constexpr int kRaidLoserPercent = 25;
constexpr int kAttackLoserPercent = 50;
constexpr int kBeatenAttackerPercent = 80;
constexpr int kLateEnemyPercent = 70;  // the enemy has bled against the defenders meanwhile

// What the winner loses, in percent, from a margin of `from` percent up.
struct LossBand {
    int from;
    int attack;
    int raid;
};

constexpr LossBand kLossBands[] = {{75, 0, 0},   {66, 10, 3},  {50, 20, 6}, {33, 25, 9},
                                   {25, 33, 12}, {10, 50, 18}, {0, 70, 25}};

const LossBand& loss_band(int margin) {
    return *std::ranges::find_if(kLossBands, [&](const LossBand& band) { return std::max(margin, 0) >= band.from; });
}

int percent_of(int part, int whole) { return whole == 0 ? 0 : part * 100 / whole; }

struct Sides {
    WorldCity* host = nullptr;   // the city that is helped, or that the player attacks
    WorldCity* rival = nullptr;  // the host's enemy
    int player = 0;
    int enemy = 1;
};

Sides sides_of(const ScenarioEvent& event) {
    Sides sides{.host = get_event_world_city(event), .player = army_strength(event.index).total};
    if (is_kind1_type9_subtype20_event(event)) {
        if (sides.host) sides.enemy = sides.host->strength;
        return sides;
    }
    const bool request = event.kind == EVENT_REQUEST;
    const bool host_attacks = request && event.type == REQUEST_ATTACKS_RIVAL;
    if (host_attacks || (request && event.type == REQUEST_UNDER_ATTACK)) sides.rival = get_world_city(event.rival_city);
    if (sides.host) sides.player += host_attacks ? city_army_available(*sides.host) : sides.host->strength;
    sides.enemy = !sides.rival   ? event.amount
                  : host_attacks ? sides.rival->strength
                                 : city_army_available(*sides.rival);
    return sides;
}

int heroes_with(const ScenarioEvent& event) {
    int count = 0;
    for (int hero = 0; hero < HERO_COUNT; ++hero) {
        const int figure = hero_record_figure(hero);
        count += figure != 0 && figures[figure].unit_number == event.index;
    }
    return count;
}

// In percent.
struct Losses {
    int player;
    int enemy;
    int host;
};

int lost_raid_percent(int player, int enemy) {
    constexpr int kByOdds[] = {30, 40, 50, 60, 70, 85, 100};
    const int times_outnumbered = percent_of(enemy - player, player) / 100;
    return kByOdds[std::clamp((times_outnumbered + 1) / 2, 0, static_cast<int>(std::size(kByOdds)) - 1)];
}

Losses losses_of(int player, int enemy, bool raid) {
    const LossBand& band = loss_band(percent_of(std::abs(player - enemy), std::max(player, enemy)));
    const int winner = raid ? band.raid : band.attack;
    const int loser = raid ? kRaidLoserPercent : kAttackLoserPercent;
    if (player >= enemy) return {winner, loser, winner};
    return {raid ? lost_raid_percent(player, enemy) : kBeatenAttackerPercent, winner, loser};
}

BattleResult fight(ScenarioEvent& event) {
    Sides sides = sides_of(event);
    if (event.has(EVENT_FLAG_ARMY_IN_TIME) && sides.player > sides.enemy / 2) {
        event.flags |= EVENT_FLAG_GOOD_OUTCOME;
        return {.won = true};
    }
    if (event.has(EVENT_FLAG_ARMY_LATE)) sides.enemy = sides.enemy * kLateEnemyPercent / 100;
    sides.player += kHeroStrength * heroes_with(event);

    const bool expedition = is_kind1_type9_subtype20_event(event);
    const int resistance = expedition && event.has(EVENT_FLAG_GOD_FIGHTS) ? sides.enemy / 2 : sides.enemy;
    const Losses losses = losses_of(sides.player, resistance, event.has(EVENT_FLAG_RAID));
    const bool wiped_out = kill_share_of_army(losses.player, event.index, losses.host);
    if (WorldCity* foe = expedition ? sides.host : sides.rival)
        lose_city_troops(*foe, losses.enemy * sides.enemy / 100);
    if (sides.host && !expedition) lose_city_troops(*sides.host, sides.host->strength * losses.host / 100);

    const bool offensive = expedition || (event.kind == EVENT_REQUEST && event.type == REQUEST_ATTACKS_RIVAL);
    const bool unbeatable = offensive && sides.host && sides.host->military == kUnbeatableMilitary;
    return {sides.player >= resistance && !unbeatable, wiped_out};
}

}  // namespace

int attack_loss_percent(int margin) { return loss_band(margin).attack; }

BattleResult resolve_world_battle(ScenarioEvent& event) {
    const BattleResult result = fight(event);
    if (event.has(EVENT_FLAG_GOD_FIGHTS)) ares_return();
    return result;
}

}  // namespace orvo
