#include "media/sonter/mixer.h"

namespace qv {
namespace {

// A stretch of one pass of one voice, within one output buffer.
struct Run {
    std::uint64_t start;  // in the source, with kFractionBits of fraction
    std::uint32_t step;
    std::int32_t left_gain;
    std::int32_t right_gain;
    int frames;  // of the output
    bool ends_pass;

    bool audible() const { return left_gain != 0 || right_gain != 0; }
    std::uint64_t end() const { return start + std::uint64_t{step} * frames; }
};

// The length is worked out beforehand, so that the loops need not watch for the end of the source.
Run plan_run(const VoiceEntry& entry, int frames_left) {
    const VoiceState& voice = *entry.voice;
    const std::uint64_t position = std::min<std::uint32_t>(voice.position, entry.frameCount - 1);
    Run run{position << kFractionBits | voice.fraction, voice.step,  static_cast<std::int32_t>(voice.leftGain),
            static_cast<std::int32_t>(voice.rightGain), frames_left, false};
    const std::uint64_t source_end = std::uint64_t(entry.frameCount) << kFractionBits;
    run.ends_pass = run.end() >= source_end;
    if (run.ends_pass) run.frames = static_cast<int>((source_end - run.start + run.step - 1) / run.step);
    return run;
}

// The source loop. With gains of at most 1.0 the products fit 32 bits.
template <class Source>
void add_run(Frame* sums, const void* samples, int zero_level, const Run run) {
    const auto add = [&](int i, Frame frame) {
        sums[i].left += frame.left * run.left_gain >> kFractionBits;
        sums[i].right += frame.right * run.right_gain >> kFractionBits;
    };
    if (run.step == kFixedOne) {
        // Frames that follow each other can be vectorised.
        const std::size_t first = run.start >> kFractionBits;
        for (int i = 0; i < run.frames; ++i) add(i, Source::read(samples, first + i, zero_level));
        return;
    }
    std::uint64_t position = run.start;
    for (int i = 0; i < run.frames; ++i, position += run.step)
        add(i, Source::read(samples, position >> kFractionBits, zero_level));
}

template <class Output>
void put_out(void* samples, const Frame* sums, int count, int shift, int zero_level) {
    for (int i = 0; i < count; ++i)
        Output::write(samples, i, {sums[i].left >> shift, sums[i].right >> shift}, zero_level);
}

}  // namespace

bool Mixer::prepare(const SoundBuffer& output) {
    mixFrameCount = output.frameCount;
    format_ = SampleFormat(output.format);
    rate_ = output.sampleRate;
    mixAccumulator = allocate<Frame>(mixFrameCount);
    return mixAccumulator != nullptr;
}

void Mixer::fill(void* samples) {
    mix_voices();
    with_layout(format_, [&]<class Output>(Output) {
        put_out<Output>(samples, mixAccumulator.get(), mixFrameCount, kHeadroomBits, format_.zero_level());
    });
}

void Mixer::mix_voices() {
    std::fill_n(mixAccumulator.get(), mixFrameCount, Frame{});
    const std::lock_guard lock(voiceListLock);
    int budget = kRunBudget;
    for (int i = 0; i < activeVoices.count;) {
        if (mix_entry(activeVoices.data()[i], budget)) {
            ++i;
        } else {
            activeVoices.remove(i);
        }
    }
}

// False when the entry has nothing more to play. Runs beyond the budget keep their place in time, unheard.
bool Mixer::mix_entry(VoiceEntry& entry, int& budget) {
    for (int done = 0; done < mixFrameCount;) {
        const Run run = plan_run(entry, mixFrameCount - done);
        if (budget > 0 && run.audible()) {
            --budget;
            with_layout(entry.format, [&]<class Source>(Source) {
                add_run<Source>(mixAccumulator.get() + done, entry.data, entry.format.zero_level(), run);
            });
        }
        done += run.frames;
        if (!run.ends_pass) {
            entry.voice->position = static_cast<std::uint32_t>(run.end() >> kFractionBits);
            entry.voice->fraction = run.end() % kFixedOne;
        } else if (!begin_next_pass(entry)) {
            return false;
        }
    }
    return true;
}

// A repeat, or else the pass of the player that waits. False when there is neither.
bool Mixer::begin_next_pass(VoiceEntry& entry) const {
    SoundBufferPlayer& player = *entry.player;
    note_ended_pass(player);
    if (++player.passesDone < player.repeatCount) {
        entry.voice->position = 0;
        return true;
    }
    entry.voice->active = false;
    SoundBufferPlayer* next = entry.voice->nextPlayer;
    if (!next || !next->voice->pending) return false;
    // One that was chained before the mode was set has no step yet, and would never end.
    if (next->voice->step == 0) update_step(*next, rate_);
    entry = activate(*next);
    return true;
}

}  // namespace qv
