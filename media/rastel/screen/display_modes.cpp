#include "media/rastel/screen/display_modes.h"

#include <optional>

#include "media/base/heap.h"
#include "media/host/display.h"

namespace qv {
namespace {

constexpr int kMostModes = 1000;

bool displayModeSet = false;
QV_DisplayMode savedDisplayMode{};

int depth_of(int format) { return format == QV_FORMAT_24BIT ? 24 : 16; }

// The first of the display's ordinary modes that `accept` takes.
template <class Accept>
std::optional<QV_DisplayMode> find_mode(Accept accept) {
    QV_DisplayMode mode{};
    for (int number = 0; number < kMostModes && display().getMode(number, &mode); ++number) {
        if (mode.flags == 0 && accept(mode)) return mode;
    }
    return std::nullopt;
}

// Asked for any rate, it prefers one that flickers no more than the desktop.
std::optional<QV_DisplayMode> best_mode(const VideoMode& wanted) {
    const auto with_rate_from = [&](int lowest) {
        return find_mode([&](const QV_DisplayMode& mode) {
            const bool rate_fits = wanted.refreshRate != 0 ? mode.frequency == wanted.refreshRate
                                                           : mode.frequency == 0 || mode.frequency >= lowest;
            return rate_fits && mode.bitsPerPixel == depth_of(wanted.format) && mode.width == wanted.width &&
                   mode.height == wanted.height;
        });
    };
    const std::optional<QV_DisplayMode> steady = with_rate_from(savedDisplayMode.frequency);
    return steady ? steady : with_rate_from(0);
}

}  // namespace

int list_video_modes(VideoMode** list, std::int32_t* count) {
    const auto gathered = allocate<VideoMode>(kMostModes);
    if (!gathered) return QV_OutOfMemory;
    std::int32_t found = 0;
    find_mode([&](const QV_DisplayMode& mode) {
        for (const int format : {QV_FORMAT_555, QV_FORMAT_24BIT}) {
            if (mode.bitsPerPixel == depth_of(format))
                gathered[found++] = {mode.width, mode.height, mode.frequency, format};
        }
        return false;
    });
    Owned<VideoMode[]> exact = allocate_copy(gathered.get(), found);
    if (found > 0 && !exact) return QV_OutOfMemory;
    *list = exact.release();
    *count = found;
    return QV_OK;
}

bool is_display_format(int format) {
    return format == QV_FORMAT_555 || format == QV_FORMAT_565 || format == QV_FORMAT_24BIT;
}

int switch_display(const VideoMode& wanted, QV_Window* window) {
    if (!display().getCurrentMode(&savedDisplayMode)) return QV_SetModeFailed;
    const std::optional<QV_DisplayMode> mode = best_mode(wanted);
    if (!mode) return QV_VideoModeNotSupported;
    if (!display().changeMode(&*mode, window)) return QV_SetModeFailed;
    displayModeSet = true;
    return QV_OK;
}

void switch_display_back() {
    restore_saved_display();
    displayModeSet = false;
}

void restore_saved_display() {
    if (displayModeSet) display().changeMode(&savedDisplayMode, nullptr);
}

}  // namespace qv
