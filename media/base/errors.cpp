#include "media/base/errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace qv {
namespace {

constexpr int kLineBytes = 256;
constexpr mode_t kAnyoneMayWrite = 0666;

void throw_exception_of(int code) {
    switch (code) {
#define QV_CATEGORY(name, text)
#define QV_ERROR(kind, name, text) \
    case QV_##name:                \
        throw QV_##name##_Exception();
#include "media/base/errors.def"
#undef QV_CATEGORY
#undef QV_ERROR
    }
}

void log(const QV_Exception& error, int line, const char* file) {
    using namespace std::chrono;
    const auto ticks =
        static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    char text[kLineBytes];
    int length = std::snprintf(text, sizeof text, "[%08x] %s: %s (Zeile %i in Datei \"%s\")\r\n", ticks, error.category,
                               error.message, line, file);
    if (length >= kLineBytes) {
        length = kLineBytes - 1;
        text[length - 2] = '\r';
        text[length - 1] = '\n';
    }
    const int log_file = open("ERRORLOG.TXT", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kAnyoneMayWrite);
    if (log_file < 0) return;
    [[maybe_unused]] const ssize_t written = write(log_file, text, length);
    close(log_file);
}

}  // namespace

int raise_error(int code, int line, const char* file) {
    try {
        throw_exception_of(code);
    } catch (const QV_Exception& error) {
        log(error, line, file);
    }
    return code;
}

}  // namespace qv
