#include "tests/media/sonter/sound_test.h"

using testing::Each;
using testing::ElementsAre;
using Devices = SoundTest;

TEST_F(Devices, StartWithThreeBuffersOfSilence) {
    const struct {
        uint16_t format;
        int rate;
        uint32_t bytes;
        int silence;
        int channels;
        int bits;
    } cases[] = {{0, 22050, 2048, 0x80, 1, 8}, {2, 22051, 8192, 0x80, 2, 8}, {3, 44100, 16384, 0, 2, 16}};
    for (const auto& c : cases) {
        ASSERT_EQ(set_mode(device, c.format, c.rate), QV_OK);
        ASSERT_EQ(output.queued.size(), 3u);
        for (const QV_WaveHeader* header : output.queued) {
            ASSERT_EQ(header->length, c.bytes);
            EXPECT_EQ(samples_in(header->data, kMono8, c.bytes), Samples(c.bytes, c.silence));
        }
        const int frame = c.channels * c.bits / 8;
        EXPECT_THAT(output.format, testing::FieldsAre(1, c.channels, c.rate, frame * c.rate, frame, c.bits));
    }
    uint32_t word = 5;
    EXPECT_TRUE(QV_isDevicePlaying(device, &word));
    EXPECT_EQ(word, 0u);
    EXPECT_EQ(QV_setSoundMode(device, false, nullptr), QV_OK);
    EXPECT_FALSE(QV_isDevicePlaying(device, &word) || output.is_open);
}

TEST_F(Devices, FallBackToTheFirstNumberedOutputThatOpens) {
    output.device_count = 3;
    output.works = [](int number, auto&) { return number >= 1; };
    EXPECT_EQ(set_mode(device, kMono8, kRate), QV_OK);
    EXPECT_THAT(output.devices_tried, ElementsAre(QV_DEFAULT_WAVE_DEVICE, 0, 1));
}

TEST_F(Devices, WithoutOutputLetPlayersStartUnheard) {
    SoundBufferPlayer* player = player_of({1});
    EXPECT_EQ(QV_startPlaying(player, 1), QV_SoundModeNotSet);
    output.works = [](int, auto&) { return false; };
    EXPECT_EQ(set_mode(device, kMono8, kRate), QV_SoundDeviceInitialisationFailed);
    EXPECT_EQ(device->modeState, QV_SOUND_NO_OUTPUT);
    EXPECT_THAT(device->outputBuffers, Each(nullptr));
    EXPECT_FALSE(QV_isPlaying(started(player)));
    EXPECT_EQ(QV_restoreSoundMode(device), QV_OK);
    EXPECT_EQ(device->modeState, QV_SOUND_NO_MODE);
}

TEST_F(Devices, KeepNothingOfAModeThatFailed) {
    EXPECT_EQ(QV_setSoundMode(device, true, nullptr), QV_IllegalParameter);
    EXPECT_EQ(set_mode(device, kMono8, 0), QV_IllegalParameter);
    EXPECT_EQ(set_mode(device, 0x10, kRate), QV_PackerTypeNotSupported);
    EXPECT_EQ(set_mode(device, 4, kRate), QV_SoundFormatNotSupported);
    expect_clean_failures([&] {
        EXPECT_THAT(device->outputBuffers, Each(nullptr));
        EXPECT_EQ(device->modeState, QV_SOUND_NO_MODE);
        return set_mode(device, kMono8, kRate);
    });
}

TEST_F(Devices, HaveOutputOneAtATime) {
    SoundDevice* second = make_device();
    ASSERT_EQ(set_mode(device, kMono16, kRate), QV_OK);
    EXPECT_EQ(set_mode(second, kMono8, 44100), QV_SoundDeviceInitialisationFailed);
    EXPECT_EQ(second->modeState, QV_SOUND_NO_OUTPUT);
    SoundBufferPlayer* player = started(player_of({400}));
    EXPECT_THAT(heard(2), ElementsAre(100, 0));

    QV_restoreSoundMode(device);
    ASSERT_EQ(set_mode(second, kMono8, 44100), QV_OK);
    player->device = second;
    started(player);
    EXPECT_EQ(QV_deleteSoundDevice(second), QV_OK);
    EXPECT_FALSE(output.is_open || QV_isPlaying(player));
    EXPECT_EQ(QV_setFrequency(player, 10), QV_OK);
    EXPECT_EQ(QV_startPlaying(player, 1), QV_SoundModeNotSet);
}

TEST_F(Devices, IgnoreABufferThatIsNotTheirs) {
    ASSERT_EQ(set_mode(device, kMono16, kRate), QV_OK);
    started(player_of({400}));
    QV_WaveHeader stray{};
    output.hand_back(&stray);
    EXPECT_THAT(heard(1), ElementsAre(100));
}

TEST_F(Devices, ListTheModesOfTheirOutput) {
    output.works = [](int number, const QV_WaveFormat& format) {
        if (number != 2) return false;
        if (format.bitsPerSample == 8) return format.channels == 1 && format.samplesPerSecond <= 22050;
        return format.channels == 2 || format.samplesPerSecond != 22050;
    };
    OutputMode unused;
    OutputMode* list = &unused;
    int32_t count = -1;
    EXPECT_EQ(QV_getOutputModeList(device, &list, &count), QV_OK);
    EXPECT_EQ(std::pair(list, count), (std::pair<OutputMode*, int>(nullptr, 0)));

    device->deviceSelector = 2;
    expect_clean_failures([&] { return QV_getOutputModeList(device, &list, &count); });
    using testing::FieldsAre;
    EXPECT_THAT(std::vector(list, list + count),
                ElementsAre(FieldsAre(0, 8000, 22050), FieldsAre(1, 8000, 11025), FieldsAre(3, 8000, 44100)));
    memba_free(list);
}
