#pragma once

#include "media/base/heap.h"
#include "media/sonter/voices.h"

namespace qv {

// Turns the active voices into output buffers, one after the other. Only one mixer may work at a time.
class Mixer {
public:
    // For buffers like this one. False when there is no memory.
    bool prepare(const SoundBuffer& output);
    void release() { mixAccumulator.reset(); }

    void fill(void* samples);

private:
    // Runs are mixed at a quarter of their level, so that this many need no clamping.
    static constexpr int kHeadroomBits = 2;
    static constexpr int kRunBudget = 1 << kHeadroomBits;

    void mix_voices();
    bool mix_entry(VoiceEntry& entry, int& budget);
    bool begin_next_pass(VoiceEntry& entry) const;

    Owned<Frame[]> mixAccumulator;
    int mixFrameCount = 0;
    SampleFormat format_;
    std::int32_t rate_ = 0;
};

}  // namespace qv
