// Whether a friendly god helps the city now, waits for a better moment, or sees no need.

#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/storage/food.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/myth/army/company.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/gods/gifts.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/items.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/world/world_armies.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kLowStock = 400;
constexpr int kCloseBattlePercent = 20;
constexpr int kHermesLongestTrip = 4;  // months

// One call on a god. A forced one comes from the player, or is the retry of one that had to wait.
struct Plea {
    int god;
    bool forced;

    GodState& state() const { return gods[god]; }
    void pay() const { state().power_months += god_power_cost(god, forced); }

    void wait() const {
        if (!forced || state().power_pending) return;
        state().power_pending = 1;
        pay();
    }

    // Books the help and announces it.
    ScenarioEvent* grant() const {
        const bool paid_already = god == GOD_POSEIDON && forced && state().power_pending;
        if (!paid_already) pay();
        ScenarioEvent* help = create_event_kind37(god);
        state().power_pending = 0;
        if (chosen_god == god) chosen_god = GOD_NONE;
        return help;
    }

    // Brings the god out and hands its figure to set_up(Figure&).
    template <class SetUp>
    void send(SetUp set_up) const {
        const Building& sanctuary = buildings[god_sanctuary_building(god)];
        if (!god_figure(god) && !spawn_god_figure(god, sanctuary.x, sanctuary.y)) return wait();
        set_up(figures[god_figure(god)]);
        grant();
    }

    void send_in_action(int action) const {
        send([=](Figure& figure) { figure.action = action; });
    }
};

template <class Test>
bool any_house(Test test) {
    bool found = false;
    for_each_house([&](const Building& house) { found = found || test(house); });
    return found;
}

int room_for(std::initializer_list<GoodType> goods) {
    int room = 0;
    for (const GoodType good : goods) room += city_goods_list.contains(good) ? city_storage_room_for_good(good) : 0;
    return room;
}

bool is_scarce(int good) { return city.stock_in_storehouses[good] + city.stock_in_trade_buildings[good] < kLowStock; }

struct Rival {
    int city = -1;  // the world city with the strongest army on the map
    bool outmatches_player = false;
};

Rival find_rival_army() {
    const WorldRanking ranking = rank_world_cities();
    const int player = find_player_world_city();
    Rival rival;
    int strongest = 0;
    for (int place = 0; place < kWorldCities; ++place) {
        const WorldRank& army = ranking[place];
        if (place == player || army.state != RANK_PRESENT || army.value <= strongest) continue;
        strongest = army.value;
        rival = {place, army.value >= ranking[player].value};
    }
    return rival;
}

int soldier_weight(int type) {
    if (type == FIG_HORSEMAN || type == FIG_ENEMY_HORSEMAN) return 3;
    return type == FIG_HOPLITE || type == FIG_ENEMY_INFANTRY ? 2 : 1;
}

int strongest_company_of(int world_city) {
    int strongest = 0;
    int most = 0;
    for (int id = kAllCompanies.first; id <= kAllCompanies.last; ++id) {
        const Company& company = companies[id];
        if (!company.in_use || company.player_side || company.is_pack() || company_army_city(id) != world_city)
            continue;
        const int weight = company.member_count * soldier_weight(company.soldier_type);
        if (weight <= most) continue;
        strongest = id;
        most = weight;
    }
    return strongest;
}

void orvo_power(Plea plea) {
    if (god_figure_busy(plea.god)) return;
    const Rival rival = find_rival_army();
    if (rival.city < 0) return plea.wait();
    if (!plea.forced && !rival.outmatches_player) return;
    const int company = strongest_company_of(rival.city);
    if (!company) return plea.wait();
    plea.send([=](Figure& orvo) {
        orvo.action = GodAction::OrvoDepart;
        orvo.target_serial = company;
    });
}

void give_food(Plea plea, std::initializer_list<GoodType> foods, int amount, int action) {
    if (!plea.forced && !city_food_short()) return;
    if (god_figure_busy(plea.god) || room_for(foods) < amount) return plea.wait();
    plea.send_in_action(action);
}

void poseidon_power(Plea plea) { give_food(plea, {GOOD_URCHIN, GOOD_FISH}, kFoodGift, GodAction::PoseidonGift); }

void demeter_power(Plea plea) {
    give_food(plea, {GOOD_WHEAT, GOOD_CARROTS, GOOD_ONIONS}, kFoodGift, GodAction::DemeterGift);
}

void artemis_power(Plea plea) { give_food(plea, {GOOD_GAME}, kGameGift, GodAction::ArtemisSeek); }

void hold_rite(Plea plea) { god_sanctuary_building(plea.god) ? plea.send(god_start_rite) : plea.wait(); }

void apollo_power(Plea plea) {
    const bool needed = (plea.forced && city.sentiment < 100) || any_house([](const Building& b) { return b.plague; });
    needed ? hold_rite(plea) : plea.wait();
}

void aphrodite_power(Plea plea) {
    if (plea.forced || city.housing_spare_room >= city.housing_capacity / 2) hold_rite(plea);
}

