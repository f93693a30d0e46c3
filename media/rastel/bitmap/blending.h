#pragma once

#include "media/rastel/bitmap/formats.h"

namespace qv {

constexpr int kKeepsOld = 255;   // the alpha that changes nothing
constexpr int kHalfAlpha = 128;  // from here on a 1-bit pixel stays as it is

// In both blends `alpha` is the weight of the old value.
enum class BlendForm {
    None,
    Table,  // what the exported alpha tables give: exact at both ends
    Shift,  // divides by 256, and gives the green of 5-6-5 only five bits
};

template <int Lowest, int Bits>
struct Field {};

// The shift blend divides by 1 << kShiftBits. A difference of levels times a weight fits 16 signed bits only for
// channels narrower than kNarrowestWideChannel.
constexpr int kShiftBits = 8;
constexpr int kNarrowestWideChannel = 8;

// No step passes 16 bits, which lets the compiler blend eight channels at once.
template <BlendForm Form, int Lowest, int Bits, class Value>
constexpr Value blend_channel(Value fresh, Value old, std::uint16_t alpha) {
    constexpr std::uint16_t kWhole = Form == BlendForm::Table ? kKeepsOld : kKeepsOld + 1;
    constexpr std::uint16_t kMask = (1 << Bits) - 1;
    const std::uint16_t fresh_level = fresh >> Lowest & kMask, old_level = old >> Lowest & kMask;
    if constexpr (Form == BlendForm::Shift && Bits < kNarrowestWideChannel) {
        // The same sum, as the old level and a share of the difference, which takes one product instead of two.
        const auto difference = static_cast<std::int16_t>(fresh_level - old_level);
        const auto share = static_cast<std::int16_t>(difference * static_cast<std::int16_t>(kWhole - alpha));
        return static_cast<Value>((old_level + (share >> kShiftBits)) << Lowest);
    } else {
        const auto sum = static_cast<std::uint16_t>(fresh_level * (kWhole - alpha) + old_level * alpha);
        return static_cast<Value>(sum / kWhole << Lowest);
    }
}

// The shift blend of a narrow channel, as the change that it makes to the old pixel's level in place: old level plus
// change is the channel's blended level, which stays inside the channel, so the changes of all channels can be added
// to the old pixel at once. This takes fewer steps than taking the channels apart and putting them back together. A
// channel from bit kShiftBits up is changed modulo its width, so a change that lowers it carries out above it: out of
// the pixel from the top channel of 5-6-5, into the unused top bit of 5-5-5, which is then cleared.
// `weight` is that of the fresh level, 1 to 1 << kShiftBits; the change is the difference times the weight, shifted
// down by kShiftBits and rounded down, and shifted up to the channel.
template <int Lowest, int Bits, bool kOneWeight, class Value>
constexpr Value shift_blend_change(Value fresh, Value old, std::int16_t weight) {
    static_assert(Bits < kNarrowestWideChannel && sizeof(Value) == sizeof(std::uint16_t));
    constexpr std::uint16_t kLevels = (1 << Bits) - 1, kChannel = kLevels << Lowest;
    if constexpr (Lowest >= kShiftBits) {
        // The difference times the weight, shifted up by Lowest - kShiftBits, holds the change in the channel's bits.
        const auto difference = static_cast<std::int16_t>((fresh >> Lowest & kLevels) - (old >> Lowest & kLevels));
        const auto weight_up = static_cast<std::int16_t>(weight << (Lowest - kShiftBits));
        return static_cast<Value>(static_cast<std::uint16_t>(difference * weight_up) & kChannel);
    } else if constexpr (kOneWeight && Lowest > 0) {
        // The difference taken in place is the level difference shifted up by Lowest; the high product brings the
        // change down. The vectoriser keeps this product narrow only where all pixels take the same weight.
        constexpr int kProductBits = 16;
        const auto difference = static_cast<std::int16_t>((fresh & kChannel) - (old & kChannel));
        const auto weight_up = static_cast<std::int16_t>(weight << (kProductBits - kShiftBits - Lowest));
        const auto change = static_cast<std::int16_t>(std::int32_t{difference} * weight_up >> kProductBits);
        return static_cast<Value>(static_cast<std::uint16_t>(change) << Lowest);
    } else {
        // The difference taken in place is the level difference shifted up by Lowest. Shifted down so far that its
        // product with the weight fits 16 bits, the product holds the change above the bits that are cleared.
        constexpr int kMostRaisedBits = 2;  // a level difference of 31, times 4, times 256, still fits
        constexpr int kRaised = Lowest < kMostRaisedBits ? Lowest : kMostRaisedBits;
        constexpr std::uint16_t kBelow = (1 << Lowest) - 1;
        const auto difference = static_cast<std::int16_t>(
            static_cast<std::int16_t>((fresh & kChannel) - (old & kChannel)) >> (Lowest - kRaised));
        const auto product = static_cast<std::int16_t>(difference * weight);
        return static_cast<Value>(static_cast<std::uint16_t>(product >> (kShiftBits + kRaised - Lowest)) & ~kBelow);
    }
}

// `kOneWeight` tells that the alpha is the same for every pixel of a loop, which allows a shorter way to the same
// result.
template <std::uint32_t Format, BlendForm Form, bool kOneWeight = false, class Value>
constexpr Value blend(Value fresh, Value old, std::uint16_t alpha) {
    const auto channel = [=]<int Lowest, int Bits>(Field<Lowest, Bits>) {
        return blend_channel<Form, Lowest, Bits>(fresh, old, alpha);
    };
    // The channels that the shift blend of the 16-bit formats keeps; it writes every other bit 0.
    constexpr std::uint16_t kKept555 = 0x7FFF, kKept565 = 0xFFDF;
    const auto weight = static_cast<std::int16_t>(kKeepsOld + 1 - alpha);
    if constexpr (Format == QV_FORMAT_GREY)
        return channel(Field<0, 8>{});
    else if constexpr (Format == QV_FORMAT_24BIT)
        return channel(Field<0, 8>{}) | channel(Field<8, 8>{}) | channel(Field<16, 8>{});
    else if constexpr (Format == QV_FORMAT_555 && Form == BlendForm::Shift)
        return static_cast<Value>(((old & kKept555) + shift_blend_change<0, 5, kOneWeight>(fresh, old, weight) +
                                   shift_blend_change<5, 5, kOneWeight>(fresh, old, weight) +
                                   shift_blend_change<10, 5, kOneWeight>(fresh, old, weight)) &
                                  kKept555);
    else if constexpr (Format == QV_FORMAT_555)
        return channel(Field<0, 5>{}) | channel(Field<5, 5>{}) | channel(Field<10, 5>{});
    else if constexpr (Form == BlendForm::Table)
        return channel(Field<0, 5>{}) | channel(Field<5, 6>{}) | channel(Field<11, 5>{});
    else
        return static_cast<Value>((old & kKept565) + shift_blend_change<0, 5, kOneWeight>(fresh, old, weight) +
                                  shift_blend_change<6, 5, kOneWeight>(fresh, old, weight) +
                                  shift_blend_change<11, 5, kOneWeight>(fresh, old, weight));
}

// The table blend of one pixel of any format. The palette is needed for a paletted one only.
std::uint32_t blend_pixel(std::uint32_t format, std::uint32_t fresh, std::uint32_t old, int alpha,
                          const std::uint8_t* palette);

void build_alpha_tables();

}  // namespace qv
