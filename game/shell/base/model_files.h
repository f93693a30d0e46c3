#pragma once

// The text files that balance the game. The first two depend on the difficulty in the settings.
namespace orvo {

bool load_building_model();  // buildings and houses
bool load_figure_model();    // figures and enemies
bool load_tax_sentiment_model();

}  // namespace orvo
