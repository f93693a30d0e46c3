#include "game/economy/games.h"

#include <algorithm>
#include <span>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/calendar.h"
#include "game/economy/percent.h"
#include "game/figures/figure.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kAnnouncementMonth = 5;
constexpr int kResultsMonth = 7;
constexpr int kApolloBonus = 20;
constexpr int kGoodShowingScore = 30;
constexpr int kVisitorsPerDiscipline = 10;
constexpr int kHolderFavour = 20;
constexpr int kHolderSentiment = 15;
constexpr int kAthleteMonument = 4;
constexpr int kScholarMonument = 9;

// The ticks that each contestant waits before setting out, by its place among the hosts and its number among the
// visitors of its city: uneven, so that the crowd does not walk in step.
constexpr int kVisitorWaitPerNumber = 49;
constexpr int kVisitorWaitPerPlace = 11;
constexpr int kHostWaitPerPlace = 79;
constexpr int kLeaverWaitPerPlace = 29;
constexpr int kLeaverWaitPerNumber = 50;

// The favour that a win earns with a city of the player's own realm, with an ally or a rival, and the more for a
// great win.
constexpr int kRealmWinFavour = 10;
constexpr int kIndependentWinFavour = 5;
constexpr int kGreatWinFavour = 10;

constexpr BuildingType kGreatHosts[] = {BUILD_COLLEGE, BUILD_GYMNASIUM, BUILD_STADIUM, BUILD_DRAMA_SCHOOL};
constexpr BuildingType kPhilosophyHosts[] = {BUILD_COLLEGE};
constexpr BuildingType kAthleticsHosts[] = {BUILD_GYMNASIUM, BUILD_STADIUM};
constexpr BuildingType kDramaHosts[] = {BUILD_DRAMA_SCHOOL};

struct GamesInfo {
    std::span<const BuildingType> hosts;  // the buildings that send contestants
    int monument;                         // which the winner may build
    PhraseId history_phrase;
};

constexpr GamesInfo kGames[] = {
    {kGreatHosts, kAthleteMonument, PHRASE_olympian_games_conclude_initial_announcement_won_history},
    {kPhilosophyHosts, kScholarMonument, PHRASE_isthmian_games_conclude_initial_announcement_won_history},
    {kAthleticsHosts, kAthleteMonument, PHRASE_nemean_games_conclude_initial_announcement_won_history},
    {kDramaHosts, kScholarMonument, PHRASE_pythian_games_conclude_initial_announcement_won_history},
};

const GamesInfo& current_games() { return kGames[games_current_kind()]; }
bool city_hosts_games() { return games_current_kind() == GAMES_GREAT && games.holder; }

bool add_games_event(EventKind kind, int month) {
    ScenarioEvent* event = add_runtime_event(kind);
    if (!event) return false;
    event->start_month = static_cast<std::uint8_t>(month);
    step_event(*event);
    return true;
}

void create_contestant(TilePos at, int discipline, ContestantAction action, int wait, int home) {
    const int id = create_figure(kPlayerRuler, FIG_CONTESTANT, at.x, at.y, view_orientation(), true);
    if (!id) return;
    Figure& contestant = figures[id];
    contestant.action = action;
    contestant.action_timer = static_cast<std::int16_t>(wait);
    contestant.agent_for = static_cast<std::int16_t>(home);
    contestant.kind = static_cast<std::uint8_t>(discipline);
}

int random_wait() {
    random_next();
    return 2 * random_a5();
}

// Calls visit(building, the place of its type in the host list) for every working building that sends a contestant:
// discipline by discipline in the order of the list, and the buildings of each in id order.
template <class Visit>
void for_each_host(Visit visit) {
    const std::span<const BuildingType> hosts = current_games().hosts;
    for (int place = 0; place < static_cast<int>(hosts.size()); ++place) {
        for_each_building_of_type(hosts[place], [&](const Building& building) {
            if (building.employees > 0) visit(building, place);
        });
    }
}

// Calls visit(type, its place in the host list, the visitor's number) for every foreign contestant.
template <class Visit>
void for_each_visitor(Visit visit) {
    for (int place = 0; place < static_cast<int>(std::size(kGreatHosts)); ++place) {
        for (int number = 0; number < kVisitorsPerDiscipline; ++number) visit(kGreatHosts[place], place, number);
    }
}

void open_home_games() {
    for_each_host([](const Building& host, int) {
        create_contestant(host.road_tile(), host.type, ContestantAction::WaitingToVisit, 0, building_id_of(host));
    });
    for_each_visitor([](int type, int place, int number) {
        const MapPoint gate = (random_next() & 1) ? scenario.exit_point : scenario.entry_point;
        create_contestant(gate.pos(), type, ContestantAction::WaitingToVisit,
                          kVisitorWaitPerNumber * number + kVisitorWaitPerPlace * place, 0);
    });
}

void close_home_games() {
    const int stadium = find_building(1, BUILD_STADIUM, FIND_IN_USE | FIND_STAFFED | FIND_TYPE);
    if (!stadium) return;
    const TilePos gate = buildings[stadium].road_tile();
    for_each_host([&](const Building& host, int place) {
        create_contestant(gate, host.type, ContestantAction::WaitingToGoHome, kHostWaitPerPlace * place,
                          building_id_of(host));
    });
    for_each_visitor([&](int type, int place, int number) {
        create_contestant(gate, type, ContestantAction::WaitingToLeave,
                          kLeaverWaitPerPlace * place + kLeaverWaitPerNumber * number, 0);
    });
}

