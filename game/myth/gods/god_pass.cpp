#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/myth/gods/gifts.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kFewestMonthsToVisit = 6;
constexpr int kMostMonthsToVisit = 12;
constexpr int kWooingPhrasesPerGod = PHRASE_poseidon_wooing0_title - PHRASE_orvo_wooing0_title;

int random_seven_bits() { return random_next() & 0x7F; }

void raise_world_favour() {
    for (WorldCity& place : world_cities) {
        if (place.used && place.favour < kMaxFavour) ++place.favour;
    }
}

void post_guardian(int god, int action) {
    const int sanctuary = god_sanctuary_building(god);
    const int kind = god_monster_kind(god);
    if (buildings[sanctuary].kind_flags & kGuardianResting || monster_validate(kind)) return;
    if (!spawn_monster(kind, -1, sanctuary)) return;
    behaviour_set_action(monster_behaviour, monster_validate(kind), action, MonsterAction::Hunt);
}

// The god comes out of its sanctuary to guard the city. Null when no figure is to be had.
Figure* call_out(int god) {
    const TilePos road = buildings[god_sanctuary_building(god)].road_tile();
    if (!spawn_god_figure(god, road.x, road.y)) return nullptr;
    Figure& figure = figures[god_figure(god)];
    god_appear(figure, GodAction::GuardApproach);
    return &figure;
}

void go_after(Figure& god, int target) {
    set_figure_target(god.id(), target);
    if (target) head_for(god, figures[target].tile());
}

void athena_guards() {
    if (!invasion_in_progress(false)) return;
    if (const int figure = god_figure(GOD_ATHENA)) {
        behaviour_set_action(god_guard_behaviour, figure, GodAction::GuardApproach, 0);
    } else if (Figure* athena = call_out(GOD_ATHENA)) {
        go_after(*athena, find_nearest_enemy_unit(athena->id(), false));
    }
}

void apollo_hunts_monsters() {
    const int figure = god_figure(GOD_APOLLO);
    const TilePos from = figure ? figures[figure].tile() : buildings[god_sanctuary_building(GOD_APOLLO)].road_tile();
    const int monster = nearest_hostile_monster(from);
    if (!monster) return;
    if (figure) {
        if (!god_can_intervene(GOD_APOLLO)) return;
        set_figure_target(figure, monster);
        behaviour_set_action(god_strike_behaviour, figure, GodAction::StrikeJump, GodAction::StrikeOpen);
    } else if (Figure* apollo = call_out(GOD_APOLLO)) {
        apollo->flags |= GodFlag::GivenTarget;
        go_after(*apollo, monster);
    }
}

void give_monthly_blessing(int god) {
    switch (god) {
        case GOD_ORVO: return raise_world_favour();
        case GOD_POSEIDON: return post_guardian(god, MonsterAction::StartPatrol);
        case GOD_HADES: return post_guardian(god, MonsterAction::Patrol);
        case GOD_ATHENA: return athena_guards();
        case GOD_APOLLO: return apollo_hunts_monsters();
    }
}

// The more sanctuaries the city has built for others, the more jealous the visitor.
void god_visit(int god) {
    const TilePos tile = choose_god_arrival_tile(god);
    if (!spawn_god_figure(god, tile.x, tile.y)) return;
    Figure& visitor = figures[god_figure(god)];
    behaviour_set_action(god_visit_behaviour, visitor.id(), GodAction::Appear, GodAction::VisitArrive);
    visitor.action_timer = 0;

    constexpr GodVoice kVoices[] = {GodVoice::Wooing, GodVoice::Jealousy1, GodVoice::Jealousy2};
    const int jealousy = std::min((count_standing_sanctuaries() + 1) / 2, 2);
    const int title = PHRASE_orvo_wooing0_title + kWooingPhrasesPerGod * god_phrase_position(god) + 2 * jealousy;
    const MessageContext context = phrase_context(title, title + 1);
    post_city_message(MESSAGE_AT_PLACE, visitor.grid_index, visitor.grid_index, &context);
    play_god_voice(god, kVoices[jealousy]);
    add_alert_location(kAlertGodVisit, visitor.grid_index);
}

int visit_weight(int god) { return god_wants_sanctuary(god) ? god_traits(god).visit_weight : 0; }

int draw_months_to_visit() {
    return kFewestMonthsToVisit + random_next() % (kMostMonthsToVisit - kFewestMonthsToVisit + 1);
}

// A countdown left at 0 wraps round next month, and is drawn anew the month after.
void count_down_to_visit() {
    std::uint8_t& months = city.months_to_god_visit;
    months = months > kMostMonthsToVisit ? draw_months_to_visit() : months - 1;
    if (months != 0) return;

    int total = 0;
    for (int god = 0; god < GOD_COUNT; ++god) total += visit_weight(god);
    if (total == 0) return;
    int god = 0;
    for (int lot = random_seven_bits() % total; lot >= visit_weight(god); ++god) lot -= visit_weight(god);
    god_visit(god);
    months = draw_months_to_visit();
}

int choose_helping_god() {
    std::array<int, kMythPositions> candidates{};
    int count = 0;
    for (int position = kFirstFriendlyPosition; position < kMythPositions; ++position) {
        const int god = myth_position_value(position);
        if (god != GOD_NONE && god_sanctuary_complete(god)) candidates[count++] = god;
    }
    if (count == 0) return GOD_NONE;
    const int god = candidates[random_seven_bits() % count];
    return god_power_ready(god) ? god : GOD_NONE;
}

}  // namespace

void god_month_pass() {
    for (int god = 0; god < GOD_COUNT; ++god) {
        GodState& state = gods[god];
        state.power_months = std::max(state.power_months, 1) - 1;
        state.oracle_months = std::max(state.oracle_months, 1) - 1;
        state.power_pending = 0;
        if (god_sanctuary_complete(god)) give_monthly_blessing(god);
    }
    count_down_to_visit();
    chosen_god = choose_helping_god();
}

void god_day_step() {
    if (chosen_god != GOD_NONE && god_sanctuary_complete(chosen_god)) god_call_power(chosen_god, false, false);
    for (int god = 0; god < GOD_COUNT; ++god) {
        god_deliver_pending_gift(god);
        if (gods[god].power_pending) god_call_power(god, true, true);
    }
}

void god_daily_countdowns() {
    for (std::uint8_t& days : walker_ban_days) {
        if (days) --days;
    }
    for (int god = 0; god < GOD_COUNT; ++god) {
        if (figures[god_figure(god)].action.is_any(GodAction::Revel, GodAction::Beckon)) keep_walkers_indoors();
    }
}

}  // namespace orvo
