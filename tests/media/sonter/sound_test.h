#pragma once

#include "tests/media/support/leak_checked.h"
#include "tests/media/support/sound.h"

// A device on a captured output. What the helpers make is deleted at the end, unless the test has discarded it.
class SoundTest : public LeakChecked {
protected:
    static constexpr int kRate = 22050;
    static constexpr int kFrames = 2048;  // of an output buffer at that rate

    ~SoundTest() override {
        EXPECT_EQ(QV_deleteSoundDevice(device), QV_OK);
        for (SoundBufferPlayer* player : players_) EXPECT_EQ(QV_deleteSoundBufferPlayer(player), QV_OK);
        for (SoundBuffer* buffer : buffers_) EXPECT_EQ(QV_deleteSoundBuffer(buffer), QV_OK);
    }

    SoundBuffer* keep(SoundBuffer* buffer) { return buffers_.emplace_back(buffer); }

    SoundBufferPlayer* player_of(const Samples& samples, uint32_t format = kMono16, int rate = kRate) {
        return players_.emplace_back(make_player(device, keep(make_sound(format, rate, samples))));
    }

    SoundBufferPlayer* started(SoundBufferPlayer* player, int passes = 1) {
        EXPECT_EQ(QV_startPlaying(player, passes), QV_OK);
        return player;
    }

    void discard(SoundBufferPlayer* player) {
        std::erase(players_, player);
        EXPECT_EQ(QV_deleteSoundBufferPlayer(player), QV_OK);
    }

    void discard(SoundBuffer* buffer) {
        std::erase(buffers_, buffer);
        EXPECT_EQ(QV_deleteSoundBuffer(buffer), QV_OK);
    }

    // The first samples of the next output buffer.
    Samples heard(size_t count) { return samples_in(output.refill().data, device->outputBuffers[0]->format, count); }

    CapturedOutput output;
    SoundDevice* const device = make_device();

private:
    std::vector<SoundBuffer*> buffers_;
    std::vector<SoundBufferPlayer*> players_;
};
