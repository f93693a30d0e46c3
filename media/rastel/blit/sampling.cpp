#include "media/rastel/blit/sampling.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "media/rastel/bitmap/formats.h"
#include "media/rastel/blit/vector_units.h"

namespace qv {

void sample(std::uint8_t* out, const std::uint8_t* row, std::uint32_t format, std::int64_t position, std::int64_t step,
            int count) {
    for (int i = 0; i < count && format == QV_FORMAT_1BIT; ++i, position += step)
        out[i] = static_cast<std::uint8_t>(read_pixel(row, format, static_cast<int>(position >> kFractionBits)));
    with_pixel_size(format, [=]<int Bytes>() mutable {
#pragma GCC unroll 8
        for (int i = 0; i < count; ++i, position += step)
            store_pixel<Bytes>(out, i, load_pixel<Bytes>(row, position >> kFractionBits));
    });
}

namespace {

// A byte of a shuffle's order that gives 0.
constexpr std::uint8_t kZeroByte = 0x80;

bool overlap(const std::uint8_t* a, std::int64_t a_bytes, const std::uint8_t* b, std::int64_t b_bytes) {
    const auto start_a = reinterpret_cast<std::uintptr_t>(a), start_b = reinterpret_cast<std::uintptr_t>(b);
    return start_a < start_b + b_bytes && start_b < start_a + a_bytes;
}

}  // namespace

RowSampler::RowSampler(std::uint32_t format, std::int64_t position, std::int64_t step, int count, int row_pixels)
    : format_(format),
      position_(position),
      step_(step),
      count_(count),
      bytes_(whole_bytes_per_pixel(format)),
      row_bytes_(std::int64_t{row_pixels} * bytes_) {
    if (has_avx2() && bytes_ > 0) plan();
}

std::int64_t RowSampler::source_of(int pixel) const { return (position_ + pixel * step_) >> kFractionBits; }

void RowSampler::plan() {
    with_pixel_size(format_, [this]<int Bytes>() { plan_for<Bytes>(); });
}

// The source of each pixel follows from the one before it by a step, so the plan walks the pixels once, in order. Where
// the pixels of a shuffle step over a whole number of pixels of the row, as at a scale such as 5 to 8, every shuffle
// takes the same order from bytes a fixed distance past those of the one before: only the first is planned, and the
// loop needs neither the table nor loads from it, which can fall on bytes that were just stored.
template <int Bytes>
void RowSampler::plan_for() {
    constexpr int kPerLane = kLaneBytes / Bytes, kPerShuffle = kLanes * kPerLane;
    const int shuffle_count = count_ / kPerShuffle;
    if (shuffle_count == 0) return;
    const std::int64_t shuffle_step = kPerShuffle * step_;
    const bool uniform = shuffle_count > 1 && step_ > 0 && shuffle_step % fixed(1) == 0;
    shuffles_ = allocate<Shuffle>(uniform ? 1 : shuffle_count);
    if (!shuffles_) return;
    pixels_per_lane_ = kPerLane;
    shuffle_count_ = shuffle_count;
    if (uniform) {
        // The sources lie further on in the row for each shuffle, so that if the last one fits, all do.
        Shuffle last;
        const std::int64_t last_position = position_ + (shuffle_count - 1) * shuffle_step;
        if (plan_shuffle<Bytes>(shuffles_[0], 0, position_) &&
            plan_shuffle<Bytes>(last, shuffle_count - 1, last_position)) {
            uniform_advance_ = (shuffle_step >> kFractionBits) * Bytes;
            return;
        }
        shuffles_ = allocate<Shuffle>(shuffle_count);
        if (!shuffles_) {
            pixels_per_lane_ = shuffle_count_ = 0;
            return;
        }
    }
    std::int64_t position = position_;
    for (int s = 0; s < shuffle_count; ++s, position += shuffle_step) {
        if (!plan_shuffle<Bytes>(shuffles_[s], s, position)) shuffles_[s].first_byte[0] = -1;
    }
    find_uniform_advance();
}

// Some other scales too may give every shuffle of the row the same order, as the table shows.
void RowSampler::find_uniform_advance() {
    if (shuffle_count_ < 2 || shuffles_[0].first_byte[0] < 0) return;
    const Shuffle& first = shuffles_[0];
    const std::int64_t advance = shuffles_[1].first_byte[0] - first.first_byte[0];
    for (int s = 1; s < shuffle_count_; ++s) {
        const Shuffle& shuffle = shuffles_[s];
        for (int lane = 0; lane < kLanes; ++lane) {
            if (shuffle.first_byte[lane] != first.first_byte[lane] + s * advance) return;
        }
        if (!std::equal(std::begin(shuffle.order), std::end(shuffle.order), std::begin(first.order))) return;
    }
    uniform_advance_ = advance;
}

// Returns whether shuffles can serve the pixels of shuffle `s`, the first of which is sampled at `position`.
template <int Bytes>
bool RowSampler::plan_shuffle(Shuffle& shuffle, int s, std::int64_t position) const {
    constexpr int kPerLane = kLaneBytes / Bytes, kPerShuffle = kLanes * kPerLane;
    bool fits = true;
    for (int lane = 0; lane < kLanes; ++lane) {
        std::int64_t sources[kPerLane];
        for (std::int64_t& source : sources) {
            source = position >> kFractionBits;
            position += step_;
        }
        const int start = s * kPerShuffle + lane * kPerLane;
        const std::int64_t first = sources[0] * Bytes, end = (sources[kPerLane - 1] + 1) * Bytes;
        // A half is stored whole, so that bytes beyond its pixels must fall on output that is still to come.
        const bool before_end = std::int64_t{start} * Bytes + kLaneBytes <= std::int64_t{count_} * Bytes;
        fits = fits && end - first <= kLaneBytes && first + kLaneBytes <= row_bytes_ && before_end;
        shuffle.first_byte[lane] = static_cast<std::int32_t>(first);
        std::uint8_t* const order = shuffle.order + lane * kLaneBytes;
        for (int pixel = 0; pixel < kPerLane; ++pixel) {
            const std::int64_t from = sources[pixel] * Bytes - first;
            for (int b = 0; b < Bytes; ++b) order[pixel * Bytes + b] = static_cast<std::uint8_t>(from + b);
        }
        std::fill(order + kPerLane * Bytes, order + kLaneBytes, kZeroByte);
    }
    return fits;
}

#if defined(__x86_64__)
namespace {

// Where the output of each shuffle is stored whole, or as two halves of fewer bytes each.
template <bool kWhole>
[[gnu::target("avx2")]] void store_shuffled(std::uint8_t* to, __m256i shuffled, std::ptrdiff_t half_bytes) {
    if constexpr (kWhole) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), shuffled);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm256_castsi256_si128(shuffled));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + half_bytes), _mm256_extracti128_si256(shuffled, 1));
    }
}

