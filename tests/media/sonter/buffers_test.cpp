#include "tests/media/sonter/sound_test.h"

using Buffers = SoundTest;

TEST_F(Buffers, KnowTheBytesOfAFrame) {
    for (const auto& [format, bytes] : {std::pair{0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 3}, {5, 6}, {6, 1}, {0x10403, 4}})
        EXPECT_EQ(QV_getBytesPerSample(format), bytes) << format;
}

TEST_F(Buffers, RefuseImpossibleShapesHoweverTheyAreMade) {
    const struct {
        int frames;
        uint16_t format;
        int rate;
        int status;
    } cases[] = {
        {0, kMono8, 8000, QV_IllegalParameter},   {-1, kMono8, 8000, QV_IllegalParameter},
        {4, kMono8, 0, QV_IllegalParameter},      {4, 0x14, 8000, QV_PackerTypeNotSupported},
        {4, 4, 8000, QV_SoundFormatNotSupported}, {0x40000001, kStereo16, 8000, QV_OutOfMemory},
    };
    for (const auto& c : cases) {
        SoundBuffer* made = nullptr;
        EXPECT_EQ(QV_createSoundBuffer(&made, c.frames, c.format, c.rate, 0, 0, buffer_methods()), c.status);
        uint8_t data[4];
        const SoundBuffer description{nullptr, 0, 0, c.format, 0, data, c.frames, c.rate, 0, 0};
        EXPECT_EQ(QV_createSoundBufferFromData(&made, &description, true, buffer_methods()), c.status);
        EXPECT_EQ(made, nullptr);
    }
    SoundBuffer* made = nullptr;
    const SoundBufferMethodTable unversioned{};
    EXPECT_EQ(QV_createSoundBuffer(&made, 1, kMono8, 8000, 0, 0, &unversioned), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(QV_createSoundBuffer(nullptr, 1, kMono8, 8000, 0, 0, buffer_methods()), QV_IllegalParameter);
}

TEST_F(Buffers, FreeTheCallersSamplesOnlyIfTheyAreNotBorrowed) {
    const SoundBuffer description{nullptr, 0, 9, kStereo8, 0, memba_alloc(6), 3, 8000, 11, 12};
    for (const bool borrowed : {true, false}) {
        SoundBuffer* made = nullptr;
        ASSERT_EQ(QV_createSoundBufferFromData(&made, &description, borrowed, buffer_methods()), QV_OK);
        uint32_t size = 0;
        EXPECT_EQ(QV_getSoundBufferSize(made, &size), QV_OK);
        EXPECT_EQ(QV_getSoundBufferSize(made, nullptr), QV_IllegalParameter);  // nothing is written through it
        EXPECT_EQ(std::tuple(size, made->lockCount, made->version, made->callerWord2),
                  std::tuple(6u, 0u, QV_VERSION, 12u));
        const int before = heap.live_blocks;
        EXPECT_EQ(QV_deleteSoundBuffer(made), QV_OK);
        EXPECT_EQ(before - heap.live_blocks, borrowed ? 1 : 2);
    }
}

TEST_F(Buffers, CountLocksWithoutWrapping) {
    SoundBuffer buffer{};
    EXPECT_EQ(QV_lock(&buffer), QV_SoundBufferDestroyed);
    EXPECT_EQ(QV_unlock(&buffer), QV_OK);
    EXPECT_EQ(buffer.lockCount, 0u);
    buffer.data = &buffer;
    buffer.lockCount = UINT32_MAX - 1;
    for (int i = 0; i < 2; ++i) QV_lock(&buffer);
    EXPECT_EQ(buffer.lockCount, UINT32_MAX);
}

TEST_F(Buffers, ConvertFormatAndRate) {
    const struct {
        uint16_t from;
        Samples source;
        uint16_t to;
        int rate;
        Samples expected;
    } cases[] = {
        {kMono8, {0x80, 0xFF, 0x00}, kMono16, kRate, {0, 0x7F00, -32768}},
        {kMono16, {0x01FF, -1}, kMono8, kRate, {0x81, 0x7F}},
        {kStereo16, {-1, 0, 100, 301}, kMono16, kRate, {-1, 200}},
        {kStereo8, {0x00, 0xFF}, QV_SOUND_16BIT | QV_SOUND_STEREO, kRate, {0x0000, 0xFF00}},
        {QV_SOUND_16BIT, {0x8000, 0x1234}, kStereo8 | QV_SOUND_SIGNED, kRate, {0, 0, -110, -110}},
        {kMono16, {1, 2, 3, 4, 5}, kMono16, kRate / 2, {1, 3}},
        {kMono16, {1, 2}, kMono16, kRate * 2, {1, 1, 2, 2}},
        {kMono16, {1, 2}, kMono16, kRate * 3, {1, 1, 1, 1, 2, 2}},  // a third is rounded down
    };
    for (const auto& c : cases) {
        SoundBuffer* made = nullptr;
        SoundBuffer* source = keep(make_sound(c.from, kRate, c.source));
        ASSERT_EQ(QV_convertSoundBuffer(&made, source, c.to, c.rate, buffer_methods()), QV_OK);
        EXPECT_EQ(samples_in(keep(made)->data, c.to, made->frameCount * channels_of(c.to)), c.expected);
        EXPECT_EQ(made->lockCount + source->lockCount, 0u);
    }
}

TEST_F(Buffers, RefuseConversionsThatCannotBeCounted) {
    SoundBuffer* made = nullptr;
    SoundBuffer* slow = keep(make_sound(kMono8, 1, Samples(5)));
    SoundBuffer* fast = keep(make_sound(kMono8, 65536, Samples(70000)));
    for (const auto& [source, rate] : {std::pair{slow, 0}, {slow, -1}, {slow, 1 << 30}, {fast, 1}})
        EXPECT_EQ(QV_convertSoundBuffer(&made, source, kMono8, rate, buffer_methods()), QV_IllegalParameter) << rate;
}

TEST_F(Buffers, CloneThroughTheTablesAndLeaveNothingWhenThatFails) {
    SoundBuffer* source = keep(make_sound(kStereo16, kRate, {1, -2, 3, -4}));
    source->callerWord1 = 77;
    SoundBuffer* made = nullptr;
    expect_clean_failures([&] { return QV_cloneSoundBuffer(&made, source, buffer_methods()); });
    EXPECT_EQ(samples_in(keep(made)->data, kStereo16, 4), (Samples{1, -2, 3, -4}));
    EXPECT_EQ(made->callerWord1, 77u);

    SoundBufferMethodTable driver = *buffer_methods();
    driver.lock = [](SoundBuffer*) -> int { return QV_LockFailed; };
    EXPECT_EQ(QV_cloneSoundBuffer(&made, source, &driver), QV_LockFailed);
    driver.createSoundBuffer = nullptr;
    EXPECT_EQ(QV_cloneSoundBuffer(&made, source, &driver), QV_FunctionNotSupported);
    EXPECT_EQ(source->lockCount, 0u);
}
