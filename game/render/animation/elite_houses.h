#pragma once

namespace orvo {

// An elite house is drawn as four quarters.
enum class EliteQuarter { None, Left, Front, Back, Right };

// Which of them the tile shows.
EliteQuarter elite_quarter_at(int tile);

}  // namespace orvo
