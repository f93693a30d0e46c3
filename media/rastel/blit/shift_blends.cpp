#include "media/rastel/blit/shift_blends.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "media/rastel/blit/vector_units.h"

namespace qv {

#if defined(__x86_64__)
// The steps below pass AVX2 vectors by value between functions that are built without it; each entry point at the
// bottom inlines all of them, so that no such call is left to disagree on how the vectors are passed.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

constexpr int kPixelBytes = 2;
constexpr int kLevelBits = 5;  // of every channel that the shift blend keeps
constexpr std::uint16_t kLevels = (1 << kLevelBits) - 1;
constexpr int kLaneBits = 16;
constexpr int kByteBits = 8;
constexpr std::uint16_t kHighByte = 0xFF00;

// The steps of each vector unit, on lanes of 16 bits.
struct Sse2 {
    using Words = __m128i;
    static constexpr int kLanes = 8;

    static Words load(const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
    static void store(std::uint8_t* at, Words value) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value); }
    static Words widen(const std::uint8_t* bytes) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)), _mm_setzero_si128());
    }
    static Words splat(int value) { return _mm_set1_epi16(static_cast<short>(value)); }
    static Words both(Words a, Words b) { return _mm_and_si128(a, b); }
    static Words either(Words a, Words b) { return _mm_or_si128(a, b); }
    static Words add(Words a, Words b) { return _mm_add_epi16(a, b); }
    static Words subtract(Words a, Words b) { return _mm_sub_epi16(a, b); }
    static Words low_product(Words a, Words b) { return _mm_mullo_epi16(a, b); }
    static Words high_product(Words a, Words b) { return _mm_mulhi_epi16(a, b); }
    template <int Bits>
    static Words up(Words a) {
        return _mm_slli_epi16(a, Bits);
    }
    template <int Bits>
    static Words down(Words a) {
        return _mm_srli_epi16(a, Bits);
    }
    template <int Bits>
    static Words down_signed(Words a) {
        return _mm_srai_epi16(a, Bits);
    }
    static Words equal(Words a, Words b) { return _mm_cmpeq_epi16(a, b); }
    static Words select(Words mask, Words if_set, Words if_clear) {
        return _mm_or_si128(_mm_and_si128(mask, if_set), _mm_andnot_si128(mask, if_clear));
    }
    // The change in each lane of `low`, shifted up by Lowest, plus the signed high byte of each lane of `high`.
    template <int Lowest>
    static Words join(Words low, Words high) {
        return add(up<Lowest>(low), down_signed<kByteBits>(high));
    }
};

struct Avx2 {
    using Words = __m256i;
    static constexpr int kLanes = 16;

    [[gnu::target("avx2")]] static Words load(const std::uint8_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    [[gnu::target("avx2")]] static void store(std::uint8_t* at, Words value) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
    }
    [[gnu::target("avx2")]] static Words widen(const std::uint8_t* bytes) {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
    }
    [[gnu::target("avx2")]] static Words splat(int value) { return _mm256_set1_epi16(static_cast<short>(value)); }
    [[gnu::target("avx2")]] static Words both(Words a, Words b) { return _mm256_and_si256(a, b); }
    [[gnu::target("avx2")]] static Words either(Words a, Words b) { return _mm256_or_si256(a, b); }
    [[gnu::target("avx2")]] static Words add(Words a, Words b) { return _mm256_add_epi16(a, b); }
    [[gnu::target("avx2")]] static Words subtract(Words a, Words b) { return _mm256_sub_epi16(a, b); }
    [[gnu::target("avx2")]] static Words low_product(Words a, Words b) { return _mm256_mullo_epi16(a, b); }
    [[gnu::target("avx2")]] static Words high_product(Words a, Words b) { return _mm256_mulhi_epi16(a, b); }
    template <int Bits>
    [[gnu::target("avx2")]] static Words up(Words a) {
        return _mm256_slli_epi16(a, Bits);
    }
    template <int Bits>
    [[gnu::target("avx2")]] static Words down(Words a) {
        return _mm256_srli_epi16(a, Bits);
    }
    template <int Bits>
    [[gnu::target("avx2")]] static Words down_signed(Words a) {
        return _mm256_srai_epi16(a, Bits);
    }
    [[gnu::target("avx2")]] static Words equal(Words a, Words b) { return _mm256_cmpeq_epi16(a, b); }
    [[gnu::target("avx2")]] static Words select(Words mask, Words if_set, Words if_clear) {
        return _mm256_blendv_epi8(if_clear, if_set, mask);
    }
    // The same as Sse2::join, where `low` fits its low byte: the two bytes, one from each, times 1 << Lowest and 1,
    // added in one step.
    template <int Lowest>
    [[gnu::target("avx2")]] static Words join(Words low, Words high) {
        constexpr int kFactors = 1 << kByteBits | 1 << Lowest;
        return _mm256_maddubs_epi16(splat(kFactors), select(splat(kHighByte), high, low));
    }
};

