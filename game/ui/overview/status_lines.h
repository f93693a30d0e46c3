#pragma once

#include <optional>

// The state of the city in one line for each of its aspects.
namespace orvo {

// The advisor window has room for sentences, the side panel for a word or two.
enum class Wording { Page, Panel };

enum class Tone { Plain, Warning, Good };

struct StatusText {
    int text = -1;  // in TextGroup::AdministrationPage
    Tone tone = Tone::Plain;
    std::optional<int> value{};  // what [warning_amount] says
    int second_line = -1;
    int world_city = -1;  // what [city_nameA] names
};

StatusText choose_status_text_mood(Wording wording);
StatusText choose_status_text_immigration();
StatusText choose_status_text_food_production();
StatusText choose_status_text_food_stores(Wording wording);
StatusText choose_status_text_employment(Wording wording);
StatusText choose_status_text_sentiment(Wording wording);  // hygiene
StatusText choose_status_text_housing(Wording wording);    // unrest
StatusText choose_status_text_treasury(Wording wording);
StatusText choose_status_text_culture();
StatusText choose_status_text_gods();
StatusText choose_status_text_threats(Wording wording);

// The scales that the overseers' pages share with these lines.
constexpr int kAlarmingRating = 30;
constexpr int kPointsPerWording = 10;  // a rating of 0 to 100 is put in words by its tens
constexpr int kEnemiesThatDeter = 3;
constexpr int kManyNewcomers = 4;

int food_supply_band(int percent);  // from 0, far too little, to 5

// Grades run from 0, the best.
constexpr int kFirstPoorGrade = 3;
constexpr int kWorstGrade = 4;
int games_grade(int score);
int coverage_grade(int percent);

}  // namespace orvo
