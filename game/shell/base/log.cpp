#include "game/shell/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvo {

void log_line(std::string_view text) {
    static const bool verbose = [] {
        const char* setting = std::getenv("ORVO_LOG");
        return setting && std::string_view(setting) == "1";
    }();
    if (verbose || text.starts_with("ERR")) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void log_line(std::string_view text, int value) { log_line(std::string(text) + ' ' + std::to_string(value)); }

}  // namespace orvo