// The change that the blend makes to one channel of the pixels `from`, in place: the level difference to `to` times
// the weight of `to` (0 to 255), shifted down by 8 and rounded down, and shifted up to the channel. Every product stays
// within 16 bits. `kNarrowWeight` tells that the weight is below half (under 128) in every lane.
template <class Unit, int Lowest, bool kNarrowWeight, class Words = typename Unit::Words>
Words channel_change(Words to, Words from, Words weight) {
    constexpr int kChannel = kLevels << Lowest;
    if constexpr (Lowest == 0 && kNarrowWeight) {
        // A weight below half, shifted up by 8, is still a positive lane: the high half of its product with the
        // difference is the change, rounded down, in one step.
        const Words difference =
            Unit::subtract(Unit::both(to, Unit::splat(kLevels)), Unit::both(from, Unit::splat(kLevels)));
        return Unit::high_product(difference, Unit::template up<kLaneBits - kShiftBits>(weight));
    } else if constexpr (Lowest == 0) {
        // A difference of 31 levels times 255 fits; the product's signed shift rounds down.
        const Words difference =
            Unit::subtract(Unit::both(to, Unit::splat(kLevels)), Unit::both(from, Unit::splat(kLevels)));
        return Unit::template down_signed<kShiftBits>(Unit::low_product(difference, weight));
    } else if constexpr (Lowest >= kShiftBits) {
        // The product with the weight shifted up by Lowest - 8 holds the change in the channel's bits, and what lies
        // above them falls out of the lane, or into the top bit of 5-5-5, which is cleared.
        const auto levels = [](Words pixels) {
            const Words shifted = Unit::template down<Lowest>(pixels);
            if constexpr (Lowest + kLevelBits < kLaneBits) return Unit::both(shifted, Unit::splat(kLevels));
            return shifted;
        };
        const Words difference = Unit::subtract(levels(to), levels(from));
        return Unit::both(Unit::low_product(difference, Unit::template up<Lowest - kShiftBits>(weight)),
                          Unit::splat(kChannel));
    } else {
        // The difference in place times the weight shifted up so that the high half of the product is the change.
        const Words difference =
            Unit::subtract(Unit::both(to, Unit::splat(kChannel)), Unit::both(from, Unit::splat(kChannel)));
        const Words weight_up = Unit::template up<kLaneBits - kShiftBits - Lowest>(weight);
        return Unit::template up<Lowest>(Unit::high_product(difference, weight_up));
    }
}

// The channels that the shift blend keeps; it writes every other bit 0.
constexpr std::uint16_t kKept555 = 0x7FFF, kKept565 = 0xFFDF;

// A blended level, fresh times (256 - alpha) plus old times alpha, shifted down by 8, is the fresh level plus the
// difference to the old one times alpha, shifted down by 8: the alpha then serves as the weight as it is. The same sum
// is also the old level plus the difference to the fresh one times 256 - alpha, so that `base` and `other` may be
// either, with the weight of the other.
template <class Unit, std::uint32_t Format, bool kNarrowWeight = false, class Words = typename Unit::Words>
Words blend_words(Words base, Words other, Words weight) {
    const auto change = [=]<int Lowest>() { return channel_change<Unit, Lowest, kNarrowWeight>(other, base, weight); };
    if constexpr (Format == QV_FORMAT_565) {
        const Words kept = Unit::both(base, Unit::splat(kKept565));
        return Unit::add(Unit::add(kept, change.template operator()<0>()),
                         Unit::add(change.template operator()<6>(), change.template operator()<11>()));
    } else {
        const Words kept = Unit::both(base, Unit::splat(kKept555));
        const Words sum = Unit::add(Unit::add(kept, change.template operator()<0>()),
                                    Unit::add(change.template operator()<5>(), change.template operator()<10>()));
        return Unit::both(sum, Unit::splat(kKept555));
    }
}

