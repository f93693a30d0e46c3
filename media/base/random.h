#pragma once

#include <cstdint>

namespace qv {

class RandomSource {
public:
    virtual void seed(std::uint32_t value) = 0;
    // Never negative.
    virtual std::int32_t next() = 0;
    virtual double nextReal() = 0;

protected:
    ~RandomSource() = default;

    std::uint32_t state = 1;
};

// Numbers from 0 to 32767. All sources of one thread draw from one sequence.
class StdRandomSource final : public RandomSource {
public:
    static constexpr int kLargest = 0x7FFF;

    void seed(std::uint32_t value) override;
    std::int32_t next() override;
    double nextReal() override { return next() * (1.0 / kLargest); }
};

// A 32-bit shift register. Its real numbers stay below 0.5.
class ShiftRandomSource final : public RandomSource {
public:
    void seed(std::uint32_t value) override { state = value; }
    std::int32_t next() override;
    double nextReal() override { return next() * (1.0 / UINT32_MAX); }
};

}  // namespace qv
