#include "game/scenario/world/world_armies.h"

#include "game/economy/city.h"
#include "game/figures/figure.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/routes.h"
#include "game/figures/ships/enemy_ships.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/arriving_armies.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

constexpr int kFootWeight = 2;
constexpr int kHorseWeight = 3;
constexpr int kOverwhelmingInvader = 3;   // times the player's force
constexpr int kOverwhelmingDefender = 8;  // times the invader's
constexpr int kStepsBeforeGivingUp = 6;

// Why an invading company goes home: its `recalled`.
enum Recall : std::uint8_t { RECALL_VICTORIOUS = 2, RECALL_BEATEN = 3 };

int weight_of(int soldier_type) {
    if (soldier_type == FIG_HOPLITE || soldier_type == FIG_ENEMY_INFANTRY) return kFootWeight;
    return soldier_type == FIG_HORSEMAN || soldier_type == FIG_ENEMY_HORSEMAN ? kHorseWeight : 1;
}

void add_soldiers(WorldRank& rank, int soldiers, int weight) {
    if (rank.state == RANK_ABSENT) rank.state = RANK_PRESENT;
    rank.value += soldiers * weight;
    rank.soldiers += soldiers;
}

void rank_company(WorldRanking& ranking, const Company& company) {
    const int weight = weight_of(company.soldier_type);
    if (company.is_invader()) {
        WorldRank& rank = ranking[company_army_city(companies.id_of(company))];
        if (company.recalled == RECALL_VICTORIOUS) rank.state = RANK_WITHDRAWING;
        if (company.recalled == RECALL_BEATEN) rank.state = RANK_RECALLED;
        add_soldiers(rank, company.member_count, weight);
    } else if (!company.is_pack() && !company.is_lent() && company.commandable) {
        WorldRank& rank = ranking[find_player_world_city()];
        add_soldiers(rank, company.member_count, weight);
        rank.soldiers_at_home += company.member_count;
    }
}

const WorldCity* home_of_ship(const Figure& ship) {
    const ScenarioEvent* event = get_event(ship.army_event);
    return event ? get_event_world_city(*event) : nullptr;
}

void rank_transport(WorldRanking& ranking, const Figure& ship) {
    const WorldCity* home = home_of_ship(ship);
    if (!home) return;
    WorldRank& rank = ranking[world_cities.id_of(*home)];
    if (rank.state == RANK_WITHDRAWING || rank.state == RANK_RECALLED) return;
    const UnitMix mix = army_unit_mix(home->picture);
    add_soldiers(rank, ship.troop_count * mix.infantry / 100, kFootWeight);
    add_soldiers(rank, ship.troop_count * mix.archers / 100, 1);
    add_soldiers(rank, ship.troop_count * mix.horsemen / 100, kHorseWeight);
}

bool is_army_of(int company, const WorldCity& place) {
    return companies[company].in_use && companies[company].is_invader() && company_army_city(company) == place.index;
}

void retreat(Figure& soldier, bool bribed) {
    if (!soldier.is_alive() || soldier.is_dying()) return;
    release_route_slot(soldier.id());
    // Those who have yet to come on to the map never do: they wait at the exit, and their company's retreat takes them.
    if (bribed && soldier.ghost)
        return figure_place_at_tile(soldier.id(), scenario.exit_point.x, scenario.exit_point.y);
    soldier.action = INVADER_LEAVING;
}

void sail_away(Figure& ship) {
    // With troops to land, a transport would turn about at the edge of the map and come again.
    if (ship.type == FIG_ENEMY_TRANSPORT) ship.troops_aboard = 0;
    ship.action = ship.type == FIG_ENEMY_TRANSPORT ? int{TRANSPORT_LEAVING} : int{WARSHIP_LEAVING};
    ship.set_destination(scenario.river_exit.is_set() ? scenario.river_exit.pos() : ship.origin());
    release_route_slot(ship.id());
}

// Returns the tile of the last company to leave; 0 when the army had none.
int withdraw_army(const WorldCity& place, Recall why, bool bribed) {
    int tile = 0;
    for (int id = kAllCompanies.first; id <= kAllCompanies.last; ++id) {
        if (!is_army_of(id, place)) continue;
        companies[id].recalled = why;
        tile = tile_index(companies[id].position());
        for (const int member : companies[id].members) retreat(figures[member], bribed);
    }
    for (Figure& ship : all_figures()) {
        if (ship.is_alive() && is_enemy_ship_type(ship.type) && !ship.is_dying() && home_of_ship(ship) == &place)
            sail_away(ship);
    }
    return tile;
}

void call_back_defenders(const WorldCity& invader) {
    for (int id = kPlayerCompanies.first; id <= kPlayerCompanies.last; ++id) {
        const Company& company = companies[id];
        if (company.in_use && company.in_field && is_army_of(company.target_company, invader)) order_company_return(id);
    }
}