// The blend with an alpha for each pixel, in fewer steps than blend_words: `fresh_on` and `old_on` are the same pixels
// read one byte on, where each lane's low byte is its pixel's high byte. Blue's difference times the weight holds
// blue's change in the high byte of the product; the high product of green's difference in place and the weight
// shifted up is green's change; one step shifts the one up, takes the other down and adds them. Red, shifted up by
// 3 in 5-6-5 (2 in 5-5-5) in the byte read one on, fits a lane without shifting: its difference times the weight holds
// the change in red's bits, as in channel_change.
template <class Unit, std::uint32_t Format, class Words = typename Unit::Words>
Words blend_weighted(Words fresh, Words old, Words fresh_on, Words old_on, Words weight) {
    constexpr int kGreen = Format == QV_FORMAT_565 ? 6 : 5, kRed = Format == QV_FORMAT_565 ? 11 : 10;
    constexpr std::uint16_t kGreenChannel = kLevels << kGreen, kRedInByte = kLevels << (kRed - kByteBits);
    const auto difference = [](Words to, Words from, std::uint16_t channel) {
        return Unit::subtract(Unit::both(to, Unit::splat(channel)), Unit::both(from, Unit::splat(channel)));
    };
    const Words blue = Unit::low_product(difference(old, fresh, kLevels), weight);
    const Words green = Unit::high_product(difference(old, fresh, kGreenChannel),
                                           Unit::template up<kLaneBits - kShiftBits - kGreen>(weight));
    const Words red =
        Unit::both(Unit::low_product(difference(old_on, fresh_on, kRedInByte), weight), Unit::splat(kLevels << kRed));
    constexpr std::uint16_t kKept = Format == QV_FORMAT_565 ? kKept565 : kKept555;
    const Words sum =
        Unit::add(Unit::add(Unit::both(fresh, Unit::splat(kKept)), Unit::template join<kGreen>(green, blue)), red);
    // A change that lowers red carries into the top bit of 5-5-5.
    if constexpr (Format == QV_FORMAT_555) return Unit::both(sum, Unit::splat(kKept555));
    return sum;
}

// Which way a loop with one alpha for all its pixels weighs them.
enum class OneAlpha {
    Any,        // the alpha as the weight of the old pixels, whatever it is
    BelowHalf,  // the same, with the narrow weight's shorter step
    AboveHalf,  // 256 - alpha, below half, as the weight of the fresh pixels
};

constexpr int kHalfWeight = 1 << (kShiftBits - 1);

// The assembly loops start on a cache line of 1 << kCacheLineBits bytes.
constexpr int kCacheLineBits = 6;

