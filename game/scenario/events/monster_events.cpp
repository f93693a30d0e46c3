#include <optional>

#include "game/figures/figure.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/log.h"

namespace orvo {
namespace {

constexpr int kMonsterMonument = 7;

// The members of the three families, as offsets from their titles.
enum InCityPhrase { IN_CITY_TEXT = 1, IN_CITY_REASON = 2, SLAIN_TITLE = 6, SLAIN_TEXT = 7 };
enum UnleashedPhrase { UNLEASHED_ALERT = 2, UNLEASHED_REASON = 3, UNLEASHED_NO_REASON = 4 };
enum WandererPhrase {
    WANDERER_ORACLE = 1,
    WANDERER_TEXT,
    WANDERER_TWO_YEARS,
    WANDERER_ONE_YEAR,
    WANDERER_SIX_MONTHS,
    WANDERER_ONE_MONTH,
    WANDERER_ALERT,
    WANDERER_REASON,
    WANDERER_NO_REASON,
};

// The event's monster and the titles of its blocks.
struct MonsterStory {
    int monster;
    int in_city;
    int wanderer;
    int unleashed;
};

// Also notes in the event which god sends the monster.
std::optional<MonsterStory> monster_event_phrases(ScenarioEvent& event) {
    constexpr int kWandererBlock = PHRASE_independent_kraken_invades_title - PHRASE_independent_hydra_invades_title;
    constexpr int kUnleashedBlock = PHRASE_poseidon_unleashes_monster_title - PHRASE_orvo_unleashes_monster_title;
    const int monster = myth_role_monster(event.subtype);
    if (monster < 0 || monster >= kScenarioMonsterKinds) return std::nullopt;
    const int god = event.subtype < kExtraMonsterRole ? myth_position_value(event.subtype) : GOD_NONE;
    event.god = god;
    return MonsterStory{monster, monster_in_city_block(monster),
                        PHRASE_independent_hydra_invades_title + kWandererBlock * monster,
                        PHRASE_orvo_unleashes_monster_title + kUnleashedBlock * god_phrase_position(god)};
}

MessageContext monster_context(const ScenarioEvent& event, int monster, int title, int text, int reason) {
    MessageContext context = event_message_context(event, title, title + text, title + reason);
    context.rival_city = context.reason_rival_city = monster;
    context.hero_needed = event.subtype;
    return context;
}

void send_apollo_against(const Figure& monster) {
    if (!god_sanctuary_complete(GOD_APOLLO)) return;
    const bool free =
        god_figure(GOD_APOLLO) ? god_can_intervene(GOD_APOLLO) : spawn_god_figure(GOD_APOLLO, monster.x, monster.y);
    if (!free) return;
    set_figure_target(god_figure(GOD_APOLLO), monster.id());
    behaviour_set_action(god_strike_behaviour, god_figure(GOD_APOLLO), GodAction::StrikeJump, GodAction::StrikeOpen);
}

// How a monster comes: on its date, with its own tune, or at the end of a countdown of warnings.
enum class Arrival { OnItsDate, AfterWarnings };

// `cause` is the reason that the call for a hero gives.
void bring_monster(ScenarioEvent& event, int monster, const MessageContext& context, int cause, Arrival arrival) {
    event.state = MONSTER_EVENT_PRESENT;
    if (arrival == Arrival::OnItsDate) event.active = 1;
    spawn_monster_and_act(monster, event.index, MonsterAction::GoHome, MonsterAction::Lurk);
    const int figure = monster_validate(monster);
    if (figure == 0) return post_city_message(MESSAGE_GENERAL, 0, 0, context);

    if (arrival == Arrival::OnItsDate) play_special_tune(SpecialTune::MonsterArrives);
    post_city_message(MESSAGE_AT_PLACE, 0, figures[figure].grid_index, context);
    if (const int hero = monster_hero_kind(monster); hero != HERO_NONE) {
        hero_arrival_message(hero, hero_victory_message_id(hero, monster), cause);
    }
    send_apollo_against(figures[figure]);
}

void appear_in_city(ScenarioEvent& event, const MonsterStory& story) {
    if (event.type == MONSTER_EVENT_IN_CITY) {
        play_special_tune(SpecialTune::MonsterComing);
        bring_monster(event, story.monster,
                      monster_context(event, story.monster, story.in_city, IN_CITY_TEXT, IN_CITY_REASON),
                      story.in_city + IN_CITY_REASON, Arrival::OnItsDate);
    } else {
        if (gods.holds(event.god)) play_god_voice(event.god, GodVoice::UnleashesMonster);
        bring_monster(event, story.monster,
                      monster_context(event, story.monster, story.unleashed, UNLEASHED_ALERT, UNLEASHED_NO_REASON),
                      story.unleashed + UNLEASHED_REASON, Arrival::OnItsDate);
    }
}

// What there is to say this month of a monster on its way.
std::optional<WandererPhrase> news_of(ScenarioEvent& event) {
    const int months = get_event_months_left(event);
    if (months <= 0) return WANDERER_ALERT;
    if (months == event.months_allowed) {
        return event.has(EVENT_FLAG_ORACLE_POSTED) ? std::nullopt : std::optional(WANDERER_TEXT);
    }
    if (months < event.months_allowed) {
        if (months == 24) return WANDERER_TWO_YEARS;
        if (months == 12) return WANDERER_ONE_YEAR;
        if (months == 6) return WANDERER_SIX_MONTHS;
        if (months == 1) return WANDERER_ONE_MONTH;
    }
    return take_oracle_warning(event) ? std::optional(WANDERER_ORACLE) : std::nullopt;
}

void approach(ScenarioEvent& event, const MonsterStory& story) {
    const std::optional<WandererPhrase> news = news_of(event);
    if (!news) return;
    const MessageContext context = monster_context(event, story.monster, story.wanderer, *news, WANDERER_NO_REASON);
    if (*news == WANDERER_ALERT) {
        return bring_monster(event, story.monster, context, story.wanderer + WANDERER_REASON, Arrival::AfterWarnings);
    }
    post_city_message(MESSAGE_GENERAL, 0, 0, context);
}

void close_slain(ScenarioEvent& event, const MonsterStory& story) {
    announce_monster_slain(story.monster);
    event.state = MONSTER_EVENT_CLOSED;
    add_build_permission(kMonsterMonument);
    run_follow_up(event, event.link_comply, PHRASE_hydra_slain_reason + story.monster);
    mark_event_done(event);
}

}  // namespace

int monster_in_city_block(int monster) {
    return PHRASE_hydra_in_city_title + (PHRASE_kraken_in_city_title - PHRASE_hydra_in_city_title) * monster;
}

void step_monster_event(ScenarioEvent& event) {
    if (event.state == MONSTER_EVENT_PRESENT || event.state == MONSTER_EVENT_CLOSED || event.has(EVENT_FLAG_DONE))
        return;
    if (event.state == MONSTER_EVENT_WAITING && event.type == MONSTER_EVENT_INVADES)
        event.state = MONSTER_EVENT_APPROACHING;
    if (event.state == MONSTER_EVENT_WAITING && !event_is_due(event)) return;

    const std::optional<MonsterStory> story = monster_event_phrases(event);
    if (!story) {
        log_line("ERR: No monster for event");
        return mark_event_done(event);
    }
    switch (event.state) {
        case MONSTER_EVENT_WAITING: return appear_in_city(event, *story);
        case MONSTER_EVENT_APPROACHING: return approach(event, *story);
        case MONSTER_EVENT_SLAIN: return close_slain(event, *story);
        default: return;
    }
}

bool end_monster_event_by_kind(int monster) {
    for (ScenarioEvent& event : listed_events()) {
        if (event.kind != EVENT_MONSTER || event.state != MONSTER_EVENT_PRESENT) continue;
        if (myth_role_monster(event.subtype) != monster) continue;
        event.state = MONSTER_EVENT_SLAIN;
        step_monster_event(event);
        return true;
    }
    return false;
}

void announce_monster_slain(int monster) {
    if (monster < 0 || monster >= kScenarioMonsterKinds) return;
    const int block = monster_in_city_block(monster);
    post_city_message(MESSAGE_GENERAL, 0, 0, phrase_context(block + SLAIN_TITLE, block + SLAIN_TEXT));
    play_special_tune(SpecialTune::MonsterSlain);
}

}  // namespace orvo
