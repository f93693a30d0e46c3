#include "platform/headless/sound_output.h"

#include <algorithm>
#include <cstdlib>

#include "platform/back_end.h"

namespace platform {
namespace {

constexpr std::int64_t kKeptFrames = 10 * kSoundRate;

bool device_present = true;
bool output_open = false;
std::vector<SoundFrame> output;
std::int64_t owed_thousandths = 0;  // of a frame
int loudest = 0;

void mix_frames(std::int64_t count) {
    if (std::ssize(output) > 2 * kKeptFrames) output.erase(output.begin(), output.end() - kKeptFrames);
    output.resize(output.size() + count);
    const auto fresh = std::span(output).last(count);
    mix_sound(fresh);
    for (const SoundFrame frame : fresh) loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
}

}  // namespace

bool open_sound_output(int) {
    output.clear();
    loudest = 0;
    return output_open = device_present;
}

void close_sound_output() { output_open = false; }

namespace headless {

void mix_elapsed_sound(int milliseconds) {
    if (!output_open) return;
    owed_thousandths += std::int64_t{milliseconds} * kSoundRate;
    while (owed_thousandths >= 1000) {
        const std::int64_t count = std::min(owed_thousandths / 1000, kKeptFrames);
        mix_frames(count);
        owed_thousandths -= count * 1000;
    }
}

std::span<const SoundFrame> recent_sound(int milliseconds) {
    return std::span(output).last(
        std::min({std::int64_t{milliseconds} * kSoundRate / 1000, kKeptFrames, std::int64_t{std::ssize(output)}}));
}

int loudest_sample() { return loudest; }

void set_sound_device_present(bool present) { device_present = present; }

}  // namespace headless
}  // namespace platform
