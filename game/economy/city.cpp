#include "game/economy/city.h"

#include <array>
#include <bit>
#include <cstddef>

#include "game/economy/people/labor.h"
#include "game/myth/army/company_pass.h"

namespace orvo {
namespace {

constexpr int kStartHealth = 80;
constexpr int kStartWage = 30;
constexpr int kStartSentiment = 60;
constexpr int kStartTaxRate = 9;
constexpr int kUpgradeMark = 99;

}  // namespace

CityState city;

int enemy_soldiers_on_map() { return military.enemy_figures - military.enemy_warships - military.enemy_transports; }
bool is_invasion_under_way() { return enemy_soldiers_on_map() > 0 || military.enemy_warships > 0; }

void city_state_reset() {
    city = {};
    // Cleared with the whole record; only a program that has not yet begun a game holds the empty context.
    city.message_context = std::bit_cast<MessageContext>(std::array<std::byte, sizeof(MessageContext)>{});
    city.health = city.health_target = kStartHealth;
    city.wage = city.standard_wage = kStartWage;
    city.sentiment = city.sentiment_shown = kStartSentiment;
    city.tax_rate = kStartTaxRate;
    city.palace_x = city.palace_y = -1;
    city.months_without_invasion = kNoInvasionMonths;  // it has never seen one
    city.selected_row = -1;
    city.defeat_phrase = -1;
    labor_priorities_reset(true);
}

void goods_tables_clear() {
    city.goods_this_year.fill(0);
    city.goods_last_year.fill(0);
}

void city_state_upgrade() {
    goods_tables_clear();
    city.selected_row = -1;
    labor_priorities_reset(true);
    city.upgrade_mark = kUpgradeMark;
}

void countdown_month_timer() {
    if (city.timer_running) --city.timer_months;
}

}  // namespace orvo
