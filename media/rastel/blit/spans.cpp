#include "media/rastel/blit/spans.h"

#include <algorithm>

#include "media/rastel/blit/shift_blends.h"
#include "media/rastel/blit/vector_units.h"

namespace qv {
namespace {

// Every pixel is written, the hidden ones with their old value: a loop without branches is one that vectorises.
template <int Bytes, class Shown, class Mix>
void mix_pixels(const Span& span, Shown shown, Mix mix) {
    std::uint8_t* const out = span.row + std::ptrdiff_t{span.x} * Bytes;
    const std::uint8_t* const in = span.fresh;
    for (std::ptrdiff_t i = 0, count = span.count; i < count; ++i) {
        const PixelValue<Bytes> fresh = load_pixel<Bytes>(in, i), old = load_pixel<Bytes>(out, i);
        const PixelValue<Bytes> mixed = mix(i, fresh, old);
        store_pixel<Bytes>(out, i, shown(i, fresh) ? mixed : old);
    }
}

template <int Bytes, class Mix>
void mix_shown(const Span& span, Mix mix) {
    if (const std::uint8_t* flags = span.shown) {
        mix_pixels<Bytes>(
            span, [=](std::ptrdiff_t i, auto) { return flags[i] != 0; }, mix);
    } else if (span.skips_zero) {
        mix_pixels<Bytes>(
            span, [](std::ptrdiff_t, auto fresh) { return fresh != 0; }, mix);
    } else {
        mix_pixels<Bytes>(
            span, [](std::ptrdiff_t, auto) { return true; }, mix);
    }
}

template <int Bytes>
void copy_span(const Span& span) {
    if (span.shown || span.skips_zero)
        return mix_shown<Bytes>(span, [](std::ptrdiff_t, auto fresh, auto) { return fresh; });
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

void draw_span_here(std::uint32_t format, BlendForm form, const Span& span) {
#if defined(__x86_64__)
    if (has_avx2()) return draw_span_avx2(format, form, span);
#endif
    draw_span_everywhere(format, form, span);
}

// What the vector shift blend left of a span, if anything.
[[gnu::noinline]] void draw_rest(std::uint32_t format, BlendForm form, const Span& span, int done) {
    if (done == span.count) return;
    Span rest = span;
    rest.x += done;
    rest.count -= done;
    rest.fresh += std::ptrdiff_t{done} * whole_bytes_per_pixel(span_format(format));
    if (rest.shown) rest.shown += done;
    if (rest.weights) rest.weights += done;
    draw_span_here(format, form, rest);
}

}  // namespace

void draw_span(std::uint32_t format, BlendForm form, const Span& span) {
    if (form == BlendForm::Shift) {
        if (const int done = shift_blend_vectors(format, span)) return draw_rest(format, form, span, done);
    }
    draw_span_here(format, form, span);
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
