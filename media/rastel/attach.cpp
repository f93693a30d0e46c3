#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/blending.h"
#include "media/rastel/screen/display_modes.h"

namespace qv {
namespace {

[[gnu::constructor]] void attach() {
    build_alpha_tables();
    QV_getBitmapInterface(&builtinBitmapMethods, nullptr, nullptr, false);
}

// A program that ends in full screen gets its desktop back.
[[gnu::destructor]] void detach() { restore_saved_display(); }

}  // namespace
}  // namespace qv
