#pragma once

#include <string>
#include <vector>

#include "content/art/kit/gallery.h"
#include "content/pack/files.h"

namespace art {

// An image as the game stores it: its record in the description file, and its bytes in the pixel file.
struct StoredImage {
    std::string record;
    std::string data;
};

// `layout` gives the frames and directions of a group's first image.
StoredImage store(const Sprite& sprite, const GroupLayout* layout);

// Writes NAME.rq3 and NAME.555 into the folder.
void write_sprite_set(const content::Path& folder, const std::string& name,
                      const std::vector<std::vector<StoredImage>>& groups);

}  // namespace art
