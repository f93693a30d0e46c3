#pragma once

#include <cstdint>

#include "media/base/heap.h"

// Nearest-pixel sampling of the scaled blits.
namespace qv {

constexpr int kFractionBits = 16;

constexpr std::int64_t fixed(int whole_number) { return std::int64_t{whole_number} << kFractionBits; }

// Takes `count` pixels from a row, the first at `position`; both that and `step` are fixed-point.
void sample(std::uint8_t* out, const std::uint8_t* row, std::uint32_t format, std::int64_t position, std::int64_t step,
            int count);

// The same samples from each of many rows, faster: the source of each pixel is worked out once, and where the processor
// can, each stretch of output whose sources lie within one vector's width is shuffled out of the row at once.
class RowSampler {
public:
    // `row_pixels` may be read from each row.
    RowSampler(std::uint32_t format, std::int64_t position, std::int64_t step, int count, int row_pixels);

    // With `again`, the same samples go there too, as into a second row of output, which costs less than copying them
    // over afterwards.
    void sample(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again = nullptr) const;

    // Rows of output one pitch apart, as a scaled copy draws them, each sampled from a source row.
    struct Rows {
        std::uint8_t* out;  // the first
        std::ptrdiff_t out_pitch;
        const std::uint8_t* source;  // the row that the first is sampled from
        std::ptrdiff_t source_pitch;
        std::int64_t step;  // fixed-point, in source rows from each row of output to the next
        int count;
    };

    // Samples all the rows in one go, where every shuffle takes the same order, and returns whether it did. The rows
    // of output must lie apart from those of the source.
    bool sample_rows(const Rows& rows) const;

    // What the loops over rows of uniform shuffles hold in registers, defined beside them.
    struct UniformRow;

private:
    // A shuffle works in two halves of a vector of 32 bytes, and takes the bytes of each half from 16 bytes of the row.
    static constexpr int kLanes = 2;
    static constexpr int kLaneBytes = 16;

    // Whole pixels of output, as many as fit in each half.
    struct Shuffle {
        std::int32_t first_byte[kLanes];  // of the row, where each half is read; negative where shuffles cannot serve
        std::uint8_t order[kLanes * kLaneBytes];
    };

    std::int64_t source_of(int pixel) const;
    void plan();
    template <int Bytes>
    void plan_for();
    template <int Bytes>
    bool plan_shuffle(Shuffle& shuffle, int s, std::int64_t position) const;
    void find_uniform_advance();
    void shuffle(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again) const;
    void finish(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again, int done) const;
    // Returns the pixels done.
    template <bool kWhole, bool kTwice>
    int shuffle_all(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again) const;
    template <bool kWhole>
    int shuffle_uniformly(std::uint8_t* out, const std::uint8_t* row, std::uint8_t* again) const;
    template <bool kWhole>
    void sample_rows_uniformly(const Rows& rows) const;
    UniformRow uniform_row() const;

    std::uint32_t format_;
    std::int64_t position_, step_;
    int count_;
    int bytes_;  // of a pixel
    std::int64_t row_bytes_;
    int pixels_per_lane_ = 0;  // 0 where there are no shuffles
    int shuffle_count_ = 0;
    std::int64_t uniform_advance_ = -1;  // in bytes from each shuffle to the next, where all take the same order
    Owned<Shuffle[]> shuffles_;
};

}  // namespace qv
