#include "media/rastel/blit/spans.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "media/rastel/blit/vector_units.h"

namespace qv {
namespace {

// A hidden pixel is neither read nor written: its bytes may belong to memory that the caller will not have touched.
// The row goes in blocks, each pixel's test first, in a loop without branches that vectorises. A block that is all
// shown is then drawn by one such loop too, and one that is all hidden is passed over. In any other block a copy of
// pixels of one or two bytes goes through masked stores where AVX2 has them; otherwise each pixel is drawn without a
// branch as well: a hidden one is read from and written to a spare pixel instead of the row.
constexpr int kBlockPixels = 32;

#if defined(__x86_64__)
constexpr int kVectorBytes = 32;

// Stores the shown pixels of a block: whole 32-bit words through one masked store, the shown bytes of the other words
// one by one. The store never touches a hidden pixel's bytes.
template <int Bytes>
[[gnu::target("avx2")]] void store_shown_avx2(std::uint8_t* out, const std::uint8_t* fresh, const bool* shown) {
    const __m256i zero = _mm256_setzero_si256(), all_bits = _mm256_set1_epi32(-1);
    for (int done = 0; done < kBlockPixels * Bytes; done += kVectorBytes) {
        __m256i wanted;
        if constexpr (Bytes == 1) {
            wanted = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shown));
        } else {
            const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shown + done / Bytes));
            wanted = _mm256_cvtepu8_epi16(half);
        }
        wanted = _mm256_cmpgt_epi8(wanted, zero);
        if constexpr (Bytes == 2) wanted = _mm256_or_si256(wanted, _mm256_slli_epi16(wanted, 8));
        const __m256i whole = _mm256_cmpeq_epi32(wanted, all_bits);
        const __m256i values = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(fresh + done));
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out + done), whole, values);
        auto rest = static_cast<std::uint32_t>(_mm256_movemask_epi8(wanted)) &
                    ~static_cast<std::uint32_t>(_mm256_movemask_epi8(whole));
        for (; rest != 0; rest &= rest - 1) {
            const int at = done + std::countr_zero(rest);
            out[at] = fresh[at];
        }
    }
}
#endif

// Whether the block was stored by a masked store.
template <int Bytes>
bool store_shown_masked(std::uint8_t* out, const std::uint8_t* fresh, const bool* shown) {
#if defined(__x86_64__)
    if constexpr (Bytes == 1 || Bytes == 2) {
        if (!has_avx2()) return false;
        store_shown_avx2<Bytes>(out, fresh, shown);
        return true;
    }
#endif
    return false;
}

// One of two addresses, chosen by arithmetic: a compiler turns the plain choice into a branch, which mispredicts on
// every edge of a sprite.
inline std::uint8_t* either(bool first, std::uint8_t* one, std::uint8_t* other) {
    const std::uintptr_t pick = -static_cast<std::uintptr_t>(first);
    return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(one) & pick) |
                                           (reinterpret_cast<std::uintptr_t>(other) & ~pick));
}

// A mix that `copies` passes on the fresh pixel and never looks at the old one.
template <int Bytes, bool kCopies, class Shown, class Mix>
void mix_pixels(const Span& span, Shown shown, Mix mix) {
    std::uint8_t* const out = span.row + std::ptrdiff_t{span.x} * Bytes;
    const std::uint8_t* const in = span.fresh;
    const auto draw = [&](std::ptrdiff_t i, std::uint8_t* at) {
        store_pixel<Bytes>(at, 0, mix(i, load_pixel<Bytes>(in, i), load_pixel<Bytes>(at, 0)));
    };
    std::uint8_t spare[sizeof(std::uint32_t)] = {};
    const std::ptrdiff_t count = span.count;
    std::ptrdiff_t begin = 0;
    for (; begin + kBlockPixels <= count; begin += kBlockPixels) {
        bool shown_here[kBlockPixels];
        int shown_count = 0;
        for (int k = 0; k < kBlockPixels; ++k) {
            shown_here[k] = shown(begin + k, load_pixel<Bytes>(in, begin + k));
            shown_count += shown_here[k];
        }
        if (shown_count == 0) continue;
        if (shown_count == kBlockPixels) {
            for (std::ptrdiff_t i = begin; i < begin + kBlockPixels; ++i) draw(i, out + i * Bytes);
            continue;
        }
        if constexpr (kCopies) {
            if (store_shown_masked<Bytes>(out + begin * Bytes, in + begin * Bytes, shown_here)) continue;
        }
        for (int k = 0; k < kBlockPixels; ++k) {
            const std::ptrdiff_t i = begin + k;
            draw(i, either(shown_here[k], out + i * Bytes, spare));
        }
    }
    for (; begin < count; ++begin)
        draw(begin, shown(begin, load_pixel<Bytes>(in, begin)) ? out + begin * Bytes : spare);
}

