#include "game/scenario/events/divine_events.h"

#include <vector>

#include "game/economy/calendar.h"
#include "game/figures/figure.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kHephaistosHelpMonths = 4;
constexpr int kMaxHeroMonths = 3;
constexpr int kUnderWay = 1;  // the state of a god's help or a hero's journey that has yet to end

bool within_a_year(const ScenarioEvent& event) {
    return event_in_future(event) && months_until_event(event) <= kMonthsPerYear;
}

std::string quest_text(const ScenarioEvent& event, int member) {
    if (event.type >= GOD_COUNT) return "";
    text_hero_role = myth_role_hero(event.god);
    const std::string text = get_phrase_text_with(god_quest_block(event.type) + member,
                                                  event_message_context(event, kNoPhrase, kNoPhrase, kNoPhrase));
    text_hero_role = -1;
    return text;
}

}  // namespace

int god_phrase_position(int god) {
    constexpr Slots<int, GOD_COUNT> kPositions = {{0, 1, 3, 5, 6, 7, 9, 10, 4, 8, 11, 2}};
    return kPositions[god];
}

bool is_event_foreseeable(const ScenarioEvent& event) {
    if (event.has(EVENT_FLAG_REVEALED | EVENT_FLAG_TRIGGERED_ONLY | EVENT_FLAG_END_OF_MISSION)) return false;
    switch (event.kind) {
        case EVENT_REQUEST:
            return event.type != REQUEST_ATTACKS_RIVAL && event.active && event.state == REQUEST_OPEN &&
                   event.countdown > event.months_allowed;
        case EVENT_CITY_STATUS:
            return within_a_year(event) && (event.type == CHANGE_TRADE_SHUTS_DOWN ||
                                            event.type == CHANGE_TRADE_OPENS_UP || event_needs_god(event));
        case EVENT_MONSTER: return event.state == MONSTER_EVENT_APPROACHING && within_a_year(event);
        case EVENT_GOD_INVASION: return within_a_year(event);
        default: return false;
    }
}

ScenarioEvent* reveal_next_event(bool post_nothing) {
    std::vector<ScenarioEvent*> coming;
    for (ScenarioEvent& event : listed_events()) {
        if (is_event_foreseeable(event)) coming.push_back(&event);
    }
    if (coming.empty()) {
        if (post_nothing)
            post_city_message(MESSAGE_GENERAL, 0, 0, city_notice_context(PHRASE_oracle_nothing_title, -1));
        return nullptr;
    }
    random_next();
    ScenarioEvent* event = coming[random_a7() % coming.size()];
    event->flags |= EVENT_FLAG_REVEALED;
    step_event(*event);
    return event;
}

ScenarioEvent* create_event_kind37(int god) {
    ScenarioEvent* event = gods.holds(god) ? add_runtime_event(EVENT_GOD_HELP) : nullptr;
    if (!event) return nullptr;
    event->god = god;
    const int title = PHRASE_orvo_help_title + kCauseBlock * god_phrase_position(god);
    const int figure = god_figure(god);
    post_city_message(god == GOD_HERMES ? MESSAGE_GENERAL : MESSAGE_AT_PLACE, 0,
                      figure ? figures[figure].grid_index : 0,
                      event_message_context(*event, title, title + CAUSE_TEXT, title + CAUSE_NO_REASON));
    play_god_voice(god, GodVoice::Help);
    if (god == GOD_HEPHAISTOS) {
        event->state = kUnderWay;
        event->countdown = kHephaistosHelpMonths;
    } else {
        mark_event_done(*event);
    }
    return event;
}

ScenarioEvent* create_hero_arrival_event(int hero) {
    ScenarioEvent* event = add_runtime_event(EVENT_HERO_ARRIVES);
    if (!event) return nullptr;
    event->god = hero;
    event->state = kUnderWay;
    event->countdown = random_next() % kMaxHeroMonths + 1;
    return event;
}

int god_quest_block(int god) { return PHRASE_orvo_quest_title + kCauseBlock * god_phrase_position(god); }
std::string god_quest_title(const ScenarioEvent& event) { return quest_text(event, 0); }
std::string god_quest_announcement(const ScenarioEvent& event) { return quest_text(event, CAUSE_TEXT); }

}  // namespace orvo
