#include "game/shell/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvo {

namespace {

bool errors_shown = true;

bool verbose() {
    static const bool asked = [] {
        const char* setting = std::getenv("ORVO_LOG");
        return setting && std::string_view(setting) == "1";
    }();
    return asked;
}

}  // namespace

void log_line(std::string_view text) {
    const bool shown = verbose() || (errors_shown && text.starts_with("ERR"));
    if (shown) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void log_errors_only_when_asked() { errors_shown = false; }

void log_line(std::string_view text, int value) { log_line(std::string(text) + ' ' + std::to_string(value)); }

}  // namespace orvo
