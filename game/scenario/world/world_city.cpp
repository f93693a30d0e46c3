#include "game/scenario/world/world_city.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/economy/calendar.h"
#include "game/scenario/difficulty_tables.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

Slots<WorldCity, kWorldCities> world_cities;

namespace {

constexpr ByDifficulty<double> kArmyFactor = {3.0, 4.0, 4.5, 5.0, 6.0};
constexpr double kArmyGrowthYears = 30;
constexpr int kDefaultLevel = 3;
constexpr int kForeignPictures = 5;
constexpr int kDistantPictures = 9;

template <class List>
bool lists(const List& list, int good) {
    return std::find(list.begin(), list.end(), good) != list.end();
}

template <class List>
void compact(List& list) {
    std::fill(std::remove(list.begin(), list.end(), 0), list.end(), 0);
}

int first_city_of_kind(WorldCityKind kind) {
    for (int index = 0; index < kWorldCities; ++index) {
        if (world_cities[index].used && world_cities[index].kind == kind) return index;
    }
    return -1;
}

bool is_colony_record(const WorldCity& place) { return place.used && place.kind == CITY_COLONY; }

// 0 for the warmest fifth of the scale, 4 for the coldest.
int favour_band(int favour) { return favour > 80 ? 0 : favour > 60 ? 1 : favour >= 40 ? 2 : favour > 20 ? 3 : 4; }

}  // namespace

WorldCity* get_world_city(int index) { return world_cities.holds(index) ? &world_cities[index] : nullptr; }

// Both are remembered, and the record found last is taken again while it is still what it was.
int find_player_world_city() {
    static int known = -1;
    const WorldCity* place = get_world_city(known);
    if (place && place->used && place->kind == CITY_PLAYER) return known;
    return known = first_city_of_kind(CITY_PLAYER);
}

// A freed record keeps its kind, so the parent city is looked for again when its record is no longer used.
int find_parent_world_city() {
    static int known = -1;
    const WorldCity* place = get_world_city(known);
    if (place && place->used && place->kind == CITY_PARENT) return known;
    return known = first_city_of_kind(CITY_PARENT);
}

int find_world_city_by_index(int index) {
    for (const WorldCity& place : world_cities) {
        if (place.used && place.index == index) return world_cities.id_of(place);
    }
    return 0;
}

int nth_colony(int n) {
    for (const WorldCity& place : world_cities) {
        if (is_colony_record(place) && --n == 0) return world_cities.id_of(place);
    }
    return -1;
}

int count_colonies() {
    return static_cast<int>(std::count_if(world_cities.begin(), world_cities.end(), is_colony_record));
}

bool is_world_city_active(const WorldCity& place) { return place.kind <= CITY_PARENT && place.is_visible(); }

bool is_trade_candidate(const WorldCity& place) {
    const bool trades = place.kind != CITY_PLAYER && place.kind != CITY_LANDMARK && place.kind != CITY_DESTROYED;
    return trades && place.is_visible() && scenario.trade_allowed() && place.status != STATUS_RIVAL;
}

bool can_trade_with_world_city(const WorldCity& place) { return is_trade_candidate(place) && place.trade_open; }
bool can_trade_with_world_city_index(int index) { return can_trade_with_world_city(world_cities[index]); }

bool is_world_city_relevant(const WorldCity& place) {
    return is_world_city_active(place) || can_trade_with_world_city(place);
}

bool is_world_city_hostile_target(const WorldCity& place) {
    if (!is_world_city_active(place)) return false;
    switch (get_city_relation(place)) {
        case RELATION_ALLY:
        case RELATION_RIVAL: return true;
        case RELATION_VASSAL:
        case RELATION_COLONY: return place.in_rebellion();
        default: return false;
    }
}

bool is_active_rival(const WorldCity& place) {
    return is_world_city_active(place) && get_city_relation(place) == RELATION_RIVAL;
}

CityRelation get_city_relation(const WorldCity& place) {
    switch (place.kind) {
        case CITY_PLAYER: return RELATION_PLAYER;
        case CITY_COLONY: return place.status == STATUS_RIVAL ? RELATION_RIVAL : RELATION_COLONY;
        case CITY_FOREIGN:
            if (place.status == STATUS_ALLY) return RELATION_ALLY;
            return place.status == STATUS_VASSAL ? RELATION_VASSAL : RELATION_RIVAL;
        case CITY_PARENT: return RELATION_PARENT;
        case CITY_DISTANT: return RELATION_INACTIVE;
        default: return RELATION_NONE;
    }
}

CityRelation get_city_relation(WorldCity& place) {
    const CityRelation relation = get_city_relation(std::as_const(place));
    if (relation == RELATION_RIVAL) place.status = STATUS_RIVAL;
    return relation;
}

bool world_city_trades_good(const WorldCity& place, int good) { return place.quantity[good] != 0; }
bool city_in_buy_list(const WorldCity& place, int good) { return lists(place.buy_list, good); }
bool city_in_sell_list(const WorldCity& place, int good) { return lists(place.sell_list, good); }
bool city_produces(const WorldCity& place, int good) { return lists(place.own_goods, good); }