template <int Bytes, bool kCopies = false, class Mix>
void mix_shown(const Span& span, Mix mix) {
    if (const std::uint8_t* flags = span.shown) {
        mix_pixels<Bytes, kCopies>(
            span, [=](std::ptrdiff_t i, auto) { return flags[i] != 0; }, mix);
    } else if (span.skips_zero) {
        mix_pixels<Bytes, kCopies>(
            span, [](std::ptrdiff_t, auto fresh) { return fresh != 0; }, mix);
    } else {
        mix_pixels<Bytes, kCopies>(
            span, [](std::ptrdiff_t, auto) { return true; }, mix);
    }
}

template <int Bytes>
void copy_span(const Span& span) {
    if (span.shown || span.skips_zero)
        return mix_shown<Bytes, true>(span, [](std::ptrdiff_t, auto fresh, auto) { return fresh; });
    std::memmove(span.row + std::ptrdiff_t{span.x} * Bytes, span.fresh, std::ptrdiff_t{span.count} * Bytes);
}

template <std::uint32_t Format, BlendForm Form>
void blend_span(const Span& span) {
    constexpr int kBytes = whole_bytes_per_pixel(Format);
    if (const std::uint8_t* weights = span.weights) {
        return mix_shown<kBytes>(span, [=](std::ptrdiff_t i, auto fresh, auto old) {
            const std::uint16_t weight = weights[i];
            const auto blended = blend<Format, Form>(fresh, old, weight);
            return Form == BlendForm::Shift && weight == kKeepsOld ? old : blended;
        });
    }
    const auto alpha = static_cast<std::uint16_t>(span.alpha);
    mix_shown<kBytes>(
        span, [=](std::ptrdiff_t, auto fresh, auto old) { return blend<Format, Form, true>(fresh, old, alpha); });
}

template <BlendForm Form>
void blend_span(std::uint32_t format, const Span& span) {
    switch (format) {
        case QV_FORMAT_GREY: return blend_span<QV_FORMAT_GREY, Form>(span);
        case QV_FORMAT_555: return blend_span<QV_FORMAT_555, Form>(span);
        case QV_FORMAT_565: return blend_span<QV_FORMAT_565, Form>(span);
        case QV_FORMAT_24BIT: return blend_span<QV_FORMAT_24BIT, Form>(span);
        default: return;
    }
}

void draw_bits(BlendForm form, const Span& span) {
    for (int i = 0; i < span.count; ++i) {
        const bool outweighed = form != BlendForm::None && (span.weights ? span.weights[i] : span.alpha) >= kHalfAlpha;
        if (!outweighed && (!span.shown || span.shown[i]))
            write_pixel(span.row, QV_FORMAT_1BIT, span.x + i, span.fresh[i]);
    }
}

void draw_any_span(std::uint32_t format, BlendForm form, const Span& span) {
    if (format == QV_FORMAT_1BIT) return draw_bits(form, span);
    switch (form) {
        case BlendForm::None: return with_pixel_size(format, [&]<int Bytes>() { copy_span<Bytes>(span); });
        case BlendForm::Table: return blend_span<BlendForm::Table>(format, span);
        case BlendForm::Shift: return blend_span<BlendForm::Shift>(format, span);
    }
}

// The loops above are built twice, each time with all of them inlined: once for the vector unit that every x86-64
// has, and once for AVX2, which handles twice the pixels at a time.
[[gnu::flatten]] void draw_span_everywhere(std::uint32_t format, BlendForm form, const Span& span) {
    draw_any_span(format, form, span);
}

#if defined(__x86_64__)
[[gnu::target("avx2"), gnu::flatten]] void draw_span_avx2(std::uint32_t format, BlendForm form, const Span& span) {
    draw_any_span(format, form, span);
}
#endif

}  // namespace

void draw_span(std::uint32_t format, BlendForm form, const Span& span) {
#if defined(__x86_64__)
    if (has_avx2()) return draw_span_avx2(format, form, span);
#endif
    draw_span_everywhere(format, form, span);
}

void test_depths(std::uint8_t* stored, int count, const std::uint8_t* map, int z, std::uint8_t* shown) {
    // Beyond these limits all pixels pass, or none. One that passes stores the low byte of its real depth.
    const int compared = std::clamp(z, -UINT8_MAX, UINT8_MAX + 1);
    const auto low_byte = static_cast<std::uint8_t>(z);
    for (int i = 0; i < count; ++i) {
        const int relief = map ? map[i] : 0;
        const bool passes = (shown[i] != 0) & (compared + relief <= stored[i]);
        stored[i] = passes ? static_cast<std::uint8_t>(low_byte + relief) : stored[i];
        shown[i] = passes;
    }
}

}  // namespace qv
