#include "game/ui/overlays/value_column.h"

#include <algorithm>

#include "game/render/draw/sprites.h"

namespace orvo {
namespace {

enum ColumnColour { COLUMN_GOLD, COLUMN_YELLOW, COLUMN_ORANGE, COLUMN_RED, COLUMN_BLUE };
enum ColumnPiece { PIECE_CAPITAL, PIECE_SHAFT, PIECE_FOOT, PIECE_COUNT };

constexpr int kShaftHeight = 10;
constexpr Point kFootOffset{9, -8};
constexpr Point kShaftOffset{17, -5};
constexpr Point kCapitalBottomOffset{5, 5};

constexpr int kDrachmasPerCoin = 15;
constexpr int kMostCoins = 40;
constexpr int kCoinsPerStack = 4;
constexpr int kStackHeight = 12;
constexpr Point kCoinsOffset{15, 10};

ColumnColour column_colour(int height, ColumnStyle style) {
    constexpr int kYellowFrom = 5, kOrangeFrom = 7, kRedFrom = 9;
    if (style == ColumnStyle::Water) return COLUMN_BLUE;
    if (style == ColumnStyle::Service || height < kYellowFrom) return COLUMN_GOLD;
    if (height < kOrangeFrom) return COLUMN_YELLOW;
    return height < kRedFrom ? COLUMN_ORANGE : COLUMN_RED;
}

}  // namespace

void draw_overlay_column(int height, Point at, ColumnStyle style) {
    height = std::min(height, kTallestColumn);
    const int pieces = first_image(ImageGroup::OverlayColumn) + PIECE_COUNT * int{column_colour(height, style)};
    draw_sprite(pieces + PIECE_FOOT, at.x + kFootOffset.x, at.y + kFootOffset.y);
    if (height <= 0) return;

    const int shafts = height - 1;
    const int capital_top = kCapitalBottomOffset.y - kShaftHeight * shafts - sprite_image_size(pieces).height;
    draw_sprite(pieces + PIECE_CAPITAL, at.x + kCapitalBottomOffset.x, at.y + capital_top);
    for (int shaft = 0; shaft < shafts; ++shaft) {
        draw_sprite(pieces + PIECE_SHAFT, at.x + kShaftOffset.x, at.y + kShaftOffset.y - kShaftHeight * shaft);
    }
}

void draw_coin_stacks(int drachmas, Point at) {
    if (drachmas <= 0) return;
    Point stack = at + kCoinsOffset;
    for (int coins = std::clamp(drachmas / kDrachmasPerCoin, 1, kMostCoins); coins > 0; coins -= kCoinsPerStack) {
        draw_image(ImageGroup::OverlayCoins, std::min(coins, kCoinsPerStack) - 1, stack.x, stack.y);
        stack.y -= kStackHeight;
    }
}

}  // namespace orvo
