#include "game/figures/speech.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "game/economy/city.h"
#include "game/economy/farms/growers.h"
#include "game/economy/games.h"
#include "game/economy/percent.h"
#include "game/figures/animals/herd_steps.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/carriers/buyers.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/figure_table.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"

namespace orvo {
namespace {

constexpr int kSilent = -1;
constexpr int kDangerRange = 5;
constexpr int kLongHaul = 25;  // tiles

enum MoodLine { MOOD_HEALTH, MOOD_FOOD, MOOD_JOBS, MOOD_REQUESTS, MOOD_REBELS, MOOD_FAIR, MOOD_ALL_WELL, MOOD_LINES };

// How much each topic weighs on people's minds; 1 or less is no worry.
using TopicScores = std::array<int, MOOD_REBELS + 1>;
TopicScores mood_scores;

constexpr int kGraveWorry = 8;
constexpr int kStrongWorry = 6;
constexpr int kOneRebelWorry = 5;
constexpr int kSomeWorry = 4;
constexpr int kNoWorry = 1;
constexpr int kNoTopic = 0;

// Below these, people speak of their health.
constexpr int kSickHealth = 20;
constexpr int kPoorHealth = 30;
constexpr int kFairHealth = 40;
// At or below this, a healer has work to speak of.
constexpr int kHealerWorkHealth = 39;
// Above these percentages of jobless, they speak of work.
constexpr int kManyJobless = 17;
constexpr int kSomeJobless = 10;
constexpr int kFewJobless = 5;
constexpr int kManyRequests = 2;

// A trader grows the more talkative, the more of the partners feel the same: above each of these percentages.
constexpr int kSharesThatCount[] = {20, 40, 60};
constexpr int kMostInvasionsTalkedOf = 3;

// A soldier speaks of a small and of a large enemy force, and is silent before a larger one.
constexpr int kSmallEnemyForce = 10;
constexpr int kLargeEnemyForce = 30;

// A watchman's coverage at which he boasts a little, and more.
constexpr int kSomeCoverage = 10;
constexpr int kWideCoverage = 50;

bool is_threat(const Figure& other) {
    if (other.type == FIG_GOD) return myth_is_hostile_god(other.kind);
    if (other.type == FIG_MONSTER) return myth_is_quest_role(other.kind) || myth_is_extra_role(other.kind);
    return is_invader_type(other.type);
}

bool danger_near_figure(const Figure& figure) {
    return std::ranges::any_of(all_figures(), [&](const Figure& other) {
        return other.is_alive() && is_threat(other) && tile_distance(figure.tile(), other.tile()) <= kDangerRange;
    });
}

template <class Test>
int count_world_cities(Test test) {
    return static_cast<int>(std::count_if(world_cities.begin(), world_cities.end(),
                                          [&](const WorldCity& place) { return place.used && test(place); }));
}

// An invasion whose army, sent by a rival foreign city that is not hidden, is in the land.
bool is_invasion_on_the_march(const ScenarioEvent& invasion) {
    const WorldCity* attacker = get_event_world_city(invasion);
    return attacker && attacker->kind == CITY_FOREIGN && attacker->status == STATUS_RIVAL && !attacker->is_hidden() &&
           attacker->army_steps != 0;
}

int count_invasions_on_the_march() {
    int marching = 0;
    for (const ScenarioEvent* event = find_next_invasion_event(nullptr, false); event;
         event = find_next_invasion_event(event, false)) {
        marching += is_invasion_on_the_march(*event);
    }
    return marching;
}

TopicScores city_mood_scores() {
    const int jobless = percent_share(city.unemployed, city.population);
    const auto requests = std::ranges::count_if(listed_events(), is_request_event_due);
    const int rebels = count_world_cities([](const WorldCity& place) { return place.in_rebellion(); });
    return {city.health < kSickHealth   ? kGraveWorry
            : city.health < kPoorHealth ? kStrongWorry
            : city.health < kFairHealth ? kSomeWorry
                                        : kNoWorry,
            city.food_months < 1   ? kStrongWorry
            : city.food_months < 2 ? kSomeWorry
                                   : kNoWorry,
            jobless > kManyJobless   ? kGraveWorry
            : jobless > kSomeJobless ? kStrongWorry
            : jobless > kFewJobless  ? kSomeWorry
                                     : kNoWorry,
            requests > kManyRequests    ? kGraveWorry
            : requests == kManyRequests ? kStrongWorry
                                        : kNoTopic,
            rebels > 1    ? kGraveWorry
            : rebels == 1 ? kOneRebelWorry
                          : kNoTopic};
}

// A topic at random, the weightier the likelier. The scores must not all be 0.
int pick_topic(const TopicScores& scores) {
    const int total = std::reduce(scores.begin(), scores.end());
    int shares = 0;
    for (const int score : scores) shares += percent_share(score, total);
    const int roll = random_a7() & shares;
    for (int topic = 0, sum = 0; topic < MOOD_REBELS; ++topic) {
        sum += percent_share(scores[topic], total);
        if (roll <= sum) return topic;
    }
    return MOOD_REBELS;
}

int city_mood_line() {
    constexpr int kContentSentiment = 40;
    mood_scores = city_mood_scores();
    if (std::ranges::max(mood_scores) <= kNoWorry && city.sentiment >= kContentSentiment) return MOOD_ALL_WELL;
    const int topic = pick_topic(mood_scores);
    return mood_scores[topic] == kNoWorry && topic <= MOOD_JOBS ? MOOD_FAIR : topic;
}

// Traders talk of goodwill, of grievances and of war.
int trade_mood_line() {
    const int partners = count_world_cities(can_trade_with_world_city);
    const auto share_score = [&](std::int32_t WorldCity::*mood) {
        const int share = percent_share(count_world_cities([&](const WorldCity& place) {
                                            return can_trade_with_world_city(place) && place.*mood > 0;
                                        }),
                                        partners);
        return static_cast<int>(std::ranges::count_if(kSharesThatCount, [&](int least) { return share > least; }));
    };
    const TopicScores scores{share_score(&WorldCity::goodwill), share_score(&WorldCity::grievance), 0, 0,
                             std::min(count_invasions_on_the_march(), kMostInvasionsTalkedOf)};
    if (std::ranges::max(scores) == 0) return kSilent;
    const int topic = pick_topic(scores);
    return scores[topic] ? topic : kSilent;
}

// Half the time a figure talks of the city instead.
constexpr int kCityTalkPercent = 50;

int at_even_odds(int line) { return random_next() % 100 < kCityTalkPercent ? kSilent : line; }

// The figure's next line of a run that goes on from `first` after `last`.
int cycle(Figure& figure, int first, int last) {
    figure.voice = static_cast<std::uint8_t>(figure.voice >= last ? first : figure.voice + 1);
    return figure.voice;
}

struct ActionLine {
    int action;
    int line;
    bool always = false;  // otherwise the figure talks of the city half the time
};

int line_of_action(const Figure& figure, std::initializer_list<ActionLine> lines) {
    const auto found = std::ranges::find(lines, int{figure.action}, &ActionLine::action);
    if (found == lines.end()) return kSilent;
    return found->always ? found->line : at_even_odds(found->line);
}

template <class Action>
constexpr ActionLine when(Action action, int line, bool always = false) {
    return {static_cast<int>(action), line, always};
}

// By what people complain of most.
int complaint_line() {
    switch (city.complaint_shown) {
        case 1: return 1;
        case 2: return 0;
        case 3: return 2;
        case 4: return 3;
        case 5: return 6;
        case 6: return 5;
        default: return 4;
    }
}

int carrier_line(const Figure& cart) {
    if (cart.action == CartAction::Waiting) {
        if (cart.type == FIG_DELIVERYMAN) return cart.coverage_flag == CART_PART_LOAD_LEFT ? 3 : kSilent;
        return cart.coverage_flag == CART_RECEIVERS_REFUSED ? 0 : cart.coverage_flag == CART_NO_RECEIVER ? 1 : kSilent;
    }
    const bool outbound =
        cart.action == CartAction::ToStorehouse ||
        (cart.type != FIG_DELIVERYMAN && cart.action.is_any(CartAction::ToGranary, CartAction::ToReceiver));
    return outbound && tile_distance(cart.origin(), cart.destination()) >= kLongHaul ? 2 : kSilent;
}

// Soldiers speak of the enemy in the land: none, an army still on the march to us, or how many have landed.
int soldier_line() {
    const int enemies = military.enemy_figures;
    if (enemies == 0) return 0;
    if (count_invasions_on_the_march() > 0) return 1;
    return enemies <= kSmallEnemyForce ? 2 : enemies <= kLargeEnemyForce ? 3 : kSilent;
}

int trader_line(const Figure& trader) {
    if (const int line = trade_mood_line(); line != kSilent) return line;
    using enum TraderAction;
    const TraderAction leaving = trader.type == FIG_CARAVAN ? CaravanLeaving : ShipLeaving;
    return trader.action == leaving ? 6 : trader.action == ToMarket ? 5 : kSilent;
}

int contestant_line(const Figure& contestant) {
    using enum ContestantAction;
    if (!contestant.agent_for) return kSilent;
    if (contestant.action.is_any(WaitingToLeave, Leaving)) return 0;
    if (!contestant.action.is_any(WaitingToGoHome, GoingHome)) return kSilent;
    switch (games.outcome) {
        case GAMES_POOR: return 3;
        case GAMES_GOOD_SHOWING: return 2;
        case GAMES_WON: return 1;
        default: return kSilent;
    }
}

int watchman_line(const Figure& watchman) {
    if (!watchman.is_fighting()) {
        return (watchman.coverage_flag >= kSomeCoverage) + (watchman.coverage_flag >= kWideCoverage);
    }
    return is_criminal_type(figures[watchman.opponent1].type) || is_criminal_type(figures[watchman.opponent2].type) ? 3
                                                                                                                    : 4;
}

int miner_line(const Figure& miner) {
    using enum GathererAction;
    const int home = buildings[miner.agent_for].type;
    if (home == BUILD_STONECUTTER_WORKHOUSE) return line_of_action(miner, {when(ToResource, 0), when(Working, 1)});
    if (home != BUILD_MINT && home != BUILD_FOUNDRY && !is_monument_type(home)) return kSilent;
    return line_of_action(miner, {when(ToResource, 0), when(Returning, 1), when(Working, 2, true)});
}

int priest_line(const Figure& priest) {
    enum { kFetching = 7, kCarrying = 10 };
    if (priest.action == kFetching) return figures[priest.target].type == FIG_GOAT ? 0 : 1;
    if (priest.action == kCarrying) return priest.carried_animal == FIG_GOAT ? 2 : 3;
    return kSilent;
}

// 0 is a god's everyday line and 1 the line of anger, but for the king of the gods, whose anger is 2.
int god_line(const Figure& god) {
    using namespace GodAction;
    constexpr int kStrikeLeap = 70;
    const auto does = [&](auto... actions) { return god.action.is_any(actions...); };
    const bool hostile = is_hostile_god_figure(god.id());
    const int otherwise = hostile ? 1 : kSilent;
    if (does(Roam, Bless)) return 0;
    switch (god.kind) {
        case GOD_ORVO: return hostile ? 2 : does(Duel, Strike) ? 1 : kSilent;
        case GOD_DEMETER:
            return does(PoseidonDeliver, DemeterGift, DemeterDeliver, ArtemisDeliver, DionysusGift, DionysusDeliver)
                       ? 2
                       : otherwise;
        case GOD_APOLLO: return does(Strike) ? 3 : does(WalkToRite, Rite) ? 2 : otherwise;
        case GOD_ARTEMIS: return does(ArtemisSeek) ? 3 : does(ArtemisDeliver) ? 2 : otherwise;
        case GOD_ARES: return does(AresDepart) ? 2 : otherwise;
        case GOD_APHRODITE: return does(StrikeJump) ? 3 : does(WalkToRite, Rite) ? 2 : otherwise;
        case GOD_HERMES: return does(VisitRoam) ? 2 : otherwise;
        case GOD_ATHENA: return does(kStrikeLeap) ? 3 : does(AthenaPlant, AthenaDeliver) ? 2 : otherwise;
        case GOD_HEPHAISTOS: return !hostile && monster_validate(MONSTER_TALOS) ? 2 : otherwise;
        case GOD_DIONYSUS: return does(DionysusDeliver) ? 2 : otherwise;
        case GOD_POSEIDON:
        case GOD_HADES: return otherwise;
        default: return kSilent;
    }
}

int figure_situation_line(Figure& figure) {
    switch (figure.type) {
        case FIG_IMMIGRANT:
        case FIG_VENDOR_ASSISTANT: return cycle(figure, 0, 2);
        case FIG_VAGRANT: return cycle(figure, 0, 1);
        case FIG_EMMIGRANT:
        case FIG_DISGRUNT_CITIZEN:
        case FIG_THIEF:
        case FIG_MUGGER:
        case FIG_VANDAL: return complaint_line();
        case FIG_CART:
        case FIG_WAREHOUSEMAN:
        case FIG_DELIVERYMAN: return carrier_line(figure);
        case FIG_GROWER: {
            const int first = buildings[figure.destination_building].type == BUILD_OLIVE_TREE ? 0 : 2;
            return line_of_action(figure, {when(GrowerAction::Tending, first), when(GrowerAction::Picking, first + 1)});
        }
        case FIG_SUPERINTENDENT:
            return figure.action == PatrolAction::FightingFire ? cycle(figure, 0, 2) : at_even_odds(4);
        case FIG_RABBLE:
        case FIG_HOPLITE:
        case FIG_HORSEMAN:
        case FIG_WALLGUY:
        case FIG_TRIREME: return soldier_line();
        case FIG_PLAGUE_DUDE:
        case FIG_MONSTER:
        case FIG_PIPER_FOLLOWER: return 0;
        case FIG_CARAVAN:
        case FIG_TRADESHIP: return trader_line(figure);
        case FIG_FISHING_BOAT: {
            using enum FishingBoatAction;
            return line_of_action(figure, {when(ToFishingPoint, 0), when(Adrift, 1), when(Returning, 1),
                                           when(AtWharf, 2), when(Unloading, 2), when(Fishing, 3)});
        }
        case FIG_PEDDLER: return figure.action == RoamerAction::Returning ? cycle(figure, 0, 2) : cycle(figure, 3, 5);
        case FIG_SHEARER:
        case FIG_MILKER:
            return line_of_action(
                figure, {{HERDER_WATCHING, 0}, {HERDER_GOING_TO_PICK, 1}, {HERDER_PICKING, 2}, {HERDER_CARRYING, 3}});
        case FIG_HEALER: return city.health <= kHealerWorkHealth ? 0 : kSilent;
        case FIG_AGORAVENDOR:
            return line_of_action(figure,
                                  {when(BuyerAction::ToSource, 0, true), when(BuyerAction::GoingHome, 1, true)});
        case FIG_NOBLEMAN: return figure.is_fighting() ? 0 : kSilent;
        case FIG_URCHIN_COLLECTOR: {
            using enum UrchinAction;
            return line_of_action(figure, {when(SettingOut, 0), when(Returning, 1), when(Unloading, 2),
                                           when(Surfaced, 3), when(Diving, 3), when(Gathering, 3)});
        }
        case FIG_HUNTER: return at_even_odds(figure.action == HUNTER_CARRYING);
        case FIG_WOODCUTTER: {
            using enum GathererAction;
            return line_of_action(figure, {when(ToResource, 0), when(Working, 0, true), when(Returning, 1)});
        }
        case FIG_CONTESTANT: return contestant_line(figure);
        case FIG_ARTISAN:
            return line_of_action(figure, {when(ArtisanAction::ToPart, 0), when(ArtisanAction::Working, 1)});
        case FIG_WATCHMAN: return watchman_line(figure);
        case FIG_MINER: return miner_line(figure);
        case FIG_PRIEST: return priest_line(figure);
        case FIG_GOD: return god_line(figure);
        case FIG_HERO: return std::ranges::any_of(listed_events(), is_god_quest_open) ? 0 : kSilent;
        default: return kSilent;
    }
}

int choose_line(Figure& figure) {
    const auto [speaks, has_moods] = figure_type_info(figure.type).speech_flags;
    const int danger_line = has_moods ? MOOD_LINES : 0;
    if (speaks && danger_near_figure(figure)) return danger_line;
    const int line = figure_situation_line(figure);
    if (line == kSilent) return has_moods ? city_mood_line() : kSilent;
    return danger_line + speaks + line;
}

// The weightiest complaint besides the one just made; -1 when there is none.
int next_topic(const Figure& figure) {
    if (!figure_type_info(figure.type).speech_flags.has_moods || figure.speech < 0 || figure.speech > MOOD_REBELS)
        return -1;
    TopicScores others = mood_scores;
    others[figure.speech] = 0;
    const auto weightiest = std::ranges::max_element(others);
    return *weightiest > 1 ? static_cast<int>(weightiest - others.begin()) : -1;
}

}  // namespace

void compute_speech_line(int figure_id) {
    if (figure_id > 0) figures[figure_id].speech = static_cast<std::int8_t>(choose_line(figures[figure_id]));
}

bool has_further_mood_line(int figure_id) { return next_topic(figures[figure_id]) >= 0; }

void next_mood_line(int figure_id) {
    Figure& figure = figures[figure_id];
    if (figure.speech >= 0 && figure.speech <= MOOD_REBELS) {
        mood_scores[figure.speech] = 0;
        const auto weightiest = std::ranges::max_element(mood_scores);
        if (*weightiest > kNoWorry) {
            *weightiest = 0;
            figure.speech = static_cast<std::int8_t>(weightiest - mood_scores.begin());
        }
    }
    request_redraw();
}

}  // namespace orvo
