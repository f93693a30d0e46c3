#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/paths.h"

// Sound files. WAV, MP3 and the sound of movies are told apart by their content, whatever their names.
namespace platform {

// All sound is decoded and mixed at this many frames a second.
constexpr int kSoundRate = 22050;

struct SoundFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// A file in memory that several decoders may read at once.
using SharedBytes = std::shared_ptr<const Bytes>;

class SoundSource {
public:
    virtual ~SoundSource() = default;

    // Nothing at the end, or from where the file is damaged.
    virtual std::optional<SoundFrame> next() = 0;
    virtual void seek(int milliseconds) = 0;
};

// A sound decoded whole, with the format that its file had.
struct Sample {
    int file_rate = 0;
    int file_channels = 0;
    std::vector<SoundFrame> frames;
};

// Both are null for a file that holds no sound. A stream is decoded as it is read.
std::shared_ptr<const Sample> decode_sample(Bytes file);
std::unique_ptr<SoundSource> open_sound_stream(SharedBytes file);

std::unique_ptr<SoundSource> source_of(std::shared_ptr<const Sample> sample);

}  // namespace platform
