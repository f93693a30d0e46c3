#pragma once

#include "content/art/kit/image.h"

// The surfaces that panels and buttons are made of.
namespace art {

constexpr Colour kInsetStone = rgb(0xDCC89E);
constexpr Colour kButtonStone = rgb(0xF3E7C9);
constexpr Colour kLitStone = rgb(0xFFF3B8);
constexpr Colour kPanelEdge = rgb(0x5A3A1E);

// Lightly mottled stone that repeats every `period` pixels (a multiple of 16) both ways.
Colour stone(Colour base, int x, int y, int period = 160);

// A band of the Greek key, 7 pixels wide, repeating every 8 along.
constexpr int kMeanderWidth = 7;
Colour meander(int along, int across);

// A slab with a dark rim and a bevel, raised or sunk.
enum class Relief { Raised, Sunk };
Image slab(int width, int height, Colour base, Relief relief = Relief::Raised, int period = 16);

// A slab with a meander border: the look of every window.
Image framed_slab(int width, int height);

}  // namespace art
