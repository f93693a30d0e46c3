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

template <std::uint32_t Format, BlendForm Form, class Value>
constexpr Value blend(Value fresh, Value old, std::uint16_t alpha) {
    const auto channel = [=]<int Lowest, int Bits>(Field<Lowest, Bits>) {
        return blend_channel<Form, Lowest, Bits>(fresh, old, alpha);
    };
    if constexpr (Format == QV_FORMAT_GREY)
        return channel(Field<0, 8>{});
    else if constexpr (Format == QV_FORMAT_24BIT)
        return channel(Field<0, 8>{}) | channel(Field<8, 8>{}) | channel(Field<16, 8>{});
    else if constexpr (Format == QV_FORMAT_555)
        return channel(Field<0, 5>{}) | channel(Field<5, 5>{}) | channel(Field<10, 5>{});
    else if constexpr (Form == BlendForm::Table)
        return channel(Field<0, 5>{}) | channel(Field<5, 6>{}) | channel(Field<11, 5>{});
    else
        return channel(Field<0, 5>{}) | channel(Field<6, 5>{}) | channel(Field<11, 5>{});
}

// The table blend of one pixel of any format. The palette is needed for a paletted one only.
std::uint32_t blend_pixel(std::uint32_t format, std::uint32_t fresh, std::uint32_t old, int alpha,
                          const std::uint8_t* palette);

void build_alpha_tables();

}  // namespace qv
