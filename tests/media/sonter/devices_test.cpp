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

TEST_F(Devices, RefuseBadRecordsAndTablesOfAnotherVersion) {
    SoundDevice* made = nullptr;
    const SoundDeviceMethodTable unversioned{};
    EXPECT_EQ(QV_createSoundDevice(nullptr, 0, 0, device_methods()), QV_IllegalParameter);
    EXPECT_EQ(QV_createSoundDevice(&made, 0, 0, nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_createSoundDevice(&made, 0, 0, &unversioned), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(made, nullptr);

    SoundDevice broken{};
    broken.methods = device_methods();
    for (const auto operation :
         {QV_deleteSoundDevice, QV_startDevicePlaying, QV_stopDevicePlaying, QV_restoreSoundMode})
        EXPECT_EQ(operation(&broken), QV_SoundBufferDestroyed);
    EXPECT_EQ(set_mode(&broken, kMono8, kRate), QV_SoundBufferDestroyed);
    uint32_t word = 5;
    EXPECT_FALSE(QV_isDevicePlaying(&broken, &word));
    EXPECT_FALSE(QV_isDevicePlaying(nullptr, &word));
    EXPECT_EQ(word, 5u);
}

TEST_F(Devices, StartAndStopWithoutEffectAndPlayWhileAModeIsSet) {
    uint32_t word = 5;
    EXPECT_FALSE(QV_isDevicePlaying(device, &word));
    for (const uint8_t state : {QV_SOUND_NO_MODE, QV_SOUND_RUNNING, QV_SOUND_NO_OUTPUT}) {
        output.works = [=](int, auto&) { return state == QV_SOUND_RUNNING; };
        if (state != QV_SOUND_NO_MODE) set_mode(device, kMono8, kRate);
        ASSERT_EQ(device->modeState, state);
        EXPECT_EQ(QV_startDevicePlaying(device), QV_OK);
        EXPECT_EQ(QV_stopDevicePlaying(device), QV_OK);
        EXPECT_EQ(device->modeState, state);
        EXPECT_EQ(QV_isDevicePlaying(device, &word), state != QV_SOUND_NO_MODE);
        EXPECT_EQ(word, 0u);
        word = 5;
        // Without a word to clear, the answer is still given.
        EXPECT_EQ(QV_isDevicePlaying(device, nullptr), state != QV_SOUND_NO_MODE);
        EXPECT_EQ(output.is_open, state == QV_SOUND_RUNNING);
    }
}

// Deleting restores the mode through the device's own table, and answers what that restore answered.
TEST_F(Devices, RestoreThroughTheirTableWhenDeleted) {
    static int restores;
    restores = 0;
    SoundDeviceMethodTable driver = *device_methods();
    driver.restoreSoundMode = [](SoundDevice*) -> int { return ++restores, QV_InternalError; };
    SoundDevice* own = nullptr;
    ASSERT_EQ(QV_createSoundDevice(&own, 0, 0, &driver), QV_OK);
    EXPECT_EQ(QV_deleteSoundDevice(own), QV_OK);
    EXPECT_EQ(restores, 0);

    ASSERT_EQ(QV_createSoundDevice(&own, 0, 0, &driver), QV_OK);
    ASSERT_EQ(set_mode(own, kMono16, kRate), QV_OK);
    EXPECT_EQ(set_mode(own, kMono16, kRate), QV_InternalError);
    EXPECT_EQ(QV_deleteSoundDevice(own), QV_InternalError);
    EXPECT_EQ(restores, 2);
    EXPECT_FALSE(output.is_open);
}

TEST_F(Devices, RefuseBadPlayers) {
    SoundBuffer* sound = keep(make_sound(kMono16, kRate, {1}));
    SoundBufferPlayer* made = nullptr;
    const SoundBufferPlayerMethodTable unversioned{};
    EXPECT_EQ(QV_createSoundBufferPlayer(nullptr, device, sound, 0, 0, player_methods()), QV_IllegalParameter);
    EXPECT_EQ(QV_createSoundBufferPlayer(&made, device, nullptr, 0, 0, player_methods()), QV_IllegalParameter);
    EXPECT_EQ(QV_createSoundBufferPlayer(&made, device, sound, 0, 0, nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_createSoundBufferPlayer(&made, nullptr, sound, 0, 0, player_methods()), QV_IllegalParameter);
    EXPECT_EQ(QV_createSoundBufferPlayer(&made, device, sound, 0, 0, &unversioned), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(made, nullptr);

    SoundBufferPlayer broken{};
    broken.device = device;
    broken.buffer = sound;
    SoundBufferPlayer* good = player_of({1});
    int32_t value = 0;
    const int statuses[] = {
        QV_deleteSoundBufferPlayer(&broken),
        QV_startPlaying(&broken, 1),
        QV_stopPlaying(&broken),
        QV_setCurrentPosition(&broken, 0),
        QV_setVolume(&broken, 1),
        QV_setPan(&broken, 1),
        QV_getVolume(&broken, &value),
        QV_setFrequency(&broken, 1),
        QV_setNextSoundBufferPlayer(&broken, nullptr),
        QV_setNextSoundBufferPlayer(good, &broken),
    };
    for (const int status : statuses) EXPECT_EQ(status, QV_SoundBufferDestroyed);
    EXPECT_FALSE(QV_isPlaying(&broken));
    EXPECT_EQ(QV_setNextSoundBufferPlayer(nullptr, good), QV_IllegalParameter);
    EXPECT_EQ(QV_getNextSoundBufferPlayer(good, nullptr), QV_IllegalParameter);
    // The next player's out pointer is tested with the player; the other getters' after the voice.
    EXPECT_EQ(QV_getNextSoundBufferPlayer(&broken, nullptr), QV_IllegalParameter);
    uint32_t* const no_position = nullptr;
    for (SoundBufferPlayer* player : {&broken, good}) {
        const int status = player == good ? QV_IllegalParameter : QV_SoundBufferDestroyed;
        EXPECT_EQ(QV_getVolume(player, nullptr), status);
        EXPECT_EQ(QV_getPan(player, nullptr), status);
        EXPECT_EQ(QV_getFrequency(player, nullptr), status);
        EXPECT_EQ(QV_getCurrentPosition(player, no_position), status);
    }
    EXPECT_EQ(QV_startPlaying(nullptr, 1), QV_IllegalParameter);
}
