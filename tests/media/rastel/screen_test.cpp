#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "rastel.h"
#include "tests/media/support/bitmaps.h"

namespace {

constexpr QV_DisplayMode kDesktop{1280, 720, 75, 24, 0};
constexpr QV_DisplayMode kModes[] = {
    {64, 48, 60, 16, 0}, {64, 48, 85, 16, 0}, {64, 48, 60, 32, 0}, {80, 60, 60, 24, 1}, {80, 60, 50, 24, 0}};
constexpr VideoMode kSmall{64, 48, 0, QV_FORMAT_565};

// A stand-in display that records what is presented.
class ScreenTest : public testing::Test {
protected:
    static inline QV_DisplayMode current;
    static inline int forced_depth;
    static inline std::vector<const Bitmap*> presented;

    static constexpr QV_Display kDisplay{
        [](int number, QV_DisplayMode* mode) { return number < std::ssize(kModes) && (*mode = kModes[number], true); },
        [](QV_DisplayMode* mode) { return *mode = current, true; },
        [](const QV_DisplayMode* mode, QV_Window* window) {
            current = *mode;
            if (window && forced_depth) current.bitsPerPixel = forced_depth;
            return true;
        },
        [](QV_Window* window) { return window != nullptr; },
        [](QV_Window*, int* width, int* height) { return *width = 30, *height = 0, true; },
        [](QV_Window*, const Bitmap* bitmap) { presented.push_back(bitmap); },
    };

    void SetUp() override {
        current = kDesktop;
        forced_depth = 0;
        presented.clear();
        QV_setDisplay(&kDisplay);
        EXPECT_FALSE(QV_getScreenInterface(&table, nullptr, nullptr));
        for (Screen*& screen : screens) ASSERT_EQ(QV_createScreen(&screen, window, 0, &table), QV_OK);
    }

    void TearDown() override {
        for (Screen* screen : screens) EXPECT_EQ(QV_deleteScreen(screen), QV_OK);
        EXPECT_EQ(current.width, kDesktop.width);
        QV_setDisplay(nullptr);
    }

    ScreenMethodTable table;
    QV_Window* const window = reinterpret_cast<QV_Window*>(this);
    Screen* screens[2];
};

TEST_F(ScreenTest, ListsOrdinaryModesOf16And24Bits) {
    VideoMode* list = nullptr;
    int32_t count = 0;
    ASSERT_EQ(QV_getVideoModeList(screens[0], &list, &count), QV_OK);
    ASSERT_EQ(count, 3);
    EXPECT_THAT(list[0], testing::FieldsAre(64, 48, 60, QV_FORMAT_555));
    EXPECT_THAT(list[2], testing::FieldsAre(80, 60, 50, QV_FORMAT_24BIT));
    memba_free(list);
}

TEST_F(ScreenTest, ThreeBuffersTakeTurns) {
    Screen* screen = screens[0];
    EXPECT_EQ(QV_flip(screen, 0), QV_ModeNotSet);
    ASSERT_EQ(QV_setMode(screen, window, QV_MODE_WINDOWED | QV_MODE_THREE_BUFFERS, nullptr), QV_OK);
    EXPECT_EQ(screen->drawBuffer->width, 30);
    EXPECT_EQ(screen->drawBuffer->height, kDesktop.height);
    const std::vector<const Bitmap*> order{screen->drawBuffer, *screen->spareCell, screen->displayBuffer};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(QV_flip(screen, 0), QV_OK);
    EXPECT_EQ(presented, order);
}

TEST_F(ScreenTest, OneBufferIsShownAsItIsAndNoKindUndoesTheMode) {
    Screen* screen = screens[0];
    ASSERT_EQ(QV_setMode(screen, window, QV_MODE_WINDOWED, nullptr), QV_OK);
    EXPECT_EQ(screen->drawBuffer, screen->displayBuffer);
    EXPECT_EQ(screen->drawBuffer->format, QV_FORMAT_555 | QV_SCREEN_BITMAP);
    const Bitmap* only = screen->displayBuffer;
    EXPECT_EQ(QV_flip(screen, 0), QV_OK);
    EXPECT_EQ(QV_flip(screen, 0), QV_OK);
    EXPECT_EQ(presented, (std::vector{only, only}));

    EXPECT_EQ(QV_setMode(screen, window, QV_MODE_TWO_BUFFERS, nullptr), QV_OK);
    EXPECT_EQ(screen->modeFlags, 0);
    EXPECT_EQ(screen->restored, 1);
    EXPECT_EQ(screen->displayBuffer, nullptr);
    EXPECT_EQ(QV_flip(screen, 0), QV_ModeNotSet);
    EXPECT_EQ(QV_setMode(screens[1], window, QV_MODE_FULL_SCREEN, &kSmall), QV_OK) << "no window buffers are left";
}

TEST_F(ScreenTest, FullScreenIsForOneScreenAndPrefersASteadyRate) {
    ASSERT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, &kSmall), QV_OK);
    EXPECT_EQ(current.frequency, 85);
    EXPECT_EQ(QV_setMode(screens[1], window, QV_MODE_FULL_SCREEN, &kSmall), QV_FullScreenModeAlreadyStarted);

    ASSERT_EQ(QV_setMode(screens[1], window, QV_MODE_WINDOWED, nullptr), QV_OK);
    ASSERT_EQ(QV_restoreMode(screens[0]), QV_OK);
    EXPECT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, &kSmall), QV_FullScreenModeAlreadyStarted);

    constexpr uint32_t kFullScreenBuffersOnly = 3;
    ASSERT_EQ(QV_setMode(screens[1], window, kFullScreenBuffersOnly, nullptr), QV_OK);
    ASSERT_EQ(QV_restoreMode(screens[1]), QV_OK);
    EXPECT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, &kSmall), QV_OK);
}

