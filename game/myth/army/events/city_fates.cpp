#include "game/myth/army/events/city_fates.h"

#include <algorithm>

#include "game/myth/myth_table.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {

namespace {

struct Fate {
    PhraseId title;
    PhraseId history;
};

struct Destruction {
    CityRelation relation;
    Fate by_monster;
    Fate by_rival;
};

constexpr Destruction kDestructions[] = {
    {RELATION_ALLY,
     {PHRASE_ally_destroyed_by_monster_title, PHRASE_ally_destroyed_by_monster_history},
     {PHRASE_ally_destroyed_by_rival_title, PHRASE_ally_destroyed_by_rival_history}},
    {RELATION_VASSAL,
     {PHRASE_vassal_destroyed_by_monster_title, PHRASE_ally_destroyed_by_monster_history},
     {PHRASE_vassal_destroyed_by_rival_title, PHRASE_vassal_destroyed_by_rival_history}},
    {RELATION_PARENT,
     {PHRASE_parent_city_destroyed_by_monster_title, PHRASE_ally_destroyed_by_monster_history},
     {PHRASE_parent_city_destroyed_by_rival_title, PHRASE_ally_destroyed_by_rival_history}},
    {RELATION_COLONY,
     {PHRASE_colony_devastated_by_monster_title, PHRASE_colony_devastated_by_monster_history},
     {PHRASE_colony_devastated_by_rival_title, PHRASE_colony_devastated_by_rival_history}},
};

Fate conquest_of(CityRelation relation) {
    switch (relation) {
        case RELATION_VASSAL: return {PHRASE_vassal_conquered_by_rival_title, PHRASE_vassal_conquered_by_rival_history};
        case RELATION_COLONY: return {PHRASE_colony_conquered_by_rival_title, PHRASE_colony_conquered_by_rival_history};
        default: return {PHRASE_ally_conquered_by_rival_title, PHRASE_ally_conquered_by_rival_history};
    }
}

}  // namespace

void announce_army_news(const ScenarioEvent& event, int title, bool open_at_once) {
    MessageContext context = event_message_context(event, title, title + 1, title + 2);
    if (event.kind == EVENT_STRIKE_FORCE) context.rival_city = event.target;
    if (event.kind == EVENT_REQUEST) {
        context.rival_city = event.type == REQUEST_TERRORIZED ? myth_role_monster(event.god) : event.rival_city;
    }
    message_log.open_at_once = open_at_once;
    post_city_message(MESSAGE_GENERAL, event.index, 0, &context);
}

bool city_falls_to_monster_or_rival(WorldCity& place, ScenarioEvent& event) {
    const CityRelation relation = get_city_relation(place);
    const Destruction* destruction = std::ranges::find(kDestructions, relation, &Destruction::relation);
    if (destruction == std::end(kDestructions)) return false;
    const bool monster = event.type == REQUEST_TERRORIZED;
    const Fate& fate = monster ? destruction->by_monster : destruction->by_rival;
    const int index = world_cities.id_of(place);

    if (monster) play_special_tune(SpecialTune::CityDestroyedByMonster);
    announce_army_news(event, fate.title);
    log_city_history({.city = index, .phrase = fate.history, .other_city = monster ? kHistoryNone : event.rival_city});
    place.kind = CITY_DESTROYED;
    update_world_city_picture(place);
    if (relation == RELATION_PARENT)
        declare_defeat(monster ? PHRASE_lose_parent_destroyed : PHRASE_lose_parent_falls, index);
    return true;
}

void city_conquered_by_rival(WorldCity& place, ScenarioEvent& event) {
    const Fate fate = conquest_of(get_city_relation(place));
    announce_army_news(event, fate.title, true);
    place.set_flag(CITY_FLAG_REBELLION, false);
    place.status = STATUS_RIVAL;
    place.tribute_mode = TRIBUTE_NONE;
    log_city_history({.city = world_cities.id_of(place),
                      .phrase = fate.history,
                      .favour_change = 0,
                      .other_city = event.rival_city});
}

void rival_conquered_by_friend(const WorldCity& friendly, WorldCity& rival, ScenarioEvent& event) {
    const Fate fate = friendly.status == STATUS_ALLY
                          ? Fate{PHRASE_ally_conquers_rival_title, PHRASE_ally_conquers_rival_history}
                          : Fate{PHRASE_vassal_conquers_rival_title, PHRASE_vassal_conquers_rival_history};
    rival.set_flag(CITY_FLAG_REBELLION, false);
    rival.status = friendly.status;
    announce_army_news(event, fate.title);
    log_city_history({.city = world_cities.id_of(friendly), .phrase = fate.history, .other_city = event.rival_city});
    recall_city_invasion_if_peaceful(rival);
}

}  // namespace orvo
