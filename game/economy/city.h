#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/economy/goods.h"
#include "game/scenario/messages/message_context.h"
#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kNoAttacker = 255;
constexpr int kNoInvasionMonths = 1'000'000;
constexpr int kPopulationHistoryLength = 2400;
constexpr int kRankedRoadNetworks = 10;
constexpr int kLaborRowCount = 10;
constexpr int kLowestTreasuryForSpending = -1999;

using GoodTable = Slots<std::int32_t, kGoodTableSize>;

// What weighs most on the people's sentiment.
enum Complaint : std::int32_t {
    COMPLAINT_NONE = 0,
    COMPLAINT_HOUSING = 1,  // houses go without food
    COMPLAINT_UNEMPLOYMENT = 2,
    COMPLAINT_TAXES = 3,
    COMPLAINT_WAGES = 4,
    COMPLAINT_DEBT = 5,
    COMPLAINT_MILITARY = 6,
    COMPLAINT_OTHER = 7,
};

struct LaborRow {
    std::int32_t demand;
    std::int32_t allocated;
    std::int32_t essential_demand;
    std::int32_t essential_allocated;
    std::int32_t priority;  // 5 is served first, 0 last
};

struct RoadNetworkRank {
    std::int32_t id;
    std::int32_t size;  // tiles
};

// What the gatherers brought in during one month, in units, and how many horses were fed.
struct MonthlyFood {
    std::int32_t urchins;
    std::int32_t fish;
    std::int32_t game;
    std::int32_t goat_produce;
    std::int32_t horses_fed;
};

struct StaffedGatherers {
    std::int32_t urchin_collectors;
    std::int32_t fishing_wharves;
    std::int32_t hunting_lodges;
    std::int32_t goat_farms;
};

// The fields of `CityState`. A new one goes at the end, so that saved games keep their meaning.
struct CityFields {
    std::uint8_t last_monument_cart_day;  // no second cart leaves on that day of the month
    std::uint8_t upgrade_mark;            // 99 in a game saved by an older version
    std::uint8_t world_map_allowed;
    std::uint8_t last_attacker;  // who last damaged a building, or kNoAttacker
    std::int32_t difficulty;
    std::int32_t tax_rate;  // percent
    std::int32_t treasury;
    std::int32_t sentiment;  // the people's mood, 0..100
    std::int32_t health_target;
    std::int32_t health;  // 0..100; moves a point a day toward the target
    std::int32_t sick_houses;
    std::int32_t peak_military_strength;

    // Population and housing.
    std::int32_t population;
    std::int32_t peak_population;
    std::int32_t population_health_flagged;  // residents of houses that were fed
    std::int32_t population_healed;
    std::int32_t housing_capacity;
    std::int32_t housing_spare_room;
    Slots<std::int32_t, kPopulationHistoryLength> population_history;  // a ring, one value a month
    std::int32_t population_history_pos;
    std::int32_t population_history_count;
    Slots<std::int32_t, 20> residents_by_type;  // by house level
    std::int32_t population_average;
    std::int32_t population_sum;
    std::int32_t population_samples;
    std::int32_t births_deaths_due;
    std::int32_t fill_cursor;
    std::int32_t empty_cursor;

    // Migration.
    std::int32_t immigration_percent;  // the trend: 100 down to -25
    std::int32_t immigrants_due;
    std::int32_t emigrants_due;
    std::int32_t immigrant_remainder;
    std::int32_t emigrant_remainder;
    std::int32_t immigration_cooldown;
    std::int32_t emigration_cooldown;
    std::int32_t placed_this_pass;
    std::int32_t left_this_pass;
    std::int32_t turned_away_this_pass;
    std::int32_t immigrants_this_month;
    std::int32_t immigration_state;  // 0: the sentiment decides
    std::int32_t emigrants;
    std::int32_t last_arrival;

    // Sentiment, health and order.
    std::int32_t sentiment_shown;  // at the last update
    std::int32_t unemployment_seen;
    Complaint main_complaint;
    Complaint complaint_shown;
    std::int32_t praise_months;
    std::int32_t disease_count;  // outbreaks this year
    std::int32_t disease_count_last;
    std::int32_t disease_count_month;
    std::int32_t health_class;          // how unruly the houses are, as the text that says so: 18..23
    std::int32_t housing_rating_class;  // the same as a piece of advice: 137..142
    std::int16_t thefts;                // crimes of this month
    std::int16_t vandal_attacks;
    std::int32_t muggings;

    // Labour.
    std::int32_t workforce;
    Slots<LaborRow, kLaborRowCount> labor_rows;
    std::int32_t employed;
    std::int32_t unemployed;
    std::int32_t unemployment_percent;
    std::int32_t unemployment_shown;
    std::int32_t unfilled_jobs;
    std::int32_t wage;
    std::int32_t standard_wage;

    // Taxes.
    std::int32_t taxes_common;
    std::int32_t taxes_elite;
    std::int32_t taxes_missed_common;
    std::int32_t taxes_missed_elite;
    std::int32_t taxed_residents_common;
    std::int32_t taxed_residents_elite;
    std::int32_t untaxed_residents_common;
    std::int32_t untaxed_residents_elite;
    std::int32_t tax_base_common;
    std::int32_t tax_base_elite;
    std::int32_t untaxed_base_common;
    std::int32_t untaxed_base_elite;
    std::int32_t tax_coverage_percent;
    std::int32_t taxes_projected;

