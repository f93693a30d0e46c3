#include "game/myth/heroes/hero.h"

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/map/map_geometry.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"

namespace orvo {

Slots<HeroState, HERO_COUNT> heroes;

namespace {

constexpr int kHallPhrasesPerHero = PHRASE_hercules_hall_available_title - PHRASE_achilles_hall_available_title;

// Entries of TextGroup::Heroes that say why a hero is needed: by monster kind, and by the god who has a quest.
constexpr Slots<int, kScenarioMonsterKinds> kMonsterTexts{{70, 75, 69, 73, 78, 76, 77, 71, 72, 67, 74, 68}};
constexpr Slots<int, GOD_COUNT> kQuestTexts{{79, 80, 82, 85, 84, 86, 88, 89, 83, 87, 90, 81}};

}  // namespace

void reset_heroes() {
    for (HeroState& hero : heroes) {
        hero = {};
        hero.kind = heroes.id_of(hero);
        hero.quest_value = -1;
    }
}

bool create_hero_figure(int hero, int hall, int x, int y) {
    const int id = create_figure(kPlayerRuler, FIG_HERO, x, y, DIR_N, true);
    if (!id) return false;
    Figure& figure = figures[id];
    figure.action = HeroAction::Waiting;
    figure.agent_for = hall;
    figure.kind = hero;
    if (hall) buildings[hall].agent = id;
    heroes[hero].figure = id;
    add_alert_location(kAlertHero, figure.grid_index);
    return true;
}

// The hall's walker field only ever holds its hero, so it is emptied even when the record has lost him already.
void remove_hero_figure(int hero, int hall) {
    const int id = heroes[hero].figure;
    heroes[hero].figure = 0;
    buildings[hall].agent = 0;
    if (id) figures[id].agent_for = figures[id].kind = 0;
}

bool hero_figure_alive(int hero) {
    const Figure& figure = figures[heroes[hero].figure];
    return figure.is_alive() && figure.type == FIG_HERO && figure.kind == hero;
}

int hero_record_figure(int hero) {
    if (!hero_figure_alive(hero)) heroes[hero].figure = 0;
    return heroes[hero].figure;
}

int hero_hall_building(int hero) {
    const Building& hall = buildings[heroes[hero].hall];
    return hall.in_use() && hall.type == BUILD_HEROES_HALL && hall.sub_type == hero ? heroes[hero].hall : 0;
}

void link_hero_hall(int hero, int building) {
    buildings[building].sub_type = hero;
    heroes[hero].hall = building;
}

// Only the hall that the record names is forgotten: in the debug mode a hero may have more than one.
void unlink_hero_hall(int hero, int building) {
    buildings[building].sub_type = 0;
    if (heroes[hero].hall == building) heroes[hero].hall = 0;
}

bool hero_hall_buildable(int hero) {
    if (debug_mode_flag) return true;
    // A hall placed a moment ago counts, although it is not yet in use.
    const Building& hall = buildings[heroes[hero].hall];
    const bool has_hall = hall.in_use_or_new() && hall.type == BUILD_HEROES_HALL && hall.sub_type == hero;
    return myth_find_hero_role(hero) >= 0 && heroes[hero].announced && !has_hall;
}

bool hero_ready(int hero) {
    return !hero_figure_alive(hero) && !heroes[hero].summoned && (debug_mode_flag || heroes[hero].all_met);
}

void summon_hero(int hero) {
    HeroState& state = heroes[hero];
    if (!create_hero_arrival_event(hero)) return;
    state.summoned = 1;
    request_redraw();
    if (state.paid || debug_mode_flag) return;
    state.paid = 1;
    pay_hero_requirements(hero);
}

void hero_arrival_message(int hero, int quest_value, int reason_phrase) {
    if (!heroes.holds(hero) || scenario.no_heroes || heroes[hero].announced) return;
    heroes[hero].announced = 1;
    heroes[hero].quest_value = quest_value;
    const int title = PHRASE_achilles_hall_available_title + kHallPhrasesPerHero * hero;
    const MessageContext context = phrase_context(title, title + 1, reason_phrase >= 0 ? reason_phrase : title + 2);
    post_city_message(MESSAGE_GENERAL, 0, 0, &context);
    refresh_build_availability();
    refresh_overseer_buttons();
}

bool hero_can_fight(int hero_figure, int monster_figure) {
    return monster_hero_kind(figures[monster_figure].kind) == figures[hero_figure].kind;
}

int hero_victory_message_id(int hero, int monster_kind) {
    return hero != HERO_NONE && monster_hero_kind(monster_kind) == hero ? kMonsterTexts[monster_kind] : -1;
}

int monster_quest_value(int god) { return kQuestTexts.holds(god) ? kQuestTexts[god] : -1; }

}  // namespace orvo
