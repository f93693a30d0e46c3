#include <array>

#include "media/base/heap.h"
#include "media/host/display.h"
#include "media/host/loader.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/screen/display_modes.h"

using namespace qv;

namespace {

struct BufferPlan {
    int width;
    int height;
    std::uint32_t format;
};

// Full-screen buffers are for one screen at a time, and only while no screen has window buffers.
bool full_screen_buffers_in_use = false;
int window_screens = 0;
BufferPlan lastWindowSize{640, 480, QV_FORMAT_555 | QV_SCREEN_BITMAP};

int kind_of(std::uint32_t flags) { return flags & QV_MODE_KIND_MASK; }
bool fills_screen(std::uint32_t flags) { return (flags & QV_MODE_FULL_SCREEN) != 0; }

int buffer_count(std::uint32_t flags) {
    const std::uint32_t buffers = flags & QV_MODE_BUFFERS_MASK;
    return buffers == QV_MODE_TWO_BUFFERS ? 2 : buffers == QV_MODE_THREE_BUFFERS ? 3 : 1;
}

int check_screen(const Screen* screen) {
    if (is_bad_write_ptr(screen)) return QV_IllegalParameter;
    return screen->version == QV_VERSION ? QV_OK : QV_UnsupportedVersion;
}

int restore_through_table(Screen* screen) {
    return screen->methods->restoreMode ? screen->methods->restoreMode(screen) : QV_restoreMode(screen);
}

int make_buffers(Screen& screen, const BufferPlan& plan, int count) {
    std::array<OwnedBitmap, 3> buffers;
    for (int i = 0; i < count; ++i) {
        Bitmap* made = nullptr;
        if (const int status = builtinBitmapMethods.createBitmap(&made, plan.width, plan.height, plan.format, 0, 0,
                                                                 &builtinBitmapMethods))
            return status;
        buffers[i].reset(made);
    }
    screen.displayBuffer = buffers[0].release();
    screen.drawBuffer = count > 1 ? buffers[1].release() : screen.displayBuffer;
    *screen.spareCell = buffers[2].release();
    return QV_OK;
}

void free_buffers(Screen& screen) {
    if (screen.drawBuffer == screen.displayBuffer) screen.drawBuffer = nullptr;
    for (Bitmap** buffer : {screen.spareCell, &screen.drawBuffer, &screen.displayBuffer})
        OwnedBitmap(std::exchange(*buffer, nullptr));
}

int make_full_screen_buffers(Screen& screen, int count) {
    QV_DisplayMode mode{};
    display().getCurrentMode(&mode);
    const bool high_colour = mode.bitsPerPixel == 15 || mode.bitsPerPixel == 16;
    if (!high_colour && mode.bitsPerPixel != 24) return QV_ColorFormatNotSupported;
    if (full_screen_buffers_in_use || window_screens > 0) return QV_FullScreenModeAlreadyStarted;
    const std::uint32_t format =
        (high_colour ? QV_FORMAT_555 : QV_FORMAT_24BIT) | QV_SCREEN_BITMAP | QV_FULL_SCREEN_BITMAP;
    if (const int status = make_buffers(screen, {mode.width, mode.height, format}, count)) return status;
    full_screen_buffers_in_use = true;
    return QV_OK;
}

// As large as the window; failing that, as the display; failing that, as the last ones.
int make_window_buffers(Screen& screen, QV_Window* window, int count) {
    QV_DisplayMode mode{};
    display().getCurrentMode(&mode);
    int width = 0, height = 0;
    if (!display().getWindowSize(window, &width, &height)) width = height = 0;
    const auto first_known = [](int own, int displays, int last) {
        return own > 0 ? own : displays > 0 ? displays : last;
    };
    const BufferPlan plan{first_known(width, mode.width, lastWindowSize.width),
                          first_known(height, mode.height, lastWindowSize.height), lastWindowSize.format};
    if (const int status = make_buffers(screen, plan, count)) return status;
    lastWindowSize = plan;
    ++window_screens;
    return QV_OK;
}

int enter_full_screen(Screen& screen, QV_Window* window, const VideoMode& mode, int count) {
    if (!is_display_format(mode.format)) return QV_VideoModeNotSupported;
    if (full_screen_buffers_in_use || window_screens > 0) return QV_FullScreenModeAlreadyStarted;
    if (const int status = switch_display(mode, window)) return status;
    const int status = make_full_screen_buffers(screen, count);
    if (status != QV_OK) switch_display_back();
    return status;
}

void record_mode(Screen& screen, std::uint32_t flags, const VideoMode& mode) {
    screen.modeFlags = static_cast<std::uint8_t>(flags);
    screen.restored = kind_of(flags) == 0;
    screen.bufferCount = screen.restored ? 0 : buffer_count(flags);
    screen.frameIndex = 0;
    screen.modeWidth = mode.width;
    screen.modeHeight = mode.height;
    screen.modeRefresh = mode.refreshRate;
    screen.modeFormat = mode.format;
}

}  // namespace

