#include <algorithm>

#include "game/economy/city.h"
#include "game/figures/figure.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/war_footing.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/world_armies.h"

namespace orvo {

namespace {

constexpr int kFootSoldierBribe = 25;
constexpr int kHorsemanBribe = 50;
constexpr int kWarshipBribe = 200;
// The price is counted in fractions of a coin, since a transport's riders weigh by their share of the army, and only
// the price asked, after the difficulty, loses its fraction.
constexpr Slots<double, kDifficultyCount> kBribeFactors{{1.0, 3.0, 4.0, 5.0, 7.0}};

constexpr int kInvasionAlert = 9;

struct Warning {
    int months_left;
    InvasionNotice notice;
    PhraseId phrase;
};

constexpr Warning kWarnings[] = {{24, NOTICE_TWO_YEARS, PHRASE_invasion_2year_reminder},
                                 {12, NOTICE_ONE_YEAR, PHRASE_invasion_1year_reminder},
                                 {6, NOTICE_SIX_MONTHS, PHRASE_invasion_6month_warning},
                                 {1, NOTICE_ONE_MONTH, PHRASE_invasion_1month_Warning}};

// A city that already takes the player's tribute comes to conquer, and its messages say so.
MessageContext invasion_context(const ScenarioEvent& event, const WorldCity& attacker, PhraseId announcement) {
    const int shift =
        attacker.tribute_mode == TRIBUTE_DEMANDS ? PHRASE_invasion_lastchance_title - PHRASE_invasion_title : 0;
    const int reason = event.has(EVENT_FLAG_WEAKNESS) ? PHRASE_weakness : PHRASE_invasion_no_reason;
    return event_message_context(event, PHRASE_invasion_title + shift, announcement + shift, reason);
}

void land(ScenarioEvent& event, const WorldCity& attacker) {
    const int tile = spawn_army(event.amount, event.city, event.myth_handle, event.index);
    if (tile >= 0) {
        MessageContext context = invasion_context(event, attacker, PHRASE_invasion_city_attacked_alert);
        context.payment = invasion_bribe(event);
        context.reply_flags = REPLY_GIVE_IN | REPLY_FIGHT | (context.payment < city.treasury ? REPLY_BRIBE : 0);
        post_urgent_message(MESSAGE_INVASION_LANDED, army_serial, tile, context, kInvasionAlert);
    }
    event.flags |= EVENT_FLAG_DONE;
    run_comply_follow_up(event);
}

void warn(ScenarioEvent& event, const WorldCity& attacker, int months_left) {
    Warning warning{months_left, NOTICE_ANNOUNCED, PHRASE_invasion_initial_announcement};
    if (const Warning* due = std::ranges::find(kWarnings, months_left, &Warning::months_left);
        due != std::end(kWarnings)) {
        warning = *due;
    } else if (months_left < 2 || !event_is_due(event, true)) {
        return;
    }
    if (event.runtime_flag & warning.notice) return;
    event.runtime_flag |= warning.notice;
    if (warning.notice == NOTICE_ONE_MONTH && auto_defence) warning.phrase = PHRASE_invasion_1month_Warning_AC;
    const MessageContext context = invasion_context(event, attacker, warning.phrase);
    post_city_message(MESSAGE_GENERAL, event.index, 0, &context);
}

double price_of_ship(const Figure& ship) {
    if (ship.type == FIG_ENEMY_WARSHIP) return kWarshipBribe;
    const int troops = ship.troops_aboard ? std::clamp<int>(ship.troop_count, 0, INT16_MAX) : 0;
    return kFootSoldierBribe * (troops + troops * army_unit_mix(ship.troop_kind).horsemen / 100.0);
}

}  // namespace

void resolve_event_battle(ScenarioEvent& event) {
    const WorldCity* attacker = get_event_world_city(event);
    if (event.has(EVENT_FLAG_DONE)) {
        if (event.active && (!attacker || rank_world_cities()[event.target].value <= 0)) event.active = 0;
        return;
    }
    if (!attacker || !is_event_time_left(event)) return;
    if (attacker->kind != CITY_FOREIGN || attacker->status != STATUS_RIVAL || !attacker->is_visible()) {
        event.flags |= EVENT_FLAG_DONE;
    } else if (const int months_left = get_event_months_left(event); months_left == 0) {
        land(event, *attacker);
    } else {
        warn(event, *attacker, months_left);
    }
}

int invasion_bribe(const ScenarioEvent& event) {
    double price = 0;
    for_each_company(kEnemyCompanies, [&](const Company& company) {
        if (!company.is_invader() || company.army_event != event.index || company.recalled || company.withdrawing)
            return;
        price +=
            company.member_count * (company.soldier_type == FIG_ENEMY_HORSEMAN ? kHorsemanBribe : kFootSoldierBribe);
    });
    for (const Figure& ship : all_figures()) {
        if (ship.is_alive() && is_enemy_ship_type(ship.type) && ship.army_event == event.index)
            price += price_of_ship(ship);
    }
    const double asked = price * kBribeFactors[settings.difficulty];
    return asked >= INT16_MAX ? INT16_MAX : std::max(static_cast<int>(asked), 1);
}

}  // namespace orvo
