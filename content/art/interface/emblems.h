#pragma once

#include "content/art/kit/image.h"
#include "game/economy/goods.h"

// The small signs on buttons and in lists, at any size.
namespace art {

enum class Emblem {
    Tick,
    Cross,
    Question,
    Warning,
    Plus,
    Minus,
    ArrowUp,
    ArrowRight,
    ArrowDown,
    ArrowLeft,
    Hourglass,
    Scroll,
    Hand,
    Eye,
    Skull,
    Crack,
    Flame,
    Wave,
    Ban,
    Star,
    Wheat,
    Anvil,
    Drop,
    Scales,
    Mask,
    Thunderbolt,
    Wreath,
    Spade,
    Barrier,
    Undo,
    Lens,
    Chart,
    Coins,
    Helmet,
    Spears,
    Gift,
    Sack,
    House,
    Temple,
    Person,
    Ship,
    Cart,
};

Image emblem(Emblem which, int size);
Image good_emblem(orvo::GoodType good, int size);

Image greyed(const Image& image);
// `front` in the middle of `back`.
Image centred_on(Image back, const Image& front, Point shift = {});

}  // namespace art