// Unasked, Ares joins only a battle that could go either way.
bool is_close_battle(const ScenarioEvent& event) {
    const WorldCity* place = get_event_world_city(event);
    const int theirs = place ? get_city_army_strength(*place) : 1;
    const int ours = army_strength(event.index).total;
    const int larger = std::max(ours, theirs);
    return larger == 0 || std::abs(ours - theirs) * 100 / larger < kCloseBattlePercent;
}

void send_ares_to_war(Plea plea) {
    ScenarioEvent* war = nullptr;
    while ((war = find_next_open_request_event(war))) {
        const bool marching = war->subtype == ITEM_TROOPS && war->state == REQUEST_ARMY_OUT;
        if (marching && get_event_months_left(*war) > 1 && (plea.forced || is_close_battle(*war))) break;
    }
    if (!war) return plea.wait();
    plea.send([=](Figure& ares) {
        for_each_follower(ares, [](Figure& follower) {
            follower.mark_removed();
            follower.agent_for = 0;
        });
        ares.follower = 0;
        ares.action = GodAction::AresDepart;
        ares.anim_frame = 0;
        war->flags |= EVENT_FLAG_GOD_FIGHTS;
    });
}

// Hermes meets a lone request himself; of several he pays whichever the player answers next.
void hermes_power(Plea plea) {
    ScenarioEvent* request = nullptr;
    int count = 0;
    for (ScenarioEvent* event = nullptr; (event = find_next_open_request_event(event));) {
        const bool unanswered = event->state == REQUEST_OPEN || event->state == REQUEST_OVERDUE;
        if (!unanswered || event->subtype == ITEM_TROOPS || !is_request_event_due(*event)) continue;
        request = event;
        ++count;
    }
    if (count == 0) return plea.wait();
    if (count == 1) {
        request->state = REQUEST_MET_IN_TIME;
        request->countdown = 1 + random_next() % kHermesLongestTrip;
        rebuild_active_event_list();
        plea.grant();
    } else if (!plea.state().power_pending) {
        post_urgent_message(
            MESSAGE_GENERAL, 0, 0,
            phrase_context(PHRASE_hermes_help_title, PHRASE_hermes_help_fulfill_next, PHRASE_hermes_help_no_reason));
        plea.pay();
        plea.state().power_pending = 1;
    }
}

void athena_power(Plea plea) {
    if (god_figure_busy(plea.god)) return plea.wait();
    const auto uses_oil = [](const Building& house) { return house.type >= BUILD_HOUSE6; };
    if (!plea.forced && !(is_scarce(GOOD_OIL) && any_house(uses_oil))) return;
    for (const GoodType good : {GOOD_OIL, GOOD_OLIVES}) {
        if (city_goods_list.contains(good) && room_for({good}) < kOliveGift) return plea.wait();
    }
    plea.send_in_action(GodAction::AthenaPlant);
}

void hephaistos_power(Plea plea) {
    if (!plea.forced && !find_rival_army().outmatches_player) return;
    const int kind = god_monster_kind(plea.god);
    if (kind < 0) return;
    if (monster_validate(kind)) return plea.wait();
    const ScenarioEvent* help = plea.grant();
    const std::optional<TilePos> tile = spawn_monster(kind, help ? help->index : -1, god_sanctuary_building(plea.god));
    if (!tile) return;
    behaviour_set_action(monster_behaviour, monster_validate(kind), MonsterAction::StartTimedPatrol,
                         MonsterAction::Engage);
    if (!help) return;
    set_last_alert_field(kAlertLocationField, 0, tile_index(*tile));
    message_log.entries[0].location = tile_index(*tile);
}

void dionysus_power(Plea plea) {
    if (god_figure_busy(plea.god)) return plea.wait();
    const auto drinks_wine = [](const Building& house) {
        return is_elite_house(house.type) && house_model_value(house_level_of_type(house.type), HOUSE_WINE);
    };
    if (!plea.forced && !(is_scarce(GOOD_WINE) && any_house(drinks_wine))) return;
    room_for({GOOD_WINE}) >= kWineGift ? plea.send_in_action(GodAction::DionysusGift) : plea.wait();
}

bool a_friend_could_rescue() {
    return std::any_of(world_cities.begin(), world_cities.end(), [](const WorldCity& place) {
        if (!place.used || place.no_rescue || place.favour < kNeutralFavour) return false;
        const CityRelation relation = get_city_relation(place);
        return relation == RELATION_ALLY || relation == RELATION_PARENT;
    });
}

void hades_power(Plea plea) {
    if (god_figure_busy(plea.god) || !city.palace_present) return plea.wait();
    if (!plea.forced && (city.treasury > 0 || (a_friend_could_rescue() && random_next() % 2 != 0))) return;
    plea.send_in_action(GodAction::HadesDig);
}

constexpr Slots<void (*)(Plea), GOD_COUNT> kPowers{{orvo_power, poseidon_power, demeter_power, apollo_power,
                                                    artemis_power, send_ares_to_war, aphrodite_power, hermes_power,
                                                    athena_power, hephaistos_power, dionysus_power, hades_power}};

}  // namespace

void god_call_power(int god, bool forced, bool skip_ready_test) {
    if (kPowers.holds(god) && (skip_ready_test || god_power_ready(god))) kPowers[god]({god, forced});
}

void ares_power(bool forced) { send_ares_to_war({GOD_ARES, forced}); }

}  // namespace orvo