// Calls visit(index, city, relation) for every world city that has an opinion of the player.
template <class Visit>
void for_each_onlooker(Visit visit) {
    for (int index = 0; index < kWorldCities; ++index) {
        WorldCity& place = world_cities[index];
        if (!is_world_city_active(place)) continue;
        const CityRelation relation = get_city_relation(place);
        if (relation <= RELATION_COLONY) visit(index, place, relation);
    }
}

void gain_favour(int index, int change, PhraseId phrase) {
    add_city_favour(world_cities[index], change);
    log_city_history({.city = index, .phrase = phrase, .favour_change = change});
}

void reward_winner(bool great) {
    for_each_onlooker([&](int index, const WorldCity& place, CityRelation relation) {
        if (place.is_hidden()) return;
        const bool independent = relation == RELATION_ALLY || relation == RELATION_RIVAL;
        gain_favour(index, (independent ? kIndependentWinFavour : kRealmWinFavour) + (great ? kGreatWinFavour : 0),
                    current_games().history_phrase);
    });
}

void reward_holder() {
    for_each_onlooker([](int index, const WorldCity&, CityRelation) {
        gain_favour(index, kHolderFavour, PHRASE_home_games_conclude_initial_announcement_history);
    });
    city.sentiment += kHolderSentiment;
}

// While the hall of Hercules still waits for him, a fair team does far better and a poor one worse.
int score_with_hero(int score) {
    constexpr int kHeroScorePercent = 16;
    const bool awaited = hero_hall_building(HERO_HERCULES) && !heroes[HERO_HERCULES].summoned &&
                         !hero_requirement_met(HERO_HERCULES, RequirementKind::Invaded);
    return awaited ? apply_percent(score * score, kHeroScorePercent) : score;
}

}  // namespace

GamesState games;

GamesKind games_current_kind() {
    const int year = calendar.year + (calendar.month > kResultsMonth ? 1 : 0);
    return static_cast<GamesKind>(year & 3);
}

void games_schedule() {
    if (!scenario.has_games() || calendar.year < scenario.start_year + scenario.games_delay) return;
    if (!games_can_be_held()) {
        add_games_event(EVENT_GAMES_CANCELLED, kAnnouncementMonth);
    } else if (add_games_event(EVENT_GAMES_BEGIN, kAnnouncementMonth)) {
        add_games_event(EVENT_GAMES_CONCLUDE, kResultsMonth);
    }
}

bool games_can_be_held() {
    if (city_hosts_games()) return type_active[BUILD_STADIUM] > 0;
    const std::span<const BuildingType> hosts = current_games().hosts;
    return std::any_of(hosts.begin(), hosts.end(), [](BuildingType type) { return type_active[type] > 0; });
}

int games_score(int kind) {
    const int stadiums = type_active[BUILD_STADIUM];
    const int philosophy = coverage_ratings.philosopher / 4 + type_active[BUILD_COLLEGE] + type_active[BUILD_PODIUM];
    const int athletics = coverage_ratings.athlete / 4 + type_active[BUILD_GYMNASIUM] + 5 * stadiums;
    const int drama = coverage_ratings.actor / 4 + type_active[BUILD_DRAMA_SCHOOL] + type_active[BUILD_THEATRE];
    const int bonus = god_sanctuary_active(GOD_APOLLO) ? kApolloBonus : 0;
    switch (kind) {
        case GAMES_GREAT: return (philosophy + athletics + drama) / 3 + 4 * stadiums + bonus;
        case GAMES_PHILOSOPHY: return philosophy + bonus;
        case GAMES_ATHLETICS: return athletics + bonus;
        case GAMES_DRAMA: return drama + bonus;
        default: return 0;
    }
}

void games_spawn_competitors() {
    games.games_on = 1;
    if (city_hosts_games()) return open_home_games();
    for_each_host([](const Building& host, int) {
        create_contestant(host.road_tile(), host.type, ContestantAction::WaitingToLeave, random_wait(),
                          building_id_of(host));
    });
}

void games_decide_outcome() {
    const int score = score_with_hero(games_score(games_current_kind()));
    if (random_next() % 100 < score) {
        games.outcome = GAMES_WON;
    } else {
        games.outcome = score >= kGoodShowingScore ? GAMES_GOOD_SHOWING : GAMES_POOR;
    }
}

void games_announce() {
    games_spawn_competitors();
    games_decide_outcome();
}

void games_results() {
    games.games_on = 0;
    const bool hosted = city_hosts_games();
    const bool great = games_current_kind() == GAMES_GREAT;
    const bool won = games.outcome == GAMES_WON;

    if (won && hosted) reward_holder();
    if (great) games.holder = won;
    if (won) {
        add_build_permission(current_games().monument);
        reward_winner(great);
    }

    if (hosted) return close_home_games();
    for_each_host([](const Building& host, int) {
        create_contestant(scenario.exit_point.pos(), host.type, ContestantAction::WaitingToGoHome, random_wait(),
                          building_id_of(host));
    });
}

void games_cancelled() {
    games.holder = 0;
    games.outcome = GAMES_POOR;
}

}  // namespace orvo
