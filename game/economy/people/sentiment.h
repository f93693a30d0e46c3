#pragma once

namespace orvo {

// Twice a month: the six terms move the people's sentiment and name their main complaint.
void sentiment_update();
void main_complaint_refresh();

// The terms that depend on the city record alone. A negative one lowers the sentiment.
int sentiment_tax_term();
int sentiment_wage_term();
int sentiment_unemployment_term();
int sentiment_military_term();
int sentiment_debt_term();

// Whether the people are content on each count.
bool get_sentiment_factor_tax();
bool get_sentiment_factor_wages();
bool get_sentiment_factor_band();      // unemployment
bool get_sentiment_factor_shortage();  // companies kept in the field
bool get_sentiment_factor_debt();
bool has_value_reached_population();  // the food supply feeds everybody

// Why people stay away, as an entry of the housing overseer's texts; -1 when there is no reason to give.
int immigration_reason();

// Rates the unrest in the houses: sets `city.health_class` and `city.housing_rating_class`.
void compute_housing_rating_class();
// The rating class before that, which the advice compares with the new one.
extern int previous_housing_rating_class;

}  // namespace orvo
