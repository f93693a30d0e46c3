#include <random>

#include "tests/media/sonter/sound_test.h"

using testing::ElementsAre;

namespace {

class Mixing : public SoundTest {
protected:
    Mixing() { EXPECT_EQ(set_mode(device, kMono16, kRate), QV_OK); }

    // Heard as 1, 2, 3 and so on.
    static Samples ramp(int frames) {
        Samples samples(frames);
        for (int i = 0; i < frames; ++i) samples[i] = 4 * (i + 1);
        return samples;
    }

    static uint32_t position_of(SoundBufferPlayer* player) {
        uint32_t position = UINT32_MAX;
        EXPECT_EQ(QV_getCurrentPosition(player, &position), QV_OK);
        return position;
    }
};

}  // namespace

TEST_F(Mixing, PlaysEveryFormatOnEveryOutputAtAQuarter) {
    const struct {
        uint16_t from;
        Samples source;
        uint16_t to;
        Samples expected;  // ends in the silence that follows
    } cases[] = {
        {kMono16, {0x4000, -0x8000, -1}, kMono16, {0x1000, -0x2000, -1, 0}},
        {kMono8, {0xFF, 0x80, 0x00}, kMono8, {0x9F, 0x80, 0x60, 0x80}},
        {kMono8 | QV_SOUND_SIGNED, {0x40}, kStereo16, {0x1000, 0x1000, 0, 0}},
        {kStereo8, {0xC0, 0x40}, kStereo8, {0x90, 0x70, 0x80, 0x80}},
        {kStereo16, {400, -1200}, kMono16, {-100, 0}},
        {QV_SOUND_16BIT | QV_SOUND_STEREO, {0xFFFF, 0}, kStereo16, {0x1FFF, -0x2000, 0, 0}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(set_mode(device, c.to, kRate), QV_OK);
        SoundBufferPlayer* player = started(player_of(c.source, c.from));
        EXPECT_EQ(heard(c.expected.size()), c.expected);
        EXPECT_FALSE(QV_isPlaying(player));
    }
}

TEST_F(Mixing, AppliesVolumeAndPanWithinTheirLimits) {
    ASSERT_EQ(set_mode(device, kStereo16, kRate), QV_OK);
    SoundBufferPlayer* player = started(player_of(Samples(kFrames, 0x4000)), 100);
    const struct {
        int volume, pan, left, right;
    } cases[] = {
        {1000, 250, 0xC00, 0x1000},   {500, -200, 0x800, 0x4CC}, {3000, 0, 0x1000, 0x1000},
        {1500, 1000, 0x800, 0x1000},  {300, 900, 0, 0x4CC},      {-5, 0, 0, 0},
        {INT32_MIN, INT32_MAX, 0, 0}, {-1, INT32_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        QV_setVolume(player, c.volume);
        QV_setPan(player, c.pan);
        EXPECT_THAT(heard(2), ElementsAre(c.left, c.right)) << c.volume << ' ' << c.pan;
        int32_t volume = 0, pan = 0;
        QV_getVolume(player, &volume);
        QV_getPan(player, &pan);
        EXPECT_EQ(std::pair(volume, pan), std::pair(c.volume, c.pan));
    }
}

TEST_F(Mixing, ResamplesByRateAndOffset) {
    const struct {
        int rate, offset;
        Samples expected;
    } cases[] = {
        {11025, 0, {1, 1, 2, 2, 3, 3}}, {44100, 0, {1, 3, 5, 0, 0, 0}},   {11025, 11025, {1, 2, 3, 4, 5, 0}},
        {33075, 0, {1, 2, 4, 5, 0, 0}}, {100, -5000, {1, 1, 1, 1, 1, 1}}, {INT32_MAX, INT32_MAX, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SoundBufferPlayer* player = started(player_of(ramp(5), kMono16, c.rate));
        QV_setFrequency(player, c.offset);
        EXPECT_EQ(heard(6), c.expected) << c.rate << ' ' << c.offset;
        QV_stopPlaying(player);
    }
}

TEST_F(Mixing, RepeatsWithoutAGapButOnlyFourRunsAreHeard) {
    SoundBufferPlayer* player = player_of(ramp(2));
    for (const auto& [passes, expected] :
         {std::pair{0, Samples{1, 2, 0}}, {3, {1, 2, 1, 2, 1, 2, 0}}, {6, {1, 2, 1, 2, 1, 2, 1, 2, 0, 0}}}) {
        started(player, passes);
        EXPECT_EQ(heard(expected.size()), expected);
        EXPECT_FALSE(QV_isPlaying(player));
    }
}

TEST_F(Mixing, LetsAFifthVoiceKeepTimeUnheard) {
    QV_setVolume(started(player_of(Samples(kFrames, 4))), 0);
    for (int i = 0; i < 4; ++i) started(player_of(Samples(kFrames, 0x7FFF)));
    SoundBufferPlayer* fifth = started(player_of(ramp(3 * kFrames)));
    EXPECT_THAT(heard(1), ElementsAre(0x7FFF));
    EXPECT_THAT(heard(1), ElementsAre(kFrames + 1));
    EXPECT_EQ(position_of(fifth), 2u * kFrames);
}

TEST_F(Mixing, KeepsItsPlaceWhenStartedAgainOrGivenAnotherMode) {
    SoundBufferPlayer* player = started(player_of(ramp(3 * kFrames)));
    EXPECT_EQ(QV_setCurrentPosition(player, 3 * kFrames), QV_IllegalParameter);
    EXPECT_EQ(QV_setCurrentPosition(player, 100), QV_OK);
    EXPECT_THAT(heard(1), ElementsAre(101));
    started(player, 9);
    ASSERT_EQ(set_mode(device, kStereo16, kRate), QV_OK);
    EXPECT_THAT(heard(2), ElementsAre(kFrames + 101, kFrames + 101));
    EXPECT_EQ(player->repeatCount, 1);
    QV_stopPlaying(player);
    EXPECT_EQ(position_of(player), 0u);
}

TEST_F(Mixing, HandsOverToTheNextPlayerInTheVeryNextFrame) {
    SoundBufferPlayer* first = player_of(ramp(2));
    SoundBufferPlayer* second = player_of({0x84, 0x88}, kMono8, kRate / 2);
    SoundBufferPlayer* third = player_of(Samples(kFrames, -40));
    QV_setVolume(second, 500);
    EXPECT_EQ(QV_setNextSoundBufferPlayer(first, second), QV_OK);
    EXPECT_EQ(QV_setNextSoundBufferPlayer(second, third), QV_OK);
    EXPECT_TRUE(QV_isPlaying(second));
    started(first, 2);
    EXPECT_THAT(heard(9), ElementsAre(1, 2, 1, 2, 128, 128, 256, 256, -10));
    EXPECT_FALSE(QV_isPlaying(first) || QV_isPlaying(second));
    EXPECT_EQ(position_of(third), kFrames - 8u);
    EXPECT_EQ(QV_setNextSoundBufferPlayer(first, third), QV_PlayerIsAlreadyPlaying);
}

TEST_F(Mixing, PlaysAChainThatWasMadeBeforeTheMode) {
    QV_restoreSoundMode(device);
    SoundBufferPlayer* first = player_of({40});
    QV_setNextSoundBufferPlayer(first, player_of(ramp(2)));
    ASSERT_EQ(set_mode(device, kMono16, kRate), QV_OK);
    started(first);
    EXPECT_THAT(heard(4), ElementsAre(10, 1, 2, 0));
}

TEST_F(Mixing, PassesOverANextPlayerThatIsGone) {
    using Player = SoundBufferPlayer*;
    const std::function<void(Player, Player)> removals[] = {
        [](Player, Player next) { QV_stopPlaying(next); },
        [](Player first, Player) { QV_setNextSoundBufferPlayer(first, nullptr); },
        [&](Player first, Player) { QV_setNextSoundBufferPlayer(first, player_of({0})); },
        [&](Player, Player next) { discard(next->buffer); },
    };
    Player first = player_of({40});
    for (const auto& remove : removals) {
        Player next = player_of({80});
        QV_setNextSoundBufferPlayer(first, next);
        remove(started(first), next);
        EXPECT_FALSE(QV_isPlaying(next));
        EXPECT_THAT(heard(2), ElementsAre(10, 0));
    }
    Player next = player_of({80});
    QV_setNextSoundBufferPlayer(first, next);
    discard(next);
    EXPECT_EQ(QV_getNextSoundBufferPlayer(first, &next), QV_OK);
    EXPECT_EQ(next, nullptr);
}

TEST_F(Mixing, StopsThePlayersOfADeletedBuffer) {
    SoundBufferPlayer* player = started(player_of({40}));
    started(player_of({8}));
    discard(player->buffer);
    EXPECT_THAT(heard(1), ElementsAre(2));
    EXPECT_EQ(QV_startPlaying(player, 1), QV_SoundBufferDestroyed);
}

TEST_F(Mixing, ReportsEachPassAndWhetherMoreAreToCome) {
    static std::vector<bool> reports;
    reports.clear();
    SoundBufferPlayer* player = player_of(Samples(kFrames));
    player->passEndFunction = [](SoundBufferPlayer*, bool more) { reports.push_back(more); };
    started(player, 3);
    for (int i = 0; i < 5; ++i) output.refill();
    EXPECT_THAT(reports, ElementsAre(true, true, false));
}

TEST_F(Mixing, LetsAReportUseTheLibrary) {
    static SoundBufferPlayer *doomed, *follower;
    follower = player_of({40});
    SoundBuffer* sound = keep(make_sound(kMono16, kRate, {0}));
    SoundBufferPlayer* first = make_player(device, sound);
    doomed = make_player(device, sound);
    first->passEndFunction = [](SoundBufferPlayer* self, bool) {
        EXPECT_EQ(QV_restoreSoundMode(self->device), QV_IllegalState);
        EXPECT_EQ(QV_deleteSoundDevice(self->device), QV_IllegalState);
        QV_deleteSoundBufferPlayer(doomed);
        QV_deleteSoundBufferPlayer(self);
        QV_startPlaying(follower, 1);
    };
    doomed->passEndFunction = [](SoundBufferPlayer*, bool) { ADD_FAILURE() << "a deleted player was reported"; };
    started(first, 2);
    started(doomed);
    output.refill();
    EXPECT_THAT(heard(2), ElementsAre(10, 0));
}

// The mixer works out the length of a run beforehand. This reference steps frame by frame.
TEST_F(Mixing, AgreesWithAPlainReferenceAcrossBuffers) {
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        Samples source(1 + random() % 6000);
        for (int& sample : source) sample = static_cast<int16_t>(random());
        const int rate = round % 4 == 0 ? kRate : 2000 + random() % 60000, volume = 1 + random() % 1000;
        int passes = 1 + random() % 4;
        SoundBufferPlayer* player = player_of(source, kMono16, rate);
        QV_setVolume(player, volume);
        started(player, passes);

        const int step = int64_t{rate} * 0x10000 / kRate, gain = volume * 0x10000 / 1000;
        size_t position = 0;
        for (int stored_fraction = 0; passes > 0;) {
            Samples expected(kFrames);
            int fraction = stored_fraction;
            for (int i = 0; i < kFrames && passes > 0; ++i) {
                expected[i] = source[position] * gain >> 16 >> 2;
                position += (fraction + step) >> 16;
                fraction = (fraction + step) & 0xFFFF;
                if (position < source.size()) continue;
                --passes;
                position = 0;
                fraction = stored_fraction;
            }
            stored_fraction = fraction;
            ASSERT_EQ(heard(kFrames), expected) << "round " << round;
        }
        EXPECT_FALSE(QV_isPlaying(player));
    }
}