// The bytes of the two halves taken in the order, after which both move on to those of the next shuffle.
[[gnu::target("avx2")]] __m256i shuffle_on(const std::uint8_t*& low, const std::uint8_t*& high, std::int64_t advance,
                                           __m256i order) {
    const __m256i halves =
        _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(high), reinterpret_cast<const __m128i*>(low));
    low += advance;
    high += advance;
    return _mm256_shuffle_epi8(halves, order);
}

}  // namespace

template <bool kWhole, bool kTwice>
[[gnu::target("avx2")]] int RowSampler::shuffle_all(std::uint8_t* out, const std::uint8_t* row,
                                                    std::uint8_t* again) const {
    const int per_shuffle = kLanes * pixels_per_lane_;
    const std::ptrdiff_t half_bytes = std::ptrdiff_t{pixels_per_lane_} * bytes_, shuffle_bytes = 2 * half_bytes;
    const std::ptrdiff_t apart = again - out;
    const Shuffle* const end = shuffles_.get() + shuffle_count_;
    std::uint8_t* to = out;
    for (const Shuffle* shuffle = shuffles_.get(); shuffle != end; ++shuffle, to += shuffle_bytes) {
        if (shuffle->first_byte[0] < 0) [[unlikely]] {
            const int done = static_cast<int>(shuffle - shuffles_.get()) * per_shuffle;
            qv::sample(to, row, format_, position_ + done * step_, step_, per_shuffle);
            if constexpr (kTwice) std::memcpy(to + apart, to, std::size_t(shuffle_bytes));
            continue;
        }
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + shuffle->first_byte[0]));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + shuffle->first_byte[1]));
        const __m256i order = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle->order));
        const __m256i shuffled = _mm256_shuffle_epi8(_mm256_setr_m128i(low, high), order);
        store_shuffled<kWhole>(to, shuffled, half_bytes);
        if constexpr (kTwice) store_shuffled<kWhole>(to + apart, shuffled, half_bytes);
    }
    return shuffle_count_ * per_shuffle;
}

