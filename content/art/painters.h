#pragma once

#include "content/art/kit/gallery.h"

// Each folder enters its painters into the gallery.
namespace art {

void paint_fonts(Gallery& gallery);
void paint_panels(Gallery& gallery);
void paint_cursors(Gallery& gallery);

inline void paint_everything(Gallery& gallery) {
    paint_fonts(gallery);
    paint_panels(gallery);
    paint_cursors(gallery);
}

}  // namespace art