void announce_city_saved(const WorldCity& invader, bool bribed, int tile) {
    MessageContext context = city_notice_context(
        bribed ? PHRASE_players_city_saved_bribery_title : PHRASE_players_city_saved_title, invader.index);
    context.announcement_phrase = bribed ? PHRASE_players_city_saved_bribery_init_announcment_comm_monument
                                         : PHRASE_players_city_saved_init_announcment_comm_monument;
    post_city_message(bribed ? MESSAGE_GENERAL : MESSAGE_AT_PLACE, 0, bribed ? 0 : tile, context);
    play_special_tune(SpecialTune::MonsterSlain);
}

int landing_reason(const ScenarioEvent& event) {
    if (event.subtype != 1) return PHRASE_invasion_no_reason;
    if (event.has(EVENT_FLAG_WEAKNESS)) return PHRASE_weakness;
    const int mood = event.has(EVENT_FLAG_MOOD) ? event_mood_reason(event) : kNoPhrase;
    return mood != kNoPhrase ? mood : PHRASE_invasion_no_reason;
}

}  // namespace

WorldRanking rank_world_cities() {
    WorldRanking ranking;
    for (const Company& company : companies) {
        if (company.in_use) rank_company(ranking, company);
    }
    for (const Figure& ship : all_figures()) {
        if (ship.is_alive() && ship.type == FIG_ENEMY_TRANSPORT && ship.troops_aboard) rank_transport(ranking, ship);
    }
    return ranking;
}

void check_world_armies() {
    const WorldRanking ranking = rank_world_cities();
    const int home = find_player_world_city();
    const int defence = ranking[home].value;
    for (int index = 0; index < kWorldCities; ++index) {
        WorldCity& place = world_cities[index];
        if (!place.used || index == home || place.army_steps == 0) continue;
        const int attack = ranking[index].value;
        const bool palace_lost = !city.palace_present && city.last_attacker == index;
        const bool palace_beset = attack > kOverwhelmingInvader * defence && city.palace_attacker == index;
        if (palace_lost || palace_beset) {
            enemy_victorious(place, ranking[index].soldiers);
        } else if (defence > kOverwhelmingDefender * attack &&
                   (place.army_steps >= kStepsBeforeGivingUp || attack == 0)) {
            city_saved(place, false, false);
        }
    }
}

void enemy_victorious(WorldCity& place, int soldiers) {
    if (place.army_steps == 0) return;
    place.army_steps = 0;
    if (place.tribute_mode == TRIBUTE_DEMANDS) return declare_defeat(PHRASE_lose_military, place.index);
    place.tribute_mode = TRIBUTE_DEMANDS;
    MessageContext context = city_notice_context(PHRASE_enemy_victorious_title, place.index);
    context.amount = soldiers;
    post_city_message(MESSAGE_GENERAL, 0, 0, context);
    call_back_defenders(place);
    withdraw_army(place, RECALL_VICTORIOUS, false);
}

void city_saved(WorldCity& place, bool bribed, bool silent) {
    const int tile = withdraw_army(place, RECALL_BEATEN, bribed);
    place.army_steps = 0;
    if (silent) return;
    announce_city_saved(place, bribed, tile);
    if (place.tribute_mode == TRIBUTE_DEMANDS) place.tribute_mode = TRIBUTE_NONE;
}

void announce_invasion_landing(ScenarioEvent& event, int tile) {
    if ((event.runtime_flag & NOTICE_LANDED) || (event.subtype != 1 && event.subtype != 2)) return;
    event.runtime_flag |= NOTICE_LANDED;
    post_urgent_message(
        MESSAGE_INVASION_LANDED, 0, tile,
        event_message_context(event, PHRASE_invasion_title, PHRASE_invasion_disembarked_alert, landing_reason(event)));
}

int event_mood_reason(const ScenarioEvent& event) {
    const WorldCity* place = get_event_world_city(event);
    if (!place) return kNoPhrase;
    if (place->goodwill == kMaxMood) return PHRASE_really_benevolent;
    if (place->goodwill > kStrongMood) return PHRASE_benevolent;
    return place->grievance == kMaxMood ? PHRASE_really_hostile : kNoPhrase;
}

void send_city_army_with_event(ScenarioEvent& event, WorldCity& place, int soldiers) {
    send_city_troops_on_mission(place, soldiers);
    spawn_arriving_army(soldiers, event.index);
}

void write_off_city_army_of_event(ScenarioEvent& event, WorldCity& place) {
    lose_city_troops_on_mission(place, event.amount);
    recall_arriving_army(place.index);
}

void city_army_of_event_defeated(ScenarioEvent& event) {
    if (WorldCity* place = get_event_world_city(event)) write_off_city_army_of_event(event, *place);
    post_city_message(MESSAGE_GENERAL, event.index, 0,
                      city_notice_context(PHRASE_support_troops_defeated_title, event.city));
    finish_event(event);
}

}  // namespace orvo