TEST_F(ScreenTest, AFailedSwitchLeavesTheDesktopAsItWas) {
    const VideoMode paletted{64, 48, 0, QV_FORMAT_PALETTED}, unknown_rate{64, 48, 61, QV_FORMAT_555};
    EXPECT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, &paletted), QV_VideoModeNotSupported);
    EXPECT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, &unknown_rate), QV_VideoModeNotSupported);
    forced_depth = 32;
    EXPECT_EQ(QV_setMode(screens[0], window, QV_MODE_FULL_SCREEN, &kSmall), QV_ColorFormatNotSupported);
    EXPECT_EQ(current.width, kDesktop.width);
}

TEST_F(ScreenTest, RefusesWrongRecordsAndRecordsTheModeItSets) {
    Screen* screen = screens[0];
    ScreenMethodTable newer = table;
    newer.version = QV_VERSION + 1;
    Screen* made = nullptr;
    EXPECT_EQ(QV_createScreen(&made, window, 0, &newer), QV_UnsupportedMethodsVersion);
    EXPECT_EQ(QV_createScreen(nullptr, window, 0, &table), QV_IllegalParameter);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(QV_setMode(screen, nullptr, QV_MODE_WINDOWED, nullptr), QV_IllegalParameter);
    EXPECT_EQ(QV_setMode(screen, nullptr, QV_MODE_WINDOWED, &kSmall), QV_IllegalParameter) << "not a window";

    ASSERT_EQ(QV_setMode(screen, window, QV_MODE_WINDOWED | QV_MODE_TWO_BUFFERS | 0x100, &kSmall), QV_OK);
    EXPECT_EQ(screen->modeFlags, QV_MODE_WINDOWED | QV_MODE_TWO_BUFFERS);
    EXPECT_EQ(screen->bufferCount, 2);
    EXPECT_EQ(screen->restored, 0);
    EXPECT_EQ(screen->presentWindow, window);
    EXPECT_EQ(screen->modeRefresh, 0);
    EXPECT_EQ(screen->modeFormat, QV_FORMAT_565);
    EXPECT_NE(screen->drawBuffer, screen->displayBuffer);
    EXPECT_EQ(*screen->spareCell, nullptr);
    EXPECT_EQ(current.width, kDesktop.width) << "a window does not switch the display";
    EXPECT_EQ(QV_flip(screen, 0), QV_OK);
    EXPECT_EQ(screen->frameIndex, 1);
    EXPECT_EQ(QV_flip(screen, 0), QV_OK);
    EXPECT_EQ(screen->frameIndex, 0);

    screen->version = QV_VERSION + 1;
    for (const int status : {QV_flip(screen, 0), QV_restoreMode(screen), QV_deleteScreen(screen),
                             QV_waitForVerticalBlankStart(screen), QV_waitForVerticalBlankEnd(screen)})
        EXPECT_EQ(status, QV_UnsupportedVersion);
    EXPECT_FALSE(QV_isVerticalBlank(screen));
    screen->version = QV_VERSION;
    EXPECT_EQ(QV_waitForVerticalBlankStart(screen), QV_OK);
    EXPECT_EQ(QV_waitForVerticalBlankEnd(nullptr), QV_IllegalParameter);
}

