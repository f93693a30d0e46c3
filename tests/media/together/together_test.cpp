// All the libraries in one program, on their real back ends.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/media/support/bitmaps.h"
// After Rastel's headers, which then declare the lock functions.
#include "tests/media/support/images.h"
#include "tests/media/support/sound.h"

TEST(Together, EachLibraryLocksWithItsOwnFunctions) {
    SoundBufferMethodTable by_name;
    ASSERT_TRUE(QV_getSoundBufferInterface(&by_name, "libSonter.so", "QV", true));
    EXPECT_EQ(by_name.lock, buffer_methods()->lock);
    EXPECT_NE(reinterpret_cast<void*>(by_name.lock), reinterpret_cast<void*>(builtin_methods()->lock));

    const TestBitmap bitmap = make_bitmap(2, 1, QV_FORMAT_565, {5, 6});
    SoundBuffer* sound = make_sound(kMono16, 8000, {1, 2});
    EXPECT_EQ(bitmap->methods->lock(bitmap.get()), QV_OK);
    EXPECT_EQ(sound->methods->lock(sound), QV_OK);
    EXPECT_EQ(std::pair(bitmap->lockCount, sound->lockCount), std::pair(1u, 1u));
    EXPECT_EQ(bitmap->methods->unlock(bitmap.get()), QV_OK);
    EXPECT_EQ(QV_deleteSoundBuffer(sound), QV_OK);
}

TEST(Together, SoundTablesTakeADriversEntriesAndFallBackIfAllowed) {
    SoundDeviceMethodTable table;
    ASSERT_TRUE(QV_getSoundDeviceInterface(&table, TEST_DRIVER, "QV", false));
    EXPECT_EQ(table.getDriverTechnology(), 7);
    EXPECT_EQ(table.setSoundMode, QV_setSoundMode);
    ASSERT_TRUE(QV_getSoundDeviceInterface(&table, TEST_DRIVER, "QV", true));
    EXPECT_EQ(table.setSoundMode, nullptr);
    ASSERT_TRUE(QV_getSoundDeviceInterface(&table, nullptr, nullptr, true));
    EXPECT_EQ(table.getDriverTechnology(), 0);
    EXPECT_FALSE(QV_getSoundDeviceInterface(&table, "no-such-driver", "QV", false));
    EXPECT_EQ(table.version, QV_VERSION);
    EXPECT_EQ(table.getDriverTechnology, nullptr);
}

TEST(Together, RastelTakesOverThePixelsThatBildamRead) {
    const BildamMethodTable bmp = image_format("BMP");
    const TestBitmap drawn = make_bitmap(2, 2, QV_FORMAT_565, {1, 2, 3, 4});
    ImageHeader header{};
    header.width = header.height = 2;
    header.bytesPerRow = drawn->pitch;
    header.pixelFormat = QV_IMAGE_565;
    const MemoryFile file;
    ASSERT_EQ(bmp.writeImage(file, &header, drawn->pixels, nullptr), QV_OK);

    Bitmap description = *drawn;
    ASSERT_EQ(bmp.readImageData(file, &header, &description.pixels, nullptr, 0), QV_OK);
    Bitmap* loaded = nullptr;
    ASSERT_EQ(QV_createFromData(&loaded, &description, false, builtin_methods()), QV_OK);
    EXPECT_THAT(pixels_of(TestBitmap(loaded).get()), testing::ElementsAre(1, 2, 3, 4));
}

// SDL's "disk" driver records what a sound card would get.
TEST(Together, TheBuiltInOutputPlaysEverySampleInOrder) {
    const std::string recording = testing::TempDir() + "sonter-" + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    SoundDevice* device = make_device();
    OutputMode* modes = nullptr;
    int32_t count = 0;
    EXPECT_EQ(QV_getOutputModeList(device, &modes, &count), QV_OK);
    EXPECT_EQ(count, 4);
    memba_free(modes);

    Samples source, expected;
    for (int i = 1; i <= 5000; ++i) {
        source.push_back(4 * i);
        expected.push_back(i);
    }
    ASSERT_EQ(set_mode(device, kMono16, 22050), QV_OK);
    SoundBuffer* sound = make_sound(kMono16, 22050, source);
    SoundBuffer* tail = make_sound(kMono16, 22050, Samples(4 * 2048));  // lasts until the sound has left the queue
    SoundBufferPlayer* players[] = {make_player(device, sound), make_player(device, tail)};
    QV_setNextSoundBufferPlayer(players[0], players[1]);
    ASSERT_EQ(QV_startPlaying(players[0], 1), QV_OK);
    while (QV_isPlaying(players[1])) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QV_deleteSoundDevice(device);
    for (SoundBufferPlayer* player : players) QV_deleteSoundBufferPlayer(player);
    for (SoundBuffer* buffer : {sound, tail}) QV_deleteSoundBuffer(buffer);

    Samples recorded;
    std::ifstream file(recording, std::ios::binary);
    for (int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        if (sample != 0) recorded.push_back(sample);
    }
    std::filesystem::remove(recording);
    EXPECT_EQ(recorded, expected);
}

TEST(TogetherDeathTest, AProgramMayEndWhileItPlays) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play_and_exit = [] {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        SoundDevice* device = make_device();
        static SoundBufferPlayer* volatile player = make_player(device, make_sound(kMono8, 8000, Samples(10)));
        std::exit(set_mode(device, kMono8, 8000) != QV_OK || QV_startPlaying(player, INT32_MAX) != QV_OK);
    };
    EXPECT_EXIT(play_and_exit(), testing::ExitedWithCode(0), "");
}