// The blend of 5-6-5 pixels with one weight below half, on AVX2: the steps of blend_words, grouped by step over the
// three channels, as the comments tell. Issued in this order, the products and the shifts, which only half of the
// vector ports take, start as soon as their operands are there, and the loop needs about 5% fewer cycles than with
// each channel's steps kept together, as the compiler orders them; it has no way to keep an order of independent
// steps, hence the assembly. Each turn also loads the pixels of the next one, so that the steps that wait for a load
// wait less long, which saves about 2% more on pixels in the first-level cache. Blends the pixels in ymm7 (`base`)
// towards those in ymm8 (`other`), whose weight is `weight`, into ymm6.
#define QV_BLEND_565_STEPS                                                                                           \
    /* The levels of both pixels: red shifted down, green in place, blue. */                                         \
    "vpsrlw %[red_lowest], %%ymm7, %%ymm4\n\t"                                                                       \
    "vpsrlw %[red_lowest], %%ymm8, %%ymm5\n\t"                                                                       \
    "vpand %[green_channel], %%ymm7, %%ymm2\n\t"                                                                     \
    "vpand %[green_channel], %%ymm8, %%ymm3\n\t"                                                                     \
    "vpand %[blue_levels], %%ymm7, %%ymm0\n\t"                                                                       \
    "vpand %[blue_levels], %%ymm8, %%ymm1\n\t"                                                                       \
    /* The differences towards the other pixel. */                                                                   \
    "vpsubw %%ymm4, %%ymm5, %%ymm5\n\t"                                                                              \
    "vpsubw %%ymm2, %%ymm3, %%ymm3\n\t"                                                                              \
    "vpsubw %%ymm0, %%ymm1, %%ymm1\n\t"                                                                              \
    /* The products: red's change in its bits among others, green's and blue's shifted down. */                     \
    "vpmullw %[red_weight], %%ymm5, %%ymm5\n\t"                                                                      \
    "vpmulhw %[green_weight], %%ymm3, %%ymm3\n\t"                                                                    \
    "vpmulhw %[blue_weight], %%ymm1, %%ymm1\n\t"                                                                     \
    /* The base's kept bits and the changes in their place, added up. */                                             \
    "vpand %[kept], %%ymm7, %%ymm6\n\t"                                                                              \
    "vpand %[red_channel], %%ymm5, %%ymm5\n\t"                                                                       \
    "vpsllw %[green_lowest], %%ymm3, %%ymm3\n\t"                                                                     \
    "vpaddw %%ymm1, %%ymm6, %%ymm6\n\t"                                                                              \
    "vpaddw %%ymm3, %%ymm5, %%ymm5\n\t"                                                                              \
    "vpaddw %%ymm5, %%ymm6, %%ymm6\n\t"

// Blends `base` towards `other` into `out`, which may be either of them. Returns the pixels done, a multiple of the
// unit's lanes.
[[gnu::target("avx2")]] int blend_565_grouped(const std::uint8_t* base, const std::uint8_t* other, std::uint8_t* out,
                                              int count, int weight) {
    constexpr int kGreenLowest = 6, kRedLowest = 11;
    constexpr std::ptrdiff_t kStep = Avx2::kLanes * kPixelBytes;
    const std::ptrdiff_t bytes = std::ptrdiff_t{count / Avx2::kLanes} * kStep;
    if (bytes == 0) return 0;
    const Avx2::Words blue_levels = Avx2::splat(kLevels), green_channel = Avx2::splat(kLevels << kGreenLowest),
                      red_channel = Avx2::splat(kLevels << kRedLowest), kept = Avx2::splat(kKept565);
    // The weights that turn each difference into its change in one product, as in channel_change.
    const Avx2::Words blue_weight = Avx2::splat(weight << (kLaneBits - kShiftBits)),
                      green_weight = Avx2::splat(weight << (kLaneBits - kShiftBits - kGreenLowest)),
                      red_weight = Avx2::splat(weight << (kRedLowest - kShiftBits));
    // The offset of the last vector: the loop draws the ones before it, loading each next one, and the last is drawn
    // from what the loop loaded, reading nothing beyond the span.
    const std::ptrdiff_t last = bytes - kStep;
    std::ptrdiff_t at = 0;
    asm volatile(
        "vmovdqu (%[base]), %%ymm9\n\t"
        "vmovdqu (%[other]), %%ymm10\n\t"
        "cmp %[last], %[at]\n\t"
        "jge 2f\n\t"
        ".p2align %c[line_bits]\n"
        "1:\n\t"
        "vmovdqa %%ymm9, %%ymm7\n\t"
        "vmovdqa %%ymm10, %%ymm8\n\t"
        "vmovdqu %c[step](%[base],%[at]), %%ymm9\n\t"
        "vmovdqu %c[step](%[other],%[at]), %%ymm10\n\t"
        QV_BLEND_565_STEPS
        "vmovdqu %%ymm6, (%[out],%[at])\n\t"
        "add %[step], %[at]\n\t"
        "cmp %[last], %[at]\n\t"
        "jl 1b\n\t"
        "2:\n\t"
        "vmovdqa %%ymm9, %%ymm7\n\t"
        "vmovdqa %%ymm10, %%ymm8\n\t"
        QV_BLEND_565_STEPS
        "vmovdqu %%ymm6, (%[out],%[at])"
        : [at] "+r"(at)
        : [base] "r"(base), [other] "r"(other), [out] "r"(out), [last] "r"(last), [step] "i"(kStep),
          [line_bits] "i"(kCacheLineBits),
          [red_lowest] "i"(kRedLowest), [green_lowest] "i"(kGreenLowest), [blue_levels] "x"(blue_levels),
          [green_channel] "x"(green_channel), [red_channel] "x"(red_channel), [kept] "m"(kept),
          [blue_weight] "x"(blue_weight), [green_weight] "x"(green_weight), [red_weight] "m"(red_weight)
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "memory", "cc");
    return static_cast<int>(bytes / kPixelBytes);
}
#undef QV_BLEND_565_STEPS

