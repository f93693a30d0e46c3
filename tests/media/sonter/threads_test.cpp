// Meant above all for test-media-sonter-races, the build of this folder with the thread sanitizer.

#include <random>
#include <thread>

#include "tests/media/sonter/sound_test.h"

using Threads = SoundTest;

namespace {

void restart_and_adjust(SoundBufferPlayer* player, bool more_to_come) {
    if (!more_to_come) QV_startPlaying(player, 2);
    QV_setPan(player, 100);
}

void meddle(SoundDevice* device, unsigned seed) {
    std::mt19937 random(seed);
    for (int round = 0; round < 1500; ++round) {
        SoundBuffer* sound = make_sound(kMono16, 11025, Samples(200 + random() % 2000, 1000));
        SoundBufferPlayer* first = make_player(device, sound);
        SoundBufferPlayer* second = make_player(device, sound);
        first->passEndFunction = restart_and_adjust;
        QV_setNextSoundBufferPlayer(first, second);
        QV_startPlaying(first, random() % 3);
        for (int change = 0; change < 8; ++change) {
            SoundBufferPlayer* player = random() % 2 ? first : second;
            uint32_t position;
            QV_setVolume(player, random() % 1000);
            QV_setFrequency(player, random() % 30000);
            QV_setCurrentPosition(player, random() % 200);
            QV_getCurrentPosition(player, &position);
            if (random() % 8 == 0) QV_isPlaying(player) ? QV_stopPlaying(player) : QV_startPlaying(player, 1);
        }
        const bool sound_goes_first = random() % 2;
        if (sound_goes_first) QV_deleteSoundBuffer(sound);
        if (random() % 2) std::swap(first, second);
        QV_deleteSoundBufferPlayer(first);
        QV_deleteSoundBufferPlayer(second);
        if (!sound_goes_first) QV_deleteSoundBuffer(sound);
    }
}

}  // namespace

TEST_F(Threads, StartStopAndDeleteVoicesWhileTheyAreMixed) {
    ASSERT_EQ(set_mode(device, kMono16, kRate), QV_OK);
    {
        const std::jthread listener([&](std::stop_token stop) {
            while (!stop.stop_requested()) output.refill();
        });
        const std::jthread meddlers[] = {std::jthread(meddle, device, 1), std::jthread(meddle, device, 2)};
    }
    EXPECT_EQ(heard(kFrames), Samples(kFrames));
}

TEST_F(Threads, DeletingAPlayerWaitsForItsReport) {
    static std::atomic<bool> entered, left;
    entered = left = false;
    ASSERT_EQ(set_mode(device, kMono16, kRate), QV_OK);
    SoundBufferPlayer* player = player_of({40});
    player->passEndFunction = [](SoundBufferPlayer* self, bool) {
        entered = true;
        entered.notify_one();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QV_startPlaying(self, 1);
        left = true;
    };
    started(player);
    output.refill();
    entered.wait(false);
    discard(player);
    EXPECT_TRUE(left);
    EXPECT_EQ(heard(1), Samples{0});
}

TEST_F(Threads, ChangeModesWhileBuffersComeBack) {
    SoundBufferPlayer* player = player_of(Samples(500, 40));
    player->passEndFunction = restart_and_adjust;
    for (int round = 0; round < 100; ++round) {
        ASSERT_EQ(set_mode(device, round % 4, 11025 << round % 3), QV_OK);
        started(player);
        for (QV_WaveHeader* header : std::deque(output.queued)) output.hand_back(header);
    }
}
