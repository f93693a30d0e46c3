#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

constexpr int kTallestColumn = 10;

enum class ColumnStyle {
    Service,
    Danger,  // the taller, the redder
    Water,
};

// A column of height 0 is a bare foot.
void draw_overlay_column(int height, Point at, ColumnStyle style);

// One coin for every 15 drachmas, up to 40 coins.
void draw_coin_stacks(int drachmas, Point at);

}  // namespace orvo