// The blend of 5-6-5 pixels with a weight for each, on AVX2: the steps of blend_weighted and the choice of the old
// pixel where the weight is kKeepsOld, in an order found by timing many of the orders that the steps allow. It
// starts red's and green's steps first and joins green and blue before red's product is in, and on pixels in the
// first-level cache needs about 5% fewer cycles than the compiler's order. Every vector reads the pixels one byte on,
// so it must end before the last vector of a span; returns the pixels done, a multiple of the unit's lanes up to
// `count`.
[[gnu::target("avx2")]] int blend_565_weighted_grouped(const std::uint8_t* fresh, std::uint8_t* out,
                                                       const std::uint8_t* weights, int count) {
    constexpr int kGreenLowest = 6, kRedLowest = 11;
    constexpr int kJoinFactors = 1 << kByteBits | 1 << kGreenLowest;  // as in Avx2::join
    const std::ptrdiff_t pixels = std::ptrdiff_t{count / Avx2::kLanes} * Avx2::kLanes;
    if (pixels == 0) return 0;
    const Avx2::Words green_channel = Avx2::splat(kLevels << kGreenLowest), blue_levels = Avx2::splat(kLevels),
                      red_in_byte = Avx2::splat(kLevels << (kRedLowest - kByteBits)),
                      red_channel = Avx2::splat(kLevels << kRedLowest), kept = Avx2::splat(kKept565),
                      keeps_old = Avx2::splat(kKeepsOld), high_bytes = Avx2::splat(kHighByte),
                      join_factors = Avx2::splat(kJoinFactors);
    std::ptrdiff_t at = 0;  // in pixels
    asm volatile(
        ".p2align %c[line_bits]\n"
        "1:\n\t"
        // Red of the fresh pixels, from the bytes one on.
        "vpand 1(%[fresh],%[at],%c[pixel_bytes]), %[red_in_byte], %%ymm6\n\t"
        "vmovdqu (%[fresh],%[at],%c[pixel_bytes]), %%ymm0\n\t"
        "vpand %[green_channel], %%ymm0, %%ymm4\n\t"
        "vmovdqu (%[out],%[at],%c[pixel_bytes]), %%ymm1\n\t"
        "vpand %[green_channel], %%ymm1, %%ymm3\n\t"
        "vpsubw %%ymm4, %%ymm3, %%ymm3\n\t"  // green's difference in place
        "vpand %[blue_levels], %%ymm0, %%ymm5\n\t"
        "vpmovzxbw (%[weights],%[at]), %%ymm2\n\t"
        "vpsllw %[green_weight_shift], %%ymm2, %%ymm4\n\t"
        "vpmulhw %%ymm4, %%ymm3, %%ymm3\n\t"  // green's change
        "vpand %[blue_levels], %%ymm1, %%ymm4\n\t"
        "vpsubw %%ymm5, %%ymm4, %%ymm4\n\t"  // blue's difference
        "vpand 1(%[out],%[at],%c[pixel_bytes]), %[red_in_byte], %%ymm5\n\t"
        "vpsubw %%ymm6, %%ymm5, %%ymm5\n\t"   // red's difference, shifted up by 3
        "vpmullw %%ymm2, %%ymm5, %%ymm5\n\t"  // red's change among other bits
        "vpmullw %%ymm2, %%ymm4, %%ymm4\n\t"  // blue's change in the high byte
        "vpand %[kept], %%ymm0, %%ymm6\n\t"
        "vpblendvb %[high_bytes], %%ymm4, %%ymm3, %%ymm3\n\t"
        "vpand %[red_channel], %%ymm5, %%ymm5\n\t"
        "vpcmpeqw %[keeps_old], %%ymm2, %%ymm2\n\t"
        "vpaddw %%ymm5, %%ymm6, %%ymm6\n\t"
        "vpmaddubsw %%ymm3, %[join_factors], %%ymm3\n\t"  // green's and blue's changes, each in its place
        "vpaddw %%ymm3, %%ymm6, %%ymm6\n\t"
        "vpblendvb %%ymm2, %%ymm1, %%ymm6, %%ymm6\n\t"  // the old pixel where the weight keeps it
        "vmovdqu %%ymm6, (%[out],%[at],%c[pixel_bytes])\n\t"
        "add %[lanes], %[at]\n\t"
        "cmp %[pixels], %[at]\n\t"
        "jl 1b"
        : [at] "+r"(at)
        : [fresh] "r"(fresh), [out] "r"(out), [weights] "r"(weights), [pixels] "r"(pixels),
          [lanes] "i"(Avx2::kLanes), [pixel_bytes] "i"(kPixelBytes), [line_bits] "i"(kCacheLineBits),
          [green_weight_shift] "i"(kLaneBits - kShiftBits - kGreenLowest),
          [green_channel] "x"(green_channel), [blue_levels] "x"(blue_levels),
          [red_in_byte] "x"(red_in_byte), [red_channel] "x"(red_channel), [kept] "x"(kept),
          [keeps_old] "x"(keeps_old), [high_bytes] "x"(high_bytes), [join_factors] "x"(join_factors)
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "memory", "cc");
    return static_cast<int>(pixels);
}

