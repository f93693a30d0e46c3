// Rastel's blits beside their nearest counterparts in the C library, SDL and pixman, on the same 5-6-5 frames.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench/game/frame_unit.h"

#include "rastel.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kSmallWidth = 640, kSmallHeight = 480;  // what is stretched to the whole frame
constexpr int kAlpha = 100;
// Each blit runs as often as this, briefly each time, and is judged by the median of the runs, which a busy machine
// disturbs less than the mean.
constexpr int kRepetitions = 15;
constexpr double kSecondsPerRepetition = 0.05;

// Noise, with a third of it transparent in runs of a few pixels.
Bitmap* make_frame(uint32_t format) {
    static BitmapMethodTable methods;
    QV_getBitmapInterface(&methods, nullptr, nullptr, false);
    Bitmap* frame = nullptr;
    QV_createBitmap(&frame, kWidth, kHeight, format, 0, 0, &methods);
    static std::mt19937 random;
    bool transparent = false;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (random() % 8 == 0) transparent = random() % 3 == 0;
        QV_setPixel(frame, i % kWidth, i / kWidth, transparent ? 0 : random());
    }
    return frame;
}

Bitmap* const dst = make_frame(QV_FORMAT_565);
Bitmap* const src = make_frame(QV_FORMAT_565);
Bitmap* const mask = make_frame(QV_FORMAT_GREY);

SDL_Surface* as_surface(Bitmap* frame) {
    return SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, kWidth, kHeight, 16, frame->pitch, SDL_PIXELFORMAT_RGB565);
}

pixman_image_t* as_image(Bitmap* frame) {
    return pixman_image_create_bits(frame->format == QV_FORMAT_GREY ? PIXMAN_a8 : PIXMAN_r5g6b5, kWidth, kHeight,
                                    reinterpret_cast<uint32_t*>(frame->pixels), frame->pitch);
}

double median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The frame copy that every draw is measured against, between buffers of its own. All the benchmarks share them: how
// long a copy takes depends on where in memory its buffers lie (here by up to a quarter, pair to pair), and a pair for
// each would set each row of the table, and each peer beside it, in an F of its own.
const std::vector<uint16_t> copy_from(kWidth * kHeight, 1);
std::vector<uint16_t> copy_to(copy_from.size());

// Each draw is followed by a frame copy, so that the counter F, the median draw in median copies, sees both under the
// same load of the machine.
template <class Draw>
void measure(benchmark::State& state, Draw draw) {
    std::vector<double> draws, copies;
    for (auto _ : state) {
        draws.push_back(orvo::seconds_of([&] {
            draw();
            benchmark::ClobberMemory();
        }));
        copies.push_back(orvo::seconds_of([&] {
            std::memcpy(copy_to.data(), copy_from.data(), copy_from.size() * sizeof copy_from[0]);
            benchmark::ClobberMemory();
        }));
        state.SetIterationTime(draws.back());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.counters["F"] = median(draws) / median(copies);
}

template <class Draw>
void add(const char* name, Draw draw) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { measure(state, draw); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Repetitions(kRepetitions)
        ->MinTime(kSecondsPerRepetition)
        ->ReportAggregatesOnly(true);
}

void add_sdl(const char* name, SDL_Surface* from) {
    add(name, [from, to = as_surface(dst)] { SDL_BlitSurface(from, nullptr, to, nullptr); });
}

void add_sdl_stretch(const char* name, SDL_Surface* from) {
    add(name, [from, to = as_surface(dst)] { SDL_BlitScaled(from, nullptr, to, nullptr); });
}

void add_pixman(const char* name, pixman_op_t operation, pixman_image_t* from, pixman_image_t* weights) {
    add(name, [=, to = as_image(dst)] {
        pixman_image_composite32(operation, from, weights, to, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    });
}

bool add_blits() {
    add("copy/Rastel", [] { QV_bltCopy(dst, 0, 0, src, 0, 0, kWidth, kHeight); });
    add("copy/memcpy", [] { std::memcpy(dst->pixels, src->pixels, src->pitch * kHeight); });
    add_sdl("copy/SDL", as_surface(src));
    add_pixman("copy/pixman", PIXMAN_OP_SRC, as_image(src), nullptr);

    add("keyed/Rastel", [] { QV_bltCopyTransparent(dst, 0, 0, src, 0, 0, kWidth, kHeight); });
    SDL_Surface* keyed = as_surface(src);
    SDL_SetColorKey(keyed, SDL_TRUE, 0);
    add_sdl("keyed/SDL", keyed);

    add("blended/Rastel", [] { QV_bltCopyAlpha(dst, 0, 0, src, 0, 0, kWidth, kHeight, kAlpha); });
    SDL_Surface* blended = as_surface(src);
    SDL_SetSurfaceBlendMode(blended, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(blended, SDL_ALPHA_OPAQUE - kAlpha);
    add_sdl("blended/SDL", blended);
    // The weight of the fresh pixels, in pixman's 16-bit levels.
    constexpr int kFreshWeight = (UINT8_MAX - kAlpha) * UINT16_MAX / UINT8_MAX;
    const pixman_color_t fresh_weight{0, 0, 0, kFreshWeight};
    add_pixman("blended/pixman", PIXMAN_OP_OVER, as_image(src), pixman_image_create_solid_fill(&fresh_weight));

    add("masked/Rastel", [] { QV_bltCopyAlphamap(dst, 0, 0, src, 0, 0, kWidth, kHeight, mask); });
    add_pixman("masked/pixman", PIXMAN_OP_OVER, as_image(src), as_image(mask));

    add("stretched/Rastel", [] { QV_bltStretch(dst, 0, 0, kWidth, kHeight, src, 0, 0, kSmallWidth, kSmallHeight); });
    pixman_image_t* stretched = as_image(src);
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_int_to_fixed(kSmallWidth) / kWidth,
                                pixman_int_to_fixed(kSmallHeight) / kHeight);
    pixman_image_set_transform(stretched, &scale);
    pixman_image_set_filter(stretched, PIXMAN_FILTER_NEAREST, nullptr, 0);
    add_pixman("stretched/pixman", PIXMAN_OP_SRC, stretched, nullptr);
    add_sdl_stretch("stretched/SDL", SDL_CreateRGBSurfaceWithFormatFrom(src->pixels, kSmallWidth, kSmallHeight, 16,
                                                                        src->pitch, SDL_PIXELFORMAT_RGB565));
    return true;
}

[[maybe_unused]] const bool added = add_blits();

}  // namespace