// What the shuffles of a row need where all take the same order, held in registers from row to row.
struct RowSampler::UniformRow {
    __m256i order;
    std::ptrdiff_t low, high;  // from the start of the row, where the halves of the first shuffle are read
    std::int64_t advance;      // from each shuffle to the next
    std::ptrdiff_t half_bytes;
    int count;
};

[[gnu::target("avx2")]] RowSampler::UniformRow RowSampler::uniform_row() const {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffles_[0].order)),
            shuffles_[0].first_byte[0],
            shuffles_[0].first_byte[1],
            uniform_advance_,
            std::ptrdiff_t{pixels_per_lane_} * bytes_,
            shuffle_count_};
}

namespace {

// Asks for the bytes `ahead` of `at` to be brought into the cache.
[[gnu::target("avx2"), gnu::always_inline]] inline void fetch_ahead(const std::uint8_t* at, std::uintptr_t ahead) {
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(at) + ahead), _MM_HINT_T0);
}

// A row that the next one repeats is written a pair of shuffles at a time, first into it and then into the next. That
// costs less than copying the row over afterwards, and less than storing each shuffle into both rows in turn. With
// `next`, the row to be sampled after this one is fetched ahead, as far on in it as this one is read.
template <bool kWhole>
[[gnu::target("avx2"), gnu::always_inline]] inline void shuffle_row_uniformly(const RowSampler::UniformRow& plan,
                                                                              std::uint8_t* out,
                                                                              const std::uint8_t* row,
                                                                              std::uint8_t* again,
                                                                              const std::uint8_t* next) {
    constexpr int kShufflesPerBurst = 2;
    const std::ptrdiff_t half_bytes = plan.half_bytes, shuffle_bytes = 2 * half_bytes;
    const std::uint8_t *low = row + plan.low, *high = row + plan.high;
    const std::uintptr_t ahead =
        next ? reinterpret_cast<std::uintptr_t>(next) - reinterpret_cast<std::uintptr_t>(row) : 0;
    const __m256i order = plan.order;
    const std::int64_t advance = plan.advance;
    const int count = plan.count;
    std::uint8_t* to = out;
    int s = 0;
    if (again) {
        const std::ptrdiff_t apart = again - out;
        for (; s + kShufflesPerBurst <= count; s += kShufflesPerBurst, to += kShufflesPerBurst * shuffle_bytes) {
            fetch_ahead(low, ahead);
            const __m256i first = shuffle_on(low, high, advance, order), second = shuffle_on(low, high, advance, order);
            store_shuffled<kWhole>(to, first, half_bytes);
            store_shuffled<kWhole>(to + shuffle_bytes, second, half_bytes);
            store_shuffled<kWhole>(to + apart, first, half_bytes);
            store_shuffled<kWhole>(to + apart + shuffle_bytes, second, half_bytes);
        }
        if (s < count) {
            const __m256i last = shuffle_on(low, high, advance, order);
            store_shuffled<kWhole>(to, last, half_bytes);
            store_shuffled<kWhole>(to + apart, last, half_bytes);
        }
        return;
    }
    for (; s + kShufflesPerBurst <= count; s += kShufflesPerBurst, to += kShufflesPerBurst * shuffle_bytes) {
        fetch_ahead(low, ahead);
        store_shuffled<kWhole>(to, shuffle_on(low, high, advance, order), half_bytes);
        store_shuffled<kWhole>(to + shuffle_bytes, shuffle_on(low, high, advance, order), half_bytes);
    }
    if (s < count) store_shuffled<kWhole>(to, shuffle_on(low, high, advance, order), half_bytes);
}

}  // namespace

