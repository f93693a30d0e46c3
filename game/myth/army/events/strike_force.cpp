#include <algorithm>

#include "game/myth/army/events/army_events.h"
#include "game/myth/army/events/city_fates.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/dealings.h"
#include "game/scenario/world/world_armies.h"

namespace orvo {

namespace {

constexpr int kBeatenRivalLoss = 50;  // percent
constexpr int kBeatenStrikeLoss = 75;
constexpr int kNewVassalFavour = 31;

int months_between(const ScenarioEvent& event) {
    const WorldRoute* route = find_world_route(event.city, event.target);
    return std::max(route ? route_travel_time(*route) : 0, 1);
}

void end_strike(ScenarioEvent& event) {
    event.state = STRIKE_OVER;
    mark_event_done(event);
}

void set_forth(ScenarioEvent& event, WorldCity& striker, const WorldCity& rival) {
    set_event_date(event);
    event.countdown = months_between(event);
    event.amount = city_army_spare(striker);
    if (can_city_strike(striker, &rival)) {
        lend_city_troops(striker, event.amount);
        announce_army_news(event, PHRASE_strike_force_sets_forth_title, true);
        event.state = STRIKE_MARCHING;
    } else {
        end_strike(event);
    }
    apply_request_reactions(striker, ITEM_STRIKE);
}

void subdue(ScenarioEvent& event, WorldCity& rival) {
    rival.status = STATUS_VASSAL;
    rival.tribute_mode = TRIBUTE_PAYS;
    rival.set_flag(CITY_FLAG_REBELLION, false);
    rival.favour = kNewVassalFavour;
    rival.grievance = 0;
    recall_city_invasion_if_peaceful(rival);
    announce_army_news(event, PHRASE_strike_successful_title, true);
    log_city_history({.city = event.target, .phrase = PHRASE_strike_successful_history, .other_city = event.city});
}

int winner_loss_percent(int winner, int loser) {
    return attack_loss_percent(winner > 0 ? (winner - loser) * 100 / winner : 0);
}

void strike(ScenarioEvent& event, WorldCity& striker, WorldCity& rival) {
    const int defence = get_city_army_strength(rival);
    const int attack = rival.kind == CITY_DESTROYED ? std::min<int>(event.amount, defence) : event.amount;
    const bool won = defence < attack;
    const int losses = event.amount * (won ? winner_loss_percent(attack, defence) : kBeatenStrikeLoss) / 100;
    event.amount -= losses;
    lose_lent_troops(striker, losses);
    lose_city_troops(rival, defence * (won ? kBeatenRivalLoss : winner_loss_percent(defence, attack)) / 100);
    if (won) {
        subdue(event, rival);
    } else {
        announce_army_news(event, PHRASE_strike_unsuccessful_title);
    }
    event.state = won ? STRIKE_WON : STRIKE_FAILED;
    event.countdown = months_between(event);
    apply_aggression_reactions(event, won);
}

}  // namespace

void step_strike_force_event(ScenarioEvent& event) {
    if (event.state == STRIKE_OVER) return end_strike(event);
    WorldCity* striker = get_world_city(event.city);
    WorldCity* rival = get_world_city(event.target);
    if (!striker || !rival) return;
    if (event.state == STRIKE_WON || event.state == STRIKE_FAILED) {
        if (--event.countdown > 0) return;
        return_lent_troops(*striker, event.amount);
        return end_strike(event);
    }
    if (striker->status == STATUS_RIVAL || rival->status != STATUS_RIVAL) return;
    if (event.state == STRIKE_NEW) {
        set_forth(event, *striker, *rival);
    } else if (event.state == STRIKE_MARCHING && --event.countdown <= 0) {
        strike(event, *striker, *rival);
    }
}

}  // namespace orvo
