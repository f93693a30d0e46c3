#include "game/myth/events/myth_events.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/games.h"
#include "game/map/disasters/disasters.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/log.h"

namespace orvo {
namespace {

// The states of a disaster, a god's help and a hero's arrival.
enum { kIdle = 0, kUnderWay = 1, kOver = 2 };

// A quest's reward is a small or a large statue of its god; these are the permissions of the first god's.
enum QuestReward { kNoReward = 0, kSmallStatue = 1, kLargeStatue = 2 };
constexpr int kFirstSmallStatue = 10;
constexpr int kFirstLargeStatue = 22;

constexpr int kQuestToFulfilled = PHRASE_orvo_quest_fulfilled_title - PHRASE_orvo_quest_title;
constexpr int kInvasionPhrasesPerGod = PHRASE_poseidon_invades_title - PHRASE_orvo_invades_title;
constexpr int kDisasterPhrasesPerGod = PHRASE_poseidon_disaster_title - PHRASE_orvo_disaster_title;
constexpr int kArrivalPhrasesPerHero = PHRASE_hercules_arrives_title - PHRASE_achilles_arrives_title;

constexpr Slots<PhraseId, GOD_COUNT> kDisasterHistories{
    {PHRASE_orvo_disaster_history, PHRASE_poseidon_disaster_history, PHRASE_demeter_disaster_history,
     PHRASE_apollo_disaster_history, PHRASE_artemis_disaster_history, PHRASE_ares_disaster_history,
     PHRASE_aphrodite_disaster_history, PHRASE_hermes_disaster_history, PHRASE_athena_disaster_history,
     PHRASE_hephaestus_disaster_history, PHRASE_dionysus_disaster_history, PHRASE_hades_disaster_history}};

struct GamesPhrases {
    PhraseId begin;
    PhraseId cancelled;
    PhraseId conclude;
};

constexpr GamesPhrases kHomeGames{PHRASE_home_games_begin_title, PHRASE_home_games_cancelled_title,
                                  PHRASE_home_games_conclude_title};
constexpr Slots<GamesPhrases, 4> kGames{{
    {PHRASE_olympian_games_begin_title, PHRASE_olympian_games_cant_participate_title,
     PHRASE_olympian_games_conclude_title},
    {PHRASE_isthmian_games_begin_title, PHRASE_isthmian_games_cant_participate_title,
     PHRASE_isthmian_games_conclude_title},
    {PHRASE_nemean_games_begin_title, PHRASE_nemean_games_cant_participate_title, PHRASE_nemean_games_conclude_title},
    {PHRASE_pythian_games_begin_title, PHRASE_pythian_games_cant_participate_title,
     PHRASE_pythian_games_conclude_title},
}};

int god_or_orvo(int god) { return gods.holds(god) ? god : GOD_ORVO; }

// The same phrase of another god's disaster block.
int disaster_phrase(int god, PhraseId of_orvo) {
    return of_orvo + kDisasterPhrasesPerGod * god_phrase_position(god_or_orvo(god));
}

int exit_tile() { return tile_index(scenario.exit_point.pos()); }

// True once, in the event's month.
bool falls_due(ScenarioEvent& event) {
    if (!event_is_due(event)) return false;
    event.flags |= EVENT_FLAG_DONE;
    return true;
}

// --- Disasters ---

int start_zone(const ScenarioEvent& event) {
    const ValueSpec points = event.city_spec;
    if (points.is_single()) return start_disaster_event(event.index, event.kind, points.first, points.first);
    return points.is_range() ? start_disaster_event(event.index, event.kind, points.second, points.third) : -1;
}

bool zone_is_raging(int slot) {
    const DisasterState state = disaster_slots[slot].state;
    return disaster_zone_exists(slot) && state != DISASTER_IDLE && state != DISASTER_FINISHED;
}

// --- Quests ---

void announce_quest(ScenarioEvent& quest) {
    const int title = god_quest_block(quest.type);
    MessageContext context = event_message_context(quest, title, title + 1, title + 3);
    context.time_allotted = event_army_months_left(quest);
    quest.active = 1;
    post_city_message(MESSAGE_GENERAL, quest.index, 0, context);
    play_god_voice(quest.type, GodVoice::Quest);
    if (god_quest_wants_hero(quest)) {
        hero_arrival_message(myth_role_hero(quest.god), monster_quest_value(quest.type), kNoPhrase);
    }
}

void fulfil_quest(ScenarioEvent& quest) {
    const int god = quest.type;
    const int title = god_quest_block(god) + kQuestToFulfilled;
    post_city_message(MESSAGE_AT_PLACE, quest.index, exit_tile(),
                      event_message_context(quest, title, title + 1, title + 3), kAlertEventPlace);
    release_companies(quest.index);
    if (quest.myth_handle == kSmallStatue) add_build_permission(kFirstSmallStatue + god);
    if (quest.myth_handle == kLargeStatue) add_build_permission(kFirstLargeStatue + god);
    run_follow_up(quest, quest.link_comply, title + 2);
    quest.state = kEventFinished;
    quest.active = 0;
    play_god_voice(god, GodVoice::QuestFulfilled);
}

// --- A god's invasion ---

// Hermes flies in from the edge of the map; the others come down in the city.
bool bring_invader(int god, TilePos place) {
    const TilePos start = god == GOD_HERMES && scenario.entry_point.is_set() ? scenario.entry_point.pos() : place;
    if (!spawn_god_figure(god, start.x, start.y)) return false;
    Figure& invader = figures[god_figure(god)];
    behaviour_set_action(hostile_god_behaviour, invader.id(), GodAction::Appear, GodAction::Plan);
    if (god == GOD_HERMES) invader.set_destination(place);
    add_alert_location(kAlertHostileGod, tile_index(place));
    play_god_voice(god, GodVoice::Arrival);
    return true;
}

int defender_against(int invader) {
    if (god_sanctuary_complete(GOD_ORVO)) return GOD_ORVO;
    return is_aphrodite_lover(invader) && god_sanctuary_complete(GOD_APHRODITE) ? GOD_APHRODITE : GOD_NONE;
}

void send_defender(int invader, TilePos place) {
    const int god = defender_against(invader);
    if (god == GOD_NONE || god == invader) return;
    if (god_figure(god) ? !god_can_intervene(god) : !spawn_god_figure(god, place.x, place.y)) return;
    set_figure_target(god_figure(god), god_figure(invader));
    behaviour_set_action(god_strike_behaviour, god_figure(god), GodAction::StrikeJump, GodAction::StrikeOpen);
}

// --- Games ---

bool games_are_at_home() { return games_current_kind() == GAMES_GREAT && games.holder; }
const GamesPhrases& games_phrases() { return games_are_at_home() ? kHomeGames : kGames[games_current_kind()]; }

int games_place() {
    const int stadium =
        games_are_at_home() ? find_building(1, BUILD_STADIUM, FIND_IN_USE | FIND_STAFFED | FIND_TYPE) : 0;
    return stadium ? buildings[stadium].tile_index : exit_tile();
}

void post_games_message(const ScenarioEvent& event, int place, int title, int announcement, int reason) {
    post_city_message(MESSAGE_GENERAL, event.index, place, event_message_context(event, title, announcement, reason));
}

}  // namespace

void step_zone_disaster_event(ScenarioEvent& event) {
    if (!event.active && event_is_due(event)) {
        const int zone = start_zone(event);
        event.state = zone >= 0 ? kUnderWay : kOver;
        if (zone < 0) return;
        event.myth_handle = zone;
        event.active = 1;
        event.flags |= EVENT_FLAG_DONE;
    } else if (event.state == kUnderWay && !zone_is_raging(event.myth_handle)) {
        event.active = 0;
        event.state = kOver;
    }
}

void step_god_quest_event(ScenarioEvent& quest) {
    if (!gods.holds(quest.type)) return;
    if (quest.state == REQUEST_ARMY_OUT && get_event_months_left(quest) < 1) {
        quest.state = REQUEST_ARMY_BACK_WON;
        quest.countdown = event_travel_months(quest);
    }
    if (quest.state == REQUEST_OPEN) {
        if (!quest.active && event_is_due(quest)) announce_quest(quest);
    } else if (quest.state == REQUEST_ARMY_OUT) {
        quest.countdown = std::max(quest.countdown - 1, 1);
    } else if (quest.state == REQUEST_ARMY_BACK_WON && --quest.countdown <= 0) {
        fulfil_quest(quest);
    }
}

void step_god_invasion_event(ScenarioEvent& event) {
    const bool due = falls_due(event);
    if (!due && !take_oracle_warning(event)) return;
    const int god = event.subtype;
    if (!gods.holds(god)) return log_line("ERR: No GOD for event");

    const int title = PHRASE_orvo_invades_title + kInvasionPhrasesPerGod * god_phrase_position(god);
    const MessageContext context = event_message_context(event, title, title + (due ? 2 : 1), title + 4);
    if (!due) return post_city_message(MESSAGE_GENERAL, event.index, 0, context);
    if (god_figure(god)) return log_line("ERRR: Tried to create the same god type before the first god has left!!/r/n");

    const TilePos place = choose_god_arrival_tile(god);
    const bool arrived = bring_invader(god, place);
    post_city_message(arrived ? MESSAGE_AT_PLACE : MESSAGE_GENERAL, event.index, arrived ? tile_index(place) : 0,
                      context);
    if (arrived) send_defender(god, place);
    run_comply_follow_up(event);
}

// Only Hephaistos's help lasts: his monster is sent away when its months are over.
void step_god_help_event(ScenarioEvent& event) {
    if (event.state != kUnderWay || --event.countdown > 0 || event.god != GOD_HEPHAISTOS) return;
    if (const int id = monster_validate(god_invader_kind(GOD_HEPHAISTOS))) {
        if (!figures[id].is_dying()) figures[id].action = MonsterAction::Dismissed;
        return;
    }
    event.state = kIdle;
    event.flags |= EVENT_FLAG_DONE;
}

void step_hero_arrives_event(ScenarioEvent& event) {
    const int hero = event.god;
    if (event.state != kUnderWay || --event.countdown > 0 || !heroes.holds(hero)) return;
    play_hero_voice(hero);
    const int hall = hero_hall_building(hero);
    const TilePos door = hall ? buildings[hall].road_tile() : scenario.entry_point.pos();
    const bool came = create_hero_figure(hero, hall, door.x, door.y);
    if (!came) heroes[hero].summoned = 0;

    const int title = PHRASE_achilles_arrives_title + kArrivalPhrasesPerHero * hero;
    post_urgent_message(MESSAGE_AT_PLACE, event.index, tile_index(came ? door : scenario.entry_point.pos()),
                        event_message_context(event, title, title + 1, title + 2));
    event.flags |= EVENT_FLAG_DONE;
    event.state = kIdle;
    event.countdown = 0;
}

void step_games_begin_event(ScenarioEvent& event) {
    if (!falls_due(event)) return;
    const int title = games_phrases().begin;
    post_games_message(event, games_place(), title, title + 1, title + 2);
    play_special_tune(SpecialTune::Games);
    games_announce();
}

void step_games_cancelled_event(ScenarioEvent& event) {
    if (!falls_due(event)) return;
    const int title = games_phrases().cancelled;
    post_games_message(event, 0, title, title + 1, title + 2);
    games_cancelled();
}

void step_games_conclude_event(ScenarioEvent& event) {
    if (!falls_due(event)) return;
    const int title = games_phrases().conclude;
    const int place_taken = games.outcome == GAMES_WON ? 1 : games.outcome == GAMES_GOOD_SHOWING ? 2 : 3;
    const int reason = games_are_at_home() ? int{PHRASE_home_games_conclude_no_reason} : kNoPhrase;
    post_games_message(event, games_place(), title, title + place_taken, reason);
    games_results();
}

int god_disaster_history_phrase(int god) { return kDisasterHistories[god_or_orvo(god)]; }
int god_disaster_block(int god) { return god_disaster_title(god); }
int god_disaster_title(int god) { return disaster_phrase(god, PHRASE_orvo_disaster_title); }
int god_disaster_announcement(int god) { return disaster_phrase(god, PHRASE_orvo_disaster_initial_announcement); }
int god_disaster_no_reason(int god) { return disaster_phrase(god, PHRASE_orvo_disaster_no_reason); }
int god_disaster_ends_title(int god) { return disaster_phrase(god, PHRASE_orvo_disaster_ends_title); }

int god_disaster_ends_announcement(int god) {
    return disaster_phrase(god, PHRASE_orvo_disaster_ends_initial_announcement);
}

int god_disaster_ends_reason(int god) { return disaster_phrase(god, PHRASE_CONDENSED_orvo_disaster_ends_no_reason); }

}  // namespace orvo