template <bool kWhole>
[[gnu::target("avx2")]] int RowSampler::shuffle_uniformly(std::uint8_t* out, const std::uint8_t* row,
                                                          std::uint8_t* again) const {
    const UniformRow plan = uniform_row();
    shuffle_row_uniformly<kWhole>(plan, out, row, again, nullptr);
    return shuffle_count_ * kLanes * pixels_per_lane_;
}

// One loop over all the rows, with what each row needs in registers, costs less than starting each row afresh.
template <bool kWhole>
[[gnu::target("avx2")]] void RowSampler::sample_rows_uniformly(const Rows& rows) const {
    const UniformRow plan = uniform_row();
    // Held apart from the members and the rows, which as far as the compiler knows each copy might change.
    const int done = shuffle_count_ * kLanes * pixels_per_lane_;
    const bool leaves_pixels = done < count_;
    const std::size_t out_bytes = std::size_t(std::int64_t{count_} * bytes_);
    const int count = rows.count;
    const std::int64_t step = rows.step;
    const std::uint8_t* const source = rows.source;
    const std::ptrdiff_t source_pitch = rows.source_pitch, out_pitch = rows.out_pitch;
    const auto source_of = [step](int y) { return (y * step) >> kFractionBits; };
    std::uint8_t* out = rows.out;
    for (int y = 0; y < count;) {
        const std::int64_t from = source_of(y);
        const std::uint8_t* const row = source + from * source_pitch;
        // A row that the next one repeats is written into both at once, and any further repeats are copied.
        const bool twice = y + 1 < count && source_of(y + 1) == from;
        const int next_y = y + 1 + twice;
        const std::uint8_t* const next = next_y < count ? source + source_of(next_y) * source_pitch : nullptr;
        std::uint8_t* const again = twice ? out + out_pitch : nullptr;
        shuffle_row_uniformly<kWhole>(plan, out, row, again, next);
        if (leaves_pixels) finish(out, row, again, done);
        for (y = next_y, out += (1 + twice) * out_pitch; y < count && source_of(y) == from; ++y, out += out_pitch)
            std::memcpy(out, out - out_pitch, out_bytes);
    }
}

void RowSampler::shuffle(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again) const {
    const bool whole = pixels_per_lane_ * bytes_ == kLaneBytes;
    int done = 0;
    if (uniform_advance_ >= 0)
        done = whole ? shuffle_uniformly<true>(out, row, again) : shuffle_uniformly<false>(out, row, again);
    else if (whole)
        done = again ? shuffle_all<true, true>(out, row, again) : shuffle_all<true, false>(out, row, again);
    else
        done = again ? shuffle_all<false, true>(out, row, again) : shuffle_all<false, false>(out, row, again);
    if (done < count_) finish(out, row, again, done);
}

bool RowSampler::sample_rows(const Rows& rows) const {
    if (uniform_advance_ < 0) return false;
    if (pixels_per_lane_ * bytes_ == kLaneBytes)
        sample_rows_uniformly<true>(rows);
    else
        sample_rows_uniformly<false>(rows);
    return true;
}
#else
void RowSampler::shuffle(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again) const {
    finish(out, row, again, 0);
}

bool RowSampler::sample_rows(const Rows&) const { return false; }
#endif

// The pixels from `done` on, sampled one by one.
void RowSampler::finish(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again, int done) const {
    const std::ptrdiff_t done_bytes = std::ptrdiff_t{done} * bytes_;
    qv::sample(out + done_bytes, row, format_, position_ + done * step_, step_, count_ - done);
    if (again)
        std::memcpy(again + done_bytes, out + done_bytes, std::size_t(std::int64_t{count_} * bytes_ - done_bytes));
}

void RowSampler::sample(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again) const {
    const std::int64_t out_bytes = std::int64_t{count_} * bytes_;
    // The shuffles read ahead of what they write, which the row must not see.
    const bool reads_written =
        overlap(out, out_bytes, row, row_bytes_) || (again && overlap(again, out_bytes, row, row_bytes_));
    if (pixels_per_lane_ > 0 && !reads_written) return shuffle(out, row, again);
    qv::sample(out, row, format_, position_, step_, count_);
    if (again) std::memmove(again, out, std::size_t(out_bytes));
}

}  // namespace qv