    // The accounts of this year and of the last.
    std::int32_t taxes_this_year;
    std::int32_t taxes_last_year;
    std::int32_t wages_this_year;
    std::int32_t wages_copy;
    std::int32_t wages_last_year;
    std::int32_t wages_projected;
    std::int32_t exports_this_year;
    std::int32_t exports_last_year;
    std::int32_t imports_this_year;
    std::int32_t imports_last_year;
    std::int32_t construction_this_year;
    std::int32_t construction_last_year;
    std::int32_t event_income;  // tribute received
    std::int32_t event_income_last;
    std::int32_t event_income_2;  // gifts received
    std::int32_t event_income_2_last;
    std::int32_t walker_income;  // coins struck by the mints
    std::int32_t walker_income_last;
    std::int32_t request_spending;  // tribute paid, and bribes
    std::int32_t request_spending_last;
    std::int32_t event_spending;  // gifts made, and heroes' fees
    std::int32_t event_spending_last;
    std::int32_t income_this_year;
    std::int32_t income_last_year;
    std::int32_t spending_this_year;
    std::int32_t spending_last_year;
    std::int32_t net_this_year;
    std::int32_t net_last_year;
    std::int32_t treasury_at_year_start;
    std::int32_t treasury_projected;
    std::int32_t months_in_debt;
    std::int32_t debt_years;

    // Goods, by `GoodType`, in units.
    GoodTable goods_this_year;  // produced
    GoodTable goods_last_year;
    GoodTable stored_goods;  // as of `city_count_stored_goods`
    GoodTable stock_in_storehouses;
    GoodTable stock_in_trade_buildings;
    GoodTable stock_reserved_for_trade;  // waiting to be exported
    GoodTable food_in_granaries;
    GoodTable goods_held;                                // 1: the player stockpiles the good
    Slots<std::int16_t, kGoodTableSize> production_off;  // 1: the player has stopped its industry
    Slots<std::uint8_t, kGoodTableSize> good_was_listed;
    std::int32_t take_cursor;                  // the building that last gave goods to the city
    Slots<std::int32_t, 8> food_take_cursors;  // the same for granaries, by food

    // Food.
    std::int32_t food_total;  // in granaries
    std::int32_t food_months;
    std::int32_t food_needed_per_month;
    std::int32_t food_consumed_last_month;
    std::int32_t people_fed;  // how many the monthly supply would feed
    std::int32_t people_fed_percent;
    MonthlyFood food_this_month;
    MonthlyFood food_last_month;
    StaffedGatherers gatherers_last_month;

    // Trade.
    std::int16_t sea_blockade_days;
    std::int16_t land_blockade_days;
    std::int16_t sea_trade_partners;
    std::int16_t land_trade_partners;
    std::int32_t ship_good_cursor;

    // Buildings.
    std::int16_t palace_x;
    std::int16_t palace_y;
    std::int32_t palace_tile;
    std::int32_t palace_id;
    std::int16_t palace_present;
    std::int16_t stadium_present;
    std::int32_t warship_wharf_count;
    Slots<RoadNetworkRank, kRankedRoadNetworks> road_networks;  // largest first

    // War.
    std::int32_t months_without_invasion;
    std::int32_t months_to_invasion;
    std::int32_t forecast_invasion_point;  // -1 when none is expected
    std::int32_t recruits_rabble;
    std::int32_t recruits_hoplites;
    std::int32_t recruits_horsemen;
    std::int32_t companies_rabble;
    std::int32_t companies_hoplites;
    std::int32_t companies_horsemen;
    std::int32_t no_palace_passes;
    std::int32_t sea_alert;  // the warships are manned
    std::int32_t towers_manned;
    std::int32_t saved_military_priority;
    Slots<std::int32_t, 8> saved_priorities;  // of the labour rows, while the city is on war footing
    std::int32_t recruit_cursor;              // the house that last supplied a soldier
    std::uint8_t war_footing;
    std::uint8_t palace_attacker;  // who last damaged the palace, or kNoAttacker
    std::uint8_t battle_noise_countdown;
    std::uint8_t soldier_request_flag;

    // The scenario and the screens.
    std::uint8_t months_to_god_visit;
    std::uint8_t reached_350;   // from then on, complaints lower the sentiment
    std::uint8_t info_variant;  // the info window has found a nuisance beside the house that it shows
    Slots<std::uint8_t, 11> overseer_enabled;
    std::int32_t timer_running;
    std::int32_t timer_months;
    std::int32_t selected_row;
    std::int32_t greeting;
    std::int32_t editor_flag;
    std::int32_t defeat_phrase;  // -1 when none
    std::int16_t defeat_title_phrase;
    std::int16_t defeat_text_phrase;
    std::int32_t defeat_armed;
    std::int32_t defeat_city;  // the world city that the defeat's text names
    std::int32_t victory_shown;
    std::int32_t population_diseased;  // residents of houses with the plague, tallied with the month's health
    MessageContext message_context;    // kept for the scenario code; empty until the first new game clears it
};

constexpr std::size_t kCityStateSize = 19184;

// All that belongs to the city as a whole. Saved whole.
struct CityState : CityFields {
    std::uint8_t reserved[kCityStateSize - sizeof(CityFields)];
};

static_assert(sizeof(CityState) == kCityStateSize && std::is_trivially_copyable_v<CityState>);
static_assert(offsetof(CityFields, world_map_allowed) == 2 && offsetof(CityFields, treasury) == 12);
static_assert(offsetof(CityFields, peak_military_strength) == 32 && offsetof(CityFields, population) == 36);

extern CityState city;

int enemy_soldiers_on_map();
// Enemy soldiers or warships are on the map.
bool is_invasion_under_way();

// Puts the record back to the values of a new game.
void city_state_reset();
// Clears the production of this year and of the last.
void goods_tables_clear();
// Mends the record of a game saved by an older version.
void city_state_upgrade();
void countdown_month_timer();

}  // namespace orvo