// The widths that the display was switched to by a child process that ends with the library still loaded.
std::vector<int> switches_of_a_process_that(bool restores) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        static int report_to;
        static QV_DisplayMode shown;
        report_to = report[1];
        shown = kDesktop;
        static constexpr QV_Display kReported{
            [](int number, QV_DisplayMode* mode) {
                return number < std::ssize(kModes) && (*mode = kModes[number], true);
            },
            [](QV_DisplayMode* mode) { return *mode = shown, true; },
            [](const QV_DisplayMode* mode, QV_Window*) {
                shown = *mode;
                return write(report_to, &mode->width, sizeof mode->width) == sizeof mode->width;
            },
            [](QV_Window* window) { return window != nullptr; },
            [](QV_Window*, int* width, int* height) { return *width = 30, *height = 20, true; },
            [](QV_Window*, const Bitmap*) {},
        };
        QV_setDisplay(&kReported);
        // Kept where a leak checker at the end of the process still finds them.
        static ScreenMethodTable table;
        static Screen* screen = nullptr;
        QV_getScreenInterface(&table, nullptr, nullptr);
        const bool switched =
            QV_createScreen(&screen, nullptr, 0, &table) == QV_OK &&
            QV_setMode(screen, reinterpret_cast<QV_Window*>(&table), QV_MODE_FULL_SCREEN, &kSmall) == QV_OK;
        if (switched && restores) QV_restoreMode(screen);
        std::exit(switched ? 0 : 1);  // not _exit: the library's unload code must run
    }
    close(report[1]);
    std::vector<int> widths;
    for (int width; read(report[0], &width, sizeof width) == sizeof width;) widths.push_back(width);
    close(report[0]);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    return widths;
}

TEST(ScreenUnload, PutsBackADisplaySwitchThatIsStillInForce) {
    EXPECT_EQ(switches_of_a_process_that(false), (std::vector{64, kDesktop.width}));
    EXPECT_EQ(switches_of_a_process_that(true), (std::vector{64, kDesktop.width})) << "and nothing more";
}

// A buffer whose pixels are gone is not shown, and its lock is given back.
TEST_F(ScreenTest, ABufferWithoutPixelsIsNotShown) {
    Screen* screen = screens[0];
    ASSERT_EQ(QV_setMode(screen, window, QV_MODE_WINDOWED, nullptr), QV_OK);
    Bitmap* shown = screen->displayBuffer;
    uint8_t* pixels = std::exchange(shown->pixels, destroyed_pointer<uint8_t>());
    EXPECT_EQ(QV_flip(screen, 0), QV_BitmapDestroyed);
    EXPECT_EQ(shown->lockCount, 0u);
    EXPECT_TRUE(presented.empty());
    shown->pixels = pixels;
}

TEST(ScreenInterface, FindsRastelsOwnEntriesByName) {
    ScreenMethodTable table;
    ASSERT_TRUE(QV_getScreenInterface(&table, "libRastel.so", "QV"));
    EXPECT_EQ(table.flip, QV_flip);
    EXPECT_EQ(table.isVerticalBlank, QV_isVerticalBlank);
    // Without a table to fill there is nothing to bind.
    EXPECT_FALSE(QV_getScreenInterface(nullptr, "libRastel.so", "QV"));
}

}  // namespace