bool QV_getScreenInterface(ScreenMethodTable* table, const char* libraryName, const char* prefix) {
    if (is_bad_write_ptr(table)) return false;
    *table = {};
    table->version = QV_VERSION;
    const DriverLibrary driver(libraryName, prefix);
#define BIND(result, name, bytes, parameters) driver.bind(table->name, #name "@" #bytes);
    QV_SCREEN_METHODS(BIND)
    return driver.loaded();
}

int QV_createScreen(Screen** out, QV_Window* window, uint32_t, const ScreenMethodTable* methods) {
    if (any_bad(out, methods)) return QV_IllegalParameter;
    if (methods->version != QV_VERSION) return QV_UnsupportedMethodsVersion;
    Owned<Screen> screen = allocate_record<Screen>();
    Owned<Bitmap*> cell = allocate_record<Bitmap*>();
    if (!screen || !cell) return QV_OutOfMemory;
    screen->methods = methods;
    screen->version = QV_VERSION;
    screen->createWindow = window;
    screen->spareCell = cell.release();
    *out = screen.release();
    return QV_OK;
}

int QV_deleteScreen(Screen* screen) {
    if (const int status = check_screen(screen)) return status;
    if (const int status = restore_through_table(screen)) return status;
    heap_delete(screen->spareCell);
    heap_delete(screen);
    return QV_OK;
}

int QV_getVideoModeList(Screen* screen, VideoMode** list, int32_t* count) {
    if (any_bad(list, count)) return QV_IllegalParameter;
    if (const int status = check_screen(screen)) return status;
    return list_video_modes(list, count);
}

int QV_setMode(Screen* screen, QV_Window* window, uint32_t flags, const VideoMode* mode) {
    if (const int status = check_screen(screen)) return status;
    const bool switches = kind_of(flags) == QV_MODE_FULL_SCREEN;
    if ((switches || mode) && is_bad_read_ptr(mode)) return QV_IllegalParameter;
    if ((!window && !mode) || !display().isWindow(window)) return QV_IllegalParameter;
    if (kind_of(screen->modeFlags) != 0) {
        if (const int status = restore_through_table(screen)) return status;
    }
    if (static_cast<std::uint8_t>(flags) == screen->modeFlags || kind_of(flags) == 0) return QV_OK;

    const int count = buffer_count(flags);
    const int status = switches              ? enter_full_screen(*screen, window, *mode, count)
                       : fills_screen(flags) ? make_full_screen_buffers(*screen, count)
                                             : make_window_buffers(*screen, window, count);
    if (status != QV_OK) return status;
    screen->presentWindow = window;
    record_mode(*screen, flags, mode ? *mode : VideoMode{});
    return QV_OK;
}

int QV_restoreMode(Screen* screen) {
    if (const int status = check_screen(screen)) return status;
    if (kind_of(screen->modeFlags) == 0) return QV_OK;
    free_buffers(*screen);
    if (fills_screen(screen->modeFlags)) {
        full_screen_buffers_in_use = false;
    } else {
        --window_screens;
    }
    if (kind_of(screen->modeFlags) == QV_MODE_FULL_SCREEN) switch_display_back();
    record_mode(*screen, 0, {});
    return QV_OK;
}

int QV_flip(Screen* screen, uint32_t) {
    if (const int status = check_screen(screen)) return status;
    if (kind_of(screen->modeFlags) == 0) return QV_ModeNotSet;
    if (++screen->frameIndex >= screen->bufferCount) screen->frameIndex = 0;
    std::swap(screen->displayBuffer, screen->drawBuffer);
    if (*screen->spareCell) std::swap(screen->drawBuffer, *screen->spareCell);

    BitmapLock lock;
    if (const int status = lock.acquire(*screen->displayBuffer)) return status;
    display().present(screen->presentWindow, screen->displayBuffer);
    return lock.release();
}

bool QV_isVerticalBlank(Screen*) { return false; }

int QV_waitForVerticalBlankStart(Screen* screen) { return check_screen(screen); }

int QV_waitForVerticalBlankEnd(Screen* screen) { return check_screen(screen); }
