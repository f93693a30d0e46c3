#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/base/slots.h"

// The tables that balance the game, as their text files give them. All but the last depend on the difficulty.
namespace orvo {

template <int Rows, int Columns>
using ModelTable = Slots<Slots<std::int32_t, Columns>, Rows>;

using BuildingModel = ModelTable<199, 10>;  // by building type
using HouseModel = ModelTable<13, 21>;      // by house level
using FigureModel = ModelTable<72, 14>;     // by figure type
using EnemyModel = ModelTable<36, 14>;      // six rows for each kind of enemy
// A row for each tax level: the rate from which it applies, then its weight on the sentiment at each difficulty.
using TaxSentimentModel = ModelTable<7, 6>;

extern BuildingModel building_model;
extern HouseModel house_model;
extern FigureModel figure_model;
extern EnemyModel enemy_model;
extern TaxSentimentModel tax_sentiment_model;

bool load_building_model();  // buildings and houses
bool load_figure_model();    // figures and enemies
bool load_tax_sentiment_model();

// Records past this many are not counted.
constexpr int kMostRecordsCounted = 299;

// The file whole, or nothing when it cannot be read or does not fit in the scratch buffer.
std::optional<std::string> read_model_file(std::string_view name);

// A model file with the wrong number of records may still be of use, so the player decides: true to go on with it.
bool ask_to_use_miscounted_file(std::string_view caption, const std::string& complaint);

}  // namespace orvo
