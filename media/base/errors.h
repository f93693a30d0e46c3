#pragma once

#include <cstdint>

#include "qv_status.h"

namespace qv {

struct QV_Exception {
    const char* message = nullptr;
    const char* category = nullptr;
    std::int32_t code = QV_OK;
};

// A class for each category, such as QV_GeneralException, and for each code, such as QV_OutOfMemory_Exception.
#define QV_CATEGORY(name, text)                     \
    struct QV_##name##Exception : QV_Exception {    \
        QV_##name##Exception() { category = text; } \
    };
#define QV_ERROR(kind, name, text)                        \
    struct QV_##name##_Exception : QV_##kind##Exception { \
        QV_##name##_Exception() {                         \
            message = text;                               \
            code = QV_##name;                             \
        }                                                 \
    };
#include "media/base/errors.def"
#undef QV_CATEGORY
#undef QV_ERROR

// Appends a line for a known code to "ERRORLOG.TXT" in the working folder, and returns the code.
int raise_error(int code, int line, const char* file);

}  // namespace qv
