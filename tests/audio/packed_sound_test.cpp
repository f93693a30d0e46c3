// The packed sound as a player hears it: no file clips or jumps, and the families keep their levels to each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/sound.h"

namespace orvo {
namespace {

constexpr int kFullScale = 32767;
// The mixer bends sums above this, so a piece of music alone stays below it.
constexpr int kMixerKnee = 24000;
constexpr double kMomentSeconds = 0.4;  // loudness is taken over the loudest stretch of this length
constexpr double kEdgeSeconds = 0.05;
// A file begins and ends within this much of silence.
constexpr int kQuietEdge = 330;
constexpr double kMusicSpreadDb = 2;
constexpr double kHeraldAboveMusicDb = 2;
constexpr double kLoopSpreadDb = 10;

struct Heard {
    std::string path;
    std::vector<int> samples;  // the two channels' mean

    int peak() const {
        int peak = 0;
        for (const int sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Decibels below full scale of the loudest moment.
    double loudness() const {
        const int length = std::min<int>(std::ssize(samples), kMomentSeconds * platform::kSoundRate);
        double energy = 0, most = 0;
        for (int i = 0; i < std::ssize(samples); ++i) {
            const double entering = samples[i], leaving = i >= length ? samples[i - length] : 0;
            energy += entering * entering - leaving * leaving;
            most = std::max(most, energy);
        }
        return 20 * std::log10(std::sqrt(most / length) / kFullScale);
    }

    // The largest step between neighbours among the first and last frames.
    int largest_edge_step() const {
        const int edge = kEdgeSeconds * platform::kSoundRate;
        int largest = 0;
        for (int i = 1; i < std::ssize(samples); ++i) {
            if (i < edge || i >= std::ssize(samples) - edge) {
                largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
            }
        }
        return largest;
    }
};

Heard heard(const std::string& path) {
    Heard sound{path, {}};
    const std::optional<platform::Bytes> file = platform::read_file(path);
    if (!file) return sound;
    const std::shared_ptr<const platform::Sample> sample = platform::decode_sample(*file);
    if (!sample) return sound;
    for (const platform::SoundFrame frame : sample->frames) sound.samples.push_back((frame.left + frame.right) / 2);
    return sound;
}

std::vector<Heard> family(const std::string& folder, const std::string& pattern) {
    std::vector<Heard> sounds;
    for (const platform::FolderEntry& entry : platform::list_folder(folder + "\\" + pattern)) {
        sounds.push_back(heard(folder + "\\" + entry.name));
    }
    return sounds;
}

std::vector<Heard> every_sound() {
    std::vector<Heard> sounds;
    for (const auto& [folder, pattern] : {std::pair{"audio\\wavs", "*.wav"}, {"audio\\ambient\\layer1", "*.wav"},
                                          {"audio\\ambient\\layer2", "*.wav"}, {"audio\\music", "*.*"},
                                          {"audio\\voice\\campaign", "*.mp3"}}) {
        for (Heard& sound : family(folder, pattern)) sounds.push_back(std::move(sound));
    }
    return sounds;
}

double spread(const std::vector<Heard>& sounds) {
    std::vector<double> levels;
    for (const Heard& sound : sounds) levels.push_back(sound.loudness());
    const auto [lowest, highest] = std::ranges::minmax(levels);
    return highest - lowest;
}

TEST(PackedSound, NoFileClipsOrBeginsOrEndsWithAJump) {
    const std::vector<Heard> sounds = every_sound();
    ASSERT_GT(sounds.size(), 400u);
    for (const Heard& sound : sounds) {
        SCOPED_TRACE(sound.path);
        ASSERT_FALSE(sound.samples.empty());
        EXPECT_LT(sound.peak(), kFullScale);
        // A loop goes on from its last frame to its first, and does not step there further than it does anyway.
        if (sound.path.find("layer1") == std::string::npos) {
            EXPECT_LE(std::abs(sound.samples.front()), kQuietEdge);
            EXPECT_LE(std::abs(sound.samples.back()), kQuietEdge);
        } else {
            EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), sound.largest_edge_step());
        }
    }
}

TEST(PackedSound, TheMusicIsEvenAndLeavesTheMixerRoom) {
    const std::vector<Heard> music = family("audio\\music", "*.mp3");
    ASSERT_GT(music.size(), 10u);
    for (const Heard& piece : music) {
        SCOPED_TRACE(piece.path);
        EXPECT_LT(piece.peak(), kMixerKnee);
    }
    EXPECT_LE(spread(music), kMusicSpreadDb);
}

// The calls that stand in for a herald's words play over music of their own.
TEST(PackedSound, AHeraldIsHeardOverTheMusicUnderIt) {
    const struct {
        const char* call;
        const char* music;
    } kPairs[] = {
        {"audio\\voice\\campaign\\c8_e1_i.mp3", "audio\\music\\mission_intro.wav"},
        {"audio\\voice\\campaign\\c8_e1_v.mp3", "audio\\music\\mission_victory.wav"},
        {"audio\\voice\\campaign\\c8_v.mp3", "audio\\music\\campaign_victory.wav"},
    };
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.call);
        EXPECT_GE(heard(pair.call).loudness(), heard(pair.music).loudness() + kHeraldAboveMusicDb);
    }
}

TEST(PackedSound, TheAmbientLoopsAreOfALikeLevel) {
    const std::vector<Heard> loops = family("audio\\ambient\\layer1", "*.wav");
    ASSERT_GE(loops.size(), 3u);
    EXPECT_LE(spread(loops), kLoopSpreadDb);
}

}  // namespace
}  // namespace orvo
