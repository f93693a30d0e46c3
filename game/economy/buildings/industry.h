#pragma once

namespace orvo {

constexpr int kRawProductProgress = 160;
constexpr int kWorkshopProductProgress = 320;
constexpr int kTriremeProgress = 320;
constexpr int kStrikeProgress = 100;

// A day's work in every farm and workshop.
void buildings_update_industry();

bool industry_lacks_input(int id);
bool industry_product_ready(int id);
// Starts the next product and uses up the input of the finished one.
void industry_take_product(int id);

// Whether the player has stopped what the building makes.
bool building_product_disabled(int id);

}  // namespace orvo
