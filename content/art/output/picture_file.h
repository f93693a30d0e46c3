#pragma once

#include "content/art/kit/image.h"
#include "content/pack/files.h"

namespace art {

// The extension picks the format: ".jpg", ".png", or ".pam", which also keeps transparency and a cursor's hot spot.
void write_picture(const content::Path& path, const Image& image, Point hot_spot = {});

}  // namespace art
