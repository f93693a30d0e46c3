#include "game/shell/base/missing.h"

#include <cstdio>
#include <set>
#include <string>

namespace orvo {
namespace {

constexpr const char* kKindNames[] = {"text", "phrase", "image", "sound"};

std::set<std::string> missing_things;
bool naming = false;

}  // namespace

void report_missing(MissingKind kind, std::string_view name) {
    const auto [thing, is_new] = missing_things.insert(kKindNames[static_cast<int>(kind)] + (' ' + std::string(name)));
    if (is_new && naming) std::fprintf(stderr, "missing %s\n", thing->c_str());
}

int missing_count() { return static_cast<int>(missing_things.size()); }

void name_missing_content(bool on) { naming = on; }

}  // namespace orvo