// Which pixels a span leaves as they are, besides those of the map's weight kKeepsOld.
enum class Hiding { None, Flags, Zeros };

// Every pixel is written, the hidden ones with their old value, as the plain loops do.
template <class Unit, std::uint32_t Format, bool kWeights, Hiding kHiding, OneAlpha kOneAlpha = OneAlpha::Any>
int blend_vectors(const Span& span) {
    using Words = typename Unit::Words;
    // Held apart from the span, which as far as the compiler knows each store might change.
    std::uint8_t* const out = span.row + std::ptrdiff_t{span.x} * kPixelBytes;
    const std::uint8_t *const in = span.fresh, *const weights = span.weights, *const shown = span.shown;
    const int whole = span.count / Unit::kLanes * Unit::kLanes;
    // With weights, each vector also reads the pixels one byte on, and so the first byte of the pixel after it; a
    // vector that ends the span shifts its own pixels down by a byte instead.
    const int read_on = kWeights && whole > 0 && whole == span.count ? whole - Unit::kLanes : whole;
    const int weight = kOneAlpha == OneAlpha::AboveHalf ? (1 << kShiftBits) - span.alpha : span.alpha;
    if constexpr (std::is_same_v<Unit, Avx2> && Format == QV_FORMAT_565 && !kWeights && kHiding == Hiding::None &&
                  kOneAlpha != OneAlpha::Any) {
        if constexpr (kOneAlpha == OneAlpha::BelowHalf) return blend_565_grouped(in, out, out, span.count, weight);
        return blend_565_grouped(out, in, out, span.count, weight);
    }
    int done = 0;
    if constexpr (std::is_same_v<Unit, Avx2> && Format == QV_FORMAT_565 && kWeights && kHiding == Hiding::None)
        done = blend_565_weighted_grouped(in, out, weights, read_on);
    const Words zero = Unit::splat(0), keeps_old = Unit::splat(kKeepsOld), one_alpha = Unit::splat(weight);
    const auto draw = [&]<bool kReadsOn>(std::ptrdiff_t i) {
        const Words fresh = Unit::load(in + i * kPixelBytes), old = Unit::load(out + i * kPixelBytes);
        Words alpha = one_alpha, kept = zero;
        if constexpr (kWeights) {
            alpha = Unit::widen(weights + i);
            kept = Unit::equal(alpha, keeps_old);
        }
        if constexpr (kHiding == Hiding::Flags) kept = Unit::either(kept, Unit::equal(Unit::widen(shown + i), zero));
        if constexpr (kHiding == Hiding::Zeros) kept = Unit::either(kept, Unit::equal(fresh, zero));
        Words drawn;
        if constexpr (kWeights && kReadsOn)
            drawn = blend_weighted<Unit, Format>(fresh, old, Unit::load(in + i * kPixelBytes + 1),
                                                 Unit::load(out + i * kPixelBytes + 1), alpha);
        else if constexpr (kWeights)
            drawn = blend_weighted<Unit, Format>(fresh, old, Unit::template down<kByteBits>(fresh),
                                                 Unit::template down<kByteBits>(old), alpha);
        else if constexpr (kOneAlpha == OneAlpha::BelowHalf)
            drawn = blend_words<Unit, Format, true>(fresh, old, alpha);
        else if constexpr (kOneAlpha == OneAlpha::AboveHalf)
            drawn = blend_words<Unit, Format, true>(old, fresh, alpha);
        else
            drawn = blend_words<Unit, Format>(fresh, old, alpha);
        if constexpr (kWeights || kHiding != Hiding::None) drawn = Unit::select(kept, old, drawn);
        Unit::store(out + i * kPixelBytes, drawn);
    };
    for (std::ptrdiff_t i = done; i < read_on; i += Unit::kLanes) draw.template operator()<true>(i);
    if (read_on < whole) draw.template operator()<false>(read_on);
    return whole;
}