void compact_city_goods_lists(WorldCity& place) {
    compact(place.own_goods);
    compact(place.buy_list);
    compact(place.sell_list);
}

int world_city_picture(const WorldCity& place) {
    const auto variant = [&](int count) { return std::clamp(place.picture, 0, count - 1); };
    switch (place.kind) {
        case CITY_PLAYER: return first_image(scenario.is_colony() ? ImageGroup::WorldColony : ImageGroup::WorldCapital);
        case CITY_COLONY: return first_image(place.shown ? ImageGroup::WorldColony : ImageGroup::WorldColonySite);
        case CITY_FOREIGN:
            if (!place.shown) return first_image(ImageGroup::WorldUnknownCity);
            return first_image(ImageGroup::WorldForeignCity) + variant(kForeignPictures);
        case CITY_PARENT: return first_image(ImageGroup::WorldCapital);
        case CITY_DISTANT:
            return first_image(place.shown ? ImageGroup::WorldDistantCity : ImageGroup::WorldUnknownCity) +
                   variant(kDistantPictures);
        case CITY_LANDMARK: return first_image(ImageGroup::WorldLandmark) + (place.shown ? 0 : 1);
        default: return first_image(ImageGroup::WorldLandmark) + 1;
    }
}

int city_mood_text(const WorldCity& place) {
    enum { kAlly = 0, kRival = 5, kOther = 10, kDevoted = 15, kResentful, kPleased, kHostile, kRebellious };
    const CityRelation relation = get_city_relation(place);
    if (place.goodwill > kStrongMood) {
        return relation == RELATION_RIVAL || relation >= RELATION_PLAYER ? kPleased : kDevoted;
    }
    if (place.grievance > kStrongMood) {
        if (relation == RELATION_ALLY || relation == RELATION_PARENT) return kResentful;
        return relation == RELATION_VASSAL || relation == RELATION_COLONY ? kRebellious : kHostile;
    }
    return favour_band(place.favour) + (relation == RELATION_ALLY    ? kAlly
                                        : relation == RELATION_RIVAL ? kRival
                                                                     : kOther);
}

void add_city_favour(WorldCity& place, int change) {
    place.favour = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{place.favour} + change, 0, kMaxFavour));
}

void drift_city_favour(WorldCity& place) {
    place.favour += (place.favour < kNeutralFavour) - (place.favour > kNeutralFavour);
}

int get_city_army_strength(const WorldCity& place) { return place.strength; }
int city_army_available(const WorldCity& place) { return place.strength * 3 / 5; }
int city_army_spare(const WorldCity& place) { return place.strength * 2 / 5; }
int city_army_committed(const WorldCity& place) { return place.committed_c + place.on_loan + place.on_mission; }
int city_army_total(const WorldCity& place) { return city_army_committed(place) + place.strength; }

int city_army_target(const WorldCity& place) {
    const double years = std::clamp(scenario.elapsed_months / double{kMonthsPerYear}, 0.0, kArmyGrowthYears);
    return static_cast<int>(std::sqrt(years) * at_difficulty(kArmyFactor) * place.military);
}

void send_city_troops_on_mission(WorldCity& place, int soldiers) {
    place.on_mission += soldiers;
    place.strength -= soldiers;
}

void lose_city_troops_on_mission(WorldCity& place, int soldiers) { place.on_mission -= soldiers; }
void return_city_troops_from_mission(WorldCity& place, int soldiers) { send_city_troops_on_mission(place, -soldiers); }

void lend_city_troops(WorldCity& place, int soldiers) {
    place.on_loan += soldiers;
    place.strength -= soldiers;
}

void lose_lent_troops(WorldCity& place, int soldiers) { place.on_loan -= soldiers; }
void return_lent_troops(WorldCity& place, int soldiers) { lend_city_troops(place, -soldiers); }
void lose_city_troops(WorldCity& place, int soldiers) { place.strength -= soldiers; }

void lend_troops_for_a_year(WorldCity& place) {
    if (place.loan_months != 0) return_lent_troops(place, place.loan_troops);
    place.loan_months = kMonthsPerYear;
    place.loan_troops = static_cast<std::uint8_t>(city_army_available(place));
    lend_city_troops(place, place.loan_troops);
}

void make_default_foreign_city(WorldCity& place) {
    place.kind = CITY_FOREIGN;
    place.status = STATUS_RIVAL;
    place.picture = 0;
    place.favour = kNeutralFavour;
    place.military = kDefaultLevel;
    place.wealth = kDefaultLevel;
}

void reset_world_city(WorldCity& place) {
    place.strength = city_army_target(place);
    place.loan_troops = 0;
    place.loan_months = 0;
    place.no_rescue = 0;
    place.army_steps = 0;
    place.given.fill(0);
    std::fill_n(place.asked.begin(), ITEM_COUNT, 0);
}

void reset_world_cities() {
    for (WorldCity& place : world_cities) {
        if (place.used) reset_world_city(place);
    }
}

}  // namespace orvo
