#include "media/rastel/bitmap/blending.h"

#include "media/rastel/bitmap/palettes.h"

uint16_t Alpha8BPP_Color8BPP[256][256];
uint16_t Alpha8BPP_Color8BPP_Inverse[256][256];
uint16_t Alpha8BPP_Color15BPP[256][32];
uint16_t Alpha8BPP_Color15BPP_Inverse[256][32];
uint16_t Alpha8BPP_Color16BPP[256][64];
uint16_t Alpha8BPP_Color16BPP_Inverse[256][64];
uint8_t Alpha8BPP_DivTable[65536];

namespace qv {
namespace {

template <int Levels>
void fill_products(uint16_t (&products)[256][Levels], uint16_t (&inverse)[256][Levels]) {
    for (int alpha = 0; alpha <= kKeepsOld; ++alpha) {
        for (int level = 0; level < Levels; ++level) {
            products[alpha][level] = static_cast<uint16_t>(alpha * level);
            inverse[alpha][level] = static_cast<uint16_t>((kKeepsOld - alpha) * level);
        }
    }
}

template <std::uint32_t Format>
std::uint32_t table_blend(std::uint32_t fresh, std::uint32_t old, int alpha) {
    return blend<Format, BlendForm::Table>(fresh, old, static_cast<std::uint16_t>(alpha));
}

}  // namespace

std::uint32_t blend_pixel(std::uint32_t format, std::uint32_t fresh, std::uint32_t old, int alpha,
                          const std::uint8_t* palette) {
    switch (format) {
        case QV_FORMAT_1BIT: return alpha < kHalfAlpha ? fresh & 1 : old;
        case QV_FORMAT_GREY: return table_blend<QV_FORMAT_GREY>(fresh, old, alpha);
        case QV_FORMAT_555: return table_blend<QV_FORMAT_555>(fresh, old, alpha);
        case QV_FORMAT_565: return table_blend<QV_FORMAT_565>(fresh, old, alpha);
        case QV_FORMAT_24BIT: return table_blend<QV_FORMAT_24BIT>(fresh, old, alpha);
        case QV_FORMAT_PALETTED: {
            const std::uint32_t mixed = table_blend<QV_FORMAT_24BIT>(palette_colour(palette, fresh & 0xFF),
                                                                     palette_colour(palette, old & 0xFF), alpha);
            return QV_findNearestColor(QV_FORMAT_24BIT, mixed, palette);
        }
        default: return old;
    }
}

void build_alpha_tables() {
    fill_products(Alpha8BPP_Color8BPP, Alpha8BPP_Color8BPP_Inverse);
    fill_products(Alpha8BPP_Color15BPP, Alpha8BPP_Color15BPP_Inverse);
    fill_products(Alpha8BPP_Color16BPP, Alpha8BPP_Color16BPP_Inverse);
    for (int sum = 0; uint8_t & quotient : Alpha8BPP_DivTable) quotient = static_cast<uint8_t>(sum++ / kKeepsOld);
}

}  // namespace qv