template <class Unit, std::uint32_t Format, bool kWeights, OneAlpha kOneAlpha = OneAlpha::Any>
int blend_vectors_hiding(const Span& span) {
    if (span.shown) return blend_vectors<Unit, Format, kWeights, Hiding::Flags, kOneAlpha>(span);
    if (span.skips_zero) return blend_vectors<Unit, Format, kWeights, Hiding::Zeros, kOneAlpha>(span);
    return blend_vectors<Unit, Format, kWeights, Hiding::None, kOneAlpha>(span);
}

template <class Unit, std::uint32_t Format>
int blend_vectors_with_one_alpha(const Span& span) {
    if (span.alpha < kHalfWeight) return blend_vectors_hiding<Unit, Format, false, OneAlpha::BelowHalf>(span);
    if (span.alpha > kHalfWeight) return blend_vectors_hiding<Unit, Format, false, OneAlpha::AboveHalf>(span);
    return blend_vectors_hiding<Unit, Format, false>(span);
}

template <class Unit>
int blend_vectors_of(std::uint32_t format, const Span& span) {
    if (format == QV_FORMAT_565) {
        return span.weights ? blend_vectors_hiding<Unit, QV_FORMAT_565, true>(span)
                            : blend_vectors_with_one_alpha<Unit, QV_FORMAT_565>(span);
    }
    return span.weights ? blend_vectors_hiding<Unit, QV_FORMAT_555, true>(span)
                        : blend_vectors_with_one_alpha<Unit, QV_FORMAT_555>(span);
}

[[gnu::flatten]] int blend_vectors_everywhere(std::uint32_t format, const Span& span) {
    return blend_vectors_of<Sse2>(format, span);
}

[[gnu::target("avx2"), gnu::flatten]] int blend_vectors_avx2(std::uint32_t format, const Span& span) {
    return blend_vectors_of<Avx2>(format, span);
}

// Whether the fresh pixels begin before the old ones and reach into them: a vector would then read pixels that the
// plain loops read only after drawing them.
bool reads_behind(const Span& span) {
    const auto fresh = reinterpret_cast<std::uintptr_t>(span.fresh);
    const auto out = reinterpret_cast<std::uintptr_t>(span.row + std::ptrdiff_t{span.x} * kPixelBytes);
    return fresh < out && out < fresh + std::uintptr_t(span.count) * kPixelBytes;
}

}  // namespace

int shift_blend_vectors(std::uint32_t format, const Span& span) {
    if ((format != QV_FORMAT_555 && format != QV_FORMAT_565) || reads_behind(span)) return 0;
    return has_avx2() ? blend_vectors_avx2(format, span) : blend_vectors_everywhere(format, span);
}
#else
int shift_blend_vectors(std::uint32_t, const Span&) { return 0; }
#endif

}  // namespace qv
